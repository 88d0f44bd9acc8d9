#pragma once

#include "controls/RayBurstComplex.h"
#include "controls/character/Character.h"
#include "controls/game/Gear.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

#include <functional>
#include <string>

namespace controls::game_complete {

/// One player's cart on the lineup and results stage: it hangs on two wires from pulleys at its top edge, carries the
/// player's half-size figure and name, and shows a rank plate once it is placed. Only its container rides.
class PlayerCart : public zintar::display::Sprite {
public:
    /// The cart's middle x, the cockpit's y plus some, and its rank, all in the cart's own units.
    using RideEnd = std::function<void(double x, double y, int rank)>;

    static constexpr double IDLE_MAX = 6;
    static constexpr double GEAR_DIAMETER = 15;
    static constexpr double NAME_SIZE = 20;
    /// Below this a name is hard to read on a small screen: one that would shrink further shows its shortest word.
    static constexpr double MIN_NAME_SIZE = 12;
    static constexpr double NAME_ALPHA = 0.7;
    /// The extra hold of a ranked cart's emotion.
    static constexpr double RANKED_HOLD = 2;

    PlayerCart(const zintar::display::PageAsset& boardPage, const scene::TextureAtlas& characterAtlas, int id,
               double width);

    /// Where the container's bottom edge goes: it jumps to the start, then rides at a steady speed.
    void move(double startY, double endY, double secondsPerPoint, double delay = 0, RideEnd onEnd = {});
    /// Once; a second call does nothing.
    void addRay(const zintar::display::PageAsset& boardPage);
    void emote();
    /// One line across the plate in landscape; in portrait split at its first blank into two lines of one size.
    void setName(const std::string& displayName);
    /// The size that the name is shown at, every line of it fitting the plate.
    double nameSize() const;
    /// A size no larger than `nameSize()`, so that the names of all carts can agree.
    void setNameSize(double size);
    void setTextureSmoothing(bool smoothing);
    void update(double deltaTime);

    /// From 0; it shows the placing counted from 1.
    void setRank(int rank);
    int rank() const { return _rank; }
    int id() const { return _id; }
    /// Of the last ride, without its delay.
    double time() const { return _time; }
    /// From the start of a ride, its delay included, to its end.
    bool riding() const { return _ride && !_ride->isComplete(); }
    const std::string& emotion() const { return _emotion; }
    void setEmotion(std::string emotion) { _emotion = std::move(emotion); }

    double cartWidth() const { return _width; }
    /// In the cart's own units, as it was built.
    double containerHeight() const { return _containerHeight; }
    /// The cockpit's top within the container.
    double cockpitY() const { return _cockpitY; }
    /// The tub's face inside its rim, where the name is written, in the container's space.
    scene::Rect namePlate() const;

    zintar::display::Sprite& container() const { return *_container; }
    zintar::display::Sprite& cockpitFront() const { return *_cockpitFront; }
    Character& character() const { return *_character; }
    zintar::display::Sprite& rankPlate() const { return *_rankPlate; }
    zintar::display::Image& rankText() const { return *_rankText; }
    RayBurstComplex* ray() const { return _ray.get(); }
    Gear& gearLeft() const { return *_gearLeft; }
    Gear& gearRight() const { return *_gearRight; }
    /// One field in landscape, two lines in portrait; empty until the first setName.
    const std::vector<std::shared_ptr<zintar::display::TextField>>& nameFields() const { return _names; }

private:
    std::shared_ptr<zintar::display::Sprite> addHalves(const zintar::display::PageAsset& boardPage,
                                                       std::string_view layer);
    void placeCharacter();
    /// Whether the plate is pinned over the tub's corner rather than rising behind the rider's side.
    bool pinsPlate() const;
    void placeRankPlate();
    void showRankPlate();
    void endRide(const RideEnd& onEnd);
    void layOutName(const std::string& displayName);
    void setPortraitName(const std::string& displayName, const scene::Rect& plate);
    std::shared_ptr<zintar::display::TextField> addName(const scene::Rect& box);

    int _id;
    int _rank = -1;
    double _width;
    zintar::display::PageAsset _page;
    double _time = 0;
    double _cockpitY = 0;
    double _containerHeight = 0;
    std::string _emotion = "happy1";

    std::shared_ptr<Gear> _gearLeft;
    std::shared_ptr<Gear> _gearRight;
    std::shared_ptr<zintar::display::Sprite> _container;
    std::shared_ptr<zintar::display::Sprite> _cockpitFront;
    std::shared_ptr<Character> _character;
    std::shared_ptr<zintar::display::Sprite> _rankPlate;
    std::shared_ptr<zintar::display::Image> _rankText;
    std::shared_ptr<RayBurstComplex> _ray;
    std::vector<std::shared_ptr<zintar::display::TextField>> _names;
    scene::TweenPtr _ride;
    scene::TweenPtr _plateRise;
};

} // namespace controls::game_complete
