/*
 * Makes a job of each declared sound. No audio is made until the job's function is called with a
 * folder; then bakeSound mixes the sound, writes the mix as a WAV file and has lame or oggenc
 * encode it.
 */
#include "bake/audio/SoundJobs.h"

#include "bake/audio/Mixdown.h"
#include "bake/core/Process.h"

#include <sndfile.h>

#include <memory>

namespace bake {

namespace {

void writeWav(const Samples& samples, const Path& path) {
    SF_INFO format{
        .samplerate = SAMPLE_RATE, .channels = samples.channels(), .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    // Closes on return, so the WAV file is complete before an encoder reads it.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    const auto count = std::ssize(samples.values());
    // sf_write_float counts single values, not frames.
    if (!file || sf_write_float(file.get(), samples.values().data(), count) != count) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void bakeSound(const Sound& sound, const Path& output) {
    const Path scratch = output.parent_path() / "scratch";
    const Path wav = scratch / "mix.wav";
    create_directories(scratch);
    writeWav(mixDown(sound, scratch), wav);
    if (output.extension() == ".mp3") {
        // Mono is enough here: SoundReader refuses .mp3 for whatever loops, and a tune always
        // does.
        runProgram({"lame", "--quiet", "-m", "m", "-b", "128", wav, output});
    } else {
        // The stream's serial number is random unless it is given.
        runProgram({"oggenc", "--quiet", "--quality", "4", "--serial", "1", "--output", output, wav});
    }
    remove_all(scratch);
}

} // namespace

std::vector<Job> soundJobs(const Sounds& sounds) {
    std::vector<Job> jobs;
    for (const auto& [path, sound] : sounds) {
        // Only the file name is kept, so "music/a.ogg" is written as "a.ogg" in the folder handed
        // in.
        const auto make = [&sound = sound, name = Path(path).filename()](const Path& folder) {
            bakeSound(sound, folder / name);
        };
        jobs.push_back({sound.location, {path}, sound.recipe, make});
    }
    return jobs;
}

} // namespace bake
