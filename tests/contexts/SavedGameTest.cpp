/*
 * Checks what the player is told when the saved game can't be written or read, using a real folder
 * on disk. The fixture points HOME at a temporary folder, puts a disk store behind the game's
 * scripted one and restarts the game so that it loads from there. Tests then damage the folder or
 * the stored file, change the coins to bring on a save, and wait for the message box or the
 * notification. Each test runs on a desktop, a phone and a tablet.
 */
#include "app/Config.h"
#include "contexts/Flow.h"
#include "contexts/MessageBoxComponent.h"
#include "contexts/SharedContext.h"
#include "desktop/system/DiskStore.h"
#include "foundation/util/ByteBuffer.h"
#include "models/Models.h"
#include "models/user_profile/BaseProfile.h"
#include "models/user_profile/ProfileCipher.h"
#include "models/user_profile/PuzzleModeModule.h"
#include "support/game/GameDriver.h"
#include "support/host/TempFolder.h"
#include "views/game/GameScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using support::Device;
using support::GameDriver;

constexpr std::string_view PLAY_ON = "Play on";

/// A game at its title that keeps its saved game in a real folder, the player's usual one below a home folder of the
/// test's own.
struct SavedGameTest : testing::TestWithParam<Device> {
    // The game is a member and has already started by the time this body runs, without the folder
    // behind it. That is why the tests call restart before they rely on anything stored.
    SavedGameTest() {
        if (const char* home = std::getenv("HOME")) {
            _home = home;
        }
        setenv("HOME", folder.path().c_str(), 1);
        disk.emplace(data);
        game.host().store().backing = &*disk;
    }

    ~SavedGameTest() override {
        // The disk store is declared after the game and so is destroyed before it. Taking it out
        // of the host first keeps the game from reaching a store that is gone.
        game.host().store().backing = nullptr;
        if (_home) {
            setenv("HOME", _home->c_str(), 1);
        }
    }

    /// Starts again from the saved game in the folder, up to the title.
    void restart() {
        game.restart();
        game.waitForScreen("title");
    }

    // A change of the coins is what makes the game save. Using a new number each time makes sure
    // there is something to write.
    static void change(int coins) { models::Models::puzzleModule().setCoins(coins); }

    /// Waits for the box to say so, and sends it away.
    void answerBox(const std::string& text, std::string_view picture) {
        game.waitForText(text);
        game.run(0.7);
        game.snap(picture);
        game.tapText(PLAY_ON);
        game.waitForScreenToGo("msg");
    }

    /// A saved game of the game's own version whose coins are a text.
    static std::string partlyReadable() {
        // Builds the file from the inside out. The record is enciphered with the configured key,
        // then the version, the size of the enciphered bytes and the bytes themselves are written
        // after each other. The container is sound and the JSON can be read, so the trouble lies
        // in one module, whose coins are a word where a number belongs.
        zintar::util::ByteBuffer record;
        record.writeString(R"({"version": 5, "modules": {"puzzle": {"version": 4, "coins": "many"}}})");
        const platform::Bytes sealed =
            models::ProfileCipher(app::Config::at("user.profile.cipher_key").text()).encipher(record.bytes());
        zintar::util::ByteBuffer file;
        file.writeString("5");
        file.write32(std::ssize(sealed));
        file.writeBytes(sealed);
        return {file.bytes().begin(), file.bytes().end()};
    }

    /// Puts a file where the folder should be.
    void block() const {
        // Removes the folder with everything in it and leaves an ordinary file under its name, so
        // that nothing can be stored below that path. Removing the file clears the way again.
        fs::remove_all(data);
        std::ofstream(data) << "in the way";
    }

    support::TempFolder folder;
    const fs::path data = folder.path() / ".local/share/plimbo";
    // The folder as the messages name it. The part up to the home folder is shortened to a tilde,
    // so the text is the same wherever the temporary folder lies.
    const std::string shownFolder = "~/.local/share/plimbo";
    const std::string failure =
        "A file sits where the folder " + shownFolder +
        " should be, so your progress can't be kept. Play on: it is saved once the way is clear.";
    const std::string again = "Saving works again: your progress is safe.";
    GameDriver game{{.device = GetParam()}};
    std::optional<desktop::DiskStore> disk;

private:
    // Stays empty if HOME was not set, which is different from HOME being set to an empty text.
    std::optional<std::string> _home;
};

// Walks through one failure from start to end. It waits behind an open question, is told once,
// stays quiet when the next save fails too, and is followed by a notification when a save gets
// through.
TEST_P(SavedGameTest, AFailedSaveWaitsForTheQuestionOnDisplayAndTheNextSaveThatWorksSaysSo) {
    restart();
    auto& messageBox = dynamic_cast<contexts::SharedContext&>(game.context()).messageBoxComponent();
    bool answered = false;
    messageBox.ask("Shall we?", [&] { answered = true; });

    block();
    change(5);
    game.run(1);
    EXPECT_NE(game.findText("Shall we?"), nullptr) << "a question is never replaced";
    game.tapText("Yes");
    EXPECT_TRUE(answered);
    answerBox(failure, "saved-game-failed");

    change(6);
    game.run(3);
    EXPECT_FALSE(game.isOnScreen("msg")) << "a failure is told once";
    EXPECT_FALSE(game.isOnScreen("notification"));

    // Clears the way but does not make the folder. The next save has to do that itself before it
    // can report success.
    fs::remove(data);
    change(7);
    game.waitForText(again);
    game.run(0.6);
    game.snap("saved-game-again");
    game.waitForScreenToGo("notification");
    EXPECT_FALSE(game.isOnScreen("msg"));

    // A save that works sends away the box of the failure before it.
    block();
    // A save has worked since the last failure, so this one counts as new and is told again. Its
    // box is left unanswered, to be sent away by the save of 9 coins.
    change(8);
    game.waitForText(failure);
    fs::remove(data);
    change(9);
    game.waitForText(again);
    game.waitForScreenToGo("msg");
    restart();
    EXPECT_EQ(models::Models::puzzleModule().coins(), 9);
}

// During the race a failure comes and is put right, and neither is shown. A second failure is
// still standing when the race is left, so the box with that one is all the player gets.
TEST_P(SavedGameTest, NewsOfTheSavedGameWaitsForTheRaceToEnd) {
    restart();
    game.tapText("Tap to start");
    game.startPuzzle(5);
    game.dismissLineup();
    views::GameScreen& race = game.raceScreen();
    game.waitUntil([&] { return race.timerStarted(); }, "the countdown's end");
    block();
    change(5);
    game.run(2);
    EXPECT_FALSE(game.isOnScreen("msg")) << "nothing covers a running race";
    fs::remove(data);
    change(6);
    game.run(1);
    EXPECT_FALSE(game.isOnScreen("notification"));

    block();
    change(7);
    game.run(2);
    game.context().sendSignal(contexts::SIGNAL_OPTION_EXIT_GAMEPLAY_CLICKED);
    game.waitForText(failure);
    EXPECT_FALSE(game.isOnScreen("notification")) << "a failure that was over before it could be told stays untold";
}

TEST_P(SavedGameTest, AStoredGameThatCannotBeUsedIsKeptAsideAndThePlayerToldWhere) {
    // Each file set aside gets the next free number. The folder is not emptied between the cases,
    // so they leave backups 1, 2 and 3 and their order matters to the texts below.
    const std::string backup = std::string(models::BaseProfile::STORE_NAME) + ".backup";
    const struct {
        std::string file;
        std::string told;
        const char* picture;
    } cases[] = {
        {"not a saved game",
         "Your saved game could not be read, so a fresh one began. The old one is kept in " + shownFolder + " as " +
             backup + "1.",
         "saved-game-unreadable"},
        // An empty slot of version 9, above the game's own.
        {std::string("\0\1"
                     "9\0\0\0\0",
                     7),
         "Your saved game is from a newer Plimbo, so a fresh one began. The old one is kept in " + shownFolder +
             " as " + backup + "2.",
         "saved-game-newer"},
        {partlyReadable(),
         "Part of your saved game could not be read, so that part began afresh. The old one is kept in " + shownFolder +
             " as " + backup + "3.",
         "saved-game-partly-read"},
    };
    int setAside = 0;
    for (const auto& [file, told, picture] : cases) {
        SCOPED_TRACE(picture);
        // Replaces the stored game while the old run is still up, and the restart then reads it.
        // Binary mode keeps the bytes as they are for the comparison at the end.
        std::ofstream(data / models::BaseProfile::STORE_NAME, std::ios::binary) << file;
        restart();
        game.run(1);
        EXPECT_FALSE(game.isOnScreen("msg")) << "nothing is set aside before the first save";
        change(5);
        answerBox(told, picture);
        // The backup has to match the damaged file byte for byte, so nothing is lost even though a
        // fresh game has been saved in its place.
        std::ifstream kept(data / (backup + std::to_string(++setAside)), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), file);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SavedGameTest, testing::Values(Device::Desktop, Device::Phone, Device::Tablet),
                         testing::PrintToStringParamName());

} // namespace
