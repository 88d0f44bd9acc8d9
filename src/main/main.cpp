/*
 * Parses the command line, then builds the host, the media and the game in that order and runs the
 * main loop until it returns. The exit code tells whether the game met an uncaught error. Standard
 * exceptions end in main's handlers, which print the message and fail; a saved-game folder already
 * in use also raises an alert.
 */
#include "desktop/media/Alert.h"
#include "desktop/media/DesktopMedia.h"
#include "desktop/media/MainLoop.h"
#include "desktop/system/SystemHost.h"
#include "main/BubbleMain.h"
#include "shell/BuiltIn.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <cstdlib>
#include <iostream>

namespace {

/// Run by the loader before the constructors of every library, and so before anything else of the program's own.
[[gnu::used, gnu::section(".preinit_array")]] void (*const takeSignalsFirst)(int, char**, char**) =
    [](int /*argc*/, char** /*argv*/, char** /*environment*/) { desktop::takeQuitSignals(); };

/// `device` is empty for a plain desktop program.
int play(const std::filesystem::path& dataFolder, const std::string& device) {
    desktop::SystemHost host(
        {.root = desktop::SystemHost::findRoot(), .dataFolder = dataFolder, .installed = !device.empty()});
    // Any name but phone or tablet falls through to the desktop screen; main passes only those two
    // or the empty default.
    desktop::DesktopMedia media({.screen = device == "phone"    ? desktop::PHONE_SCREEN
                                           : device == "tablet" ? desktop::TABLET_SCREEN
                                                                : desktop::DESKTOP_SCREEN});
    media.surface().setIcon(*app::builtInPicture(app::WindowIcon));
    // Declared last, so it is destroyed first, while the media and the host still exist.
    app::BubbleMain game;
    desktop::runMainLoop(media);
    return game.crashed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    std::string dataFolder = desktop::DiskStore::defaultFolder();
    std::string device;

    CLI::App flags("Plimbo: clear the bubbles faster than your rivals.", "plimbo");
    flags.set_version_flag("--version", "Plimbo " PLIMBO_VERSION);
    // CLI11 takes the text that a check returns as the error message, and an empty one as
    // acceptance.
    flags.add_option("--data-dir", dataFolder, "Where the saved game is kept")
        ->type_name("DIR")
        ->capture_default_str()
        ->check([](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; });
    flags.add_option("--device", device, "Run as an installed application on such a screen")
        ->check(CLI::IsMember({"phone", "tablet"}));
    flags.failure_message(CLI::FailureMessage::help);
    // The macro returns from main by itself on a bad flag, and on --help or --version, so the game
    // is not built then.
    CLI11_PARSE(flags, argc, argv);

    return play(dataFolder, device);
} catch (const desktop::FolderInUse& error) {
    std::cerr << "plimbo: " << error.what() << '\n';
    desktop::alert("Plimbo", "Another Plimbo is already running with the saved game in " + error.folder().string() +
                                 ". Carry on over there, or close it and start this one again.");
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "plimbo: " << error.what() << '\n';
    return EXIT_FAILURE;
}
