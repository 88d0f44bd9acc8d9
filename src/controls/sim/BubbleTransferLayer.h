#pragma once

#include "controls/sim/Bubble.h"
#include "controls/sim/BubbleFactory.h"
#include "controls/sim/BubbleQuadCollection.h"
#include "foundation/config/ConfigNode.h"
#include "scene/Container.h"
#include "scene/QuadBatch.h"
#include "simulation/SimVector.h"
#include "simulation/game_events/GameEvent.h"

#include <map>
#include <memory>
#include <vector>

namespace simulation {
class Sim;
}

namespace controls::sim {

class SimControl;

/// Animates, for every board of a race at once, the bubbles that fly between boards: off the sender when sent, and
/// into their cells when received. It draws them into two batches, one behind the player's board and one in front.
///
/// With holding areas (every board has a view), a send flies to a point near its recipient and sways there until the
/// recipient takes it in. Without (only the player's board has a view; the others are rectangles off the screen),
/// sends from the player's board fly to the recipient's rectangle, and receives fly in from the sender.
class BubbleTransferLayer {
public:
    /// One flight of `sim_ui.animation.incoming`.
    struct Flight {
        double time = 0;
        double timeVariance = 0;
        double startVelocityPercent = 1;
        double scaleStart = 1;
        double scaleEnd = 1;
        double jiggleAmount = 0;
        /// Half swings per 100 points of distance.
        double jiggleCycles = 0;
        double jiggleDampening = 0;
        double landingAmount = 0;
        double landingPeriod = 1;
        double landingCycles = 0;
        double landingDampening = 0;

        static Flight read(const zintar::config::ConfigNode& block);
    };

    /// The player's board: its sends and receives fly in front of it.
    static constexpr int USER_ID = 1001;

    /// The batches go into the containers, which the caller places at the same spot: `rear` below the player's board
    /// and `fore` above it. Positions are in their space.
    BubbleTransferLayer(scene::Container& rear, scene::Container& fore);
    ~BubbleTransferLayer();
    BubbleTransferLayer(const BubbleTransferLayer&) = delete;
    BubbleTransferLayer& operator=(const BubbleTransferLayer&) = delete;

    void addSimControl(int id, const std::shared_ptr<SimControl>& view);
    void setSimRect(int id, double x, double y, double width, double height);
    void setSimHoldingArea(int id, double x, double y);
    /// The top-left corner of the object's bounds in the layer's space.
    void getRelativePos(simulation::SimVector& out, const scene::Node& object) const;
    void setTexturePage(std::shared_ptr<scene::TextureAtlas> atlas);

    void handleBubblesSentHoldingArea(const simulation::Sim& sim, const simulation::BubblesSentEvent& event);
    void handleBubblesReceivedHoldingArea(const simulation::Sim& sim, const simulation::BubblesReceivedEvent& event);
    void handleBubblesSentNoHoldingArea(const simulation::Sim& sim, const simulation::BubblesSentEvent& event);
    void handleBubblesReceivedNoHoldingArea(const simulation::Sim& sim, const simulation::BubblesReceivedEvent& event);

    void update(double deltaTime);
    void render();
    void dispose();

    /// The copies bound for a board, in drawing order.
    const std::vector<Bubble*>& bubblesFor(int id) const;
    static int transferId(int sender, int sendSequence) { return sender << 16 | sendSequence; }

private:
    struct Board;

    Board* board(int id);
    SimControl* view(int id) const;
    Bubble& takeBubble(std::vector<Bubble*>& list, int id, const simulation::BubbleType& type, bool inPlay, bool fore);
    void fly(const Flight& flight, Bubble& bubble, simulation::SimVector target, scene::Point sourceScale,
             scene::Point targetScale, bool randomStart);
    scene::Rect boundsOf(const SimControl& view) const;
    simulation::SimVector cellPoint(const SimControl& view, simulation::SimVector pos) const;

    std::shared_ptr<scene::QuadBatch> _rearBatch;
    std::shared_ptr<scene::QuadBatch> _foreBatch;

    Flight _toHolding;
    double _holdingTime = 0;
    double _holdingSpeed = 0;
    double _holdingAmount = 0;
    Flight _fromHolding;
    Flight _toInvisible;
    Flight _fromVisible;
    Flight _fromInvisible;
    double _alphaFadeTime = 0;

    BubbleSettings _settings;
    std::shared_ptr<scene::TextureAtlas> _atlas;
    // The records give their animations back to this pool, so it goes last.
    std::unique_ptr<BubbleAnimationPool> _animationPool;
    std::unique_ptr<BubbleFactory> _factory;
    std::unique_ptr<BubbleQuadCollection> _quads;
    std::map<int, Board> _boards;
};

} // namespace controls::sim
