#pragma once

#include "display/Button.h"
#include "display/Image.h"
#include "display/LoadableSprite.h"
#include "display/controls/Grid.h"
#include "display/controls/IPaginated.h"

namespace zintar::display::controls {

/// Fills one grid after another as pages, with a button on either side and a row of dots below.
class PaginatedGrid : public LoadableSprite, public IPaginated {
public:
    static constexpr int PAGINATION_DOT_SPACING = 20;

    struct Textures {
        scene::TexturePtr buttonPrev;
        scene::TexturePtr buttonNext;
        scene::TexturePtr paginationDefault;
        scene::TexturePtr paginationSelected;
    };

    /// `pageButtonClick` runs after either button has turned the page.
    PaginatedGrid(const Textures& textures, std::function<void()> pageButtonClick, int width, int height,
                  Grid::Cell cell);

    /// Answers the new page's index.
    int addPage();
    /// Takes the item over, and opens a new page when the last is full.
    void addItem(const scene::NodePtr& item);

    int page() const override { return _page; }
    /// Wraps round: -1 is the last page.
    void setPage(int page) override;

    const std::vector<std::shared_ptr<Grid>>& gridList() const { return _gridList; }

private:
    std::shared_ptr<Button> addButton(const scene::TexturePtr& texture, int step);

    scene::TexturePtr _dotTexture;
    std::function<void()> _pageButtonClick;
    Grid::Cell _cell;
    int _page = 0;

    std::vector<std::shared_ptr<Grid>> _gridList;
    std::shared_ptr<Sprite> _dotContainer;
    std::shared_ptr<Image> _dotSelected;
    std::shared_ptr<Button> _prev;
    std::shared_ptr<Button> _next;
};

} // namespace zintar::display::controls
