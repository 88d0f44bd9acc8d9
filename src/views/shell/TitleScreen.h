#pragma once

#include "controls/ButtonSounds.h"
#include "display/AnimatableScreen.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "display/controls/Window.h"
#include "scene/Quad.h"
#include "scene/Touch.h"

namespace views {

/// The game's name and a pulsing prompt. A tap anywhere is reported as TITLE_SCREEN_CLICKED.
class TitleScreen : public zintar::display::AnimatableScreen {
public:
    static constexpr scene::EventType<> TITLE_SCREEN_CLICKED{"title_screen.clicked"};

    /// The game's name, the pulsing prompt and the plate that it stands on; built on load.
    const zintar::display::Image& logo() const { return *_logo; }
    const zintar::display::TextField& prompt() const { return *_prompt; }
    const zintar::display::controls::Window& promptPlate() const { return *_promptPlate; }

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void doAnimateOut() override;

private:
    void onTouch(const scene::TouchEvent& event);

    zintar::display::PageAsset _textureAsset;
    /// Held with the screen, so that the next screen's buttons find them loaded.
    controls::ButtonSounds _buttonSounds;
    std::shared_ptr<zintar::display::Image> _logo;
    std::shared_ptr<zintar::display::controls::Window> _promptPlate;
    std::shared_ptr<zintar::display::TextField> _prompt;
    std::shared_ptr<scene::Quad> _inputArea;
    scene::TweenPtr _textTween;
    scene::TweenPtr _logoTween;
};

} // namespace views
