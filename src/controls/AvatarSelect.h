#pragma once

#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/InteractiveSprite.h"
#include "display/TextField.h"
#include "foundation/config/ConfigNode.h"

#include <vector>

namespace controls {

/// A labelled row of avatars. A tap on one only announces it; the owner stores the choice and then marks it.
class AvatarSelect : public display::Sprite {
public:
    /// Bubbles, with the avatar's name.
    static constexpr scene::EventType<std::string> AVATAR_SELECTED{"avatar_selected"};

    /// One of the row. It is made with a picture and the avatar's name.
    class Avatar : public display::InteractiveSprite {
    public:
        Avatar(scene::TexturePtr image, std::string avatar);

        const std::string& avatar() const { return _avatar; }

    protected:
        void click() override { bubbleEvent(AVATAR_SELECTED, _avatar); }

    private:
        std::string _avatar;
    };

    /// The entries of `avatarList` give each avatar's `name` and the region of the page that shows it, `image`. The
    /// row keeps to the right end of `width`, and the label fills the rest.
    AvatarSelect(const display::PageAsset& page, std::string_view text, const zintar::config::ConfigNode& avatarList,
                 double width, double fontSize = 0);

    /// Marks the first avatar of that name; for a name that is not in the row, the mark stays where it is.
    void updateAvatar(std::string_view avatar);

    const std::vector<std::shared_ptr<Avatar>>& avatars() const { return _avatars; }
    const display::Image& frame() const { return *_frame; }
    const display::TextField& label() const { return *_text; }

private:
    std::shared_ptr<display::Sprite> _avatarWrap;
    std::vector<std::shared_ptr<Avatar>> _avatars;
    std::shared_ptr<display::Image> _frame;
    std::shared_ptr<display::TextField> _text;
};

} // namespace controls
