#pragma once

#include "display/Alias.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/Sprite.h"

#include <array>

namespace controls {

/// One face of a flip clock: a digit on a background, under the split line.
class FlipNumber : public display::Sprite {
public:
    /// The page also has "flip0" to "flip9" and "flip_empty", all of one size.
    FlipNumber(const display::PageAsset& page, std::string_view background, std::string_view split);

    /// Shows a digit, '0' to '9'; padding shows the empty face instead.
    void setValue(char value, bool isPadding = false);

private:
    std::array<scene::TexturePtr, 10> _digits;
    scene::TexturePtr _empty;
    std::shared_ptr<display::Image> _number;
};

} // namespace controls
