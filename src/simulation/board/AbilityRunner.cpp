/*
 * Picks abilities for a player and keeps a list of the actions that are still running. A trigger
 * only appends to that list; `updateActions` later runs each entry once per call and removes it
 * when `execute` says that it is finished. The effects themselves are left to the loader and the
 * exchange.
 */
#include "simulation/board/AbilityRunner.h"

#include "simulation/board/BubbleExchange.h"
#include "simulation/board/CannonLoader.h"
#include "simulation/board/SimContext.h"

namespace simulation {

AbilityRunner::AbilityRunner(SimContext& context, CannonLoader& loader, BubbleExchange& exchange)
    : _context(context), _loader(loader), _exchange(exchange) {
    constexpr std::size_t EXPECTED_ACTIONS = 16;
    _activeActions.reserve(EXPECTED_ACTIONS);
}

void AbilityRunner::reset(std::span<const int> abilityIds) {
    _abilities.clear();
    for (const int id : abilityIds) {
        _abilities.push_back(_context.config.abilities.getAbility(id));
    }
    _activeActions.clear();
    _forcedId = NOT_FORCED;
    _lastTrigger = SimContext::LONG_AGO;
}

void AbilityRunner::triggerRandomAbility() {
    const Ability* ability = chooseAbility();
    // Either the player has no abilities or the chosen id is unknown to the configuration.
    // `_lastTrigger` then stays as it was.
    if (ability == nullptr) {
        return;
    }
    triggerActions(ability->actions, std::nullopt);
    _context.report.push(AbilityTriggeredEvent{ability}, ChangeMask::ABILITY);
    _lastTrigger = _context.currentTick;
}

void AbilityRunner::triggerActions(std::span<const ActionDef> actions, std::optional<SimVector> source) {
    for (const ActionDef& action : actions) {
        // The entry points at the definition, which must therefore outlive the action's run.
        _activeActions.push_back({&action, source});
    }
}

void AbilityRunner::updateActions() {
    for (auto action = _activeActions.begin(); action != _activeActions.end();) {
        // `execute` must not lead back to `triggerActions`, because growing the vector could
        // invalidate this iterator.
        action = execute(*action) ? _activeActions.erase(action) : action + 1;
    }
}

const Ability* AbilityRunner::chooseAbility() {
    if (_forcedId != NOT_FORCED) {
        // The exchange uses up the forced id, so it counts once. This path makes no random draw.
        return _context.config.abilities.getAbility(std::exchange(_forcedId, NOT_FORCED));
    }
    return _abilities.empty() ? nullptr : _abilities[_context.random.randIndex(static_cast<int>(_abilities.size()))];
}

bool AbilityRunner::execute(AbilityAction& action) {
    ++action.executions;
    if (const auto* lines = action.as<ShowAimLinesAction>()) {
        // At 0.25 seconds a tick, an action of 2 seconds finishes on its 8th run. The other kinds
        // finish on their first.
        return action.executions * _context.config.deltaTime() >= lines->seconds;
    }
    if (const auto* queue = action.as<QueueBubblesAction>()) {
        _loader.queueBubbles(queue->bubbles);
    } else if (const auto* send = action.as<SendBubblesAction>()) {
        _exchange.sendBubbles(send->min, send->max, action.source);
    }
    return true;
}

} // namespace simulation
