#include "controls/game/CharacterSendBox.h"

#include "controls/AtlasFrame.h"
#include "platform/Host.h"

#include <cmath>

namespace controls {

namespace {

/// The figure stands a little smaller than on the boards, so that the banner is hardly taller than its swoosh and
/// fits the band between the field and the stage's foot in a size whose name can be read; the swoosh's lower edge
/// stands this far above the figure's.
constexpr double FIGURE_SCALE = 0.75;
constexpr double BG_RISE = 8;
constexpr double NAME_LIFT = 5;
/// The name keeps this far from the swoosh's end that the figure does not stand at.
constexpr double NAME_INSET = 50;

/// Facing left, a picture is mirrored in place, still covering 0 to its width.
void mirrorInPlace(scene::Node& node, double width, bool mirrored) {
    node.setScaleX(mirrored ? -1 : 1);
    node.setX(mirrored ? width : 0);
}

} // namespace

CharacterSendBox::CharacterSendBox(int id, double /*width*/, std::string displayName)
    : _id(id),
      _character(make<Character>(false)),
      _name(make<display::TextField>(NAME_WIDTH, NAME_HEIGHT, std::move(displayName), NAME_SIZE)) {
    _name->setAutoScale(true);
    _name->setHAlign(scene::HAlign::Left);
    setVisible(false);
}

void CharacterSendBox::setTexture(const scene::TextureAtlas& atlas, const scene::TextureAtlas& boardPage) {
    _character->setTexture(atlas);
    _character->setScale(FIGURE_SCALE);
    const double characterHeight = _character->height();

    _bg = make<display::Image>(requireFrame(boardPage, "swoosh_bg_mid"));
    _bg->setHeight(BG_HEIGHT);
    _bg->setY(characterHeight - BG_HEIGHT - BG_RISE);
    _bgBorderTop = make<display::Image>(requireFrame(boardPage, "swoosh_bg_border"));
    _bgBorderTop->setY(_bg->y() - _bgBorderTop->height());
    _bgBorderBottom = make<display::Image>(requireFrame(boardPage, "swoosh_bg_border"));
    _bgBorderBottom->setY(_bg->y() + BG_HEIGHT);

    // The field shrinks its text to fit first, then takes the width that the text needs.
    const scene::Rect text = _name->textBounds();
    _name->setWidth(std::ceil(text.x + text.width));
    _name->setY(_bg->y() + BG_HEIGHT - _name->height() - NAME_LIFT);

    for (const scene::NodePtr& part :
         std::initializer_list<scene::NodePtr>{_bg, _bgBorderTop, _bgBorderBottom, _character, _name}) {
        janitor().addChild(*this, part);
    }
    face(false);
}

void CharacterSendBox::face(bool right) {
    if (!_bg || right == _isRight) {
        return;
    }
    _isRight = right;
    const double bgWidth = _bg->texture()->width();
    for (display::Image* part : {_bg.get(), _bgBorderTop.get(), _bgBorderBottom.get()}) {
        mirrorInPlace(*part, part->texture()->width(), !right);
    }
    // The figure's arms reach left of its origin, so its edges are measured from its bounds.
    _character->setScaleX(FIGURE_SCALE);
    _character->setX(0);
    const scene::Rect figure = _character->bounds();
    if (right) {
        _character->setX(bgWidth - figure.right());
        _name->setX(bgWidth - _name->width() - NAME_INSET);
    } else {
        _character->setScaleX(-FIGURE_SCALE);
        _character->setX(figure.right());
        _name->setX(NAME_INSET);
    }
}

void CharacterSendBox::setup(bool right) {
    if (visible()) {
        return;
    }
    face(right);
    const bool strongest = platform::random() >= 0.5;
    _character->emote(strongest ? AnimatedSprite::HAPPY_3 : AnimatedSprite::HAPPY_2);
}

void CharacterSendBox::setupRight() {
    setup(true);
}

void CharacterSendBox::setupLeft() {
    setup(false);
}

} // namespace controls
