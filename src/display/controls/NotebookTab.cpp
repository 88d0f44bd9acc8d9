/*
 * Stacks two backgrounds and an icon, and keeps the selected state purely in which background is
 * visible.
 */
#include "display/controls/NotebookTab.h"

#include "display/Button.h"

namespace zintar::display::controls {

namespace {

constexpr double UNSELECTED_ICON_DROP = 8;

} // namespace

NotebookTab::NotebookTab(scene::TexturePtr defaultTexture, scene::TexturePtr selectedTexture,
                         scene::TexturePtr iconTexture, std::string title)
    : _title(std::move(title)),
      _defaultBG(add<Image>(std::move(defaultTexture))),
      _selectedBG(add<Image>(std::move(selectedTexture))),
      _icon(add<Image>(std::move(iconTexture))) {
    _defaultBG->setTouchable(true);
    _selectedBG->setTouchable(true);
    // Cuts off whatever reaches beyond the default background, such as the foot of an icon that
    // has dropped.
    setClipRect(_defaultBG->bounds());
    // Both backgrounds are visible until this hides one.
    deselect();
}

void NotebookTab::mouseDown() {
    // Selects before the event, so that listeners already find the tab selected.
    select();
    bubbleEvent(Button::TRIGGERED);
}

void NotebookTab::setSelected(bool selected) {
    _defaultBG->setVisible(!selected);
    _selectedBG->setVisible(selected);
    _icon->setY(selected ? 0 : UNSELECTED_ICON_DROP);
}

} // namespace zintar::display::controls
