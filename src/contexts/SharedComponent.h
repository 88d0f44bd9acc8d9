#pragma once

#include "contexts/ContextComponent.h"

namespace contexts {

/// What every other component stands on: the layers, the texts, the screens' entrances and the saved sound switches.
class SharedComponent : public ContextComponent {
public:
    void handlerStartup();

protected:
    void onInit() override;
};

} // namespace contexts
