/*
 * Keeps a backlog of checksum entries, newest last, and finds the one for a tick by counting back
 * whole periods from the current one.
 */
#include "simulation/board/Checksums.h"

#include "foundation/util/Error.h"
#include "simulation/config/SimConfig.h"

#include <fmt/core.h>

namespace simulation {

using zintar::util::CRC32;

Checksums::Checksums(const SimConfig& config)
    : _period(config.crcFrequency), _backlog(config.crcBacklogSize, CRC32(config.verboseCrcs)) {}

void Checksums::reset() {
    for (CRC32& entry : _backlog) {
        entry.reset();
    }
    _state.reset();
    _failedTick = -1;
}

const CRC32& Checksums::push() {
    // The oldest entry moves to the back with its contents as they are. The backlog must not be
    // empty.
    std::ranges::rotate(_backlog, _backlog.begin() + 1);
    return _backlog.back();
}

const CRC32& Checksums::forTick(int tick, int currentTick) const {
    const std::int64_t period = tick / _period;
    const std::int64_t currentPeriod = currentTick / _period;
    // With a period of 10 and 5 entries, tick 27 asked for at tick 43 gives 5 - 1 - (4 - 2) = 2.
    // Future periods and those too old throw.
    const std::int64_t index = std::ssize(_backlog) - 1 - (currentPeriod - period);
    if (index < 0 || index >= std::ssize(_backlog)) {
        throw zintar::util::Error(fmt::format("getCRCFor({}) current: {} backlog: {} idx: {}", period, currentPeriod,
                                              _backlog.size(), index));
    }
    return _backlog[index];
}

void Checksums::setFailed(int tick) {
    if (_failedTick == -1) {
        _failedTick = tick;
    }
}

} // namespace simulation
