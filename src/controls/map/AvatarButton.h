#pragma once

#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/InteractiveSprite.h"

namespace controls::map {

/// One of the two drivers to choose on the first visit.
class AvatarButton : public zintar::display::InteractiveSprite {
public:
    /// Bubbles with the avatar's name.
    static constexpr scene::EventType<std::string> AVATAR_SELECTED{"avatar_selected"};

    /// Either sound may be empty.
    AvatarButton(scene::TexturePtr upState, scene::TexturePtr downState, scene::TexturePtr picture,
                 zintar::display::SoundAsset<> buttonDownSound, zintar::display::SoundAsset<> buttonUpSound,
                 std::string avatar);

    const std::string& avatar() const { return _avatar; }

protected:
    void mouseDown() override;
    void mouseUp() override;
    void click() override { bubbleEvent(AVATAR_SELECTED, _avatar); }

private:
    scene::TexturePtr _upState;
    scene::TexturePtr _downState;
    zintar::display::SoundAsset<> _buttonDownSound;
    zintar::display::SoundAsset<> _buttonUpSound;
    std::shared_ptr<zintar::sound::SoundChannel> _buttonDownSoundChannel;
    std::string _avatar;
    std::shared_ptr<zintar::display::Image> _background;
    std::shared_ptr<zintar::display::Image> _picture;
};

} // namespace controls::map
