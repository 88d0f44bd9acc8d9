/*
 * Sends the whole process's standard error to /dev/null until destruction, which restores it.
 */
#include "desktop/media/Hushed.h"

#include <fcntl.h>
#include <unistd.h>

namespace desktop {

Hushed::Hushed() : _original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a saved copy nothing could be restored, so output stays on.
    if (_original < 0) {
        return;
    }
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

Hushed::~Hushed() {
    if (_original >= 0) {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }
}

} // namespace desktop
