#pragma once

// What the ad offer and the rate prompt give, and how they say thank you.

namespace zintar::display {
class Janitor;
}

namespace contexts {

class MessageBoxComponent;

/// Adds to the player's gems and saves the profile at once.
void grantGems(int count);

/// Thanks the player a moment later, when the question's box has gone. The janitor's owner may cancel it.
void showThanksLater(zintar::display::Janitor& janitor, MessageBoxComponent& messageBox);

} // namespace contexts
