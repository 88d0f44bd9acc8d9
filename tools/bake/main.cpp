/*
 * The command line tool with its two subcommands, one that brings an assets folder up to date and
 * one that draws a contact sheet. run() fills an options struct from the arguments and hands it to
 * bakeAll or drawSheet. Both read the XML sources through readSources and end in finish(), which
 * turns the collected messages into the exit code.
 */
#include "bake/art/ArtJobs.h"
#include "bake/art/ArtReader.h"
#include "bake/art/ContactSheet.h"
#include "bake/audio/SoundJobs.h"
#include "bake/audio/SoundReader.h"
#include "bake/core/Bakery.h"
#include "bake/macro/Sources.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace bake {

namespace {

struct BakeOptions {
    Path content;
    Path assets;
    // Relative, so it depends on the folder that the tool is started in.
    Path cache = "build/bake-cache";
};

struct SheetOptions {
    Path content;
    Path output;
    ArtFilter filter;
    SheetStyle style;
    // Stays text until drawSheet parses it; empty leaves the style's own background.
    std::string background;
    std::vector<Path> extras;
};

// An empty list means success. main() also uses this for an exception that reaches it, so both
// kinds of failure print and exit alike.
int finish(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Ties jobs to the code that runs them, so that a change to the tool does not reuse old results.
void addJobs(std::vector<Job>& all, std::vector<Job> jobs, const char* codeHash) {
    for (Job& job : jobs) {
        job.recipe += codeHash;
        all.push_back(std::move(job));
    }
}

int bakeAll(const BakeOptions& options) {
    ArtReader art;
    // Any fault in the sources ends the run before a job starts, so a half-read set of sources is
    // not baked.
    if (const auto errors = readSources(findFiles(options.content / "art", ".xml"), art); !errors.empty()) {
        return finish(errors);
    }
    SoundReader audio;
    if (const auto errors = readSources(findFiles(options.content / "audio", ".xml"), audio); !errors.empty()) {
        return finish(errors);
    }
    // The tunes take longest, so they start first.
    std::vector<Job> jobs;
    addJobs(jobs, soundJobs(audio.sounds()), BAKE_AUDIO_CODE_HASH);
    addJobs(jobs, artJobs(art.art()), BAKE_ART_CODE_HASH);
    // The environment variable wins over --cache, even when that option is given.
    const char* sharedCache = std::getenv("PLIMBO_BAKE_CACHE");
    const BakeReport report =
        runJobs(jobs, Cache(sharedCache != nullptr ? sharedCache : options.cache), options.assets);
    // Printed even if some jobs failed; their errors follow and decide the exit code.
    fmt::print("{} assets, {} baked afresh\n", jobs.size(), report.made);
    return finish(report.errors);
}

// Unlike bakeAll, this goes on after faults in the sources and draws what could be read, yet still
// exits with failure. The options come by value because the background is written into the style.
int drawSheet(SheetOptions options) {
    std::vector<Path> files = findFiles(options.content / "art", ".xml");
    files.insert(files.end(), options.extras.begin(), options.extras.end());
    ArtReader reader(options.filter);
    auto errors = readSources(files, reader);
    // Nothing matched the filter, so no PNG is written. Earlier faults are reported as well, since
    // they may be why nothing was found.
    if (reader.art().pages.empty() && reader.art().fonts.empty()) {
        errors.push_back("no page, image or font has \"" + options.filter.path + "\" in its path");
        return finish(errors);
    }
    if (!options.background.empty()) {
        options.style.background = Colour::parse(options.background);
    }
    // The drawing gets the error list too, so finish() must come after it.
    drawContactSheet(reader.art(), options.style, errors).writePng(options.output, options.style.zoom);
    return finish(errors);
}

int run(int argc, char** argv) {
    CLI::App program("Turns the text sources of content/ into the files that the game loads.");
    program.require_subcommand(1);

    // The options are bound by reference and filled during parsing, so both structs must live
    // until then. What a member holds beforehand is its default.
    BakeOptions bake;
    CLI::App& bakeCommand = *program.add_subcommand("bake", "Bring an assets folder up to date");
    bakeCommand.add_option("content", bake.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    bakeCommand.add_option("assets", bake.assets, "The folder to fill")->required();
    bakeCommand.add_option("--cache", bake.cache, "The cache folder, unless PLIMBO_BAKE_CACHE names one");

    SheetOptions sheet;
    CLI::App& sheetCommand = *program.add_subcommand("sheet", "Draw a labelled contact sheet");
    sheetCommand.add_option("content", sheet.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    sheetCommand.add_option("path", sheet.filter.path, "Pages whose path contains this")->required();
    sheetCommand.add_option("output", sheet.output, "The PNG to write")->required();
    sheetCommand.add_option("--match", sheet.filter.frame, "Only frames whose name contains this");
    sheetCommand.add_option("--zoom", sheet.style.zoom, "Pixels to a point")->check(CLI::PositiveNumber);
    sheetCommand.add_option("--width", sheet.style.width, "The width at which rows wrap");
    sheetCommand.add_option("--background", sheet.background, "The colour behind the frames, as #rrggbb");
    // Each --extra takes a single value. Otherwise it would also swallow the positional arguments
    // that come after it.
    sheetCommand.add_option("--extra", sheet.extras, "A further source file, for mock-ups")->allow_extra_args(false);

    // This macro returns from run() with CLI11's own exit code on a parse error or a request for
    // help, so the line below sees only a successful parse.
    CLI11_PARSE(program, argc, argv);
    return bakeCommand.parsed() ? bakeAll(bake) : drawSheet(sheet);
}

} // namespace

} // namespace bake

int main(int argc, char** argv) {
    try {
        return bake::run(argc, argv);
    } catch (const std::exception& error) {
        return bake::finish({error.what()});
    }
}
