/*
 * Checks who owns what in the display tree: what a sprite disposes along with itself, what its
 * janitor undoes and which nodes a call on the sprite reaches. Nodes and loaders made through add
 * and make belong to the sprite, while addChild merely attaches. Disposals are written to one log
 * in the fixture, which shows their order and whether a node was still attached.
 */
#include "display/DisplayFixture.h"
#include "foundation/assets/Loader.h"
#include "scene/Quad.h"

#include <gmock/gmock.h>

namespace zintar::display {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

/// Notes its disposal, and whether it was still attached then.
class Noted : public scene::Quad {
public:
    Noted(std::string name, Log& log) : Quad(10, 10), _name(std::move(name)), _log(log) {}

    void dispose() override {
        // The parent is read before the base class disposes, so the note shows the state in which
        // the owner left the node.
        _log.push_back(_name + (parent() ? " disposed attached" : " disposed"));
        Quad::dispose();
    }

private:
    std::string _name;
    Log& _log;
};

class NotedLoader : public zintar::assets::Loader {
public:
    explicit NotedLoader(Log& log) : _log(log) {}
    void dispose() override {
        _log.emplace_back("loader disposed");
        Loader::dispose();
    }

private:
    Log& _log;
};

class NodesTest : public DisplayFixture {
protected:
    Log log;
};

TEST_F(NodesTest, DisposalDetachesFirstThenDisposesWhatTheSpriteOwnsOnce) {
    const auto owner = stage.emplaceChild<Sprite>();
    const auto first = owner->add<Noted>("first", log);
    const auto nested = owner->add<Sprite>();
    nested->add<Noted>("inner", log);
    owner->make<NotedLoader>(log);
    const auto stranger = std::make_shared<Noted>("stranger", log);
    // Attached but not owned: disposing the owner detaches this node and leaves it undisposed.
    owner->addChild(stranger);

    owner->dispose();
    // A second disposal must add nothing to the log.
    owner->dispose();
    EXPECT_THAT(log, ElementsAre("first disposed", "inner disposed", "loader disposed"));
    EXPECT_EQ(nested->parent(), nullptr);
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_FALSE(stranger->disposed());
}

TEST_F(NodesTest, AForcedSizeStandsForTheContentButTakesNoTouches) {
    const auto sprite = stage.emplaceChild<Sprite>();
    sprite->add<scene::Quad>(500, 5)->setTouchable(true);
    sprite->setTouchable(true);
    sprite->setPosition(10, 20);
    sprite->setForcedSize(100, 50);
    sprite->setForcedSize(200.7, 80);
    EXPECT_EQ(sprite->childCount(), 2U);
    // The quad is 500 wide, yet the forced 200 is reported, here in the parent's coordinates and
    // below in the sprite's own.
    EXPECT_EQ(sprite->bounds(), (scene::Rect{10, 20, 200, 80}));
    EXPECT_EQ(sprite->getBounds(sprite.get()), (scene::Rect{0, 0, 200, 80}));
    EXPECT_TRUE(sprite->hasChildren());
    const auto hitsSprite = [&](scene::Point point) {
        const scene::Node* hit = stage.hitTest(point);
        return hit && sprite->contains(*hit);
    };
    // The quad covers x 10 to 510 and y 20 to 25. The first point lies in the forced area but
    // below the quad and misses, while the second lies beyond the forced width but on the quad and
    // hits.
    EXPECT_FALSE(hitsSprite({50, 60}));
    EXPECT_TRUE(hitsSprite({400, 22}));
    // Mirrored, it reports a negative width, which the race screen's right rail relies on.
    sprite->setScaleX(-1);
    EXPECT_EQ(sprite->width(), -200);
}

TEST_F(NodesTest, AJanitorUndoesOnlyWhatIsStillItsOwn) {
    const auto owner = stage.emplaceChild<Sprite>();
    const auto child = std::make_shared<scene::Quad>(5, 5);
    owner->janitor().addChild(*owner, child);
    // Added twice, yet the single removal below is enough to detach the child.
    owner->janitor().addChild(*owner, child);
    owner->janitor().removeChild(*owner, child);
    EXPECT_EQ(child->parent(), nullptr);
    // Put back by hand elsewhere, the child stays there through the clean-up.
    stage.addChild(child);

    int done = 0;
    // Ends within the half second that is run, so its callback has fired once before the disposal
    // and must not fire again.
    owner->tween(*child, 0.1).onComplete([&] { ++done; });
    scene::TweenPtr running;
    // Lasts ten seconds and is still scheduled when the owner is disposed, which has to take it
    // off its scheduler.
    owner->tween(running, *child, 10).fadeTo(0);
    media.run(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(running->scheduler());
    owner->dispose();
    EXPECT_FALSE(running->scheduler());
    EXPECT_EQ(child->parent(), &stage);
    EXPECT_EQ(done, 1);
}

TEST_F(NodesTest, TouchableRecurseReachesOwnedNodesButNotTheirChildren) {
    const auto sprite = std::make_shared<Sprite>();
    const auto nested = sprite->add<Sprite>();
    // Owned by the nested sprite and not by the outer one, so the call stops short of it.
    const auto deeper = nested->add<Sprite>();
    sprite->setTouchableRecurse(true);
    EXPECT_TRUE(sprite->touchable());
    EXPECT_TRUE(nested->touchable());
    EXPECT_FALSE(deeper->touchable());
}

} // namespace
} // namespace zintar::display
