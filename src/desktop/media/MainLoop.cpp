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

void catchSignal(int signal, struct sigaction& previous) {
    struct sigaction action{};
    action.sa_handler = [](int) { signalled = 1; };
    sigemptyset(&action.sa_mask);
    // No SA_RESTART, so that a call that would wait for ever gives up when the player asks the game to quit.
    action.sa_flags = 0;
    sigaction(signal, &action, &previous);
}

} // namespace

void takeQuitSignals() {
    struct sigaction ignored{};
    catchSignal(SIGINT, ignored);
    catchSignal(SIGTERM, ignored);
    sigset_t quitting;
    sigemptyset(&quitting);
    sigaddset(&quitting, SIGINT);
    sigaddset(&quitting, SIGTERM);
    sigprocmask(SIG_UNBLOCK, &quitting, nullptr);
}

bool quitSignalled() {
    return signalled != 0;
}

QuitSignals::QuitSignals() {
    catchSignal(SIGINT, _previousInterrupt);
    catchSignal(SIGTERM, _previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &_previousTerminate, nullptr);
    sigaction(SIGINT, &_previousInterrupt, nullptr);
}

void runMainLoop(DesktopMedia& media) {
    const QuitSignals quitSignals;
    while (signalled == 0 && !media.window().quitRequested()) {
        // A hidden window, or a driver without vsync, would otherwise spin.
        const std::chrono::duration<double> shortest(1 / (media.surface().refreshRate() * PACE_MARGIN));
        const auto earliestNext = std::chrono::steady_clock::now() + shortest;
        media.runFrame();
        std::this_thread::sleep_until(earliestNext);
    }
    // The request is answered: a later loop runs until the next one.
    signalled = 0;
    media.window().sendQuit();
}

} // namespace desktop
