#pragma once

#include "display/controls/NotebookTab.h"

namespace zintar::display::controls {

/// Shows one of several contents, chosen by a row of tabs above it.
class Notebook : public Sprite {
public:
    /// Bubbles, with the title of the tab that is about to be selected.
    static constexpr events::EventType<std::string> NOTEBOOK_TITLE_CHANGED{"notebook_title_changed"};

    explicit Notebook(std::size_t defaultStart = 0);

    /// Takes the content over. Once the default tab exists, every new page selects it again.
    void addPage(scene::TexturePtr tabDefault, scene::TexturePtr tabSelected, scene::TexturePtr iconTexture,
                 std::string title, const scene::NodePtr& content);
    /// Ignores an index beyond the last tab.
    void tabSelect(std::size_t index);

    const std::vector<scene::NodePtr>& content() const { return _content; }
    double tabHeight() const { return _tabs.empty() ? 0 : _tabs.front()->height(); }
    void setTabOffsetLeft(double offset);
    void setContentOffsetTop(double offset);

private:
    double tabX(std::size_t index, double tabWidth) const;

    std::size_t _defaultStart;
    double _tabOffsetLeft = 0;
    double _contentOffsetTop = 0;
    std::vector<std::shared_ptr<NotebookTab>> _tabs;
    std::vector<scene::NodePtr> _content;
};

} // namespace zintar::display::controls
