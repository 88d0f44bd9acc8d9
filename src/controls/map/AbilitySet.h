#pragma once

#include "controls/ButtonSounds.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/InteractiveSprite.h"
#include "display/TextField.h"
#include "display/controls/Window.h"
#include "simulation/config/Ability.h"

namespace controls::map {

/// One card of the wizard's ability menu: a set of abilities to hire for the race, with its price.
class AbilitySet : public zintar::display::InteractiveSprite {
public:
    /// Bubbles with the set's id.
    static constexpr scene::EventType<int> ABILITY_SET_SELECTED{"ability.set.selected"};
    static constexpr scene::Colour LOCKED_TINT = 0x777777;

    /// `currency` is 0 for coins and 1 for gems; a cost of 0 is free.
    AbilitySet(const zintar::display::PageAsset& page, ButtonSounds sounds, int abilityId, int titleId, int currency,
               int cost, const std::vector<const simulation::Ability*>& abilities);

    void setLock(bool locked);
    bool isLocked() const { return _locked; }
    int abilityId() const { return _abilityId; }
    const std::string& costLine() const { return _cost->text(); }
    /// The card's face, which everything on it stays inside.
    const zintar::display::Image& face() const { return *_face; }
    /// In landscape, each ability's icon and its name beside it; none in portrait.
    const std::vector<std::pair<std::shared_ptr<zintar::display::Image>, std::shared_ptr<zintar::display::TextField>>>&
    abilityRows() const {
        return _rows;
    }
    /// The size that the abilities' names fit in, the largest that is no more than their own.
    double nameSize() const;
    /// One size for every name, so that those of the three cards agree.
    void setNameSize(double size);

    /// Picks the set, as a tap does.
    void click() override { bubbleEvent(ABILITY_SET_SELECTED, _abilityId); }

protected:
    void mouseDown() override;
    void mouseUp() override;

private:
    void buildPortrait(const std::string& title, const std::vector<const simulation::Ability*>& abilities);
    void buildLandscape(const std::string& title, int abilityId,
                        const std::vector<const simulation::Ability*>& abilities);
    void addCost(zintar::display::Sprite& parent, double x, double y, double width, double height);

    zintar::display::PageAsset _page;
    ButtonSounds _sounds;
    std::shared_ptr<zintar::sound::SoundChannel> _downChannel;
    int _abilityId;
    std::string _costIcon;
    std::string _costText;
    bool _locked = false;

    std::shared_ptr<zintar::display::Image> _back;
    std::shared_ptr<zintar::display::Sprite> _content;
    std::shared_ptr<zintar::display::Image> _face;
    std::shared_ptr<zintar::display::controls::Window> _costBox;
    std::shared_ptr<zintar::display::Image> _banner;
    std::shared_ptr<zintar::display::TextField> _title;
    std::shared_ptr<zintar::display::Image> _currency;
    std::shared_ptr<zintar::display::TextField> _cost;
    std::vector<std::shared_ptr<scene::Node>> _abilityParts;
    std::vector<std::pair<std::shared_ptr<zintar::display::Image>, std::shared_ptr<zintar::display::TextField>>> _rows;
};

} // namespace controls::map
