// Records what a player hears over one whole race, from the title through the lineup, the race and the results back
// to the map, and measures it. `plimbo_race_mix --wav race.wav` writes the mix as 32-bit float, so that anything past
// full scale is kept for other tools to see, and prints the peak, the loudness of each stretch of the journey, the
// samples at full scale and every silence. It exits 1 when a sample reaches full scale or the music falls silent.
//
// The mix is the audio device's own, rendered in the game's virtual time: music, every effect and the device's
// limiter, exactly as they would reach the speakers.

#include "desktop/media/OpenAlAudio.h"
#include "foundation/localization/Locale.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "models/ai/AIEloSkillCalculator.h"
#include "models/game_modes/GameMode.h"
#include "shell/SoundProxy.h"
#include "support/game/GameDriver.h"
#include "views/game/GameScreen.h"
#include "views/game_complete/GameCompleteScreen.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>

namespace {

using models::Models;
using support::GameDriver;

constexpr int TEXT_GOT_IT = 1018;
constexpr int RATE = desktop::OpenAlAudio::LOOPBACK_RATE;
/// The largest value that a 16-bit output can carry; a sample at or past it is clipped on the way out.
constexpr double FULL_SCALE = 32767.0 / 32768.0;
/// Quieter than this over a whole window counts as silence.
constexpr double SILENCE_DB = -60;
constexpr double WINDOW_SECONDS = 0.05;
/// Shorter silences are the rests of a tune or a deliberate breath between pieces.
constexpr double LONGEST_PAUSE_SECONDS = 0.5;

struct Options {
    support::Device device = support::Device::Desktop;
    std::uint64_t seed = 1;
    /// Cog Harbour: brisk sending, cannonballs and row blasts.
    int puzzle = 12;
    std::string wav;
    /// The music alone, with the sound switch off, to hear its handovers bare.
    bool musicOnly = false;
};

/// Where a stretch of the journey begins, in frames of the mix.
struct Mark {
    std::string what;
    std::size_t frame;
};

double decibels(double level) {
    return level > 0 ? 20 * std::log10(level) : -200;
}

template <class T>
void put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

/// A stereo WAV file of 32-bit float samples.
void writeWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    out.exceptions(std::ios::failbit | std::ios::badbit);
    constexpr std::uint16_t IEEE_FLOAT = 3;
    constexpr std::uint16_t CHANNELS = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
    // A format other than plain PCM takes the longer format chunk and a count of its frames.
    out.write("RIFF", 4);
    put<std::uint32_t>(out, 50 + dataBytes);
    out.write("WAVEfmt ", 8);
    put<std::uint32_t>(out, 18);
    put<std::uint16_t>(out, IEEE_FLOAT);
    put<std::uint16_t>(out, CHANNELS);
    put<std::uint32_t>(out, RATE);
    put<std::uint32_t>(out, RATE * CHANNELS * sizeof(float));
    put<std::uint16_t>(out, CHANNELS * sizeof(float));
    put<std::uint16_t>(out, 8 * sizeof(float));
    put<std::uint16_t>(out, 0);
    out.write("fact", 4);
    put<std::uint32_t>(out, 4);
    put<std::uint32_t>(out, static_cast<std::uint32_t>(samples.size() / CHANNELS));
    out.write("data", 4);
    put<std::uint32_t>(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
}

double seconds(std::size_t frame) {
    return static_cast<double>(frame) / RATE;
}

std::string stretchOf(const std::vector<Mark>& marks, std::size_t frame) {
    std::string what = "before the first mark";
    for (const Mark& mark : marks) {
        if (mark.frame <= frame) {
            what = mark.what;
        }
    }
    return what;
}

/// Prints the figures of the mix; false if it reached full scale or fell silent for longer than a pause.
bool report(const std::vector<float>& samples, const std::vector<Mark>& marks) {
    const std::size_t frames = samples.size() / 2;
    double peak = 0;
    std::size_t peakFrame = 0;
    double sum = 0;
    std::size_t clipped = 0;
    for (std::size_t s = 0; s < samples.size(); ++s) {
        const double level = std::abs(samples[s]);
        if (level > peak) {
            peak = level;
            peakFrame = s / 2;
        }
        sum += level * level;
        clipped += level >= FULL_SCALE;
    }
    fmt::print("{:.1f} s of mix: peak {:.2f} dBFS at {:.2f} s, in {}; RMS {:.1f} dBFS; {} samples at full scale\n",
               seconds(frames), decibels(peak), seconds(peakFrame), stretchOf(marks, peakFrame),
               decibels(std::sqrt(sum / static_cast<double>(std::max<std::size_t>(samples.size(), 1)))), clipped);

    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::size_t begin = marks[i].frame;
        const std::size_t end = i + 1 < marks.size() ? marks[i + 1].frame : frames;
        double stretchPeak = 0;
        double stretchSum = 0;
        for (std::size_t s = 2 * begin; s < 2 * end; ++s) {
            stretchPeak = std::max<double>(stretchPeak, std::abs(samples[s]));
            stretchSum += static_cast<double>(samples[s]) * samples[s];
        }
        if (end == begin) {
            fmt::print("  {:7.1f} s  {}\n", seconds(begin), marks[i].what);
            continue;
        }
        const double rms = std::sqrt(stretchSum / static_cast<double>(2 * (end - begin)));
        fmt::print("  {:7.1f} s  {:<28} peak {:6.2f} dBFS, RMS {:6.1f} dBFS\n", seconds(begin), marks[i].what,
                   decibels(stretchPeak), decibels(rms));
    }

    const auto window = static_cast<std::size_t>(WINDOW_SECONDS * RATE);
    std::size_t longest = 0;
    std::size_t longestFrom = 0;
    std::size_t quietFrom = 0;
    bool quiet = false;
    const auto endQuiet = [&](std::size_t at) {
        const std::size_t length = at - quietFrom;
        if (length > longest) {
            longest = length;
            longestFrom = quietFrom;
        }
        if (seconds(length) > LONGEST_PAUSE_SECONDS) {
            fmt::print("  silent from {:.2f} s for {:.2f} s, in {}\n", seconds(quietFrom), seconds(length),
                       stretchOf(marks, quietFrom));
        }
    };
    for (std::size_t start = 0; start + window <= frames; start += window) {
        double windowSum = 0;
        for (std::size_t s = 2 * start; s < 2 * (start + window); ++s) {
            windowSum += static_cast<double>(samples[s]) * samples[s];
        }
        const bool silent = decibels(std::sqrt(windowSum / static_cast<double>(2 * window))) < SILENCE_DB;
        if (silent && !quiet) {
            quietFrom = start;
        } else if (!silent && quiet) {
            endQuiet(start);
        }
        quiet = silent;
    }
    if (quiet) {
        endQuiet(frames);
    }
    if (longest > 0) {
        fmt::print("Longest silence: {:.2f} s from {:.2f} s, in {}\n", seconds(longest), seconds(longestFrom),
                   stretchOf(marks, longestFrom));
    } else {
        fmt::print("No silence\n");
    }
    return clipped == 0 && seconds(longest) <= LONGEST_PAUSE_SECONDS;
}

void tapLessons(GameDriver& game) {
    if (scene::Node* lesson = game.findText(zintar::localization::Locale::text(TEXT_GOT_IT))) {
        game.tap(*lesson);
    }
}

/// Plays the journey while recording, and notes where each stretch begins.
std::vector<Mark> playRace(GameDriver& game, const Options& options) {
    std::vector<Mark> marks;
    const auto mark = [&](std::string what) { marks.push_back({std::move(what), game.recordedMix().size() / 2}); };

    if (options.musicOnly) {
        app::SoundProxy::toggleSound();
    }
    game.recordMix(true);
    mark("title");
    game.waitForText("Tap to start");
    game.run(2);
    game.tapText("Tap to start");
    game.run(2);
    mark("lineup");
    game.startPuzzle(options.puzzle);
    game.waitForScreen("game");
    game.waitForScreen("game_complete");
    game.run(3);
    game.dismissLineup();
    mark("boards in, countdown");
    const views::GameScreen& screen = game.raceScreen();
    game.waitUntil(
        [&] {
            tapLessons(game);
            return screen.timerStarted();
        },
        "the countdown's end");
    mark("race");
    // A strong player in the local seat: chains, drops and sends, and the blasts of the cannonballs.
    Models::instance().setSimAIControlled(models::PID_FIRST, models::AIEloSkillCalculator::getAISkill(2200));
    game.waitUntil(
        [&] {
            tapLessons(game);
            return screen.timeSinceFinished() > 0;
        },
        "the local board's end", 400);
    mark("local board ended");
    game.waitUntil([&] { return !Models::gameMode().isGamePlaying(); }, "every board's end", 400);
    mark("every board ended");
    game.waitUntil(
        [&] {
            const auto* results = dynamic_cast<views::GameCompleteScreen*>(game.context().getScreen("game_complete"));
            return results && results->isEndGame();
        },
        "the results", 60);
    mark("results");
    game.run(8);
    game.dismissResults();
    mark("back to the map");
    game.waitForScreen("map", 60);
    game.run(10);
    game.recordMix(false);
    return marks;
}

int run(const Options& options) {
    GameDriver game({.device = options.device, .seed = options.seed});
    const std::vector<Mark> marks = playRace(game, options);
    if (!options.wav.empty()) {
        writeWav(options.wav, game.recordedMix());
        fmt::print("Written to {}\n", options.wav);
    }
    return report(game.recordedMix(), marks) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Records and measures the mixed sound of one race"};
    Options options;
    const std::map<std::string, support::Device> devices{
        {"desktop", support::Device::Desktop}, {"phone", support::Device::Phone}, {"tablet", support::Device::Tablet}};
    app.add_option("--device", options.device, "desktop, phone or tablet")
        ->transform(CLI::CheckedTransformer(devices, CLI::ignore_case));
    app.add_option("--seed", options.seed, "of the game's chance");
    app.add_option("--puzzle", options.puzzle, "of the normal line to race");
    app.add_option("--wav", options.wav, "file to write the mix to");
    app.add_flag("--music-only", options.musicOnly, "to turn the effects off");
    CLI11_PARSE(app, argc, argv);
    try {
        return run(options);
    } catch (const std::exception& error) {
        fmt::print("Uncaught: {}\n", error.what());
        return 1;
    }
}
