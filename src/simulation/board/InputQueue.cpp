/*
 * Queues accepted inputs and mirrors them into the replay, where an aim may be withdrawn or merged
 * into an earlier one. Queue entries hold replay indices, which have to follow each withdrawal.
 */
#include "simulation/board/InputQueue.h"

#include "simulation/Cannon.h"
#include "simulation/Replay.h"

namespace simulation {

void InputQueue::push(InputEvent event) {
    bool recorded = !std::holds_alternative<CRCEvent>(event);
    if (const auto* aim = std::get_if<AimEvent>(&event)) {
        // Once a fire is queued, waiting aims stay, as they may come before the shot.
        if (!holds<FireEvent>()) {
            withdrawWaitingAim();
        }
        recorded = !mergeIntoRecordedAim(*aim);
    }
    const auto recordIndex = recorded ? std::optional(_replay.record(event)) : std::nullopt;
    _entries.push_back({std::move(event), recordIndex});
}

bool InputQueue::cancelOlderFires() {
    const auto fires = std::ranges::count_if(_entries, is<FireEvent>);
    for (auto older = fires - 1; older > 0; --older) {
        _entries.erase(std::ranges::find_if(_entries, is<FireEvent>));
    }
    return fires > 1;
}

void InputQueue::withdrawWaitingAim() {
    const auto waiting = std::ranges::find_if(_entries, is<AimEvent>);
    if (waiting == _entries.end()) {
        return;
    }
    const std::optional<std::size_t> index = waiting->recordIndex;
    _entries.erase(waiting);
    if (!index || !_replay.withdraw(*index)) {
        return;
    }
    // After index 4 is withdrawn, 5 and 6 become 4 and 5. Entries without an index compare as
    // smaller and are left alone.
    for (Entry& entry : _entries) {
        if (entry.recordIndex > index) {
            --*entry.recordIndex;
        }
    }
}

bool InputQueue::mergeIntoRecordedAim(const AimEvent& aim) {
    // A barrel that keeps turning the same way moves just as if the earlier aim had asked for the new angle.
    const double position = _cannon.position();
    const double angle = aim.angle(_config);
    // At position 10 with target 30, a new angle of 20 merges; one of 5 turns back and is recorded
    // separately.
    const bool keepsTurning =
        (_cannon.target() > position && angle > position) || (_cannon.target() < position && angle < position);
    AimEvent* recorded = keepsTurning ? _replay.newestPendingAim() : nullptr;
    if (recorded != nullptr) {
        recorded->copy(aim);
    }
    return recorded != nullptr;
}

} // namespace simulation
