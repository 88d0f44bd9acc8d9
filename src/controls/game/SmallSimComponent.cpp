/*
 * Shows a rival's board at reduced scale, inside a clipped frame with a mascot, a character and a
 * small cannon. The constructor lays out all that needs no textures; onLoadComplete then supplies
 * them, makes the rank badge and adds badge and frame to the screen. The animations use the badge,
 * so they have to come after loading. From then on syncSim and the cannon overrides carry the
 * simulation's state to the cannon, and onStatsChanged carries the place to the badge.
 */
#include "controls/game/SmallSimComponent.h"

#include "app/Config.h"
#include "controls/character/Character.h"
#include "controls/character/Mascot.h"
#include "controls/game/AnimationComponent.h"
#include "controls/game/CannonMini.h"
#include "controls/game/RankNumber.h"
#include "controls/sim/SimControl.h"
#include "models/Ids.h"
#include "models/Models.h"
#include "simulation/Sim.h"
#include "simulation/config/SimConfig.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// These distances are measured from the frame's edges: a rise counts up from its foot, an inset
// inward from a side, a drop down from its top.
constexpr double MASCOT_RISE = 58;
/// The rival stands on the floor between the cannon and the right wall, small enough that in no pose does it hide the
/// wall's rail or the muzzle, as the local driver does on the large board.
constexpr double CHARACTER_SCALE = 0.64;
constexpr double CHARACTER_INSET_X = 61;
constexpr double CHARACTER_RISE = 66;
constexpr double BADGE_INSET_X = 16;
constexpr double BADGE_DROP = 10;

} // namespace

SmallSimComponent::SmallSimComponent(GameScreenHost& gameScreen, int id, double x, double y, int animationIndex,
                                     std::string_view rankPosition)
    : BaseSimComponent(gameScreen, id, x, y, SIM_SCALE, false),
      _animationIndex(animationIndex),
      _rankPosition(rankPosition) {
    // A negative coordinate counts from the stage's far edge: on a stage 1000 wide, a board of 200
    // with x = -10 stands at 790. The base was given the raw values, so setPlace has to pass on
    // the resolved ones.
    if (x < 0) {
        x = app::Config::stageWidth() - width() + x;
    }
    if (y < 0) {
        y = app::Config::stageHeight() - height() + y;
    }
    setPlace(x, y);

    const double frameWidth = std::trunc(width() + 2 * FRAME_ADDITION_X);
    const double frameHeight = std::trunc(height() + FRAME_ADDITION_TOP + FRAME_ADDITION_BOTTOM);
    _frame = make<display::Sprite>();
    // A fixed size keeps the frame's width and height independent of its contents; the clip of the
    // same size cuts off whatever reaches beyond it.
    _frame->setForcedSize(frameWidth, frameHeight);
    _frame->setPosition(x - FRAME_ADDITION_X, y - FRAME_ADDITION_TOP);
    _frame->setClipRect(scene::Rect{0, 0, frameWidth, frameHeight});

    _back = make<display::Sprite>();
    _mid = make<display::Sprite>();
    _front = make<display::Sprite>();
    _mascot = make<Mascot>();
    _character = make<Character>(false);
    // The order of adding is the order of drawing. The cannon gets three layers so that its parts
    // can lie behind the board (_back, _mid) and before it and the mascot (_front); the character
    // comes last, over everything.
    janitor().addChild(*_frame, _back);
    janitor().addChild(*_frame, _mid);
    _sim->setPosition(FRAME_ADDITION_X, FRAME_ADDITION_TOP);
    janitor().addChild(*_frame, _sim);
    _mascot->setPosition(FRAME_ADDITION_X, frameHeight - MASCOT_RISE);
    janitor().addChild(*_frame, _mascot);
    janitor().addChild(*_frame, _front);
    _character->setScale(CHARACTER_SCALE);
    _character->setPosition(frameWidth - CHARACTER_INSET_X, frameHeight - CHARACTER_RISE);
    janitor().addChild(*_frame, _character);

    _cannon = make<CannonMini>(frameWidth, frameHeight, _front, _mid, _back);
    // Adding the frame to the screen in onLoadComplete therefore shows nothing yet.
    _frame->setVisible(false);
}

SmallSimComponent::~SmallSimComponent() = default;

// Finds the nearest small frame to the right of x. The cast gives null both for an absent board
// and for one of another kind, so those are skipped. With small boards at 700 and 900 and x = 600,
// the result is 700 less FRAME_ADDITION_X; with none beyond, it is the stage's width.
double SmallSimComponent::frameLeftBeyond(const GameScreenHost& screen, double x) {
    double left = app::Config::stageWidth();
    for (int id = models::PID_FIRST; id <= models::PID_LAST; ++id) {
        const auto* board = dynamic_cast<const SmallSimComponent*>(screen.getSimComponent(id));
        if (board && board->x() > x) {
            left = std::min(left, board->x() - FRAME_ADDITION_X);
        }
    }
    return left;
}

// A null _rank afterwards makes onStatsChanged ignore late standings.
void SmallSimComponent::dispose() {
    _cannon.reset();
    _rank.reset();
    _frame.reset();
    BaseSimComponent::dispose();
}

void SmallSimComponent::onLoadComplete() {
    const display::PageAsset& page = gameScreen().simTexturePage();
    // The small atlas carries the small bubbles and the mini cannon as well as the character.
    const GameScreenHost::AtlasPtr atlas = gameScreen().getSmallCharacterTextureAtlas(id());
    // Without a small atlas the board falls back to the shared page, while the cannon, mascot and
    // character get no texture here.
    _sim->setTexturePage(atlas ? atlas : page.get());
    if (atlas) {
        _cannon->setTexture(*atlas);
        _mascot->setTexture(*atlas);
        _character->setTexture(*atlas);
    }

    // The badge is a child of the screen and not of the frame, so the clip does not cut it and its
    // position is in stage coordinates. For a frame at x = 500, 150 wide, and a badge of 20, the
    // right-hand place is 500 + 150 - 20 - 16 = 614 and the left-hand one 516.
    _rank = make<RankNumber>(*page, false, id());
    _rank->setAlpha(0);
    const double badgeX = _rankPosition == RANK_TOP_RIGHT
                              ? _frame->x() + _frame->width() - _rank->width() - BADGE_INSET_X
                              : _frame->x() + BADGE_INSET_X;
    _rank->setPosition(badgeX, _frame->y() + BADGE_DROP);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_RANK_NUMBER_SMALL, _rank);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_SMALL_SIM, _frame);
}

void SmallSimComponent::reset(simulation::Sim& sim) {
    // Another board's reset must not disturb this cannon.
    if (sim.id() != id()) {
        return;
    }
    _cannon->reset();
    BaseSimComponent::reset(sim);
}

void SmallSimComponent::syncSim(simulation::Sim& sim) {
    BaseSimComponent::syncSim(sim);
    // After disposal _cannon is null, so it must not be reached.
    if (sim.id() == id() && !disposed()) {
        _cannon->setAngle(sim.getCannonPosition());
    }
}

// Distance and speed are both at full size, so their quotient is the duration and needs no
// scaling; only the distance drawn does. A shift of 40 at speed 80 lasts 0.5 and moves the cannon
// by 20. A speed of 0 gives a duration of 0 instead of a division by zero.
void SmallSimComponent::moveCannon(const simulation::ShiftedEvent& event) {
    const double distance = event.getShiftDistance();
    const int speed = app::Config::getSimShiftSpeed(models::Models::simConfig().rowHeight());
    // Drawn at half size.
    _cannon->move(distance * SIM_SCALE, speed > 0 ? distance / speed : 0);
}

void SmallSimComponent::fireCannon() {
    _cannon->fire();
}

void SmallSimComponent::update(double deltaTime) {
    _sim->update(deltaTime);
    _character->update(deltaTime);
    _cannon->update(deltaTime);
    _mascot->update(deltaTime);
}

// The badge keeps its last place when this racer is not in the standings; before loading there is
// no badge to set.
void SmallSimComponent::onStatsChanged(const app::Standings& standings) {
    if (const std::optional<int> place = placeIn(standings); place && _rank) {
        _rank->setRank(*place);
    }
}

// The index given at construction sets this board's turn in the entrance, and animateIn passes the
// same one.
double SmallSimComponent::entranceTime() const {
    return gameScreen().animationComponent().smallSimEntrance(_animationIndex);
}

void SmallSimComponent::animateIn() {
    gameScreen().animationComponent().animateSmallSimIn(_frame->x(), _animationIndex, *_frame, _character.get(),
                                                        *_rank);
}

void SmallSimComponent::animateOut() {
    gameScreen().animationComponent().animateSmallSimOut(_animationIndex, *_frame, *_rank);
}

} // namespace controls
