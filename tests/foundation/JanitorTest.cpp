/*
 * Checks that a janitor undoes what was set up through it, and that events survive listeners which
 * remove or destroy the objects involved. The janitor notes each listener and cleanup callback as
 * it is added and works through them in cleanup(). The tests record calls in a total or a short
 * log string, whose order of letters is the result.
 */
#include "foundation/janitor/Janitor.h"

#include <gtest/gtest.h>

namespace {

using namespace zintar::events;
using zintar::janitor::Janitor;

// The type of the datum is part of the event: a "ping" that carries a string does not reach
// listeners of this one.
constexpr EventType<int> PING{"ping"};

// One method takes the datum and the other does not; both can be added as listeners of the same
// event.
struct Counter {
    void add(int amount) { total += amount; }
    void addTen() { total += 10; }

    int total = 0;
};

TEST(Janitor, IgnoresRepeatsAndRemovesOneOrAll) {
    EventDispatcher source;
    Counter counter;
    Janitor janitor;
    janitor.addEventListener(source, PING, &counter, &Counter::add);
    // The repeat is ignored, so one dispatch adds 1 + 10 = 11 and not 12.
    janitor.addEventListener(source, PING, &counter, &Counter::add);
    janitor.addEventListener(source, PING, &counter, &Counter::addTen);
    source.dispatchEvent(PING, 1);
    EXPECT_EQ(counter.total, 11);

    janitor.removeEventListener(source, PING, &counter, &Counter::addTen);
    source.dispatchEvent(PING, 1);
    EXPECT_EQ(counter.total, 12);

    janitor.removeAllEventListeners(source, PING);
    EXPECT_FALSE(source.hasEventListener(PING));
}

TEST(Janitor, UndoesKindsInTheOrderOfFirstUseAndCanBeUsedAgain) {
    EventDispatcher source;
    Janitor janitor;
    std::string log;
    const auto note = [&] { log += source.hasEventListener(PING) ? 'y' : 'n'; };
    janitor.addCleanupCallback(note);
    janitor.addEventListener(source, PING, [] {});
    janitor.addCleanupCallback(note);

    // With false the callbacks run but stay for the next cleanup. The listener goes between the
    // two notes, which gives "yn", and the one added afterwards takes that same middle place for
    // another "yn". The third cleanup finds nothing left.
    janitor.cleanup(false);
    janitor.addEventListener(source, PING, [] {});
    janitor.cleanup();
    janitor.cleanup();
    EXPECT_EQ(log, "ynyn");
}

TEST(Janitor, AStepMayAddStepsCleanUpAgainOrDestroyIt) {
    auto source = std::make_unique<EventDispatcher>();
    auto janitor = std::make_unique<Janitor>();
    std::string log;
    const auto guarded = janitor->guard([&] { log += '!'; });
    janitor->addEventListener(*source, PING, [] {});
    janitor->addCleanupCallback([&] {
        log += 'a';
        // A cleanup inside a cleanup must not start this step again, or the log would show a
        // second 'a'.
        janitor->cleanup();
        // A step added while the cleanup runs still belongs to it. This one destroys the janitor
        // and then writes to the log, so its closure must outlive the janitor.
        janitor->addCleanupCallback([&] {
            janitor.reset();
            log += 'b';
        });
    });
    // The source goes first, so the cleanup meets a listener whose dispatcher no longer exists.
    source.reset();
    guarded();
    janitor->cleanup();
    // With the janitor gone, the guarded function does nothing.
    guarded();
    EXPECT_EQ(log, "!ab");
}

// The parent pointer owns nothing, so retain() is what keeps a node alive during bubbling. It
// needs a node held by a shared_ptr, hence make_shared in the test.
struct Node : EventDispatcher, std::enable_shared_from_this<Node> {
    EventDispatcher* bubbleParent() const override { return parent; }
    std::shared_ptr<const void> retain() const override { return shared_from_this(); }

    Node* parent = nullptr;
};

TEST(EventDispatcher, BubblesAlongTheRouteItStartedWithUntilStopped) {
    auto leaf = std::make_shared<Node>();
    auto branch = std::make_shared<Node>();
    const auto root = std::make_shared<Node>();
    leaf->parent = branch.get();
    branch->parent = root.get();
    // Used for comparison alone, since the test gives up its own hold on the leaf during the
    // event.
    const Node* target = leaf.get();

    std::string log;
    leaf->addEventListener(PING, [&] {
        log += 'l';
        // Both nodes lose their last owner outside the event here, yet the branch must still be
        // called on the route taken at the start.
        leaf.reset();
        branch.reset();
    });
    branch->addEventListener(PING, [&](Event& event, int datum) {
        log += event.target() == target ? std::to_string(datum) : "?";
        // Stopping keeps the event from the root, but the other listeners of this node still run,
        // which gives the final 'b'.
        event.stopPropagation();
    });
    branch->addEventListener(EventType<std::string>{"ping"}, [&] { log += "another type"; });
    branch->addEventListener(PING, [&] { log += 'b'; });
    root->addEventListener(PING, [&] { log += 'r'; });
    leaf->bubbleEvent(PING, 5);
    EXPECT_EQ(log, "l5b");
}

} // namespace
