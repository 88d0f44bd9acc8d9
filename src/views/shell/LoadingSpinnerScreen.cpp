/*
 * Shows a turning spinner with a localised loading text over it, both centred on the stage. They
 * share one container, so the entrance and exit move and fade them together while the spinner's
 * own rotation runs on undisturbed. The container is made when loading completes, and both
 * animations need it.
 */
#include "views/shell/LoadingSpinnerScreen.h"

#include "app/Config.h"
#include "display/App.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "foundation/localization/Locale.h"

#include <numbers>

namespace views {

namespace display = zintar::display;

namespace {

constexpr int TEXT_LOADING = 1;
constexpr double TEXT_WIDTH = 200;
constexpr double TEXT_HEIGHT = 50;
constexpr double TURN_SECONDS = 2.5;
constexpr double ENTRANCE_SECONDS = 1.2;
constexpr double ENTRANCE_DROP = 100;
constexpr double EXIT_SECONDS = 0.5;
constexpr double EXIT_DROP = 80;

} // namespace

void LoadingSpinnerScreen::onLoaderInitialized() {
    _uiAsset = requestPage(app::Config::at("textures.ui").text());
}

void LoadingSpinnerScreen::onLoadComplete() {
    const double stageWidth = app::Config::stageWidth();
    const double stageHeight = app::Config::stageHeight();
    _container = add<display::Sprite>();

    const auto spinner = addTo<display::Image>(*_container, _uiAsset["spinner"]);
    // The pivot is centred so that the picture turns about its middle and that middle lands on the
    // stage's centre.
    spinner->centrePivot();
    spinner->setPosition(stageWidth / 2, stageHeight / 2);

    const auto text = addTo<display::TextField>(*_container, TEXT_WIDTH, TEXT_HEIGHT,
                                                zintar::localization::Locale::text(TEXT_LOADING));
    text->setPosition((stageWidth - TEXT_WIDTH) / 2, (stageHeight - TEXT_HEIGHT) / 2);

    // One turn against the clock, for ever.
    spinner->setRotation(0);
    // A full turn ends at the angle where it began, so each repeat joins the last without a
    // visible jump.
    tween(_rotationTween, *spinner, TURN_SECONDS).rotateTo(-2 * std::numbers::pi).setRepeat(scene::Tween::ENDLESS);
}

void LoadingSpinnerScreen::doAnimateIn() {
    // Placed low and transparent before being made visible, so it never shows at its resting place
    // ahead of the entrance.
    _container->setPosition(0, ENTRANCE_DROP);
    _container->setAlpha(0);
    setVisible(true);
    tween(_containerTween, *_container, ENTRANCE_SECONDS, scene::ease::out).moveTo(0, 0).fadeTo(1).onComplete([this] {
        animationFinished();
    });
    fadeQuadIn();
}

void LoadingSpinnerScreen::doAnimateOut() {
    // The inBack easing pulls up slightly before the container drops away. The end of this tween,
    // not of the quad's fade, is what finishes the exit.
    tween(_containerTween, *_container, EXIT_SECONDS, scene::ease::inBack)
        .moveTo(0, EXIT_DROP)
        .fadeTo(0)
        .onComplete([this] { animationFinished(); });
    fadeQuadOut();
}

} // namespace views
