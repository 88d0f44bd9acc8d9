#pragma once

namespace mediators {

/// A screen that can offer a button for rating the game. The rate prompt reaches it by name, through the context,
/// only while the screen is shown.
class RateAppButtonHost {
public:
    virtual ~RateAppButtonHost() = default;

    /// Each does nothing where the screen has no such button, or is not ready.
    virtual void showRateAppButton() = 0;
    virtual void hideRateAppButton() = 0;
};

} // namespace mediators
