#pragma once

#include "contexts/ContextComponent.h"

namespace contexts {

/// Puts a spinner up while a batch of assets loads after start-up, and takes it down when the batch is in.
class LoadingSpinnerComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN = "loading_spinner";

    void handlerLoadLoadingSpinner();

protected:
    void onInit() override;
    void onUpdate(double deltaTime) override;

private:
    /// The assets' share of the last frame: only a change shows or hides the spinner.
    double _loadingPercent = 0;
};

} // namespace contexts
