#pragma once

#include "controls/map/Airship.h"
#include "controls/map/PuzzleSign.h"
#include "controls/map/Train.h"
#include "controls/map/Villain.h"
#include "controls/map/particles/ParticleManager.h"
#include "display/ParallaxMap.h"
#include "views/map/MapMotion.h"

#include <optional>
#include <string>
#include <vector>

namespace views::map {

/// Where a piece of the map waits that has no place yet.
inline constexpr double OFF_MAP = -1000;

/// The pieces that travel the map: the player's train, the villain ahead of it and the airship of the bonus race,
/// with the smoke and the lock bursts drawn over them. It builds them, puts them on the map's train layer and sends
/// them to a stop; the motion does the moving, and the owner decides where they go.
class MapPieces {
public:
    /// Nothing is held: the owner outlives the pieces' keeper and owns what it builds.
    MapPieces(display::Sprite& owner, MapMotion& motion) : _owner(owner), _motion(motion) {}

    /// The airship keeps within `airshipRoom` points, so that it leaves the arrows their room to be tapped.
    void build(display::ParallaxMap& map, const display::PageAsset& story,
               const std::vector<controls::map::MascotRecord>& mascots, const std::string& avatar, double airshipRoom);
    bool isBuilt() const { return _train != nullptr; }

    /// In the hard group the villain is only ever placed; outside the normal group he is not there.
    void setGroup(bool hard, bool villainShown);
    /// On the layers of the map's present mode; before a mode change, `detach` takes them off the old ones.
    void attach();
    void detach();

    void update(double deltaTime);
    void dispose();

    /// The train and the villain set off for a stop, and the airship too when it is up and `airshipFollows`.
    void goTo(const controls::map::PuzzleSign& sign, bool airshipFollows = false);
    /// The train stands at a stop at once.
    void placeTrain(const controls::map::PuzzleSign& sign);
    /// The villain stands ahead of a stop at once.
    void placeVillain(const controls::map::PuzzleSign& sign);
    void hideVillain();

    /// The airship comes down from above the stage over the map point `center`.
    void showAirship(double center);
    bool airshipShowing() const { return _airshipShowing; }

    /// The train and the villain start again from beyond the map's left end and run in to the first stop.
    void runIntro(const controls::map::PuzzleSign& first);

    void updateAvatar(const std::string& avatar);
    void lockBurst(double x, double y);

    controls::map::Train* train() const { return _train.get(); }
    controls::map::Villain* villain() const { return _villain.get(); }
    controls::map::Airship* airship() const { return _airship.get(); }

private:
    /// Beyond the map's left end, the train behind the villain.
    void parkAtStart();
    void followSmoke(scene::Point chimney);

    display::Sprite& _owner;
    MapMotion& _motion;
    display::ParallaxMap* _map = nullptr;
    bool _airshipShowing = false;

    std::shared_ptr<controls::map::Villain> _villain;
    std::shared_ptr<controls::map::Train> _train;
    std::shared_ptr<controls::map::Airship> _airship;
    /// On top of the map's layers, for the particles.
    std::shared_ptr<display::Sprite> _particleLayer;
    std::optional<controls::map::particles::ParticleManager> _particles;
};

} // namespace views::map
