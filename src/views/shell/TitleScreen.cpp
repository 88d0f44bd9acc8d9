/*
 * Lays out a logo and a pulsing prompt on load, under an invisible quad that catches touches
 * across the stage. A finished touch on that quad is dispatched as an event, and nothing here
 * starts the exit by itself. On exit the logo alone drops and fades, and the end of its tween ends
 * the exit of the whole screen.
 */
#include "views/shell/TitleScreen.h"

#include "app/Config.h"
#include "display/TextField.h"
#include "display/controls/Window.h"
#include "foundation/localization/Locale.h"
#include "scene/Touch.h"

#include <cmath>

namespace views {

namespace display = zintar::display;

namespace {

constexpr int TEXT_PROMPT = 1013;
constexpr double LOGO_Y = 200;
constexpr double PORTRAIT_MARGIN = 24;
constexpr double PROMPT_WIDTH = 400;
constexpr double PROMPT_HEIGHT = 30;
constexpr double PROMPT_FONT_SIZE = 30;
constexpr double PROMPT_BOTTOM_OFFSET = 60;
constexpr double PROMPT_DIM_ALPHA = 0.4;
/// What the plate under the prompt leaves round its words, across.
constexpr double PLATE_PADDING = 28;
constexpr double PULSE_SECONDS = 0.7;
constexpr double EXIT_SECONDS = 0.3;
constexpr double EXIT_DROP = 100;

} // namespace

void TitleScreen::onLoaderInitialized() {
    _textureAsset = requestPage(app::Config::at("textures.title").text());
    _buttonSounds = controls::ButtonSounds::request(*this);
}

void TitleScreen::onLoadComplete() {
    const double stageWidth = app::Config::stageWidth();
    const double stageHeight = app::Config::stageHeight();

    _logo = add<display::Image>(_textureAsset["plimbo"]);
    if (app::Config::isPortraitMode()) {
        // In portrait the logo spans the stage less the margin: on a stage 320 wide, a logo of 370
        // is scaled by 296 / 370 = 0.8. This comes before the centring below, which needs the
        // scaled width.
        _logo->setScale((stageWidth - PORTRAIT_MARGIN) / _logo->width());
    }
    _logo->setPosition((stageWidth - _logo->width()) / 2, LOGO_Y);

    // The prompt pulses over a steady plate, which is added first so that it stands behind the words.
    _promptPlate = add<display::controls::Window>(
        display::controls::Window::MIN_SIZE, _textureAsset["prompt_plate_edge"], _textureAsset["prompt_plate_mid"]);
    _prompt = add<display::TextField>(PROMPT_WIDTH, PROMPT_HEIGHT, zintar::localization::Locale::text(TEXT_PROMPT),
                                      PROMPT_FONT_SIZE);
    _prompt->setPosition((stageWidth - PROMPT_WIDTH) / 2, stageHeight - PROMPT_BOTTOM_OFFSET);
    // Measured from the words and not from the field, so the plate fits any translation: words
    // 210.4 wide give 211 + 56 = 267.
    _promptPlate->setSize(std::ceil(_prompt->textBounds().width) + 2 * PLATE_PADDING);
    _promptPlate->setPosition(std::round((stageWidth - _promptPlate->width()) / 2),
                              std::round(_prompt->y() + (PROMPT_HEIGHT - _promptPlate->height()) / 2));
    _prompt->setAlpha(PROMPT_DIM_ALPHA);
    tween(_textTween, *_prompt, PULSE_SECONDS, scene::ease::out).fadeTo(1).setRepeat(scene::Tween::ENDLESS, true);

    // Added last, so that it lies over the logo and prompt and gets their touches too. Its corners
    // are clear, while the quad itself stays visible and touchable.
    _inputArea = add<scene::Quad>(stageWidth, stageHeight);
    _inputArea->setCornerAlphas(0);
    _inputArea->setTouchable(true);
    listen(*_inputArea, scene::TOUCH, this, &TitleScreen::onTouch);
}

void TitleScreen::onTouch(const scene::TouchEvent& event) {
    if (event.touchOn(*_inputArea, scene::TouchPhase::Ended)) {
        dispatchEvent(TITLE_SCREEN_CLICKED);
    }
}

void TitleScreen::doAnimateOut() {
    tween(_logoTween, *_logo, EXIT_SECONDS, scene::ease::in)
        .moveTo(_logo->x(), _logo->y() + EXIT_DROP)
        .fadeTo(0)
        .onComplete([this] { animationFinished(); });
}

} // namespace views
