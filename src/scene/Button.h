#pragma once

#include "scene/Container.h"
#include "scene/Image.h"
#include "scene/TextField.h"
#include "scene/Touch.h"

namespace scene {

/// A picture with a label that can be pressed. While down it shows its down texture or, without one, shrinks a little.
class Button : public Container {
public:
    /// Bubbles when a press is released on the button or near it.
    static constexpr EventType<> TRIGGERED{"triggered"};

    explicit Button(TexturePtr upTexture, std::string text = {}, TexturePtr downTexture = nullptr);

    const TexturePtr& upTexture() const { return _upTexture; }
    const TexturePtr& downTexture() const { return _downTexture; }
    /// These keep the button's size.
    void setUpTexture(TexturePtr texture);
    void setDownTexture(TexturePtr texture);

    const std::string& text() const { return _label->text(); }
    void setText(std::string_view text) { _label->setText(text); }
    /// For its font, size, colour and box. It covers the button and shrinks its text to fit.
    TextField& label() { return *_label; }

    bool isDown() const { return _down; }

private:
    void onTouch(const TouchEvent& event);
    void setDown(bool down);

    TexturePtr _upTexture;
    TexturePtr _downTexture;
    std::shared_ptr<Container> _face;
    std::shared_ptr<Image> _picture;
    std::shared_ptr<TextField> _label;
    bool _down = false;
};

} // namespace scene
