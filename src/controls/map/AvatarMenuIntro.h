#pragma once

#include "controls/map/AvatarButton.h"
#include "display/AssetRef.h"

#include <functional>

namespace controls::map {

/// The first visit's question: Archie or Edith? The panel slides away at the first answer and calls back once.
class AvatarMenuIntro : public zintar::display::Sprite {
public:
    /// `page` is the map's interface page; the first two of `puzzle_mode.avatars` are offered.
    AvatarMenuIntro(const zintar::display::PageAsset& page, const zintar::display::SoundAsset<>& buttonDownSound,
                    const zintar::display::SoundAsset<>& buttonUpSound, std::function<void()> completeCB);

    /// Slides to that y in a second, and remembers where it came from.
    void animateY(double y, scene::Easing easing);

    const std::vector<std::shared_ptr<AvatarButton>>& buttons() const { return _buttons; }

private:
    void onSelected();

    std::function<void()> _completeCB;
    double _returnToY = 0;
    std::vector<std::shared_ptr<AvatarButton>> _buttons;
    scene::TweenPtr _slide;
};

} // namespace controls::map
