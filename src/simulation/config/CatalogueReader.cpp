/*
 * Turns the configured lists of bubble types and abilities into catalogues that find entries by
 * code or id. Bubble types are built in two passes: the first makes a record for each entry with a
 * code of its own, the second resolves the codes inside them to the addresses of these records.
 * Abilities are read against the finished catalogue of types, because their actions can name
 * bubbles.
 */
#include "simulation/config/CatalogueReader.h"

#include "simulation/config/Reading.h"

namespace simulation {

namespace {

// A `count` takes the place of both ends: 3 gives the range 3 to 3. Without it a missing end is 0,
// so a `min` of 2 with no `max` is refused.
SendBubblesAction readSendAction(const ConfigNode& args) {
    const ConfigNode count = args["count"];
    const SendBubblesAction send{count.orElse(args["min"]).integer(0), count.orElse(args["max"]).integer(0)};
    if (send.max < send.min) {
        args["max"].fail("must not be below min");
    }
    return send;
}

ActionDef readAction(const ConfigNode& name, const ConfigNode& args, const BubbleTypeDB& types) {
    if (name.text() == "queue_bubbles") {
        return QueueBubblesAction{readTypes(types, args["bubbles"])};
    }
    if (name.text() == "send_bubbles") {
        return readSendAction(args);
    }
    if (name.text() == "show_aim_lines") {
        return ShowAimLinesAction{args["max_lines"].integer(0), args["seconds"].integer(0)};
    }
    name.fail("Invalid action: " + name.text());
}

/// What becomes of a last name that has no arguments after it.
enum class LoneName { Ignored, Kept };

/// Names and argument objects alternate in the list.
std::vector<ActionDef> readActions(const ConfigNode& list, LoneName loneName, const BubbleTypeDB& types) {
    // Of three items, a name, its arguments and a name, `Kept` makes (3 + 1) / 2 = 2 actions and
    // `Ignored` makes 3 / 2 = 1. A list of even length gives the same number either way.
    const std::size_t count = (list.items().size() + (loneName == LoneName::Kept ? 1 : 0)) / 2;
    std::vector<ActionDef> actions;
    actions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        actions.push_back(readAction(list.at(2 * i), list.at(2 * i + 1), types));
    }
    return actions;
}

std::vector<BubbleImageInterval> readImages(const ConfigNode& node) {
    // A bare name is a single picture, which keeps the default time of 1; otherwise each item is a
    // pair of name and seconds.
    if (node.isText()) {
        return {{node.text()}};
    }
    std::vector<BubbleImageInterval> images;
    for (const ConfigNode& interval : node.items()) {
        images.push_back({interval.at(0).text(), interval.at(1).number()});
    }
    return images;
}

void readLooks(BubbleType& type, const InheritingEntry& entry) {
    type.image = readImages(entry["image"]);
    type.smallImage = readImages(entry["small_image"]);
    type.trail = entry["trail"].text("");
    type.explosionVisual = entry["explosion_visual"].text("");
    type.zOrder = entry["z_order"].integer(0);
    type.compressable = entry["compressable"].boolean(false);
    for (std::size_t channel = 0; channel < type.colour.size(); ++channel) {
        type.colour[channel] = entry["colour"].at(channel).integer();
    }
}

BubbleType constructBubbleType(const InheritingEntry& entry) {
    BubbleType type;
    type.code = entry["code"].text();
    type.name = entry["name"].text();
    type.speed = readPositive(entry["speed"]);
    type.destroyedOnContact = entry["destroyed_on_contact"].boolean(false);
    type.explodesOnContact = entry["explodes_on_contact"].boolean(false);
    type.explodesOnExplosion = entry["explodes_on_explosion"].boolean(false);
    type.explosionRadius = entry["explosion_radius"].integer(0);
    type.abilitySpinner = entry["ability_spinner"].boolean(false);
    for (const auto& [key, value] : entry["meta_attr"].members()) {
        // Values of other kinds are left out, so `metaNumber` answers 0 for them as for a missing
        // key.
        if (value.isNumber() || value.isBoolean()) {
            type.metaAttr[key] = value.isNumber() ? value.number() : static_cast<double>(value.boolean());
        }
    }
    readLooks(type, entry);
    return type;
}

void readReferences(BubbleType& type, const InheritingEntry& entry, const BubbleTypeDB& types) {
    type.chameleon = readTypes(types, entry["chameleon"]);
    type.explosionTypes = readTypes(types, entry["explosion_types"]);
    type.hitActions = readActions(entry["hit_actions"], LoneName::Kept, types);
    type.destroyedActions = readActions(entry["destroyed_actions"], LoneName::Kept, types);
}

} // namespace

BubbleTypeDB loadBubbleTypes(const ConfigNode& list) {
    const std::vector<ConfigNode> entries = list.required().items();
    EntryIndex firstOfName;
    for (const ConfigNode& entry : entries) {
        // `try_emplace` leaves the first entry of a name in place, and that is the one a `base`
        // leads to.
        firstOfName.try_emplace(entry["name"].text(), entry);
    }

    BubbleTypeDB types;
    std::vector<std::pair<BubbleType*, InheritingEntry>> added;
    for (const ConfigNode& entry : entries) {
        // An entry that repeats a name reads the keys of the first entry with that name; only the
        // test for a code below looks at the entry itself. One without a code of its own makes no
        // type, but can still serve as a base.
        const InheritingEntry keys(firstOfName.at(entry["name"].text()), firstOfName);
        if (entry.has("code")) {
            added.emplace_back(&types.addType(constructBubbleType(keys)), keys);
        }
    }
    // Only now can a type refer to one that is declared after it.
    for (const auto& [type, keys] : added) {
        readReferences(*type, keys, types);
    }
    return types;
}

AbilityDB loadAbilities(const ConfigNode& list, const BubbleTypeDB& types) {
    AbilityDB abilities;
    for (const ConfigNode& entry : list.required().items()) {
        abilities.addAbility({.id = entry["id"].integer(),
                              .name = entry["name"].text(""),
                              .image = entry["image"].text(""),
                              .imageSmall = entry["image_small"].text(""),
                              .title = entry["title"].integer(0),
                              .actions = readActions(entry["actions"], LoneName::Ignored, types)});
    }
    return abilities;
}

} // namespace simulation
