#pragma once

#include "platform/Bitmap.h"
#include "platform/NativeLayer.h"

namespace desktop {

/// Draws a text box with a font that is part of the program, as it must work when loading files does not.
platform::Bitmap drawTextBox(const platform::NativeTextBox& box);

} // namespace desktop
