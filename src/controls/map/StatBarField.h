#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace controls::map {

/// One counter of the map's top bar: a currency icon at the left end of a bar that holds a number.
class StatBarField : public zintar::display::Sprite {
public:
    StatBarField(scene::TexturePtr background, scene::TexturePtr icon, double backgroundWidth);

    /// Grows and shrinks the icon once; ignored while it still does so.
    void pulseIcon();
    const std::string& text() const { return _number->text(); }

protected:
    void showNumber(long long number);

private:
    std::shared_ptr<zintar::display::Image> _background;
    std::shared_ptr<zintar::display::Image> _icon;
    std::shared_ptr<zintar::display::TextField> _number;
    scene::TweenPtr _pulse;
    bool _pulsing = false;
};

} // namespace controls::map
