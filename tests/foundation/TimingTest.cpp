/*
 * Drives the frame timer, the task queue and the interval timer with host time that the tests
 * advance by hand, so results do not depend on the machine's speed. The two fixtures record what
 * happens, deltas in a list and task slices in a string, and the tests compare the whole record. A
 * test task moves the clock itself, which is how a budget is used up inside one call of run().
 */
#include "foundation/tasks/TaskQueue.h"
#include "foundation/util/DeltaTimer.h"
#include "support/host/TestHost.h"

#include <gmock/gmock.h>

namespace {

using namespace zintar::tasks;
using testing::ElementsAre;
using zintar::util::DeltaTimer;

struct DeltaTimerTest : testing::Test {
    void frame(double milliseconds) {
        host.advance(milliseconds);
        timer.tick();
    }

    support::TestHost host;
    std::vector<double> deltas;
    DeltaTimer timer{[this](double delta) { deltas.push_back(delta); }};
};

// Six ticks give four deltas: the 5e9 ms frame and the one after start() report nothing. The 3000
// ms frame is cut to maxDelta, 1, and then doubled to 2, while forceDelta comes out as 0.02, not
// doubled.
TEST_F(DeltaTimerTest, PrimesThenCapsScalesAndForces) {
    timer.tick(0.125);
    frame(5e9);
    timer.maxDelta = 1;
    frame(500);
    timer.timeMult = 2;
    frame(3000);
    timer.forceDelta = 0.02;
    frame(100);
    timer.start();
    frame(100);
    EXPECT_THAT(deltas, ElementsAre(0.125, 0.5, 2, 0.02));
}

TEST_F(DeltaTimerTest, SkippingReportsTheAverageTick) {
    timer.set_tickSkip(2);
    for (const double milliseconds : {10, 30, 50, 50}) {
        frame(milliseconds);
    }
    // (10 + 30) / 2 = 20 ms and (50 + 50) / 2 = 50 ms, reported in seconds.
    EXPECT_THAT(deltas, ElementsAre(0.02, 0.05));
}

struct TaskQueueTest : testing::Test {
    /// Each slice takes a millisecond and gives the next of its answers.
    struct Task : ITask {
        Task(TaskQueueTest& test, char name, std::vector<TaskResult> answers)
            : test(test), name(name), answers(std::move(answers)) {}

        TaskResult run() override {
            test.log += name;
            test.host.clock().advance(1);
            // at() throws if the queue asks for more slices than the test listed.
            return answers.at(slices++);
        }

        void dispose() override { test.log += '~'; }

        TaskQueueTest& test;
        char name;
        std::vector<TaskResult> answers;
        std::size_t slices = 0;
    };

    std::string run(double budget) {
        log.clear();
        queue.run(budget);
        return log;
    }

    support::TestHost host;
    TaskQueue queue;
    std::string log;
};

TEST_F(TaskQueueTest, RunsTheHeadWithinTheBudget) {
    Task a(*this, 'a', {TASK_MORE, TASK_MORE, TASK_MORE, TASK_STALL, TASK_DONE});
    Task b(*this, 'b', {TASK_DONE});
    queue.addTask(a, true);
    queue.addTask(b, false);
    // Even a budget of 0 buys one slice.
    EXPECT_EQ(run(0), "a");
    EXPECT_EQ(run(2), "aa");
    // The stall ends this pass with budget left over; the next pass asks the same task again.
    EXPECT_EQ(run(100), "a");
    EXPECT_EQ(run(100), "a~b");
    EXPECT_EQ(run(100), "");
}

TEST_F(TaskQueueTest, ClearDisposesOnlyTheFlagged) {
    Task task(*this, 'a', {});
    queue.addTask(task, true);
    queue.dispose();
    queue.addTask(task, false);
    queue.addTask(task, true);
    queue.clear();
    // Three adds of one task, two of them flagged, end in a single disposal across dispose() and
    // clear().
    EXPECT_EQ(log, "~");
    EXPECT_FALSE(queue.hasTask(task));
}

TEST(Timer, CatchesUpRestartsAndMayDestroyItself) {
    support::TestHost host;
    int ticks = 0;
    platform::Timer timer(10, 3, [&] { ++ticks; });
    timer.start();
    host.advance(9);
    timer.start();
    host.advance(16);
    // The second start() leaves the running interval alone: 9 + 16 = 25 ms passes the marks at 10
    // and 20. Counted afresh from 9, just one tick would fit.
    EXPECT_EQ(ticks, 2);
    host.advance(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.running());

    timer.reset();
    timer.setDelay(0);
    timer.setRepeatCount(101);
    timer.start();
    host.pump();
    // Without a delay, a single pump delivers all the repeats: 3 + 101 = 104.
    EXPECT_EQ(ticks, 104);

    std::unique_ptr<platform::Timer> endless;
    endless = std::make_unique<platform::Timer>(0, platform::Timer::ENDLESS, [&] {
        if (++ticks == 110) {
            // This destroys the timer whose callback is still running, so the callback must touch
            // nothing it captured afterwards.
            endless.reset();
        }
    });
    endless->start();
    host.advance(50);
    EXPECT_EQ(ticks, 110);
}

} // namespace
