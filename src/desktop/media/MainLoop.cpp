#include "desktop/media/MainLoop.h"

#include "desktop/media/DesktopMedia.h"

#include <chrono>
#include <csignal>
#include <thread>

namespace desktop {

namespace {

/// A little faster than the display, so that vsync sets the pace wherever it works.
constexpr double PACE_MARGIN = 1.05;

volatile std::sig_atomic_t signalled = 0;

/// Turns a signal into a request to quit, for as long as it lives.
class QuitOnSignal {
public:
    explicit QuitOnSignal(int signal) : _signal(signal), _previous(std::signal(signal, [](int) { signalled = 1; })) {}
    QuitOnSignal(const QuitOnSignal&) = delete;
    QuitOnSignal& operator=(const QuitOnSignal&) = delete;
    ~QuitOnSignal() { std::signal(_signal, _previous); }

private:
    int _signal;
    void (*_previous)(int);
};

} // namespace

void runMainLoop(DesktopMedia& media) {
    signalled = 0;
    const QuitOnSignal interrupt(SIGINT);
    const QuitOnSignal terminate(SIGTERM);
    while (signalled == 0 && !media.window().quitRequested()) {
        // A hidden window, or a driver without vsync, would otherwise spin.
        const std::chrono::duration<double> shortest(1 / (media.surface().refreshRate() * PACE_MARGIN));
        const auto earliestNext = std::chrono::steady_clock::now() + shortest;
        media.runFrame();
        std::this_thread::sleep_until(earliestNext);
    }
    media.window().sendQuit();
}

} // namespace desktop
