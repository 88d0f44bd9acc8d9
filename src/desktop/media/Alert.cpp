#include "desktop/media/Alert.h"

#include "desktop/media/Hushed.h"
#include "desktop/media/MainLoop.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace desktop {

namespace {

/// How soon a box goes after the game is asked to quit.
constexpr std::chrono::milliseconds SIGNAL_POLL{20};

void show(const std::string& title, const std::string& text) {
    const Hushed hushed;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

/// In the box's own process, the leader of a group of its own: whatever ends the game, or this process, ends the
/// group, and so every process that the desktop's libraries start to draw the box.
void endWithParent(pid_t parent) {
    struct sigaction action{};
    action.sa_handler = [](int) { kill(0, SIGKILL); };
    sigemptyset(&action.sa_mask);
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
        sigaddset(&ending, signal);
    }
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The game may have ended before it could be watched.
    if (getppid() != parent) {
        kill(0, SIGKILL);
    }
}

} // namespace

void alert(const std::string& title, const std::string& text) {
    // These drivers show nobody anything, and a box there would wait for a click that never comes.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
        if (const std::string_view name(driver); name == "offscreen" || name == "dummy") {
            return;
        }
    }
    // The player has already asked the game to end.
    if (quitSignalled()) {
        return;
    }
    // The box is drawn by processes that the desktop's libraries start and the kernel would leave behind when the game
    // ends, so it is shown from a process that goes when the game goes.
    const pid_t parent = getpid();
    const pid_t box = fork();
    if (box < 0) {
        show(title, text);
        return;
    }
    if (box == 0) {
        setpgid(0, 0);
        endWithParent(parent);
        show(title, text);
        _exit(EXIT_SUCCESS);
    }
    // Either may come first.
    setpgid(box, box);
    // Looked at now and then rather than waited for, so that a signal just before the wait is not missed.
    for (;;) {
        if (quitSignalled()) {
            kill(-box, SIGKILL);
        }
        const pid_t ended = waitpid(box, nullptr, WNOHANG);
        if (ended == box || (ended < 0 && errno != EINTR)) {
            return;
        }
        std::this_thread::sleep_for(SIGNAL_POLL);
    }
}

} // namespace desktop
