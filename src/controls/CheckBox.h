#pragma once

#include "display/AssetRef.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace controls {

/// A labelled switch. A tap anywhere on it raises the bubbling "triggered" of the toolkit's button; it never changes
/// its own state, which its owner sets.
class CheckBox : public display::Sprite {
public:
    /// The label fills what the picture leaves of `width`. A font size of 0 suits the picture's height.
    CheckBox(display::PageAsset page, std::string onRegion, std::string offRegion, double width, std::string_view text,
             double fontSize = 0);

    bool checked() const { return _isChecked; }
    void setChecked(bool checked);

    const display::TextField& label() const { return *_text; }

private:
    display::PageAsset _page;
    std::string _onRegion;
    std::string _offRegion;
    bool _isChecked = false;
    std::shared_ptr<display::Image> _checkBox;
    std::shared_ptr<display::TextField> _text;
    std::shared_ptr<display::Button> _button;
};

} // namespace controls
