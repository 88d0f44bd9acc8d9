#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "scene/TextureAtlas.h"

#include <array>
#include <string>

namespace controls {

/// A small sign with a number on it, such as a height flag: a background picture and up to `limit` digit pictures,
/// centred on it.
class NumberField : public display::Sprite {
public:
    /// The digits are the atlas's frames named `prefix` followed by the digit.
    NumberField(const scene::TextureAtlas& atlas, const std::string& background, const std::string& prefix, int limit);

    /// A negative value shows as 0; a longer number shows its first digits.
    void setValue(int value);
    int value() const { return _value; }
    /// What the visible digits read.
    const std::string& text() const { return _text; }

private:
    /// The digits stand this far right of the middle, where the flag's pole does not take room.
    static constexpr double DIGIT_OFFSET_X = 2;

    std::shared_ptr<display::Image> _background;
    std::array<scene::TexturePtr, 10> _digitTextures{};
    std::vector<std::shared_ptr<display::Image>> _digits;
    int _value = -1;
    std::string _text;
};

} // namespace controls
