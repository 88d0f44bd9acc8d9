/*
 * Scopes stack through a global pointer to each one's own copy, and must end in reverse order of
 * creation.
 */
#include "platform/Media.h"

#include <utility>

namespace platform {

namespace {
Media* current = nullptr;
}

Media& media() {
    if (!current) {
        throw std::logic_error("There is no window, GPU or audio here");
    }
    return *current;
}

MediaScope::MediaScope(Media media) : _media(media), _outer(std::exchange(current, &_media)) {}

MediaScope::~MediaScope() {
    current = _outer;
}

} // namespace platform
