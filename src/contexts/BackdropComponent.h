#pragma once

#include "contexts/ContextComponent.h"

namespace contexts {

/// The landscape on the lowest layer: shown behind the menus and races, hidden behind the map.
class BackdropComponent : public ContextComponent {
public:
    static constexpr std::string_view SCREEN = "backdrop";

    void handlerLoadBackdrop();
    void handlerShowBackdrop();
    /// Sends SIGNAL_BACKDROP_HIDDEN at once, while the backdrop still lingers for the screen that covers it.
    void handlerHideBackdrop();
    // These need the screen to exist: a show or a load comes first.
    void handlerBackdropClimb();
    void handlerBackdropDrift();
    void handlerBackdropIntro();

protected:
    void onInit() override;
};

} // namespace contexts
