#pragma once

#include "simulation/actions/ActionDef.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace simulation {

/// One picture of a bubble, and the seconds it shows before the next one.
struct BubbleImageInterval {
    std::string name;
    double time = 1;
};

/// One kind of bubble. Types are compared by address: two bubbles match when they share the record.
struct BubbleType {
    std::string code;
    std::string name;

    std::vector<BubbleImageInterval> image;
    /// For boards drawn with small textures; may be empty.
    std::vector<BubbleImageInterval> smallImage;
    /// Empty for none, as is `explosionVisual`.
    std::string trail;
    std::string explosionVisual;
    /// Red, green and blue of its particles; -1 stands for any value.
    std::array<int, 3> colour{};
    int zOrder = 0;
    /// Drawn squashed at walls and when jiggled.
    bool compressable = false;

    /// Numbers and flags (as 1 or 0) that mean nothing to the simulation, such as "grant_gems" and "send_bubble".
    std::map<std::string, double, std::less<>> metaAttr;

    /// Board units per second.
    double speed = 0;
    /// In the grid, a shot destroys it and flies on; as a shot, it pops where it lands.
    bool destroyedOnContact = false;
    bool explodesOnContact = false;
    bool explodesOnExplosion = false;
    /// Above 0, the radius of a blast in cells; below 0, minus the reach of a blast along the row.
    int explosionRadius = 0;
    /// What its round blast destroys; empty for everything.
    std::vector<const BubbleType*> explosionTypes;
    /// It turns into any of these on contact.
    std::vector<const BubbleType*> chameleon;
    /// Destroying it wins one of the player's abilities.
    bool abilitySpinner = false;
    std::vector<ActionDef> hitActions;
    std::vector<ActionDef> destroyedActions;

    /// 0 for an attribute that the type lacks.
    double metaNumber(std::string_view key) const {
        const auto found = metaAttr.find(key);
        return found == metaAttr.end() ? 0 : found->second;
    }
    bool metaFlag(std::string_view key) const { return metaNumber(key) != 0; }
};

} // namespace simulation
