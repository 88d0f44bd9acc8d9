#pragma once

#include "display/AssetRef.h"
#include "display/Sprite.h"

namespace controls::map {

/// The help page of the mascot menu: one passage of text.
class MascotHelp : public zintar::display::Sprite {
public:
    MascotHelp(const zintar::display::PageAsset& page, double width, double height);
};

} // namespace controls::map
