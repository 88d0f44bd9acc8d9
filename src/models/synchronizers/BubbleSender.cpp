/*
 * Routes bubbles between boards in three steps per tick: choose targets, queue the batches just
 * sent, and push those that are due into their recipients. Boards are known by their index, which
 * the chooser shares, so boards are added to and cleared from both together.
 */
#include "models/synchronizers/BubbleSender.h"

#include "simulation/Sim.h"

#include <algorithm>

namespace models {

using simulation::Sim;

BubbleSender::BubbleSender(int latency, std::span<const int> sendSpread)
    : _latency(latency), _chooser(latency, sendSpread) {}

void BubbleSender::reset() {
    _sims.clear();
    _queue.clear();
    _chooser.clear();
}

void BubbleSender::addSim(Sim& sim) {
    _sims.push_back(&sim);
    _chooser.addBoard();
}

void BubbleSender::enable(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        // Only the targets are cleared. Batches already queued stay there and can still arrive
        // once sending is enabled again.
        std::ranges::for_each(_sims, &Sim::clearBubbleSendTarget);
    }
}

void BubbleSender::update() {
    if (!_enabled || _sims.size() < 2) {
        return;
    }
    updateTargets();
    collectBatches();
    deliver();
}

void BubbleSender::queueBubbleSend(int senderId, int sendSequence, int recipientId,
                                   std::span<const std::string> types) {
    const int sender = indexOf(senderId);
    const int recipient = indexOf(recipientId);
    if (!_enabled || sender < 0 || recipient < 0) {
        return;
    }
    // The upper bound places a batch behind the earlier ones of its sender: with senders 0, 0, 2
    // queued, a new one from 0 goes in at index 2. The due tick counts from the sender's clock, so
    // tick 100 with a latency of 30 gives 130.
    _queue.insert(std::ranges::upper_bound(_queue, sender, {}, &QueueItem::sender),
                  {sender, recipient, _sims[sender]->currentTick() + _latency,
                   simulation::IncomingBubblesEvent({types.begin(), types.end()}, senderId, sendSequence)});
}

void BubbleSender::updateTargets() {
    // Heights of all started boards are recorded before the first target is chosen; in a single
    // loop, a board with a low index would be judged against the others' older heights.
    for (int index = 0; index < std::ssize(_sims); ++index) {
        if (const Sim& sim = *_sims[index]; sim.currentTick() >= 0) {
            _chooser.recordHeight(index, sim.currentTick(), sim.heightScore());
        }
    }
    for (int index = 0; index < std::ssize(_sims); ++index) {
        if (Sim& sim = *_sims[index]; sim.currentTick() >= 0) {
            const int target = _chooser.chooseTarget(index, sim.currentTick(), sim.initData().seed);
            sim.setBubbleSendTarget(_sims[target]->id(), target);
        }
    }
}

// Here and in `deliver`, a finished board ends the walk instead of being skipped: peers rely on that.
void BubbleSender::collectBatches() {
    for (const Sim* sim : _sims) {
        if (sim->gameOver()) {
            return;
        }
        for (const auto& event : sim->gameEvents()) {
            if (const auto* sent = std::get_if<simulation::BubblesSentEvent>(&event)) {
                queueBubbleSend(sim->id(), sent->sendSequence, sent->recipient, sent->types);
            }
        }
    }
}

void BubbleSender::deliver() {
    auto item = _queue.begin();
    while (item != _queue.end() && !_sims[item->recipient]->gameOver()) {
        Sim& recipient = *_sims[item->recipient];
        // The due tick is compared with the recipient's own clock. If the recipient still has an
        // incoming event, the batch stays queued and is tried again in a later update, while
        // batches for other boards can go ahead of it.
        if (item->sendTick <= recipient.currentTick() && !recipient.hasIncomingBubblesEvent()) {
            recipient.pushInputEvent(std::move(item->event));
            item = _queue.erase(item);
        } else {
            ++item;
        }
    }
}

int BubbleSender::indexOf(int simId) const {
    const auto found = std::ranges::find(_sims, simId, &Sim::id);
    return found == _sims.end() ? -1 : static_cast<int>(found - _sims.begin());
}

} // namespace models
