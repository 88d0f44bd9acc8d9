#pragma once

#include "simulation/actions/AbilityAction.h"

#include <span>
#include <vector>

namespace simulation {

struct Ability;
class BubbleExchange;
class CannonLoader;
struct SimContext;

/// Awards a player's abilities and runs the actions that they and special bubbles set off.
class AbilityRunner {
public:
    AbilityRunner(SimContext& context, CannonLoader& loader, BubbleExchange& exchange);

    void reset(std::span<const int> abilityIds);

    const std::vector<const Ability*>& abilities() const { return _abilities; }
    const std::vector<AbilityAction>& activeActions() const { return _activeActions; }
    int lastTriggerTick() const { return _lastTrigger; }

    void forceNext(int abilityId) { _forcedId = abilityId; }
    void triggerRandomAbility();
    /// The actions first run in this tick's `updateActions`.
    void triggerActions(std::span<const ActionDef> actions, std::optional<SimVector> source);
    void updateActions();

private:
    static constexpr int NOT_FORCED = -1;

    const Ability* chooseAbility();
    /// Answers whether the action is finished.
    bool execute(AbilityAction& action);

    SimContext& _context;
    CannonLoader& _loader;
    BubbleExchange& _exchange;
    std::vector<const Ability*> _abilities;
    std::vector<AbilityAction> _activeActions;
    int _forcedId = NOT_FORCED;
    int _lastTrigger = 0;
};

} // namespace simulation
