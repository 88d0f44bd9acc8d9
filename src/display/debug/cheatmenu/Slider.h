#pragma once

#include "display/debug/cheatmenu/FunctionCall.h"
#include "display/debug/cheatmenu/TextMenuControl.h"

namespace zintar::display::debug::cheatmenu {

/// A row that shows a number between two arrows, which step it and repeat while held.
class Slider : public TextMenuControl {
public:
    struct Range {
        /// 4.5 means four digits before the point and five after it.
        double digits;
        double min;
        double max;
        double step;
    };

    Slider(const MenuFont& font, std::string text, FunctionCall getter, FunctionCall setter, Range range);

    int getMinWidth() const override;
    void resize(int width, int height) override;
    void onMouseEvent(const CMMouseEvent& event) override;
    void onKeyboardEvent(const platform::KeyInput& key) override;
    void update(double deltaTime) override;

    const std::string& shownValue() const { return _valText->text(); }

private:
    /// -1 on the left arrow, 1 on the right one, else 0.
    int directionAt(double localX) const;
    void step(int direction);
    void showValue();

    FunctionCall _getter;
    FunctionCall _setter;
    Range _range;
    int _decimals;
    std::shared_ptr<TextField> _valText;
    int _valueWidth;
    std::shared_ptr<Image> _left = addIcon(Icon::Left);
    std::shared_ptr<Image> _right = addIcon(Icon::Right);
    int _heldDirection = 0;
    double _repeatClock = 0;
};

} // namespace zintar::display::debug::cheatmenu
