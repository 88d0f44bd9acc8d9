#pragma once

#include "controls/character/Character.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

#include <string>

namespace controls {

/// The banner that rushes across the portrait layout when a rival's bubbles come in: the rival's small figure,
/// beaming, and their name on a swoosh. It is a still: its figure shows the first frame of the emotion chosen.
class CharacterSendBox : public display::Sprite {
public:
    static constexpr double BG_HEIGHT = 70;
    static constexpr double NAME_WIDTH = 150;
    static constexpr double NAME_HEIGHT = 22;
    static constexpr double NAME_SIZE = 22;

    /// The width does not change the banner. It starts hidden.
    CharacterSendBox(int id, double width, std::string displayName);

    /// Textures the figure from the racer's small atlas and the swoosh from the board page, and faces left.
    void setTexture(const scene::TextureAtlas& atlas, const scene::TextureAtlas& boardPage);
    /// Only while hidden: faces the banner that way and picks the figure's emotion afresh.
    void setupRight();
    void setupLeft();
    void hide() { setVisible(false); }

    int id() const { return _id; }
    bool isRight() const { return _isRight; }
    Character& character() const { return *_character; }
    display::TextField& name() const { return *_name; }
    /// Null until textured.
    display::Image* bg() const { return _bg.get(); }

private:
    void face(bool right);
    void setup(bool right);

    int _id;
    bool _isRight = true;
    std::shared_ptr<Character> _character;
    std::shared_ptr<display::TextField> _name;
    std::shared_ptr<display::Image> _bg;
    std::shared_ptr<display::Image> _bgBorderTop;
    std::shared_ptr<display::Image> _bgBorderBottom;
};

} // namespace controls
