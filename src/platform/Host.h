#pragma once

#include "platform/Activation.h"
#include "platform/AdService.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Device.h"
#include "platform/Extensions.h"
#include "platform/Files.h"
#include "platform/RandomSource.h"
#include "platform/Socket.h"
#include "platform/Store.h"
#include "platform/Timer.h"

namespace platform {

/// Everything that the program asks of the machine, apart from picture, sound and input.
/// The newest host alive is the one that host() answers, so a test makes its own and needs no other wiring.
class Host {
public:
    Host();
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    virtual const Device& device() const = 0;
    virtual Clock& clock() = 0;
    virtual RandomSource& random() = 0;
    virtual Console& console() = 0;
    virtual Files& files() = 0;
    virtual Store& store() = 0;
    virtual Network& network() = 0;
    virtual Extensions& extensions() = 0;
    virtual AdService& ads() = 0;

    TimerQueue& timers() { return _timers; }
    Activation& activation() { return _activation; }

    /// Does what happens between frames: finished loads, socket traffic, due timers. Their errors pass through.
    void pump();

private:
    virtual void deliverCompletions() = 0;

    Host* _previous;
    TimerQueue _timers;
    Activation _activation;
};

Host& host();

/// Short for host().random().next(): uniform over [0, 1).
double random();

/// Short for host().clock().milliseconds().
std::int64_t milliseconds();

} // namespace platform
