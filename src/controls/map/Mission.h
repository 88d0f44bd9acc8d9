#pragma once

#include "display/Image.h"
#include "display/InteractiveSprite.h"

#include <string>

namespace controls::map {

/// The picture of one mission, which tells its story when tapped.
class Mission : public zintar::display::InteractiveSprite {
public:
    /// Does not bubble.
    static constexpr scene::EventType<> TRIGGERED{"triggered"};

    Mission(scene::TexturePtr picture, std::string dialogueImage, int dialogueComment, int starsToProceed = 0);

    const std::string& dialogueImage() const { return _dialogueImage; }
    int dialogueComment() const { return _dialogueComment; }
    int starsToProceed() const { return _starsToProceed; }

protected:
    void click() override { dispatchEvent(TRIGGERED); }

private:
    std::string _dialogueImage;
    int _dialogueComment;
    int _starsToProceed;
    std::shared_ptr<zintar::display::Image> _picture;
};

} // namespace controls::map
