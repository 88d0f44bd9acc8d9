#pragma once

#include "models/synchronizers/SendTargetChooser.h"
#include "simulation/input_events/InputEvent.h"

#include <span>
#include <string>
#include <vector>

namespace models {

/// Carries bubbles between boards: it tells each board whom to send to, holds the batches for `latency` ticks, and
/// delivers them one at a time. Every peer of a match runs the same routing, so all its rules are part of the protocol.
class BubbleSender {
public:
    BubbleSender(int latency, std::span<const int> sendSpread);

    /// Forgets the boards, and every batch on its way.
    void reset();
    /// All peers must add the boards in the same order.
    void addSim(simulation::Sim& sim);
    /// While it is off, nothing is sent and nothing arrives.
    void enable(bool enabled = true);

    /// Once a tick, after every board has stepped.
    void update();
    /// A batch for a board that is not in the match, such as one sent before the first target was set, is dropped.
    void queueBubbleSend(int senderId, int sendSequence, int recipientId, std::span<const std::string> types);

private:
    /// One batch on its way. The boards are given by index.
    struct QueueItem {
        int sender;
        int recipient;
        int sendTick;
        simulation::IncomingBubblesEvent event;
    };

    void updateTargets();
    void collectBatches();
    void deliver();
    int indexOf(int simId) const;

    int _latency;
    SendTargetChooser _chooser;
    std::vector<simulation::Sim*> _sims;
    /// By sender, then oldest first.
    std::vector<QueueItem> _queue;
    bool _enabled = true;
};

} // namespace models
