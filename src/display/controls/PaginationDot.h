#pragma once

#include "display/Image.h"
#include "display/InteractiveSprite.h"

namespace zintar::display::controls {

/// The dot that stands for one page.
class PaginationDot : public InteractiveSprite {
public:
    /// Bubbles, with the dot's page.
    static constexpr events::EventType<int> PAGINATION_DOT_CLICK{"pagination_dot_click"};

    PaginationDot(scene::TexturePtr texture, int page) : _page(page) {
        add<Image>(std::move(texture))->setTouchable(true);
    }

protected:
    void click() override { bubbleEvent(PAGINATION_DOT_CLICK, _page); }

private:
    int _page;
};

} // namespace zintar::display::controls
