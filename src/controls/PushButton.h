#pragma once

#include "controls/ButtonSounds.h"
#include "display/Image.h"
#include "display/InteractiveSprite.h"
#include "display/TextField.h"

namespace controls {

/// A button with a released and a pressed face, a label and an optional icon, which sink while it is held.
class PushButton : public display::InteractiveSprite {
public:
    /// A completed press. It does not bubble.
    static constexpr scene::EventType<> TRIGGERED{"triggered"};

    /// The label and the icon sink by `textDip`, and are centred above the lowest `shadowSize` points of the face.
    PushButton(scene::TexturePtr upTexture, scene::TexturePtr downTexture, ButtonSounds sounds, std::string_view text,
               double textDip = 0, double shadowSize = 0);

    const std::string& text() const { return _text->text(); }
    void setText(std::string_view text);
    double fontSize() const { return _text->fontSize(); }
    /// Does not centre the label again: set the size first, then the text.
    void setFontSize(double size) { _text->setFontSize(size); }
    /// Shows a picture to the left of the label, or none.
    void setIcon(const scene::TexturePtr& texture);

protected:
    void mouseDown() override;
    void mouseUp() override;
    void click() override { dispatchEvent(TRIGGERED); }

private:
    void centre();
    void setDip(double dip);

    scene::TexturePtr _downTexture;
    scene::TexturePtr _upTexture;
    ButtonSounds _sounds;
    std::shared_ptr<zintar::sound::SoundChannel> _buttonDownSoundChannel;
    double _textDip;
    double _shadowSize;
    std::shared_ptr<display::Image> _button;
    std::shared_ptr<display::TextField> _text;
    std::shared_ptr<display::Image> _icon;
};

} // namespace controls
