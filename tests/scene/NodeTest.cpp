/*
 * Checks how nodes turn pivot, scale, rotation and position into rectangles in other spaces, and
 * how a container orders, measures and picks its children. The tests build a single node or a
 * small tree in memory and read it back. emplaceChild makes a child that is already attached and
 * returns it for further settings. Rectangles are compared exactly where the arithmetic allows it,
 * and through expectNear elsewhere.
 */
#include "scene/Quad.h"
#include "support/graphics/GraphicsFixture.h"

#include <numbers>

namespace scene {
namespace {

using std::numbers::pi;

void expectNear(const Rect& actual, const Rect& wanted) {
    EXPECT_LT((Point{actual.x - wanted.x, actual.y - wanted.y}.length()), 1e-9) << actual;
    EXPECT_LT((Point{actual.width - wanted.width, actual.height - wanted.height}.length()), 1e-9) << actual;
}

// The far corner (40, 10) becomes (30, 10) off the pivot, (60, 10) scaled, (-10, 60) turned and
// (90, 160) moved. The near corner (0, 0) ends at (100, 80), which gives the box below.
TEST(Node, TakesThePivotAwayThenScalesRotatesClockwiseAndMoves) {
    const auto quad = std::make_shared<Quad>(40, 10);
    quad->setPivot(10, 0);
    quad->setScaleX(2);
    quad->setRotation(pi / 2);
    quad->setPosition(100, 100);

    expectNear(quad->bounds(), {90, 80, 10, 80});
    EXPECT_EQ(quad->getBounds(quad.get()), (Rect{0, 0, 40, 10}));
    EXPECT_LT((quad->globalToLocal({100, 160}) - Point{40, 0}).length(), 1e-9);
}

// The 80 full turns fall away, and the 4 left over is past pi, so it wraps to the negative side.
TEST(Node, KeepsRotationAndAlphaInRange) {
    const auto node = std::make_shared<Node>();
    node->setRotation(160 * pi + 4);
    node->setAlpha(1.1);
    EXPECT_NEAR(node->rotation(), 4 - 2 * pi, 1e-9);
    EXPECT_EQ(node->alpha(), 1);
}

// The scale has to come from the unscaled size, 20 / 40 and 30 / 10. Dividing by the current width
// would divide by zero here.
TEST(Node, SettingTheSizeSetsTheScaleAndRecoversFromZero) {
    const auto quad = std::make_shared<Quad>(40, 10);
    quad->setWidth(0);
    quad->setSize(20, 30);
    EXPECT_EQ(quad->scaleX(), 0.5);
    EXPECT_EQ(quad->scaleY(), 3);
}

// Subtracting edges that already include x would round differently for each position, so the
// comparison is exact on purpose.
TEST(Node, ItsSizeDoesNotDriftWithItsPosition) {
    const auto holder = std::make_shared<Container>();
    holder->emplaceChild<Quad>(40, 10);
    for (const double x : {0.1, 123.456, 1000.3}) {
        holder->setX(x);
        EXPECT_EQ(holder->width(), 40);
    }
}

TEST(Container, MeasuresHiddenChildrenInAnySpace) {
    const auto root = std::make_shared<Container>();
    const auto left = root->emplaceChild<Container>();
    const auto right = root->emplaceChild<Container>();
    left->setPosition(10, 20);
    EXPECT_EQ(left->bounds(), (Rect{10, 20, 0, 0}));

    left->emplaceChild<Quad>(10, 10)->setPosition(5, 5);
    const auto hidden = left->emplaceChild<Quad>(10, 10);
    hidden->setPosition(45, 5);
    hidden->setVisible(false);
    right->setX(100);
    right->setScaleX(-2);

    // The children span 5 to 55 across, and left adds 10. In right's space x becomes (100 - x) /
    // 2, so 15 and 65 turn into 42.5 and 17.5 and the edges trade places.
    EXPECT_EQ(left->bounds(), (Rect{15, 25, 50, 10}));
    expectNear(left->getBounds(right.get()), {17.5, 25, 25, 10});
}

TEST(Container, AddingAgainMovesOrReparentsAndCyclesAreRefused) {
    const auto root = std::make_shared<Container>();
    const auto a = root->emplaceChild<Container>();
    const auto b = root->emplaceChild<Node>();
    const auto c = root->emplaceChild<Node>();

    root->addChild(a);
    EXPECT_EQ(root->childNodes(), (std::vector<NodePtr>{b, c, a}));
    root->addChildAt(c, 0);
    EXPECT_EQ(root->childNodes(), (std::vector<NodePtr>{c, b, a}));
    a->addChild(b);
    // b has already left root for a, so this call must change nothing.
    root->removeChild(b);
    EXPECT_EQ(root->childNodes(), (std::vector<NodePtr>{c, a}));
    EXPECT_EQ(b->parent(), a.get());
    EXPECT_ANY_THROW(a->addChild(root));
}

TEST(Container, PicksTheTopmostTouchableNodeWhateverItsAlpha) {
    const auto root = std::make_shared<Container>();
    const auto below = root->emplaceChild<Quad>(100, 100);
    const auto group = root->emplaceChild<Container>();
    const auto above = group->emplaceChild<Quad>(50, 50);
    above->setAlpha(0);
    EXPECT_EQ(root->pick({40, 40}), above.get());
    // The right edge is outside: a quad 100 wide ends just before x = 100.
    EXPECT_EQ(root->pick({100, 40}), nullptr);

    group->setClipRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(root->pick({40, 40}), below.get());
    EXPECT_EQ(root->pick({10, 10}), above.get());

    // Each setting is put back at the end of its pass, so the second is tested alone.
    for (const auto setter : {&Node::setVisible, &Node::setTouchable}) {
        (*group.*setter)(false);
        EXPECT_EQ(root->pick({10, 10}), below.get());
        (*group.*setter)(true);
    }
    group->setScale(0);
    EXPECT_EQ(root->pick({0, 0}), below.get());
}

} // namespace
} // namespace scene
