#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace controls::map {

/// One puzzle group in the mode list: its icon and its name, exactly as wide as the two.
class ModeOption : public zintar::display::Sprite {
public:
    ModeOption(scene::TexturePtr icon, std::string mode, const std::string& text, double maxWidth, double maxHeight);

    const std::string& mode() const { return _mode; }

private:
    std::string _mode;
};

} // namespace controls::map
