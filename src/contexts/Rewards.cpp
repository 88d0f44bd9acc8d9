/*
 * Pays out gems and shows a delayed thank-you box, as two independent steps that a caller may
 * combine in either order.
 */
#include "contexts/Rewards.h"

#include "contexts/MessageBoxComponent.h"
#include "display/Janitor.h"
#include "foundation/localization/Locale.h"
#include "models/Models.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "shell/App.h"

namespace contexts {

using zintar::localization::Locale;

namespace {

constexpr int TEXT_THANKS = 3003;
constexpr int TEXT_THANKS_BUTTON = 1019;
/// Long enough for the question's box to slide away first.
constexpr double THANKS_DELAY_SECONDS = 0.8;

} // namespace

void grantGems(int count) {
    models::PuzzleModeModule& progress = models::Models::puzzleModule();
    progress.setPremiumCoins(progress.premiumCoins() + count);
    // Saved at once, so that the gems do not wait for a later save.
    models::Models::userProfile().forceSave();
}

void showThanksLater(zintar::display::Janitor& janitor, MessageBoxComponent& messageBox) {
    janitor.jugglerDelayCall(
        app::App::juggler(),
        [&messageBox] {
            messageBox.showMessageBox(Locale::text(TEXT_THANKS), "", {Locale::text(TEXT_THANKS_BUTTON)},
                                      {[&messageBox] { messageBox.hideMessageBox(); }});
        },
        THANKS_DELAY_SECONDS);
}

} // namespace contexts
