/*
 * Wraps a picture in a touchable sprite and carries the dialogue details and star count to be read
 * when a tap dispatches TRIGGERED.
 */
#include "controls/map/Mission.h"

namespace controls::map {

Mission::Mission(scene::TexturePtr picture, std::string dialogueImage, int dialogueComment, int starsToProceed)
    : _dialogueImage(std::move(dialogueImage)),
      _dialogueComment(dialogueComment),
      _starsToProceed(starsToProceed),
      _picture(add<zintar::display::Image>(std::move(picture))) {
    _picture->setTouchable(true);
    setTouchable(true);
}

} // namespace controls::map
