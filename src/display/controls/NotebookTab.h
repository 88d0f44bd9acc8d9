#pragma once

#include "display/Image.h"
#include "display/InteractiveSprite.h"

#include <string>

namespace zintar::display::controls {

/// One tab of a notebook. As soon as it is pressed it selects itself and sends a bubbling Button::TRIGGERED.
class NotebookTab : public InteractiveSprite {
public:
    NotebookTab(scene::TexturePtr defaultTexture, scene::TexturePtr selectedTexture, scene::TexturePtr iconTexture,
                std::string title);

    void select() { setSelected(true); }
    void deselect() { setSelected(false); }
    bool selected() const { return _selectedBG->visible(); }
    const std::string& title() const { return _title; }

    scene::Rect boundsUnder(const scene::Matrix& matrix) const override { return _defaultBG->boundsUnder(matrix); }

protected:
    void mouseDown() override;

private:
    void setSelected(bool selected);

    std::string _title;
    std::shared_ptr<Image> _defaultBG;
    std::shared_ptr<Image> _selectedBG;
    std::shared_ptr<Image> _icon;
};

} // namespace zintar::display::controls
