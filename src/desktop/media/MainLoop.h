#pragma once

#include <signal.h>

namespace desktop {

class DesktopMedia;

/// Turns SIGINT and SIGTERM into a request to quit from now on, and lets them through where the process was started
/// with them blocked, so that one sent before this is answered too. The program calls it before any other code of its
/// own or of its libraries runs, so that a signal at any moment ends the game by way of its shutdown, which saves what
/// changed; a signal that comes before the main loop ends the loop before its first frame. The handler does not ask
/// for interrupted calls to be restarted, so that a call that would wait for ever fails instead.
void takeQuitSignals();

/// Whether SIGINT or SIGTERM has come since the program took them, or since the last main loop answered one.
bool quitSignalled();

/// Takes SIGINT and SIGTERM as takeQuitSignals() does for as long as it lives, and puts the earlier handlers back
/// after.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    ~QuitSignals();

private:
    struct sigaction _previousInterrupt{};
    struct sigaction _previousTerminate{};
};

/// Runs frames at the display's pace until the window is closed, SIGINT or SIGTERM arrives (also before the call) or
/// the game asks to quit; then tells the window's listeners (onQuit) and returns.
void runMainLoop(DesktopMedia& media);

} // namespace desktop
