#pragma once

#include "display/debug/IFunctionLibrary.h"
#include "foundation/janitor/Janitor.h"
#include "platform/Input.h"

#include <vector>

namespace zintar::display::debug {

/// Calls functions of a library on key combinations, for as long as it lives. A function may dispose or destroy it.
class CheatKeys {
public:
    struct Mapping {
        /// Like "ctrl+shift+d", in any case: letters, "backspace", "ctrl", "shift" and "alt". Further modifiers may be
        /// held.
        std::string combination;
        std::string function;
    };

    CheatKeys(std::vector<Mapping> keyMappings, IFunctionLibrary& functionLibrary);

    void dispose() { _janitor.cleanup(); }

private:
    void onKeyDown(const platform::KeyInput& key);

    std::vector<Mapping> _keyMappings;
    IFunctionLibrary& _functionLibrary;
    janitor::Janitor _janitor;
};

} // namespace zintar::display::debug
