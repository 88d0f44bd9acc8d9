/*
 * Plays pointer input and frames into an engine and checks which nodes hear of them, in what order
 * and how long nodes live. Most tests have listeners append short marks to the shared log and
 * compare the whole string at the end, so a missing, extra or misplaced event shows up alike.
 * Input is queued through the media and reaches the nodes when a frame runs. Further tests cover
 * buttons, stopping and starting, memory use in a steady frame and the start of an engine.
 */
#include "scene/Button.h"
#include "scene/Scheduler.h"
#include "scene/Tween.h"
#include "support/graphics/GraphicsFixture.h"
#include "support/host/AllocationCounter.h"

namespace scene {
namespace {

class EngineTest : public support::GraphicsFixture {
protected:
    /// A square of 100 that logs its name and the first letter of each phase, or '-' when the pointer leaves.
    std::shared_ptr<Quad> addPad(char name, double x) {
        const auto pad = stage.emplaceChild<Quad>(100, 100);
        pad->setX(x);
        // The node is captured as a raw pointer: a shared one, held by the pad's own listener,
        // would keep the pad alive for good.
        pad->addEventListener(TOUCH, [this, name, node = pad.get()](const TouchEvent& event) {
            const Touch* touch = event.touchOn(*node);
            // The phase's number picks the letter, so the string must follow the order of the
            // TouchPhase values.
            log += {name, touch ? "hbmec"[static_cast<int>(touch->phase)] : '-', ' '};
        });
        return pad;
    }

    std::shared_ptr<Button> addButton(TexturePtr down = nullptr) {
        // Listening on the stage works because the event travels up from the button.
        stage.addEventListener(Button::TRIGGERED, [this] { log += 'T'; });
        return stage.emplaceChild<Button>(support::solidTexture(100, 100, 0xFF0000), "", std::move(down));
    }

    std::string log;
};

TEST_F(EngineTest, APressStaysWithItsNodeAndHoverMovesOn) {
    addPad('A', 0);
    addPad('B', 100);
    media.movePointer({50, 50});
    // The drag ends over B, but its events go to A, where the press began. B hears of the pointer
    // only once it hovers there.
    media.drag({50, 50}, {150, 50}, 1);
    media.movePointer({151, 50});
    media.leaveWindow();
    media.frame();
    EXPECT_EQ(log, "Ah Ab Am Ae A- Bh B- ");
}

TEST_F(EngineTest, ANodeThatLeavesMidPressHearsNoMoreAndNoOtherTakesOver) {
    addPad('A', 0);
    const auto top = addPad('B', 0);
    media.press({50, 50});
    media.frame();
    // A lies directly beneath, yet the rest of the press must not fall through to it.
    top->removeFromParent();
    media.movePointer({51, 50});
    media.release({51, 50});
    media.frame();
    EXPECT_EQ(log, "Bb ");
}

TEST_F(EngineTest, TouchesFedBackAreHitTestedAfreshInTheNextFrame) {
    addPad('A', 0);
    const auto cover = stage.emplaceChild<Quad>(100, 100);
    cover->addEventListener(TOUCH, [&](const TouchEvent& event) {
        if (const Touch* touch = event.touchOn(*cover, TouchPhase::Ended)) {
            // Once the cover is untouchable, the two touches queued here can reach A. They wait
            // for the next frame, which is why the log is still empty after the tap.
            cover->setTouchable(false);
            engine.touches().enqueue(TouchPhase::Began, touch->position);
            engine.touches().enqueue(*touch);
        }
    });
    media.tap({50, 50});
    EXPECT_EQ(log, "");
    media.frame();
    EXPECT_EQ(log, "Ab Ae ");
}

TEST_F(EngineTest, AButtonTriggersOnlyForAPressReleasedNearIt) {
    const auto button = addButton();
    // Mirrored and moved by 100, the button still covers 0 to 100, so the distances below hold for
    // a flipped node too.
    button->setScaleX(-1);
    button->setX(100);
    // Released 20 beyond the edge, the press still counts; at 100 beyond it does not, nor does one
    // that began outside.
    media.drag({50, 50}, {120, 50});
    EXPECT_EQ(log, "T");
    media.drag({50, 50}, {200, 50});
    media.drag({200, 50}, {50, 50});

    media.press({50, 50});
    media.frame();
    // Without a down texture the pressed button is drawn smaller, so its corner pixel turns black
    // while its bounds stay the same.
    EXPECT_EQ(button->bounds(), (Rect{0, 0, 100, 100}));
    EXPECT_TRUE(support::isColour(media.pixel({1, 1}), BLACK));
    // Losing the focus cancels the press, so the release afterwards triggers nothing.
    media.setFocus(false);
    media.release({50, 50});
    media.frame();
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(log, "T");
}

TEST_F(EngineTest, AButtonShowsItsDownTextureAndTakesItsCursorWithIt) {
    const auto button = addButton(support::solidTexture(100, 100, 0x00FF00));
    media.press({50, 50});
    media.frame();
    EXPECT_TRUE(support::isColour(media.pixel({1, 1}), 0x00FF00));
    EXPECT_EQ(media.cursor(), platform::Cursor::Button);
    button->dispose();
    media.frame();
    EXPECT_EQ(media.cursor(), platform::Cursor::Auto);
}

TEST_F(EngineTest, ANodeDisposedFromItsOwnCallbackLivesUntilTheFrameEnds) {
    Scheduler scheduler;
    // Weak pointers, so that the test itself does not keep the nodes alive.
    const std::weak_ptr<Container> screen = stage.emplaceChild<Container>();
    const std::weak_ptr<Quad> child = screen.lock()->emplaceChild<Quad>(10, 10);
    child.lock()->addEventListener(Node::ENTER_FRAME, [&] { log += "a detached node heard the frame"; });
    // With a duration of 0 it completes on the first advance, in the middle of the frame. The test
    // still holds the tween at the end, so the tween must not hold on to its target either.
    const auto tween = std::make_shared<Tween>(screen.lock(), 0);
    tween->onComplete([&] { screen.lock()->dispose(); });
    scheduler.add(tween);
    stage.addEventListener(Node::ENTER_FRAME, [&](double seconds) {
        scheduler.advance(seconds);
        log += screen.expired() || child.expired() ? "gone" : "alive";
    });
    media.frame();
    EXPECT_EQ(log, "alive");
    EXPECT_TRUE(screen.expired() && child.expired());
}

TEST_F(EngineTest, EachFrameReachesTheListenersOfTheTreeAsItIsThenInItsOrder) {
    const auto a = stage.emplaceChild<Container>();
    const auto b = stage.emplaceChild<Quad>(10, 10);
    const auto c = stage.emplaceChild<Quad>(10, 10);
    const auto inner = a->emplaceChild<Quad>(10, 10);
    const auto hear = [&](Node& node, char name) {
        // The name is copied because the listener outlives this call, while the log is bound by
        // reference.
        node.addEventListener(Node::ENTER_FRAME, [&log = log, name] { log += name; });
    };
    const auto frame = [&] {
        media.frame();
        log += '|';
    };
    hear(*a, 'a');
    frame();
    hear(*inner, 'i');
    frame();
    // One that starts to listen during a frame is first heard in the next.
    bool once = true;
    b->addEventListener(Node::ENTER_FRAME, [&] {
        log += 'b';
        // Adds the listener only on the first frame b hears, the third of the test; x therefore
        // appears from the fourth on.
        if (std::exchange(once, false)) {
            hear(*c, 'x');
        }
    });
    frame();
    frame();
    stage.setChildIndex(*b, 0);
    frame();
    inner->removeFromParent();
    a->removeEventListeners(Node::ENTER_FRAME);
    frame();
    // The node is on the stage already, so this moves it to the front, and x now comes before b.
    stage.addChildAt(c, 0);
    const auto d = std::make_shared<Quad>(1, 1);
    // Not on the stage yet, so d stays silent for a frame. It is then heard through a, which has
    // no listener of its own left.
    hear(*d, 'd');
    frame();
    a->addChild(d);
    frame();
    EXPECT_EQ(log, "a|ai|aib|aibx|baix|bx|xb|xbd|");
}

TEST_F(EngineTest, MayBeDisposedFromATouch) {
    addButton()->addEventListener(Button::TRIGGERED, [&] { engine.dispose(); });
    media.tap({50, 50});
    // A second tap on the disposed engine must do nothing.
    media.tap({50, 50});
    EXPECT_EQ(stage.childCount(), 0U);
    EXPECT_EQ(media.drawCalls(), 0);
}

TEST_F(EngineTest, StoppingEndsFramesAndInputAndMayEndDrawing) {
    addPad('A', 0);
    stage.addEventListener(Node::ENTER_FRAME,
                           [&](double seconds) { log += std::to_string(std::lround(seconds * 1000)); });
    engine.stop();
    // The stopped engine still draws, but neither the pad nor the frame listener hears anything.
    media.tap({50, 50});
    EXPECT_EQ(media.drawCalls(), 1);
    engine.stop(true);
    media.frame();
    EXPECT_EQ(media.drawCalls(), 0);
    engine.start();
    // The listener gets 20 milliseconds, without the time that passed while the engine was
    // stopped.
    media.frame(20);
    EXPECT_EQ(log, "20");
}

TEST_F(EngineTest, ASteadyFrameAllocatesNothing) {
    Scheduler scheduler;
    const auto tween = std::make_shared<Tween>(addButton(), 0.1);
    // Endless and reversing, so the button keeps moving. The 20 frames of 16 ms make 320 ms,
    // enough to turn round several times at 0.1 seconds a pass.
    tween->moveTo(50, 50).setRepeat(Tween::ENDLESS, true).onUpdate([] {});
    scheduler.add(tween);
    stage.emplaceChild<TextField>(200, 40, "steady");
    stage.addEventListener(Node::ENTER_FRAME, [&](double seconds) { scheduler.advance(seconds); });
    media.frames(2);
    // What quiet frames lend to the software renderer is built once, and done in a game that has stood a while.
    while (media.desktop().gpu().warmUp()) {
    }

    // Created only after the first frames and the warm-up, so that their one-time allocations are
    // not counted.
    const support::AllocationCounter allocations;
    for (int i = 0; i < 20; ++i) {
        host.clock().advance(16);
        media.desktop().runFrame();
    }
    EXPECT_EQ(allocations.count(), 0U);
}

TEST(EngineStart, BuildsTheRootThenAnnouncesItThenSendsTheFirstFrame) {
    support::TestHost host;
    support::OffscreenMedia media(host);
    std::string log;
    Engine engine(
        [&] {
            const auto root = std::make_shared<Container>();
            root->addEventListener(Node::ENTER_FRAME, [&] { log += "frame "; });
            // Registered while the root is being built, so it hears the announcement only if that
            // comes after this function returns. The mark "root" also shows that the root was on
            // the stage by then.
            Engine::current().addEventListener(Engine::ROOT_CREATED,
                                               [&] { log += Engine::current().root()->onStage() ? "root " : "? "; });
            return root;
        },
        {0, 0, 800, 600});
    engine.start();
    media.frames(2);
    EXPECT_EQ(log, "root frame frame ");
}

} // namespace
} // namespace scene
