/*
 * Fades a prompt up from nothing to its faintest level, then pulses it from there towards full.
 * The fades and the pulse share one tween handle, so a hide also ends the endless pulse.
 */
#include "controls/ContinueText.h"

#include "foundation/localization/Locale.h"

namespace controls {

namespace {

constexpr int TEXT_CONTINUE = 1012;
constexpr double FADE_TIME = 0.3;
constexpr double PULSE_TIME = 0.7;
constexpr double DIM_ALPHA = 0.4;

} // namespace

ContinueText::ContinueText() : ContinueText(zintar::localization::Locale::text(TEXT_CONTINUE)) {}

ContinueText::ContinueText(std::string text)
    : _lowestAlpha(DIM_ALPHA), _continueText(add<display::TextField>(WIDTH, HEIGHT, std::move(text))) {
    setAlpha(0);
}

void ContinueText::show() {
    setAlpha(0);
    // The lowest alpha is read here alone, so a new value waits for the next show.
    tween(_continueTextTween, *this, FADE_TIME, scene::ease::out).fadeTo(_lowestAlpha).onComplete([this] { pulse(); });
}

void ContinueText::hide() {
    tween(_continueTextTween, *this, FADE_TIME, scene::ease::in).fadeTo(0);
}

void ContinueText::pulse() {
    tween(_continueTextTween, *this, PULSE_TIME).fadeTo(1).setRepeat(scene::Tween::ENDLESS, true);
}

} // namespace controls
