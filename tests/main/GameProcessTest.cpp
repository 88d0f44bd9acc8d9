/*
 * Runs the built game as a separate process and checks how it starts, refuses to start and ends.
 * Tests prepare a data folder, spawn the program on it, send signals or wait, and then judge the
 * exit status, the kept error stream and what the folder holds. The saved profile is written and
 * read back in the test's own process, before and after the game runs. One test also starts an X
 * server to see the box that a refused game shows, and is skipped where there is none.
 */
#include "app/Config.h"
#include "desktop/system/SystemHost.h"
#include "models/Models.h"
#include "models/user_profile/BaseProfile.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "models/user_profile/SharedModule.h"
#include "support/host/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using models::Models;

/// The game itself, run as a player runs it, with its standard error stream kept in a file.
class Game {
public:
    /// `environment` replaces or, given as "NAME" alone, removes variables of this process's own. The game starts with
    /// the `blocked` signals blocked.
    Game(const fs::path& dataFolder, const fs::path& errors, const std::vector<std::string>& environment,
         const std::vector<int>& blocked = {}) {
        // Keyed by name, so that a change replaces the inherited setting instead of standing
        // beside it.
        std::map<std::string, std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            variables[text.substr(0, text.find('='))] = text;
        }
        for (const std::string& change : environment) {
            // Only the first equals sign separates, so a value may hold more of them.
            const std::size_t equals = change.find('=');
            if (equals == std::string::npos) {
                variables.erase(change);
            } else {
                variables[change.substr(0, equals)] = change;
            }
        }
        std::vector<std::string> texts = {PLIMBO_PROGRAM, "--data-dir", dataFolder.string()};
        // Owns the texts that the environment's pointers refer to, so it has to live until the
        // game has been spawned.
        std::vector<std::string> settings;
        settings.reserve(variables.size());
        for (const auto& [name, setting] : variables) {
            settings.push_back(setting);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The file is emptied for each game, so a test that runs several reads only the messages
        // of the latest.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t mask;
        // Starting from an empty set keeps signals that the test process itself may block from
        // being passed on to the game.
        sigemptyset(&mask);
        for (const int signal : blocked) {
            sigaddset(&mask, signal);
        }
        posix_spawnattr_setsigmask(&attributes, &mask);
        // The mask takes effect only with this flag.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        // The pointer arrays are temporaries that last until the call returns, which is long
        // enough, as the new process has its own copy of them.
        const int failure = posix_spawn(&_pid, PLIMBO_PROGRAM, &actions, &attributes, pointersTo(texts).data(),
                                        pointersTo(settings).data());
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns the error's number and does not report it through errno. Both helper
        // objects are released before the throw, because the destructor does not run for an object
        // whose constructor fails.
        if (failure != 0) {
            throw std::system_error(failure, std::generic_category(), "posix_spawn");
        }
    }

    // A copy would kill and reap the same process a second time.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ~Game() {
        // Ends a game that a failed assertion or an expired wait has left running. The test for 0
        // matters, since kill with process 0 would signal the test's own process group.
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    pid_t pid() const { return _pid; }

    /// The status of waitpid, or -1 when the game has not ended within the time.
    int wait(std::chrono::seconds patience = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        int status = 0;
        // With WNOHANG the call returns 0 as long as the game runs, which lets the loop watch the
        // deadline. On expiry the process id is kept, so the destructor still ends the game.
        while (waitpid(_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Once reaped, the number may be given to another process, so it is forgotten here and the
        // destructor leaves it alone.
        _pid = 0;
        return status;
    }

private:
    // The pointers lead into the given strings, which must neither change nor go away while they
    // are used. The closing null marks the end of the list for posix_spawn.
    static std::vector<char*> pointersTo(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (std::string& text : texts) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t _pid = 0;
};

// A file that cannot be opened gives an empty text, so this can be polled before the game has
// written anything.
std::string textOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Every file of the folder with its contents.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    // Sorted by name, so two results can be compared whatever order the folder is listed in.
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = textOf(entry.path());
    }
    return contents;
}

/// An X server of its own, for as long as it lives.
class Display {
public:
    /// Nothing where there is no X server to start.
    static std::optional<Display> start() {
        // The server reports its display number through this pipe: it inherits the writing end,
        // and the test reads from the other.
        std::array<int, 2> number{};
        if (pipe(number.data()) != 0) {
            return std::nullopt;
        }
        const std::string fd = std::to_string(number[1]);
        // With -displayfd the server picks a free display number itself, so parallel runs do not
        // collide.
        std::vector<std::string> texts = {"Xvfb", "-displayfd", fd, "-nolisten", "tcp", "-screen", "0", "800x600x24"};
        std::vector<char*> pointers;
        for (std::string& text : texts) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int failure = posix_spawnp(&pid, "Xvfb", &actions, nullptr, pointers.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Must be closed before reading. While the test held the writing end open, a server that
        // died without a word would never give an end of file, and the read would wait forever.
        close(number[1]);
        std::string name;
        char digit = 0;
        // Reads up to the line's end: the bytes 9, 9 and a newline give the name 99, and the
        // display is then called :99.
        while (failure == 0 && ::read(number[0], &digit, 1) == 1 && digit != '\n') {
            name += digit;
        }
        close(number[0]);
        if (failure != 0 || name.empty()) {
            // The server was spawned but gave no number, so it is ended and reaped here, as no
            // Display will own it.
            if (failure == 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
            return std::nullopt;
        }
        return Display(pid, ":" + name);
    }

    // Takes the process over and leaves 0 behind, so the moved-from object's destructor does not
    // stop the server.
    Display(Display&& other) noexcept : _pid(std::exchange(other._pid, 0)), _name(std::move(other._name)) {}
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    Display& operator=(Display&&) = delete;

    ~Display() {
        if (_pid > 0) {
            // SIGTERM rather than SIGKILL lets the server remove its own lock file and socket.
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }

    const std::string& name() const { return _name; }

    /// The windows on its screen that are shown.
    std::set<std::string> windows() const {
        // The display is set for this one command only, so the test's own environment stays as it
        // is.
        const std::string command = "DISPLAY=" + _name + " xdotool search --onlyvisible --class '' 2>/dev/null";
        std::set<std::string> found;
        FILE* output = popen(command.c_str(), "r");
        if (!output) {
            return found;
        }
        std::array<char, 64> line{};
        while (std::fgets(line.data(), line.size(), output)) {
            // Each line names one window and keeps its newline, which does no harm where only the
            // number of windows is compared.
            found.insert(line.data());
        }
        pclose(output);
        return found;
    }

private:
    Display(pid_t pid, std::string name) : _pid(pid), _name(std::move(name)) {}

    pid_t _pid;
    std::string _name;
};

/// The process's parent and its state letter, from /proc.
std::pair<pid_t, char> parentAndStateOf(pid_t process) {
    // For a process that is gone the file cannot be opened, the line stays empty, and the state X
    // is returned with parent 0.
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    const std::string line((std::istreambuf_iterator<char>(stat)), {});
    // The name in parentheses may hold anything, so the fields are read after its last parenthesis.
    const std::size_t end = line.rfind(')');
    if (end == std::string::npos) {
        return {0, 'X'};
    }
    // From a line such as "42 (a) b) S 7 ..." this leaves " S 7 ...", which gives the state S and
    // the parent 7.
    std::istringstream fields(line.substr(end + 1));
    char state = 'X';
    pid_t parent = 0;
    fields >> state >> parent;
    return {parent, state};
}

/// Still there, and no zombie waiting to be reaped.
bool isRunning(pid_t process) {
    // A zombie keeps its entry in /proc until its parent reaps it, so an existing entry alone does
    // not mean that it runs.
    const char state = parentAndStateOf(process).second;
    return state != 'X' && state != 'Z';
}

std::set<pid_t> descendantsOf(pid_t ancestor) {
    std::map<pid_t, pid_t> parents;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Processes are the entries of /proc whose names are all digits; the others are passed
        // over.
        if (std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            const pid_t process = std::stoi(name);
            parents[process] = parentAndStateOf(process).first;
        }
    }
    std::set<pid_t> found = {ancestor};
    // Repeats until a pass adds nothing, since a parent may have a higher number than its child.
    // If 100 started 300 and 300 started 200, the first pass meets 200 before 300 is known, and
    // the second pass adds it.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [process, parent] : parents) {
            if (found.contains(parent) && found.insert(process).second) {
                grew = true;
            }
        }
    }
    // The ancestor was only the seed of the search and is not its own descendant.
    found.erase(ancestor);
    return found;
}

/// Opens the saved game in the folder as the game does, and hands it to `use`.
void withPuzzleModule(const fs::path& dataFolder, const std::function<void(models::PuzzleModeModule&)>& use) {
    // The host lasts for this call alone, so a game can be started on the folder afterwards.
    const desktop::SystemHost host({.root = desktop::SystemHost::findRoot(), .dataFolder = dataFolder});
    app::Config::initialize(false);
    Models::initialize();
    // The modules are added before load(), so that the saved data finds them in place.
    Models::userProfile().addModule<models::SharedModule>();
    Models::userProfile().addModule<models::PuzzleModeModule>();
    Models::userProfile().load();
    use(Models::puzzleModule());
    Models::shutdown();
    app::Config::dispose();
}

// The folder comes first because the two paths are built from it. The error file lies beside the
// data folder and not in it, so writing it cannot disturb a comparison of the folder's contents.
struct GameProcessTest : testing::Test {
    support::TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path errors = folder.path() / "errors.txt";
};

TEST_F(GameProcessTest, ASecondGameOnTheFolderSaysSoAndLeavesTheFolderAlone) {
    withPuzzleModule(data, [](models::PuzzleModeModule& puzzle) { puzzle.setCoins(321); });
    // Holds the folder in the test's own process and so plays the part of the first running game.
    const desktop::DiskStore first(data);
    // Taken after the folder has been claimed, so files made by claiming it are part of both sides
    // of the comparison.
    const auto before = contentsOf(data);

    // With no display at all, the desktop's box cannot be shown, and must not be waited for.
    Game second(data, errors, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    const int status = second.wait(std::chrono::seconds(30));
    ASSERT_NE(status, -1) << "the second game did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    // Compared as a whole, so any further message of the second game fails the test too.
    EXPECT_EQ(textOf(errors), "plimbo: the data folder " + data.string() + " is in use by another running game\n");
    EXPECT_EQ(contentsOf(data), before);
}

TEST_F(GameProcessTest, ASignalAtAnyMomentOfTheStartEndsTheGameByItsShutdownAndKeepsTheProfile) {
    withPuzzleModule(data, [](models::PuzzleModeModule& puzzle) { puzzle.setCoins(321); });
    for (const int signal : {SIGTERM, SIGINT}) {
        // The delays count from the moment the lock file appears and spread the signal over the
        // loading and the time after it.
        for (const int delay : {0, 20, 60, 150, 400, 1500}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << " after " << delay << " ms");
            {
                // The game makes its lock file when it takes the folder, early in main(), which tells the test that
                // the program has started.
                fs::remove(data / desktop::DiskStore::LOCK_FILE);
                Game game(data, errors, {"SDL_VIDEODRIVER=offscreen"});
                while (!fs::exists(data / desktop::DiskStore::LOCK_FILE)) {
                    // Signal 0 delivers nothing and only asks whether the process can be
                    // signalled.
                    ASSERT_EQ(kill(game.pid(), 0), 0);
                    std::this_thread::yield();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                kill(game.pid(), signal);
                const int status = game.wait();
                ASSERT_NE(status, -1) << "the game did not end";
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << textOf(errors);
                EXPECT_NE(textOf(errors).find("Shutting down...\n"), std::string::npos) << textOf(errors);
            }
            // Read back after the game's scope has closed. The same coins must survive every
            // round, including those where the signal came while the game was still loading.
            withPuzzleModule(data, [](models::PuzzleModeModule& puzzle) { EXPECT_EQ(puzzle.coins(), 321); });
        }
    }
}

TEST_F(GameProcessTest, APipeInThePlaceOfAnyFileOfTheFolderHoldsNothingUp) {
    const fs::path lock = data / desktop::DiskStore::LOCK_FILE;
    const fs::path record = data / models::BaseProfile::STORE_NAME;
    const fs::path draft = data / (std::string(models::BaseProfile::STORE_NAME) + ".draft");
    // The three files are treated differently: a pipe in the record's place stays there and
    // loading fails with a message, one in the lock's place is replaced by a regular file, and one
    // in the draft's place is removed.
    const struct {
        fs::path pipe;
        /// Whether the game has gone past the pipe.
        std::function<bool()> past;
        /// What the folder holds in its place after.
        fs::file_type after;
    } cases[] = {
        {record, [&] { return textOf(errors).find("Profile data failed to load: ") != std::string::npos; },
         fs::file_type::fifo},
        {lock, [&] { return fs::symlink_status(lock).type() == fs::file_type::regular; }, fs::file_type::regular},
        {draft, [&] { return !fs::exists(fs::symlink_status(draft)); }, fs::file_type::not_found},
    };
    for (const auto& [pipe, past, after] : cases) {
        SCOPED_TRACE(pipe.filename());
        // Each case starts from an empty folder that holds nothing but its pipe.
        fs::remove_all(data);
        fs::create_directories(data);
        // Opening a pipe normally waits until its other end is opened too. Nobody does that here,
        // so a game that opened it in the plain way would hang.
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        Game game(data, errors, {"SDL_VIDEODRIVER=offscreen"});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!past()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game is stuck: " << textOf(errors);
            ASSERT_EQ(kill(game.pid(), 0), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(game.pid(), SIGTERM);
        const int status = game.wait();
        ASSERT_NE(status, -1) << "the game did not end";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << textOf(errors);
        // Looks at the entry itself without opening it, so the test cannot get stuck on the pipe
        // either.
        EXPECT_EQ(fs::symlink_status(pipe).type(), after);
    }
}

TEST_F(GameProcessTest, ASignalSentBeforeTheGameCouldTakeItEndsItByItsShutdown) {
    // Blocked at the start, the signal waits in the kernel for whatever code of the game runs first.
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        Game game(data, errors, {"SDL_VIDEODRIVER=offscreen"}, {signal});
        // Unblocked, a signal this early would end the process by its default action, and the
        // status would show a signal and not an exit.
        kill(game.pid(), signal);
        const int status = game.wait();
        ASSERT_NE(status, -1) << "the game did not end";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << textOf(errors);
        EXPECT_NE(textOf(errors).find("Shutting down...\n"), std::string::npos) << textOf(errors);
    }
}

TEST_F(GameProcessTest, AnEmptyFolderNameIsRefusedLikeAMissingOne) {
    Game game("", errors, {"SDL_VIDEODRIVER=offscreen"});
    const int status = game.wait(std::chrono::seconds(30));
    ASSERT_NE(status, -1) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
    EXPECT_NE(textOf(errors).find("--data-dir: the folder's name is empty"), std::string::npos) << textOf(errors);
    EXPECT_NE(textOf(errors).find("Usage: plimbo"), std::string::npos) << textOf(errors);
    // An empty folder joined with the file's name is the bare name, so a game that accepted it
    // would have left its lock in the current directory, which it shares with the test.
    EXPECT_FALSE(fs::exists(desktop::DiskStore::LOCK_FILE)) << "no folder was taken";
}

TEST_F(GameProcessTest, ASecondGamesBoxGoesWithTheGameWhateverEndsIt) {
    const std::optional<Display> display = Display::start();
    if (!display) {
        GTEST_SKIP() << "no X server to show the box on";
    }
    // Keeps the folder taken throughout, so each game below is refused and shows its box.
    const desktop::DiskStore first(data);
    // The number of windows without a box, against which both its coming and its going are
    // measured.
    const std::size_t before = display->windows().size();
    for (const int signal : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(signal);
        // The other two variables are removed so that they cannot lead the box away from the
        // test's own display.
        Game second(data, errors, {"DISPLAY=" + display->name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
        // One deadline serves both loops: the box has to come and go again within these 30
        // seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (display->windows().size() == before) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no box came: " << textOf(errors);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Collected before the signal is sent, because orphaned children get a new parent and
        // could no longer be traced back to the game.
        const std::set<pid_t> drawing = descendantsOf(second.pid());
        kill(second.pid(), signal);
        const int status = second.wait();
        ASSERT_NE(status, -1) << "the game did not end";
        // SIGKILL cannot be caught, so the status names a signal. After the other two the game
        // still ends by itself, with the status 1 of a refused start.
        if (signal == SIGKILL) {
            EXPECT_TRUE(WIFSIGNALED(status));
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "it refused to start: " << status;
        }
        // Both the window and the processes found before must be gone. After SIGKILL the game
        // cannot clean up by itself, so this is where a box left behind would show.
        while (display->windows().size() != before ||
               std::ranges::any_of(drawing, [](pid_t process) { return isRunning(process); })) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the box outlived its game";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

} // namespace
