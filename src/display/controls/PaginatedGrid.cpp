/*
 * Spreads items over grids of which one is visible at a time. Buttons, dots and callers all turn
 * pages through setPage, which swaps the visible grid and moves the highlighted dot. The
 * constructor opens the first page itself, so there is always a last grid for addItem to fill and
 * a current one for setPage to hide.
 */
#include "display/controls/PaginatedGrid.h"

#include "display/controls/PaginationDot.h"

namespace zintar::display::controls {

namespace {

constexpr double BUTTON_OVERHANG = 28;
constexpr double DOT_MARGIN = 13;

} // namespace

PaginatedGrid::PaginatedGrid(const Textures& textures, std::function<void()> pageButtonClick, int width, int height,
                             Grid::Cell cell)
    : _dotTexture(textures.paginationDefault), _pageButtonClick(std::move(pageButtonClick)), _cell(cell) {
    setTouchable(true);
    _dotContainer = make<Sprite>();
    _dotContainer->setTouchable(true);
    _dotSelected = _dotContainer->add<Image>(textures.paginationSelected);
    // The dots' clicks bubble, so one listener on their container serves later dots too.
    listen(*_dotContainer, PaginationDot::PAGINATION_DOT_CLICK, this, &PaginatedGrid::setPage);

    // addPage measures this size, so it must be set first. It then shrinks to the first grid's
    // whole cells, which gives later pages the same layout: 300 becomes 287 with cells of 87 and
    // gaps of 13, and (287 + 13) / 100 is still 3 columns.
    setForcedSize(width, height);
    const Grid& first = *_gridList[addPage()];
    setForcedSize(first.width(), first.height());

    _prev = addButton(textures.buttonPrev, -1);
    _next = addButton(textures.buttonNext, 1);
    const double buttonY = (first.height() - _prev->height()) / 2;
    _prev->setPosition(-BUTTON_OVERHANG, buttonY);
    _next->setPosition(first.width() - _next->width() + BUTTON_OVERHANG, buttonY);
}

std::shared_ptr<Button> PaginatedGrid::addButton(const scene::TexturePtr& texture, int step) {
    auto button = add<Button>(texture);
    button->setVisible(false);
    listen(*button, Button::TRIGGERED, [this, step] {
        setPage(_page + step);
        if (_pageButtonClick) {
            _pageButtonClick();
        }
    });
    return button;
}

int PaginatedGrid::addPage() {
    const int index = static_cast<int>(_gridList.size());
    const scene::Rect area = boundsUnder({});
    _gridList.emplace_back(add<Grid>(area.width, area.height, _cell))->setVisible(index == 0);

    const auto dot = make<PaginationDot>(_dotTexture, index);
    dot->setX(index * PAGINATION_DOT_SPACING);
    // Index 0 puts the dot beneath the highlighted one, which has to stay on top.
    janitor().addChildAt(*_dotContainer, dot, 0);

    // Centred again for each page, as the row has grown.
    _dotContainer->setPosition((area.width - _dotContainer->width()) / 2, area.height + DOT_MARGIN);
    janitor().addChild(*this, _dotContainer);
    return index;
}

void PaginatedGrid::addItem(const scene::NodePtr& item) {
    if (_gridList.back()->count() >= _gridList.back()->countMax()) {
        addPage();
    }
    _gridList.back()->addItem(item);
    _prev->setVisible(_gridList.size() > 1);
    _next->setVisible(_gridList.size() > 1);
}

void PaginatedGrid::setPage(int page) {
    const int pages = static_cast<int>(_gridList.size());
    _gridList[_page]->setVisible(false);
    // In C++ the remainder of a negative number is negative, hence the second step: with 3 pages,
    // -1 gives -1 + 3 = 2, and 3 gives 0.
    _page = (page % pages + pages) % pages;
    _gridList[_page]->setVisible(true);
    _dotSelected->setX(_page * PAGINATION_DOT_SPACING);
}

} // namespace zintar::display::controls
