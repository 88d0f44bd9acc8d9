#include "controls/game/SingleArrowComponent.h"

#include "app/Config.h"
#include "controls/game/AnimationComponent.h"
#include "controls/game/BaseSimComponent.h"
#include "controls/game/CharacterSendBox.h"
#include "controls/game/LargeSimComponent.h"
#include "models/Models.h"
#include "models/Player.h"
#include "simulation/Sim.h"
#include "simulation/config/SimConfig.h"

#include <algorithm>

namespace controls {

namespace {

constexpr double BANNER_OVERLAP = 5;

} // namespace

SingleArrowComponent::SingleArrowComponent(GameScreenHost& gameScreen, int simId)
    : GameScreenComponent(gameScreen), _simId(simId) {
    _singleArrowContainer = make<display::Sprite>();
}

SingleArrowComponent::~SingleArrowComponent() = default;

void SingleArrowComponent::initCharacters(const Players& players) {
    const double boardWidth = gameScreen().getSimComponent(_simId)->width();
    for (const models::Player* player : players) {
        if (player->id() == _simId) {
            continue;
        }
        auto banner = make<CharacterSendBox>(player->id(), boardWidth, player->name());
        janitor().addChild(*_singleArrowContainer, banner);
        banner->hide();
        _characters.push_back(std::move(banner));
    }
}

void SingleArrowComponent::onLoadComplete() {
    double tallest = 0;
    for (const auto& banner : _characters) {
        if (const GameScreenHost::AtlasPtr atlas = gameScreen().getSmallCharacterTextureAtlas(banner->id())) {
            banner->setTexture(*atlas, *gameScreen().simTexturePage());
        }
        tallest = std::max(tallest, banner->getBounds(banner.get()).height);
    }
    // One size for all, small enough for the band between the field and the stage's foot.
    const double band = footTop() - fieldBottom();
    const double scale = tallest > 0 ? std::min(BANNER_SCALE, band / tallest) : BANNER_SCALE;
    for (const auto& banner : _characters) {
        banner->setScale(scale);
    }
    const double boardX = gameScreen().getSimComponent(_simId)->x();
    const double firstWidth = _characters.empty() ? 0 : _characters.front()->width();
    // Far enough that a banner as wide as the first starts and ends wholly off the stage.
    _distance = std::max(boardX + firstWidth - RAIL_GAP, app::Config::stageWidth() - boardX + RAIL_GAP);
    _singleArrowContainer->setX(boardX - RAIL_GAP);
    gameScreen().addComponentChild(GameScreenHost::Z_ORDER_ARROWS, _singleArrowContainer);
}

void SingleArrowComponent::syncSim(simulation::Sim& sim) {
    if (sim.id() != _simId) {
        return;
    }
    for (const simulation::GameEvent& event : sim.gameEvents()) {
        if (const auto* received = std::get_if<simulation::BubblesReceivedEvent>(&event)) {
            trigger(received->sender);
        }
    }
}

void SingleArrowComponent::trigger(int sender) {
    const auto found = std::ranges::find_if(_characters, [&](const auto& banner) { return banner->id() == sender; });
    const auto crossing = std::ranges::count_if(_characters, [](const auto& banner) { return banner->visible(); });
    if (found == _characters.end() || (*found)->visible()) {
        return;
    }
    CharacterSendBox& banner = **found;
    const std::weak_ptr<CharacterSendBox> done = *found;
    const auto hide = [done] {
        if (const auto shown = done.lock()) {
            shown->hide();
        }
    };
    AnimationComponent& animation = gameScreen().animationComponent();
    if (crossing % 2 == 0) {
        banner.setupRight();
        animation.animateSendingCharacterInLeft(_distance, banner, hide);
    } else {
        banner.setupLeft();
        animation.animateSendingCharacterInRight(_distance, banner, hide);
    }
    // Its foot on the rank badge and the clock, over the cannon's machinery for a moment, so that neither the time
    // nor the place, nor a bubble of the field, goes behind it; one that comes while another crosses rides above it,
    // as far as the field lets it.
    const scene::Rect box = banner.bounds();
    const double lowest = footTop() - box.height;
    const double stacked = lowest - (box.height - BANNER_OVERLAP) * static_cast<double>(crossing);
    banner.setY(std::max(stacked, fieldBottom()) + banner.y() - box.y);
    banner.setVisible(true);
}

double SingleArrowComponent::footTop() const {
    const double clockTop = app::Config::stageHeight() - gameScreen().simTexturePage()["clock_bg"]->height();
    return std::min(clockTop, LargeSimComponent::RANK_BADGE_Y);
}

double SingleArrowComponent::fieldBottom() const {
    const BaseSimComponent* board = gameScreen().getSimComponent(_simId);
    const simulation::SimConfig& config = models::Models::simConfig();
    // The last row's bubbles, whole.
    const double field = (config.rows - 1) * config.rowHeight() + 2 * config.bubbleRadius;
    return (board ? board->y() : 0) + field;
}

} // namespace controls
