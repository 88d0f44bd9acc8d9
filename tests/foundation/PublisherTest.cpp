/*
 * Checks the message bus when subscribers change it, send again, throw or disappear in the middle
 * of a send. Each ear adds its letter to a shared log and can run one action from inside the call,
 * so a log string gives the exact order of delivery. The last test does the same with the
 * application's static bus.
 */
#include "app/Publisher.h"

#include "foundation/janitor/Janitor.h"
#include "support/host/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

using zintar::janitor::Janitor;
using zintar::pubsub::Publisher;
using zintar::pubsub::Topic;

constexpr Topic<> FIRST{"first"};
constexpr Topic<int> SECOND{"second"};

struct Ear {
    void hear() {
        log += name;
        // The action is taken out before it runs, so it happens once, even if it throws or leads
        // back here.
        if (auto action = std::exchange(next, nullptr)) {
            action();
        }
    }

    std::string& log;
    char name;
    std::function<void()> next;
};

struct PublisherTest : testing::Test {
    PublisherTest() {
        // The second a is ignored as a repeat, so a plain send gives "abc".
        for (Ear* ear : {&a, &b, &c, &a}) {
            bus.subscribe(FIRST, ear, &Ear::hear);
        }
    }

    std::string send() {
        log.clear();
        bus.send(FIRST);
        return log;
    }

    Publisher bus;
    std::string log;
    Ear a{log, 'a'}, b{log, 'b'}, c{log, 'c'}, d{log, 'd'};
};

TEST_F(PublisherTest, ChangesDuringASendCountFromTheNext) {
    // The running send keeps to the list it began with: c is still heard and d is not. For the
    // next send a has moved behind d, because it left and subscribed again.
    a.next = [&] {
        bus.subscribe(FIRST, &d, &Ear::hear);
        bus.unsubscribe(FIRST, &c, &Ear::hear);
        bus.unsubscribe(FIRST, &a, &Ear::hear);
        bus.subscribe(FIRST, &a, &Ear::hear);
    };
    EXPECT_EQ(send(), "abc");
    EXPECT_EQ(send(), "bda");
}

TEST_F(PublisherTest, NestedSendsRunDepthFirst) {
    bus.subscribe(SECOND, [&](int datum) { log += std::to_string(datum); });
    // The inner send finishes before the outer one goes on, so 7 comes before c.
    b.next = [&] { bus.send_p(SECOND, 7); };
    EXPECT_EQ(send(), "ab7c");
}

TEST_F(PublisherTest, AnErrorEndsTheSendAndLeavesTheBusWhole) {
    b.next = [] { throw std::runtime_error("no"); };
    EXPECT_THROW(send(), std::runtime_error);
    // The throw skips c and leaves the log as it stood. The action is used up, so the send after
    // it is complete.
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(send(), "abc");
}

TEST_F(PublisherTest, AnOwnerThatWentDuringTheSendIsNotCalled) {
    auto doomed = std::make_unique<Ear>(log, 'x');
    auto janitor = std::make_unique<Janitor>();
    Janitor reused;
    janitor->subscribe(bus, FIRST, doomed.get(), &Ear::hear);
    reused.subscribe(bus, FIRST, &d, &Ear::hear);
    // A plain unsubscribe still lets the running send deliver, as d shows, whose janitor lives on.
    // The janitor of x is destroyed, so its subscription is skipped at once; calling it would
    // reach a deleted Ear.
    a.next = [&] {
        janitor->unsubscribe(bus, FIRST, doomed.get(), &Ear::hear);
        janitor.reset();
        doomed.reset();
        reused.cleanup(false);
    };
    EXPECT_EQ(send(), "abcd");
    EXPECT_EQ(send(), "abc");
}

TEST_F(PublisherTest, ASendAllocatesNothing) {
    const support::AllocationCounter allocations;
    bus.send(FIRST);
    bus.send_p(SECOND, 1);
    EXPECT_EQ(allocations.count(), 0U);
    bus.unsubscribe(FIRST, &a, &Ear::hear);
    // Changing the list does allocate, which also shows that the counter works and that the zero
    // above means something.
    EXPECT_GT(allocations.count(), 0U);
}

TEST(ApplicationBus, MayBeDisposedFromInsideASend) {
    Janitor janitor;
    std::vector<double> angles;
    janitor.subscribe(app::Publisher::GAME_CONTROLS_AIM, [&](double angle) {
        // The bus goes while its own handler runs, and the handler still needs its captures for
        // the next line.
        app::Publisher::dispose();
        angles.push_back(angle);
    });
    app::Publisher::send_p(app::Publisher::GAME_CONTROLS_AIM, 0.5);
    // After dispose() nobody is subscribed, so the send does nothing.
    app::Publisher::send_p(app::Publisher::GAME_CONTROLS_AIM, 0.25);
    EXPECT_EQ(angles, std::vector{0.5});
}

} // namespace
