/*
 * Keeps tabs and contents in two parallel lists, so that one index names a tab and its content. A
 * pressed tab triggers tabSelect with its index, which resets every pair before it shows the
 * chosen one. Both offsets can change at any time and move what is already there.
 */
#include "display/controls/Notebook.h"

#include "display/Button.h"

namespace zintar::display::controls {

namespace {

constexpr double TAB_GAP = 1;

} // namespace

Notebook::Notebook(std::size_t defaultStart) : _defaultStart(defaultStart) {
    setTouchable(true);
}

void Notebook::addPage(scene::TexturePtr tabDefault, scene::TexturePtr tabSelected, scene::TexturePtr iconTexture,
                       std::string title, const scene::NodePtr& content) {
    const std::size_t index = _tabs.size();
    NotebookTab& tab = *_tabs.emplace_back(
        add<NotebookTab>(std::move(tabDefault), std::move(tabSelected), std::move(iconTexture), std::move(title)));
    tab.setX(tabX(index, tab.width()));
    listen(tab, Button::TRIGGERED, [this, index] { tabSelect(index); });

    content->setY(tab.height() + _contentOffsetTop);
    content->setVisible(false);
    _content.push_back(own(content));
    janitor().addChild(*this, content);

    // With a default of 2, the first two calls select nothing and their contents stay hidden; the
    // third page makes the index valid.
    tabSelect(_defaultStart);
}

void Notebook::tabSelect(std::size_t index) {
    if (index >= _tabs.size()) {
        return;
    }
    // The pressed tab has already selected itself, so the others must be cleared here or two would
    // look selected.
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->deselect();
        _content[i]->setVisible(false);
    }
    bubbleEvent(NOTEBOOK_TITLE_CHANGED, _tabs[index]->title());
    _tabs[index]->select();
    _content[index]->setVisible(true);
}

void Notebook::setTabOffsetLeft(double offset) {
    _tabOffsetLeft = offset;
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        _tabs[i]->setX(tabX(i, _tabs.front()->width()));
    }
}

void Notebook::setContentOffsetTop(double offset) {
    _contentOffsetTop = offset;
    for (const scene::NodePtr& page : _content) {
        page->setY(tabHeight() + offset);
    }
}

// At index 2, a width of 50 and an offset of 10, the tab goes to 2 * 51 + 10 = 112.
double Notebook::tabX(std::size_t index, double tabWidth) const {
    return static_cast<double>(index) * (tabWidth + TAB_GAP) + _tabOffsetLeft;
}

} // namespace zintar::display::controls
