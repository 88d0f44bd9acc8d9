/*
 * Puts a playable board view into the running app and drives it with a Sim of its own. The
 * constructor keeps a strict order: the holder joins the root, its assets load, the view gets its
 * texture page, and then the view is reset to a freshly started game. From there frame does the
 * work: it runs the ticks that are due, lets think play, passes changes to the view and draws the
 * app. play, playUntil and settle are loops around it.
 */
#include "support/board/BoardBench.h"

#include "app/Config.h"
#include "app/Publisher.h"
#include "controls/sim/Bubble.h"
#include "controls/sim/ShiftLayer.h"
#include "display/LoadableSprite.h"
#include "foundation/assets/AssetManager.h"
#include "models/Models.h"
#include "scene/Quad.h"
#include "shell/App.h"
#include "simulation/config/SimConfig.h"

#include <cmath>
#include <stdexcept>

namespace support {

using controls::sim::SimControl;
using controls::sim::SimControlOptions;

/// Stands in for a race screen: the well behind the board, the board's page and the view.
class BoardBench::Holder : public display::LoadableSprite {
public:
    Holder(const SimControlOptions& options, double scale) {
        const double stageWidth = app::Config::stageWidth();
        const double stageHeight = app::Config::stageHeight();
        const simulation::SimConfig& config = models::Models::simConfig();
        const double width = config.width() * scale;
        const double height = config.height * scale;
        // Rounded to whole units: a board 301 wide on a stage of 1000 would start at 349.5 and is
        // put at 350.
        const double x = std::round((stageWidth - width) / 2);
        const double y = std::round((stageHeight - height) / 2);
        add<scene::Quad>(stageWidth, stageHeight, 0x161330);
        add<scene::Quad>(width, height, 0x241F47)->setPosition(x, y);
        view = add<SimControl>(options);
        view->setScale(scale);
        view->setPosition(x, y);
    }

    display::PageAsset page;
    std::shared_ptr<SimControl> view;

protected:
    void onLoaderInitialized() override { page = requestPage(app::Config::at("textures.sim").text()); }
};

SimControlOptions BoardBench::largeOptions() {
    SimControlOptions options;
    options.setFromCfg(app::Config::at("sim_ui.display.large_sims"));
    const app::ConfigNode sounds = app::Config::at("sounds");
    options.aimTexturePageName = app::Config::at("textures.sim_aim").text();
    options.popSoundPrefix = "sound:" + sounds["pop_prefix"].text();
    options.popSoundCount = sounds["pop_count"].integer();
    options.bounceSoundPrefix = "sound:" + sounds["bounce_prefix"].text();
    options.bounceSoundCount = sounds["bounce_count"].integer();
    return options;
}

SimControlOptions BoardBench::smallOptions() {
    // Starts from the large set so that the aim page and the sounds are filled in too, then reads
    // the small group on top.
    SimControlOptions options = largeOptions();
    options.setFromCfg(app::Config::at("sim_ui.display.small_sims"));
    return options;
}

BoardBench::BoardBench(GameDriver& driver, const SimControlOptions& options, double scale, int level, int seed)
    : _driver(driver) {
    // The board is what is to be seen, not the native splash that waits for the loading screen.
    app::Publisher::send(app::Publisher::LOADING_SPLASH_SCREEN_SHOWN);
    _holder = std::make_shared<Holder>(options, scale);
    _view = _holder->view;
    app::App& root = *app::App::instance();
    root.addChild(_holder);

    // The game goes on loading its own screens after this, so the flag must outlive the constructor.
    auto loaded = std::make_shared<bool>(false);
    zintar::assets::AssetManager& assets = root.assetManager();
    // Registered before beginLoad, so that an early completion is not missed.
    _holder->janitor().addEventListener(assets, zintar::assets::AssetManager::LOADING_COMPLETE,
                                        [loaded] { *loaded = true; });
    _holder->initializeLoaders(assets);
    assets.beginLoad();
    if (!_driver.runUntil([&] { return *loaded && _holder->page; }, 30)) {
        throw std::runtime_error("The board's assets did not load");
    }
    _holder->loadingComplete();
    _view->setTexturePage(_holder->page.get());

    _sim = std::make_unique<simulation::Sim>(models::Models::simConfig(), 1001);
    _sim->resetGame({.seed = seed, .personalSeed = seed + 1, .level = level, .abilities = {1, 4, 8}});
    _view->reset(*_sim);
}

BoardBench::~BoardBench() {
    _holder->removeFromParent();
    _holder->dispose();
}

std::shared_ptr<scene::TextureAtlas> BoardBench::page() const {
    return _holder->page.get();
}

scene::Point BoardBench::origin() const {
    return {_view->x(), _view->y()};
}

int BoardBench::eventsSeen(std::string_view kind) const {
    const auto found = _events.find(kind);
    return found == _events.end() ? 0 : found->second;
}

bool BoardBench::push(simulation::InputEvent event) {
    return _sim->pushInputEvent(std::move(event));
}

double BoardBench::bestAngle() {
    double best = 0;
    // Lies below any real score, so a shot that destroys nothing can still be chosen. The
    // comparison is strict, so the leftmost of equal angles wins, and 0 remains if no trial is
    // valid.
    int bestScore = -1;
    for (double angle = -1.25; angle <= 1.25; angle += 0.025) {
        const simulation::Prediction* trial = _sim->doAIPrediction(angle);
        if (!trial || !trial->output.valid) {
            continue;
        }
        _sim->doAILoadedBubbleResultPrediction();
        // A drop counts double: 3 popped and 2 dropped score 7, ahead of 6 popped and none
        // dropped.
        const int score = trial->output.popped + 2 * trial->output.dropped;
        if (score > bestScore) {
            bestScore = score;
            best = angle;
        }
    }
    return best;
}

void BoardBench::think() {
    if (!_shooting || _sim->gameOver() || _sim->aiPredictionProhibited() || !_sim->readyToFire()) {
        return;
    }
    // Aim and fire go out on different ticks, as the barrel needs time to turn. The flag is
    // cleared when a fire is accepted, so a refused one is tried again on a later tick with the
    // same aim.
    if (!_aimed) {
        const double angle = bestAngle();
        push(simulation::AimEvent(*_sim, angle));
        // The pointer rests along the aim, a little way out, as a finger would.
        const simulation::SimVector origin = _sim->config().shotOrigin;
        // y grows downward, hence the minus: an angle of 0 puts the pointer 160 straight above the
        // origin.
        _view->setMousePosition({origin.x + std::sin(angle) * 160, origin.y - std::cos(angle) * 160});
        _aimed = true;
        return;
    }
    if (_sim->cannon().readyToFire() && push(simulation::FireEvent())) {
        _aimed = false;
        ++_shots;
    }
}

void BoardBench::frame(double frameSeconds) {
    const double tick = _sim->config().deltaTime();
    _accumulated += frameSeconds;
    // Ticks have a fixed length whatever the frame rate, and the remainder carries over. With
    // ticks of 0.1 and a frame of 0.25 seconds, two ticks run and 0.05 waits for the next frame.
    while (_accumulated >= tick) {
        _accumulated -= tick;
        // A negative _lastTick means no limit. At the limit the board stands still, while the view
        // and the app go on drawing.
        if (_lastTick >= 0 && _sim->currentTick() >= _lastTick) {
            break;
        }
        think();
        _sim->update();
        // Events are counted under the same condition as the sync, so eventsSeen leaves out those
        // of a tick that changed nothing in the view's mask.
        if ((_sim->changedMask() & _view->options().updateMask) != 0) {
            _view->sync(*_sim);
            for (const simulation::GameEvent& event : _sim->gameEvents()) {
                ++_events[std::string(simulation::kindName(event))];
            }
        }
    }
    _view->update(frameSeconds);
    _driver.frame(frameSeconds * 1000);
}

void BoardBench::play(double seconds, double frameSeconds) {
    for (double t = 0; t < seconds; t += frameSeconds) {
        frame(frameSeconds);
    }
}

bool BoardBench::playUntil(const std::function<bool()>& condition, double seconds, double frameSeconds) {
    for (double t = 0; t < seconds; t += frameSeconds) {
        if (condition()) {
            return true;
        }
        frame(frameSeconds);
    }
    // Asked once more, since the last frame may have met the condition. With zero seconds this is
    // the sole check.
    return condition();
}

bool BoardBench::settle(double seconds) {
    const bool wasShooting = _shooting;
    // Holds back new shots while the last one lands. The earlier setting returns afterwards,
    // whether or not the board came to rest in time.
    _shooting = false;
    const bool settled = playUntil(
        [this] {
            if (_sim->firingBubble() || _sim->fireQueued()) {
                return false;
            }
            for (const controls::sim::Bubble* bubble : _view->renderBubbles()) {
                if (bubble->deleted || bubble->animating()) {
                    return false;
                }
            }
            simulation::SimVector slide;
            _view->getShiftLayerPos(slide);
            return slide.x == 0 && slide.y == 0;
        },
        seconds);
    _shooting = wasShooting;
    return settled;
}

} // namespace support
