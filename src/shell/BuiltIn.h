/*
 * Gives access to files baked into the program: one function yields a file's raw bytes, another
 * decodes them as a picture, and the constants spell the names to pass in.
 */
#pragma once

#include "foundation/util/EmbeddedFile.h"
#include "platform/Bitmap.h"

#include <memory>

namespace app {

/// The baked files that are needed before anything can be loaded, named by their paths below assets/.
std::span<const zintar::util::EmbeddedFile> builtInFiles();

platform::ByteView builtInBytes(std::string_view name);
std::shared_ptr<platform::Bitmap> builtInPicture(std::string_view name);

// These names must match the paths in the baked table, so moving an asset means changing its
// constant too.
inline constexpr std::string_view WindowIcon = "images/window_icon.png";
inline constexpr std::string_view LoadingLogo = "images/loading_logo.png";
inline constexpr std::string_view LoadingText = "images/loading_text.png";
inline constexpr std::string_view LoadingBG = "images/loading_bg.png";
inline constexpr std::string_view LoadingPage = "texture_pages/loading.png";
inline constexpr std::string_view LoadingPageXML = "texture_pages/loading.xml";
inline constexpr std::string_view DefaultFont = "fonts/default.png";
inline constexpr std::string_view DefaultFontXML = "fonts/default.fnt";
inline constexpr std::string_view HighSound = "sounds/latency_test.mp3";

} // namespace app
