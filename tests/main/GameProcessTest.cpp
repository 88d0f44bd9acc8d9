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

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using models::Models;

/// The game itself, run as a player runs it, with its standard error stream kept in a file.
class Game {
public:
    /// `environment` replaces or, given as "NAME" alone, removes variables of this process's own.
    Game(const fs::path& dataFolder, const fs::path& errors, const std::vector<std::string>& environment) {
        std::map<std::string, std::string> variables;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            variables[text.substr(0, text.find('='))] = text;
        }
        for (const std::string& change : environment) {
            const std::size_t equals = change.find('=');
            if (equals == std::string::npos) {
                variables.erase(change);
            } else {
                variables[change.substr(0, equals)] = change;
            }
        }
        std::vector<std::string> texts = {PLIMBO_PROGRAM, "--data-dir", dataFolder.string()};
        std::vector<std::string> settings;
        settings.reserve(variables.size());
        for (const auto& [name, setting] : variables) {
            settings.push_back(setting);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int failure = posix_spawn(&_pid, PLIMBO_PROGRAM, &actions, nullptr, pointersTo(texts).data(),
                                        pointersTo(settings).data());
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) {
            throw std::system_error(failure, std::generic_category(), "posix_spawn");
        }
    }

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ~Game() {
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
        while (waitpid(_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        _pid = 0;
        return status;
    }

private:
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

std::string textOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// Every file of the folder with its contents.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = textOf(entry.path());
    }
    return contents;
}

/// Opens the saved game in the folder as the game does, and hands it to `use`.
void withPuzzleModule(const fs::path& dataFolder, const std::function<void(models::PuzzleModeModule&)>& use) {
    const desktop::SystemHost host({.root = desktop::SystemHost::findRoot(), .dataFolder = dataFolder});
    app::Config::initialize(false);
    Models::initialize();
    Models::userProfile().addModule<models::SharedModule>();
    Models::userProfile().addModule<models::PuzzleModeModule>();
    Models::userProfile().load();
    use(Models::puzzleModule());
    Models::shutdown();
    app::Config::dispose();
}

struct GameProcessTest : testing::Test {
    support::TempFolder folder;
    const fs::path data = folder.path() / "data";
    const fs::path errors = folder.path() / "errors.txt";
};

TEST_F(GameProcessTest, ASecondGameOnTheFolderSaysSoAndLeavesTheFolderAlone) {
    withPuzzleModule(data, [](models::PuzzleModeModule& puzzle) { puzzle.setCoins(321); });
    const desktop::DiskStore first(data);
    const auto before = contentsOf(data);

    // With no display at all, the desktop's box cannot be shown, and must not be waited for.
    Game second(data, errors, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    const int status = second.wait(std::chrono::seconds(30));
    ASSERT_NE(status, -1) << "the second game did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    EXPECT_EQ(textOf(errors), "plimbo: the data folder " + data.string() + " is in use by another running game\n");
    EXPECT_EQ(contentsOf(data), before);
}

TEST_F(GameProcessTest, ASignalAtAnyMomentOfTheStartEndsTheGameByItsShutdownAndKeepsTheProfile) {
    withPuzzleModule(data, [](models::PuzzleModeModule& puzzle) { puzzle.setCoins(321); });
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const int delay : {0, 20, 60, 150, 400, 1500}) {
            SCOPED_TRACE(testing::Message() << "signal " << signal << " after " << delay << " ms");
            {
                // The game makes its lock file when it takes the folder, early in main(), which tells the test that
                // the program has started.
                fs::remove(data / desktop::DiskStore::LOCK_FILE);
                Game game(data, errors, {"SDL_VIDEODRIVER=offscreen"});
                while (!fs::exists(data / desktop::DiskStore::LOCK_FILE)) {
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
            withPuzzleModule(data, [](models::PuzzleModeModule& puzzle) { EXPECT_EQ(puzzle.coins(), 321); });
        }
    }
}

TEST_F(GameProcessTest, APipeInThePlaceOfTheSavedGameHoldsNothingUp) {
    fs::create_directories(data);
    const fs::path pipe = data / models::BaseProfile::STORE_NAME;
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    Game game(data, errors, {"SDL_VIDEODRIVER=offscreen"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (textOf(errors).find("Profile data failed to load: ") == std::string::npos) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the game is stuck: " << textOf(errors);
        ASSERT_EQ(kill(game.pid(), 0), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(game.pid(), SIGTERM);
    const int status = game.wait();
    ASSERT_NE(status, -1) << "the game did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << textOf(errors);
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo) << "nothing changed, so nothing was set aside";
}

} // namespace
