/*
 * Both methods change the player's own state before they publish, so the message goes out with the
 * new loadout or the restarted board already in place.
 */
#include "models/Player.h"

#include "app/Publisher.h"

namespace models {

using app::Publisher;

Player::Player(int id, const simulation::SimConfig& simConfig, const ItemDatabase& itemDB)
    : _id(id), _sim(simConfig, id), _loadout(itemDB) {}

void Player::setLoadout(const PlayerLoadout& loadout) {
    _loadout = loadout;
    Publisher::send_p(Publisher::MODEL_PLAYER_CHANGED, *this);
}

void Player::resetSim() {
    _sim.resetGame(_initData);
    Publisher::send_p(Publisher::MODEL_SIM_RESET, _sim);
}

} // namespace models
