#pragma once

#include "controls/ButtonSounds.h"
#include "controls/PushButton.h"
#include "controls/SelectionBorder.h"
#include "controls/map/MapRecords.h"
#include "controls/map/MascotSelect.h"
#include "display/SwipeBox.h"

#include <optional>
#include <utility>

namespace controls::map {

/// The wizard's first page: a strip of mascot cards in two rows that is swiped sideways, with a box over the next
/// plimbo to be won. Stars march round the plimbo chosen last, and arrows at the page's sides show that the strip goes
/// on that way, and take it there.
class MascotMenu : public zintar::display::Sprite {
public:
    /// Needs at least one mascot.
    MascotMenu(const zintar::display::PageAsset& page, const ButtonSounds& sounds,
               const std::vector<MascotRecord>& mascots, double width, double height);

    void update(double deltaTime);
    /// Sweeps the strip toward the selected card, from whichever end is further from it, and stops, where the page
    /// has room, with the next-unlock box whole beside it.
    void introAnimation();
    /// The card of that mascot, or else the first, is picked as by a tap.
    void selectMascot(int id);
    void updateMascotLocks(int starsTotal, int starsEarned);
    int mascotCount() const { return _unlockedCount; }
    /// The icon of the newest mascot won, if any.
    const std::optional<std::string>& unlockedMascot() const { return _unlockedMascot; }

    const std::vector<std::shared_ptr<MascotSelect>>& cards() const { return _cards; }
    /// The card that the next-unlock box stands on, or none.
    const MascotSelect* nextUnlock() const { return _nextUnlockCard; }
    zintar::display::SwipeBox& swipeBox() const { return *_swipeBox; }
    const MascotSelect* selectedCard() const { return _selected; }
    const controls::SelectionBorder& chosenMark() const { return *_chosenMark; }
    PushButton& scrollBack() const { return *_scrollBack; }
    PushButton& scrollOn() const { return *_scrollOn; }

private:
    void onSelected(const MascotChoice& choice);
    void onTouchCancelled();
    void placeNextUnlock(int starsTotal);
    /// The card's left and right edges along the strip, as drawn.
    std::pair<double, double> shownSpan(const MascotSelect& card) const;
    double centredX(const MascotSelect& card) const;
    /// Where the intro glide leaves the strip: the selected card in the middle, or as near it as leaves the
    /// next-unlock box whole too.
    double restingX() const;
    /// Whether the card is in view and clear of the arrows with the strip moved on by `x`.
    bool shownWhole(const MascotSelect& card, double x) const;
    void markChosen();
    /// Glides the strip a page's width on, or back for a negative `pages`.
    void scrollBy(double pages);
    void showScrollArrows();

    zintar::display::PageAsset _page;
    std::shared_ptr<zintar::display::SwipeBox> _swipeBox;
    std::vector<std::shared_ptr<MascotSelect>> _cards;
    MascotSelect* _selected = nullptr;
    const MascotSelect* _nextUnlockCard = nullptr;
    int _unlockedCount = 1;
    std::optional<std::string> _unlockedMascot;
    /// As drawn.
    double _stripWidth = 0;
    double _stripScale = 1;

    std::shared_ptr<zintar::display::Sprite> _nextUnlock;
    std::shared_ptr<zintar::display::TextField> _nextUnlockLine;
    std::shared_ptr<zintar::display::Image> _nextUnlockStar;
    std::shared_ptr<controls::SelectionBorder> _chosenMark;
    std::shared_ptr<PushButton> _scrollBack;
    std::shared_ptr<PushButton> _scrollOn;
};

} // namespace controls::map
