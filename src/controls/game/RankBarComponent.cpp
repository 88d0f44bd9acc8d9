/*
 * Builds the rank bar and the height lines as asked, sets them beside the local board and passes
 * time, resets and standings on to them. Either may be absent, so each use checks its pointer.
 * initCharacters has to fill _ids before onLoadComplete, which draws the portraits and adds one
 * profile per racer to each display. A new GPU context only raises a flag, and the next update
 * draws the portraits again.
 */
#include "controls/game/RankBarComponent.h"

#include "app/Config.h"
#include "controls/AtlasFrame.h"
#include "controls/character/Character.h"
#include "controls/game/AnimationComponent.h"
#include "controls/game/BaseSimComponent.h"
#include "controls/game/SmallSimComponent.h"
#include "display/TextureRenderer.h"
#include "models/Models.h"
#include "models/Player.h"
#include "scene/Engine.h"
#include "simulation/Sim.h"
#include "simulation/config/SimConfig.h"

#include <algorithm>

namespace controls {

namespace {

/// The local board's place and width, or the middle of the stage for a board of the shared width.
struct BoardPlace {
    double x;
    double width;
};

// With no component for the id, the board is taken to be centred: a width of 200 on a stage 1000
// wide gives x = 400.
BoardPlace localBoard(const GameScreenHost& screen, int simId) {
    if (const BaseSimComponent* board = screen.getSimComponent(simId)) {
        return {board->x(), board->width()};
    }
    const double width = models::Models::simConfig().width();
    return {(app::Config::stageWidth() - width) / 2, width};
}

} // namespace

RankBarComponent::RankBarComponent(GameScreenHost& gameScreen, int simId, bool hasHeightLines, bool hasRankBar)
    : GameScreenComponent(gameScreen), _simId(simId) {
    const double rowHeight = models::Models::simConfig().rowHeight();
    if (hasRankBar) {
        _rankBar = make<RankBar>(simId, rowHeight);
    }
    if (hasHeightLines) {
        // Made first because HeightLines takes it in its constructor. The two exist together, so
        // checking _heightLines covers both.
        _heightProfiles = make<display::Sprite>();
        _heightLines = make<HeightLines>(rowHeight, _heightProfiles);
    }
    if (app::Config::at("graphics.handle_lost_context").boolean()) {
        // Whatever was drawn into a page lives in the GPU alone.
        janitor().addEventListener(scene::Engine::current(), scene::Engine::CONTEXT_CREATED,
                                   [this] { _redrawPending = true; });
    }
}

// Once the pointers are null, the checks in the other methods skip both displays.
void RankBarComponent::dispose() {
    _ids.clear();
    _rankBar.reset();
    _heightLines.reset();
    _heightProfiles.reset();
    GameScreenComponent::dispose();
}

// A racer's position in _ids is their seat: it picks the portrait slot and sets the order of
// addProfile, so the local racer has to come first.
void RankBarComponent::initCharacters(const Players& players) {
    for (const models::Player* player : players) {
        _ids.push_back(player->id());
    }
}

void RankBarComponent::onLoadComplete() {
    // Loading may end after the component has been disposed.
    if (disposed()) {
        return;
    }
    const BoardPlace board = localBoard(gameScreen(), _simId);
    if (_rankBar) {
        _rankBar->setX(board.x + board.width + RANK_BAR_GAP);
        // Transparent from the start; animateIn hands it to the entrance animation.
        _rankBar->setAlpha(0);
    }
    if (_heightLines) {
        _heightLines->setX(board.x + 1);
        _heightLines->setAlpha(0);
        _heightProfiles->setAlpha(0);
    }
    drawPortraits();
    for (const int id : _ids) {
        if (_rankBar) {
            _rankBar->addProfile(id);
        }
        if (_heightLines) {
            _heightLines->addProfile(id);
        }
    }
    if (_rankBar) {
        // Fitted after the portraits are in, because the bar's width comes from what it holds.
        fitRankBar(board.x + board.width);
        gameScreen().addComponentChild(GameScreenHost::Z_ORDER_HEIGHT_BAR, _rankBar);
    }
    if (_heightLines) {
        gameScreen().addComponentChild(GameScreenHost::Z_ORDER_HEIGHT_PROFILES, _heightProfiles);
        gameScreen().addComponentChild(GameScreenHost::Z_ORDER_HEIGHT_LINES, _heightLines);
    }
}

// The room runs from the bar's left edge to the next small frame, or to the stage's right edge
// when no board lies beyond. A bar 60 wide with room for 45 is scaled to 0.75; on a stage 600 high
// its y becomes 75, and the middle stays at 75 + 0.75 * 300 = 300. With no room at all the scale
// is 0, never negative.
void RankBarComponent::fitRankBar(double boardRight) {
    // On a narrow stage the next column of small boards comes close.
    const double room =
        SmallSimComponent::frameLeftBeyond(gameScreen(), boardRight) - RANK_BAR_CLEARANCE - _rankBar->x();
    const double width = _rankBar->width();
    if (width <= 0 || room >= width) {
        return;
    }
    // Shrunk about the middle of the stage, where the local racer's portrait stays.
    const double scale = std::max(room, 0.0) / width;
    _rankBar->setScale(scale);
    _rankBar->setY(app::Config::stageHeight() / 2 * (1 - scale));
}

// One renderer serves all seats. A racer without a small atlas is passed over: their slot is left
// as it is and not counted in _portraitsDrawn.
void RankBarComponent::drawPortraits() {
    const display::PageAsset& page = gameScreen().simTexturePage();
    display::TextureRenderer renderer;
    for (std::size_t seat = 0; seat < _ids.size(); ++seat) {
        const GameScreenHost::AtlasPtr atlas = gameScreen().getSmallCharacterTextureAtlas(_ids[seat]);
        if (!atlas) {
            continue;
        }
        const scene::TexturePtr slot = requireFrame(*page, "height_bar_portrait_" + std::to_string(seat));
        const auto face = std::make_shared<Character>(false);
        face->setTexture(*atlas);
        renderer.setTexture(slot);
        renderer.beginRender();
        // The slot may hold an earlier drawing, which would show through the transparent parts of
        // the new one.
        renderer.clear(0, 0, slot->width(), slot->height());
        renderer.render(*face, PORTRAIT_X, PORTRAIT_Y, PORTRAIT_SCALE, PORTRAIT_SCALE);
        renderer.endRender();
        // The figure is needed only for this one drawing; what stays is the picture in the slot.
        face->dispose();
        ++_portraitsDrawn;
    }
    renderer.dispose();
}

void RankBarComponent::reset(simulation::Sim& sim) {
    if (_rankBar) {
        _rankBar->reset();
    }
    if (_heightLines) {
        _heightLines->reset(sim.config().minRows);
    }
}

// The height lines follow the local board alone. If several shifts arrive together, each sets the
// top in turn and the last one stands; a position of 4 sets it to 5.
void RankBarComponent::syncSim(simulation::Sim& sim) {
    if (sim.id() != _simId || !_heightLines) {
        return;
    }
    for (const simulation::GameEvent& event : sim.gameEvents()) {
        if (const auto* shifted = std::get_if<simulation::ShiftedEvent>(&event)) {
            _heightLines->setTop(shifted->position + 1);
        }
    }
}

void RankBarComponent::update(double deltaTime) {
    if (_rankBar) {
        _rankBar->update(deltaTime);
    }
    if (_heightLines) {
        _heightLines->update(deltaTime);
    }
    // Several context events before one update cause a single redraw.
    if (_redrawPending) {
        _redrawPending = false;
        drawPortraits();
    }
}

void RankBarComponent::onStatsChanged(const app::Standings& standings) {
    if (_rankBar) {
        _rankBar->updatePositions(standings);
    }
    if (_heightLines) {
        _heightLines->updatePositions(standings);
    }
}

void RankBarComponent::animateIn() {
    if (disposed()) {
        return;
    }
    if (_rankBar) {
        gameScreen().animationComponent().animateRankBarIn(*_rankBar);
    }
    if (_heightLines) {
        gameScreen().animationComponent().animateHeightLinesIn({_heightLines}, {_heightProfiles});
    }
}

void RankBarComponent::animateOut() {
    if (disposed()) {
        return;
    }
    if (_rankBar) {
        gameScreen().animationComponent().animateRankBarOut(*_rankBar);
    }
    if (_heightLines) {
        gameScreen().animationComponent().animateHeightLinesOut({_heightLines}, {_heightProfiles});
    }
}

} // namespace controls
