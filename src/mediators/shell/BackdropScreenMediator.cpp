#include "mediators/shell/BackdropScreenMediator.h"

#include "app/Publisher.h"
#include "simulation/Sim.h"

namespace mediators {

using app::Publisher;

void BackdropScreenMediator::onShow() {
    Publisher::send(Publisher::BACKDROP_SHOWN);
}

void BackdropScreenMediator::onLoadComplete() {
    subscribe(Publisher::MODEL_GAME_PAUSE, [this](bool paused) {
        // An unpause is taken even while the backdrop is away, or it would come back frozen.
        if (!paused || view().isChainVisible()) {
            view().setPaused(paused);
        }
    });
    subscribe(Publisher::MODEL_SIM_RESET, [this](simulation::Sim& sim) { view().reset(sim); });
    subscribe(Publisher::MODEL_SIM_CHANGED, [this](simulation::Sim& sim) {
        if (sim.id() == _mainSimId) {
            view().sync(sim);
        }
    });
    subscribe(Publisher::MODEL_GAME_SYNC_COMPLETE, [this] { view().backgroundClimb(0); });
}

} // namespace mediators
