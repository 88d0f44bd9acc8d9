#include "controls/AvatarSelect.h"

namespace controls {

namespace {

constexpr double AVATAR_GAP = 3;
/// Between the pictures' height and the label's size when none is given.
constexpr double LABEL_INSET = 8;

} // namespace

AvatarSelect::Avatar::Avatar(scene::TexturePtr image, std::string avatar) : _avatar(std::move(avatar)) {
    add<display::Image>(std::move(image))->setTouchable(true);
}

AvatarSelect::AvatarSelect(const display::PageAsset& page, std::string_view text,
                           const zintar::config::ConfigNode& avatarList, double width, double fontSize) {
    _avatarWrap = add<display::Sprite>();
    _avatarWrap->setTouchable(true);
    double x = 0;
    for (const zintar::config::ConfigNode& entry : avatarList.items()) {
        auto avatar = addTo<Avatar>(*_avatarWrap, page[entry["image"].text()], entry["name"].text());
        avatar->setX(x);
        x += avatar->width() + AVATAR_GAP;
        _avatars.push_back(std::move(avatar));
    }
    _frame = addTo<display::Image>(*_avatarWrap, page["avatar_selected"]);
    _frame->setVisible(false);
    // With no avatars there is no row, and the label takes the whole width at the size of the frame.
    _avatarWrap->setX(_avatars.empty() ? width : width - _avatarWrap->width());
    _avatarWrap->setVisible(!_avatars.empty());
    const double rowHeight = _avatars.empty() ? _frame->height() : _avatars.front()->height();
    if (fontSize == 0) {
        fontSize = rowHeight - LABEL_INSET;
    }
    _text = add<display::TextField>(_avatarWrap->x(), rowHeight, std::string(text), fontSize);
    _text->setHAlign(scene::HAlign::Left);
    _text->setAutoScale(true);
    setTouchable(true);
}

void AvatarSelect::updateAvatar(std::string_view avatar) {
    for (const auto& candidate : _avatars) {
        if (candidate->avatar() == avatar) {
            _frame->setVisible(true);
            _frame->setX(candidate->x());
            return;
        }
    }
}

} // namespace controls
