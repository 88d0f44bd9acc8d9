#pragma once

#include "controls/ButtonSounds.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/InteractiveSprite.h"
#include "display/TextField.h"

namespace controls::map {

/// What a picked mascot card reports.
struct MascotChoice {
    /// The mascot's store item.
    int id = 0;
    /// Its picture in the interface page.
    std::string image;
};

/// One card of the wizard's mascot menu: the plimbo on its little hill, or a sack while it is still the Baron's.
class MascotSelect : public zintar::display::InteractiveSprite {
public:
    /// Bubbles.
    static constexpr scene::EventType<MascotChoice> MASCOT_SELECTED{"mascot.selected"};
    static constexpr scene::Colour LOCKED_TINT = 0x777777;

    /// `name` is localised; `icon` is a picture of the story page and `image` one of the interface page.
    MascotSelect(const zintar::display::PageAsset& page, ButtonSounds sounds, int id, const std::string& name,
                 std::string icon, std::string image, int stars);

    /// Opens or closes the card for so many stars, of which `starsEarned` came from the last race. Answers 0 when it
    /// is open, else the stars it needs.
    int lockCheck(int starsTotal, int starsEarned);
    bool isNew() const { return _new->visible(); }
    int getId() const { return _id; }
    const std::string& getIcon() const { return _icon; }
    int stars() const { return _stars; }

    /// Picks the card, as a tap does.
    void click() override;

protected:
    void mouseDown() override;
    void mouseUp() override;

private:
    zintar::display::PageAsset _page;
    ButtonSounds _sounds;
    std::shared_ptr<zintar::sound::SoundChannel> _downChannel;
    int _id;
    std::string _icon;
    std::string _image;
    int _stars;

    std::shared_ptr<zintar::display::Image> _background;
    std::shared_ptr<zintar::display::Sprite> _content;
    std::shared_ptr<zintar::display::Image> _picture;
    std::shared_ptr<zintar::display::Image> _shadow;
    std::shared_ptr<zintar::display::TextField> _name;
    std::shared_ptr<zintar::display::Image> _bag;
    std::shared_ptr<zintar::display::Image> _new;
};

} // namespace controls::map
