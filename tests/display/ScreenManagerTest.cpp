/*
 * Checks the order in which the screen manager loads, shows, hides and disposes of screens.
 * Screens, their mediators and the manager's own events all write to one log, so a single list
 * shows how their calls interleave. A test registers screens through add, makes its requests, lets
 * settle finish the loads and then compares the log. What is checked before settle is what the
 * manager does within the request itself.
 */
#include "display/AnimatableScreen.h"
#include "display/DisplayFixture.h"
#include "support/host/Errors.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Writes each of its hooks to the log, and asks for its picture files.
class LoggedScreen : public AnimatableScreen {
public:
    // The log is held by reference and must outlive the screen. Without files the screen requests
    // nothing and has no load to wait for.
    LoggedScreen(std::string name, Log& log, std::vector<std::string> files = {})
        : _name(std::move(name)), _log(log), _files(std::move(files)) {}

    void dispose() override {
        _log.push_back(_name + " disposed");
        AnimatableScreen::dispose();
    }
    void onShow() override { _log.push_back(_name + " shown"); }
    void onHide() override { _log.push_back(_name + " hidden"); }
    // Counts updates, which shows whether the screen has been running in the tree.
    void update(double /*deltaTime*/) override { ++updates; }

    /// Put into the tree by onLoadComplete, once.
    std::shared_ptr<LoadableSprite> lateChild;
    std::function<void()> exit;
    int updates = 0;

protected:
    void onLoaderInitialized() override {
        _log.push_back(_name + " requests");
        for (const std::string& file : _files) {
            requestTexture(file);
        }
    }
    void onLoadComplete() override {
        _log.push_back(_name + " loaded");
        if (lateChild) {
            own(lateChild);
        }
    }
    // The tween only reports its end through animationFinished; the callback given to animateIn or
    // animateOut is run from there, so that callback runs inside the tween's completion.
    void doAnimateIn() override {
        tween(*this, 0.5).fadeTo(1).onComplete([this] { animationFinished(); });
    }
    void doAnimateOut() override {
        tween(*this, 0.5).fadeTo(0).onComplete([this] { animationFinished(); });
    }

private:
    std::string _name;
    Log& _log;
    std::vector<std::string> _files;
};

// Logs the same hooks as its screen under a name of its own, so the log tells which of the two was
// called first.
class LoggedMediator : public MediatorOf<LoggedScreen> {
public:
    LoggedMediator(LoggedScreen& view, std::string name, Log& log)
        : MediatorOf(view), _name(std::move(name)), _log(log) {}

    void dispose() override {
        _log.push_back(_name + "'s mediator disposed");
        MediatorOf::dispose();
    }
    void onShow() override { _log.push_back(_name + "'s mediator shown"); }
    void onHide() override { _log.push_back(_name + "'s mediator hidden"); }

protected:
    void onLoaderInitialized() override { _log.push_back(_name + "'s mediator requests"); }
    void onLoadComplete() override { _log.push_back(_name + "'s mediator loaded"); }

private:
    std::string _name;
    Log& _log;
};

class ScreenManagerTest : public DisplayFixture {
protected:
    ScreenManagerTest() {
        putStripes("a.png", {0xFF0000});
        putStripes("b.png", {0x00FF00});
        layer = manager.addLayer();
        for (const auto& type :
             {ScreenManager::SCREEN_SHOWN, ScreenManager::SCREEN_HIDDEN, ScreenManager::SCREEN_LOADED}) {
            // Events carry only the screen, so its name is looked up by address. The lookup throws
            // for a screen that was not entered in names.
            manager.addEventListener(type, [this, name = std::string(type.name)](Screen& screen) {
                log.push_back(name + " " + names.at(&screen));
            });
        }
    }

    // The screens write to the log until they are disposed.
    ~ScreenManagerTest() override { manager.dispose(); }

    std::shared_ptr<LoggedScreen> add(const std::string& name, std::vector<std::string> files = {}) {
        auto screen = std::make_shared<LoggedScreen>(name, log, std::move(files));
        // Entered before the screen is registered, so that each event about it finds a name.
        names[screen.get()] = name;
        manager.addScreen(name, screen, std::make_shared<LoggedMediator>(*screen, name, log), layer);
        return screen;
    }

    // The manager belongs to the application of the base fixture and so outlives the log and names
    // below, which its listeners write to and read.
    ScreenManager& manager = app().screenManager();
    int layer = 0;
    Log log;
    std::map<const Screen*, std::string> names;
};

TEST_F(ScreenManagerTest, LoadsOneScreenAtATimeAndAttachesEachWhenItsLoadEnds) {
    const auto a = add("a", {"a.png"});
    const auto b = add("b", {"b.png"});
    manager.showScreen("a");
    manager.showScreen("b");
    EXPECT_THAT(log, ElementsAre("a requests", "a's mediator requests"));
    // A screen counts as shown from the request on, although it joins its layer only when its load
    // ends.
    EXPECT_TRUE(a->isShown());
    // The count takes in the screen that is loading and the one waiting behind it.
    EXPECT_EQ(manager.getScreensLoadingCount(), 2);

    settle();
    // The screen comes before its mediator when requesting and when loaded, but after it when
    // shown. screen_shown precedes screen_loaded, and b requests nothing until a has gone through
    // all its steps.
    EXPECT_THAT(log, ElementsAre("a requests", "a's mediator requests", "a loaded", "a's mediator loaded",
                                 "a's mediator shown", "a shown", "screen_shown a", "screen_loaded a", "b requests",
                                 "b's mediator requests", "b loaded", "b's mediator loaded", "b's mediator shown",
                                 "b shown", "screen_shown b", "screen_loaded b"));
    EXPECT_EQ(a->parent(), &manager.getLayer(layer));
    EXPECT_GT(a->updates, 0);

    log.clear();
    // A loaded screen is hidden and shown within the calls, with no second load and no settle. The
    // mediator is first in both directions.
    manager.hideScreen(*b);
    manager.showScreen(*b);
    EXPECT_THAT(log, ElementsAre("b's mediator hidden", "b hidden", "screen_hidden b", "b's mediator shown", "b shown",
                                 "screen_shown b"));
}

TEST_F(ScreenManagerTest, AScreenWithNothingToFetchIsShownBeforeTheRequestReturns) {
    const auto a = add("a");
    manager.showScreen("a");
    // With no files the whole load runs inside showScreen, so the screen already has a parent and
    // the queue is empty again.
    EXPECT_NE(a->parent(), nullptr);
    EXPECT_EQ(manager.getScreensLoadingCount(), 0);
}

TEST_F(ScreenManagerTest, AScreenHiddenDuringItsLoadLoadsButStaysOff) {
    const auto a = add("a", {"a.png"});
    manager.showScreen("a");
    // Hiding withdraws the wish to show but not the load: screen_loaded still comes, the shown
    // hooks do not, and the screen is never updated.
    manager.hideScreen("a");
    EXPECT_TRUE(manager.hasScreen("a"));
    EXPECT_FALSE(manager.isScreenShown("a"));
    settle();
    EXPECT_THAT(
        log, ElementsAre("a requests", "a's mediator requests", "a loaded", "a's mediator loaded", "screen_loaded a"));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->updates, 0);
}

TEST_F(ScreenManagerTest, AScreenAskedForDuringItsLoadIsShownWhenTheLoadEnds) {
    const auto a = add("a", {"a.png"});
    manager.loadScreen("a");
    // Joins the load that is already queued, so the count stays at 1, and turns it into one that
    // ends with the screen shown.
    manager.showScreen("a");
    EXPECT_EQ(manager.getScreensLoadingCount(), 1);
    EXPECT_EQ(a->parent(), nullptr);
    settle();
    EXPECT_THAT(log, ElementsAre("a requests", "a's mediator requests", "a loaded", "a's mediator loaded",
                                 "a's mediator shown", "a shown", "screen_shown a", "screen_loaded a"));
}

TEST_F(ScreenManagerTest, TheLoadPassesDoNotEnterAPlainSprite) {
    const auto a = add("a");
    // The plain sprite between the two stops the pass. The inner screen is neither asked for files
    // nor waited for, and the outer one is shown without it.
    const auto inner = a->make<Sprite>()->make<LoggedScreen>("hidden", log, std::vector<std::string>{"b.png"});
    manager.showScreen("a");
    EXPECT_NE(a->parent(), nullptr);
    EXPECT_FALSE(inner->isLoaded());
    EXPECT_EQ(std::ranges::count(log, "hidden requests"), 0);
}

TEST_F(ScreenManagerTest, WhatTheFirstLoadAddsGetsAPassOfItsOwnBeforeTheScreenIsShown) {
    const auto a = add("a", {"a.png"});
    // The child enters the tree only in the parent's onLoadComplete, too late for the first pass.
    // It gets a second one, in which the parent is not asked again, and showing waits for that.
    // The child is not registered with the manager, so it needs no entry in names.
    a->lateChild = std::make_shared<LoggedScreen>("late", log, std::vector<std::string>{"b.png"});
    manager.showScreen("a");
    settle();
    EXPECT_THAT(log,
                ElementsAre("a requests", "a's mediator requests", "a loaded", "a's mediator loaded", "late requests",
                            "late loaded", "a's mediator shown", "a shown", "screen_shown a", "screen_loaded a"));
}

TEST_F(ScreenManagerTest, ARemovedHeadFinishesItsLoadAndIsDisposedAfterIt) {
    const auto old = add("a", {"a.png"});
    manager.showScreen("a");
    // The name is free at once, so a new screen can take it while the old one is still loading.
    // The old one is not shown; it is disposed of after its load, and only then does the new one
    // start.
    manager.removeScreen("a");
    EXPECT_FALSE(manager.hasScreen("a"));
    const auto renewed = add("a", {"b.png"});
    manager.showScreen("a");
    // Both screens log their hooks as "a". Renaming the old one here changes only the manager's
    // events, which is how screen_loaded tells the two apart.
    names[old.get()] = "old";
    settle();
    EXPECT_THAT(log, ElementsAre("a requests", "a's mediator requests", "a loaded", "a's mediator loaded",
                                 "screen_loaded old", "a's mediator disposed", "a disposed", "a requests",
                                 "a's mediator requests", "a loaded", "a's mediator loaded", "a's mediator shown",
                                 "a shown", "screen_shown a", "screen_loaded a"));
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_NE(renewed->parent(), nullptr);
}

TEST_F(ScreenManagerTest, ALoadedCallbackWaitsForTheLoadOfAQueuedScreen) {
    add("a", {"a.png"});
    int calls = 0;
    manager.loadScreen("a");
    // The screen is queued but not loaded, so the callback is kept until its load ends.
    manager.loadScreen("a", [&](Screen& screen) {
        EXPECT_TRUE(screen.isLoaded());
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    settle();
    EXPECT_EQ(calls, 1);
    // Already loaded, so the callback runs before loadScreen returns.
    manager.loadScreen("a", [&](Screen&) { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.back(), "screen_loaded a");
}

TEST_F(ScreenManagerTest, DisposalTakesMediatorsFirstAndAlsoRemovedScreensStillQueued) {
    add("a", {"a.png"});
    add("b", {"b.png"});
    add("c");
    manager.showScreen("a");
    manager.showScreen("b");
    // No longer registered but still waiting in the queue, so the manager has to dispose of it as
    // well.
    manager.removeScreen("b");
    log.clear();
    manager.dispose();
    // Registered screens go first, in the order they were added and whether or not they ever
    // loaded; the removed one follows. Each mediator goes before its screen.
    EXPECT_THAT(log, ElementsAre("a's mediator disposed", "a disposed", "c's mediator disposed", "c disposed",
                                 "b's mediator disposed", "b disposed"));
    EXPECT_EQ(manager.getLayerCount(), 0);
    // The load that was running when the manager was disposed of must not call any more hooks, so
    // the log keeps its 6 lines. The fixture's destructor then disposes of the manager a second
    // time, which has to be harmless.
    settle();
    EXPECT_EQ(log.size(), 6U);
}

TEST_F(ScreenManagerTest, AScreenMayBeRemovedFromInsideItsOwnTween) {
    const auto a = add("a");
    manager.showScreen("a");
    // The callback removes the screen while that screen's tween is still completing. Removal hides
    // it first and then disposes of it, and the pointer held by the test keeps the object alive
    // for the checks below.
    a->animateOut([&] { manager.removeScreen("a"); });
    EXPECT_TRUE(a->animatingOut());
    media.run(1);
    EXPECT_THAT(log,
                ElementsAre("a requests", "a's mediator requests", "a loaded", "a's mediator loaded",
                            "a's mediator shown", "a shown", "screen_shown a", "screen_loaded a", "a's mediator hidden",
                            "a hidden", "screen_hidden a", "a's mediator disposed", "a disposed"));
    EXPECT_FALSE(manager.hasScreen("a"));
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->animatingOut());
}

TEST_F(ScreenManagerTest, AnAnimationWithoutCallbackLeavesItsFlagSet) {
    const auto a = add("a");
    // No callback was given, so the flag stays set after the tween has ended. It is cleared by the
    // animateOut below.
    a->animateIn();
    media.run(1);
    EXPECT_TRUE(a->animatingIn());
    int calls = 0;
    a->animateOut([&] {
        ++calls;
        // An animateIn asked for from inside the callback leaves no trace: calls stays at 1
        // instead of reaching 11, and both flags end up clear.
        a->animateIn([&] { calls += 10; });
    });
    media.run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a->animatingIn());
    EXPECT_FALSE(a->animatingOut());
}

TEST_F(ScreenManagerTest, AskingForAnUnknownScreenNamesIt) {
    EXPECT_EQ(support::errorOf([&] { manager.showScreen("nobody"); }), "Screen 'nobody' is not registered");
    // Asking about an unknown name is allowed and answers false; only acting on it is an error.
    EXPECT_FALSE(manager.isScreenShown("nobody"));
}

} // namespace
} // namespace zintar::display
