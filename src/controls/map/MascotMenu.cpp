#include "controls/map/MascotMenu.h"

#include "app/Config.h"
#include "foundation/localization/Locale.h"

#include <algorithm>
#include <cmath>

namespace controls::map {

namespace {

constexpr int NEXT_UNLOCK_TEXT = 2001;
constexpr double STRIP_MARGIN = 10;
constexpr double PORTRAIT_GAP = 10;
constexpr double LANDSCAPE_GAP_X = 18;
constexpr double LANDSCAPE_GAP_Y = 12;
/// The second row in landscape stands half a card further on.
constexpr double LANDSCAPE_STAGGER = 8;
/// The smallest that a landscape strip is drawn to fit its page; a longer one scrolls.
constexpr double LEAST_FIT = 0.8;

constexpr double BOX_CAPTION_TOP = 13;
constexpr double BOX_CAPTION_HEIGHT = 26;
constexpr double BOX_LINE_TOP = 114;
constexpr double BOX_LINE_HEIGHT = 28;
constexpr double BOX_TEXT_SIZE = 20;
constexpr double BOX_MARGIN = 12;
constexpr double SMALL_STAR_SCALE = 0.37;
constexpr double STAR_GAP = 4;

/// Little stars that march round the card of the plimbo chosen last.
constexpr controls::SelectionBorder::Settings CHOSEN_MARK{.count = 16,
                                                          .borderScale = 1,
                                                          .minScale = 0.16,
                                                          .maxScale = 0.28,
                                                          .marchSpeed = 0.06,
                                                          .alpha = 1,
                                                          .rotationSpeed = 0.4,
                                                          .rotationSpeedVariance = 0.2,
                                                          .scaleSpeed = 0.8,
                                                          .scaleSpeedVariance = 0.2,
                                                          .scaleFrequency = 12,
                                                          .r = 1,
                                                          .g = 1,
                                                          .b = 0.7};
/// The arrows stand at the page's sides, over the cut cards, and take the strip most of a page on.
constexpr double ARROW_DIP = 4;
constexpr double ARROW_SHADOW = 6;
constexpr double ARROW_FONT = 26;
constexpr double SCROLL_SHARE = 0.8;
/// What a card that must be read leaves between itself and an arrow.
constexpr double ARROW_CLEARANCE = 4;
/// Less than this much more strip is not worth an arrow.
constexpr double SCROLL_SLACK = 2;

} // namespace

MascotMenu::MascotMenu(const zintar::display::PageAsset& page, const ButtonSounds& sounds,
                       const std::vector<MascotRecord>& mascots, double width, double height)
    : _page(page) {
    setTouchable(true);
    const bool portrait = app::Config::isPortraitMode();
    _swipeBox = add<zintar::display::SwipeBox>(width, height + 1, app::Config::at("animation.swipe_box"), true);
    _swipeBox->setTouchable(true);
    zintar::display::Sprite& strip = _swipeBox->container();
    strip.setTouchable(true);
    const auto& locale = zintar::localization::Locale::instance();
    for (std::size_t i = 0; i < mascots.size(); ++i) {
        const MascotRecord& mascot = mascots[i];
        auto card = strip.add<MascotSelect>(page, sounds, mascot.id, locale.getText(mascot.name), mascot.smallImage,
                                            mascot.largeImage, mascot.stars);
        const double cardWidth = card->width();
        const double cardHeight = card->height();
        const double column = std::floor(static_cast<double>(i) / 2);
        const double row = static_cast<double>(i % 2);
        if (portrait) {
            card->setPosition(column * (cardWidth + PORTRAIT_GAP) + STRIP_MARGIN, row * (cardHeight + PORTRAIT_GAP));
        } else {
            card->setPosition(column * (cardWidth + LANDSCAPE_GAP_X) +
                                  row * (std::floor(cardWidth / 2) + LANDSCAPE_STAGGER) + STRIP_MARGIN,
                              row * (cardHeight + LANDSCAPE_GAP_Y));
        }
        _stripWidth = std::max(_stripWidth, card->x() + cardWidth + STRIP_MARGIN);
        _cards.push_back(std::move(card));
    }
    // In landscape a strip a little wider than the page is drawn a little smaller, so that every card is in view at
    // once and none is cut; a much longer one scrolls at full size.
    if (!portrait && _stripWidth > width && width / _stripWidth >= LEAST_FIT) {
        _stripScale = width / _stripWidth;
    }
    // The two rows stand in the middle of the page; the strip reaches 10 points past the cards at either end.
    const double pageHeight = height / _stripScale;
    const double rowsHeight = strip.height();
    for (const auto& card : _cards) {
        card->setY(card->y() + std::floor((pageHeight - rowsHeight) / 2));
    }
    // As tall as the page, so that the swipe box has no room to move it down.
    strip.setForcedSize(_stripWidth, pageHeight);
    strip.setScale(_stripScale);
    _stripWidth *= _stripScale;

    _nextUnlock = strip.add<zintar::display::Sprite>();
    const double cardWidth = _cards.front()->width();
    auto caption = _nextUnlock->add<zintar::display::TextField>(cardWidth - 2 * BOX_MARGIN, BOX_CAPTION_HEIGHT,
                                                                locale.getText(NEXT_UNLOCK_TEXT), BOX_TEXT_SIZE);
    caption->setPosition(BOX_MARGIN, BOX_CAPTION_TOP);
    // A caption too long for one line would wrap up over the card's edge.
    caption->setAutoScale(true);
    _nextUnlockStar = _nextUnlock->add<zintar::display::Image>(page["star_big_on"]);
    _nextUnlockStar->setScale(SMALL_STAR_SCALE);
    _nextUnlockLine = _nextUnlock->add<zintar::display::TextField>(cardWidth, BOX_LINE_HEIGHT, "", BOX_TEXT_SIZE);
    _nextUnlockLine->setY(BOX_LINE_TOP);
    _nextUnlock->setVisible(false);

    _chosenMark = strip.add<controls::SelectionBorder>(cardWidth, _cards.front()->height());
    _chosenMark->setup(CHOSEN_MARK, page["star_big_on"]);
    _chosenMark->setTouchable(false);
    _chosenMark->setVisible(false);

    _scrollBack =
        add<PushButton>(page["button_circle_up"], page["button_circle_down"], sounds, "<", ARROW_DIP, ARROW_SHADOW);
    _scrollOn =
        add<PushButton>(page["button_circle_up"], page["button_circle_down"], sounds, ">", ARROW_DIP, ARROW_SHADOW);
    for (const auto& [arrow, label] : {std::pair{_scrollBack.get(), "<"}, std::pair{_scrollOn.get(), ">"}}) {
        // The label is set again to be centred in its new size.
        arrow->setFontSize(ARROW_FONT);
        arrow->setText(label);
        arrow->setY(std::round((height - arrow->height()) / 2));
    }
    _scrollOn->setX(width - _scrollOn->width());
    listen(*_scrollBack, PushButton::TRIGGERED, [this] { scrollBy(-1); });
    listen(*_scrollOn, PushButton::TRIGGERED, [this] { scrollBy(1); });
    showScrollArrows();

    listen(*this, MascotSelect::MASCOT_SELECTED, this, &MascotMenu::onSelected);
    listen(*_swipeBox, zintar::display::SwipeBox::TOUCH_CANCELLED, this, &MascotMenu::onTouchCancelled);
}

void MascotMenu::update(double deltaTime) {
    _swipeBox->update(deltaTime);
    _chosenMark->update(deltaTime);
    showScrollArrows();
}

void MascotMenu::showScrollArrows() {
    const double shown = -_swipeBox->container().x();
    _scrollBack->setVisible(shown > SCROLL_SLACK);
    _scrollOn->setVisible(_stripWidth - shown - _swipeBox->width() > SCROLL_SLACK);
}

void MascotMenu::scrollBy(double pages) {
    const double shown = -_swipeBox->container().x();
    const double furthest = std::max(0.0, _stripWidth - _swipeBox->width());
    _swipeBox->moveTo(std::clamp(shown + pages * SCROLL_SHARE * _swipeBox->width(), 0.0, furthest), 0, false);
}

void MascotMenu::markChosen() {
    _chosenMark->setVisible(_selected != nullptr);
    if (_selected) {
        _chosenMark->setPosition(_selected->position());
    }
}

void MascotMenu::introAnimation() {
    if (!_selected) {
        return;
    }
    const auto found = std::ranges::find_if(_cards, [&](const auto& card) { return card.get() == _selected; });
    const auto position = static_cast<std::size_t>(found - _cards.begin());
    const bool firstHalf = static_cast<double>(position) < static_cast<double>(_cards.size()) / 2;
    _swipeBox->moveTo(firstHalf ? _stripWidth : 0, 0, true);
    _swipeBox->moveTo(restingX(), 0, false);
}

double MascotMenu::restingX() const {
    const double furthest = std::max(0.0, _stripWidth - _swipeBox->width());
    const double centred = std::clamp(centredX(*_selected), 0.0, furthest);
    if (!_nextUnlockCard) {
        return centred;
    }
    // The stars still needed are what the box tells: where it can stand whole beside the selected card, the strip
    // stops at the nearest such place to the middle.
    std::optional<double> nearest;
    for (double x = 0;; x = std::min(x + 1, furthest)) {
        const bool both = shownWhole(*_selected, x) && shownWhole(*_nextUnlockCard, x);
        if (both && (!nearest || std::abs(x - centred) < std::abs(*nearest - centred))) {
            nearest = x;
        }
        if (x == furthest) {
            break;
        }
    }
    return nearest.value_or(centred);
}

bool MascotMenu::shownWhole(const MascotSelect& card, double x) const {
    const double page = _swipeBox->width();
    const double furthest = std::max(0.0, _stripWidth - page);
    const double clear = _scrollOn->width() + ARROW_CLEARANCE;
    // The arrows show as showScrollArrows has them.
    const double from = x + (x > SCROLL_SLACK ? clear : 0);
    const double to = x + page - (furthest - x > SCROLL_SLACK ? clear : 0);
    const auto [left, right] = shownSpan(card);
    return left >= from && right <= to;
}

void MascotMenu::selectMascot(int id) {
    const auto found = std::ranges::find_if(_cards, [id](const auto& card) { return card->getId() == id; });
    MascotSelect& card = found == _cards.end() ? *_cards.front() : **found;
    _selected = &card;
    markChosen();
    card.click();
}

void MascotMenu::updateMascotLocks(int starsTotal, int starsEarned) {
    _unlockedCount = 0;
    for (const auto& card : _cards) {
        if (card->lockCheck(starsTotal, starsEarned) == 0) {
            ++_unlockedCount;
        }
        if (card->isNew()) {
            _unlockedMascot = card->getIcon();
        }
    }
    placeNextUnlock(starsTotal);
}

void MascotMenu::onSelected(const MascotChoice& choice) {
    for (const auto& card : _cards) {
        if (card->getId() == choice.id) {
            _selected = card.get();
            markChosen();
            return;
        }
    }
}

void MascotMenu::onTouchCancelled() {
    for (const auto& card : _cards) {
        card->cancelClick();
    }
}

void MascotMenu::placeNextUnlock(int starsTotal) {
    _nextUnlockCard = nullptr;
    for (const auto& card : _cards) {
        if (card->stars() <= starsTotal) {
            continue;
        }
        if (!_nextUnlockCard || card->stars() < _nextUnlockCard->stars()) {
            _nextUnlockCard = card.get();
        }
    }
    _nextUnlock->setVisible(_nextUnlockCard != nullptr);
    if (!_nextUnlockCard) {
        return;
    }
    _nextUnlock->setPosition(_nextUnlockCard->position());
    _nextUnlockLine->setWidth(_nextUnlockCard->width());
    _nextUnlockLine->setText(std::to_string(starsTotal) + "/" + std::to_string(_nextUnlockCard->stars()));
    // The star and the line stand together in the middle of the card.
    const double lineWidth = std::ceil(_nextUnlockLine->textBounds().width);
    const double starWidth = _nextUnlockStar->width();
    const double left = std::round((_nextUnlockCard->width() - starWidth - STAR_GAP - lineWidth) / 2);
    _nextUnlockStar->setPosition(left, BOX_LINE_TOP + (BOX_LINE_HEIGHT - _nextUnlockStar->height()) / 2);
    _nextUnlockLine->setWidth(lineWidth);
    _nextUnlockLine->setX(left + starWidth + STAR_GAP);
}

std::pair<double, double> MascotMenu::shownSpan(const MascotSelect& card) const {
    return {card.x() * _stripScale, (card.x() + card.width()) * _stripScale};
}

double MascotMenu::centredX(const MascotSelect& card) const {
    const auto [left, right] = shownSpan(card);
    return (left + right) / 2 - _swipeBox->width() / 2;
}

} // namespace controls::map
