/*
 * Moves virtual time on and hands over completions, files before network.
 */
#include "support/host/TestHost.h"

namespace support {

void TestHost::advance(double milliseconds) {
    _clock.advance(milliseconds);
    pump();
}

void TestHost::settle() {
    // Pumping comes first, so even an idle host pumps once.
    do {
        pump();
    } while (!_files.idle());
}

void TestHost::deliverCompletions() {
    _files.deliver();
    _network.deliver();
}

} // namespace support
