#pragma once

#include "contexts/ContextComponent.h"

namespace contexts {

/// The title screen: the first tap sends the player on to the map.
class TitleScreenComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN = "title";

    void handlerShowTitleScreen();

protected:
    void onInit() override;

private:
    void onTitleClicked();
};

} // namespace contexts
