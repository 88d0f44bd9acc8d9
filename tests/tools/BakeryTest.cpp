/*
 * Runs small jobs that write text files and checks what lands in the assets folder, what is made
 * again and which errors come back. The tests call run() several times on one temporary folder, so
 * later steps rely on the cache and assets that earlier ones left.
 */
#include "Workshop.h"
#include "bake/core/Parallel.h"

#include <atomic>
#include <thread>

namespace bake {
namespace {

Job jobWriting(const Path& output, const std::string& text) {
    // A job writes under the bare file name into the folder it is given: x/a is written as a and
    // ends up at x/a among the assets. The text is captured by value because the job outlives this
    // call.
    return {{"a.xml", 1}, {output}, text, [=](const Path& folder) { writeFile(folder / output.filename(), text); }};
}

using Bakery = Workshop;

TEST_F(Bakery, MakesOnlyWhatChangedAndRemovesOnlyWhatItMade) {
    EXPECT_EQ(run({jobWriting("x/a", "1"), jobWriting("b", "1"), jobWriting("c", "1")}).made, 3);
    writeFile(asset("foreign"), "");

    EXPECT_EQ(run({jobWriting("x/a", "1"), jobWriting("b", "2")}).made, 1);
    EXPECT_EQ(readFile(asset("b")), "2");
    EXPECT_FALSE(exists(asset("c")));
    EXPECT_TRUE(exists(asset("foreign")));

    remove_all(asset("x"));
    // Both results were made in the first run, so a deleted output and a return to the earlier
    // text are served from the cache with nothing made.
    EXPECT_EQ(run({jobWriting("x/a", "1"), jobWriting("b", "1")}).made, 0);
    EXPECT_EQ(readFile(asset("x/a")) + readFile(asset("b")), "11");
}

TEST_F(Bakery, KeepsNothingOfAFailedJobAndGoesOnWithTheRest) {
    Job failing = jobWriting("a", "whole");
    failing.make = [](const Path& folder) {
        writeFile(folder / "a", "half");
        throw std::runtime_error("out of ink");
    };
    Fault{"", "a.xml:1", "out of ink"}.expectIn(run({failing, jobWriting("b", "1")}).errors);
    EXPECT_TRUE(exists(asset("b")));

    // This job has the same output and text as the failed one, so a kept "half" would show up
    // here.
    run({jobWriting("a", "whole")});
    EXPECT_EQ(readFile(asset("a")), "whole");
}

TEST_F(Bakery, CopiesWhatAJobMakesBesideItsOutputsUnlessAnotherJobNamesIt) {
    Job spreading = jobWriting("x/a", "1");
    spreading.make = [](const Path& folder) {
        writeFile(folder / "a", "1");
        writeFile(folder / "a_2", "beside");
    };
    EXPECT_THAT(run({spreading}).errors, testing::IsEmpty());
    EXPECT_EQ(readFile(asset("x/a_2")), "beside");

    // The job that names x/a_2 as its output wins over the one that merely leaves it beside its
    // own.
    Fault{"", "a.xml:1", "x/a_2 is already made"}.expectIn(run({jobWriting("x/a_2", "own"), spreading}).errors);
    EXPECT_EQ(readFile(asset("x/a_2")), "own");

    run({spreading});
    run({jobWriting("x/a", "2")});
    EXPECT_FALSE(exists(asset("x/a_2"))) << "no job makes it any more";
}

TEST_F(Bakery, RefusesClashingAndEscapingOutputs) {
    EXPECT_THROW(run({jobWriting("a", "1"), jobWriting("a", "2")}), BakeError);
    // The path climbs out of x and then out of the assets folder itself.
    EXPECT_THROW(run({jobWriting("x/../../a", "1")}), BakeError);
}

TEST_F(Bakery, BuildsThatShareACacheMakeEachThingOnce) {
    std::atomic<int> runs = 0;
    Job slow = jobWriting("a", "whole");
    // The capture copies the original make before the assignment replaces it, so the new one can
    // call the old.
    slow.make = [&, make = slow.make](const Path& folder) {
        ++runs;
        // Keeps the first make busy long enough for the other builds to ask for the same thing
        // meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        make(folder);
    };
    const auto build = [&](std::size_t) { EXPECT_EQ(readFile(Cache(_root).obtain(slow).folder / "a"), "whole"); };
    EXPECT_THAT(inParallel(4, build), testing::IsEmpty());
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace bake
