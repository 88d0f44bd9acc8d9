/*
 * Finds a baked file by its name and hands out its bytes, or the picture decoded from them.
 */
#include "shell/BuiltIn.h"

#include "platform/Media.h"

namespace app {

platform::ByteView builtInBytes(std::string_view name) {
    return zintar::util::embeddedBytes(builtInFiles(), name);
}

std::shared_ptr<platform::Bitmap> builtInPicture(std::string_view name) {
    return platform::media().images.decode(builtInBytes(name), std::string(name));
}

} // namespace app
