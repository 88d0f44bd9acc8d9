#pragma once

#include "contexts/ContextComponent.h"

#include <string>
#include <vector>

namespace contexts {

/// The credits over the backdrop alone: the layers in between fade out while they show, and back in after.
class CreditsComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN = "credits";
    static constexpr double FADE_SECONDS = 1;

    explicit CreditsComponent(std::vector<std::string> fadeOutLayers) : _fadeOutLayers(std::move(fadeOutLayers)) {}

    void handlerShowCredits();
    void handlerHideCredits();

protected:
    void onInit() override;

private:
    std::vector<std::string> _fadeOutLayers;
    std::vector<scene::TweenPtr> _fades;
};

} // namespace contexts
