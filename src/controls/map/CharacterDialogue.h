#pragma once

#include "controls/ContinueText.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "display/TouchBG.h"

#include <functional>
#include <vector>

namespace controls::map {

/// A speech window with the speaker beside it, over the whole stage. The text types itself out; a tap shows the rest
/// at once, and the next one closes the window and runs the caller's callback.
class CharacterDialogue : public zintar::display::Sprite {
public:
    using Callback = std::function<void()>;

    /// Built hidden. `page` is the map's story page.
    CharacterDialogue(const zintar::display::PageAsset& page, std::vector<zintar::display::SoundAsset<>> typingSounds);

    /// `character` is a picture of the story page; `text` is already localised. A trigger starts afresh in any state.
    void trigger(const std::string& character, std::string text, Callback onHidingCB = {});
    /// What a tap anywhere does.
    void animateOut();

    /// The text shown so far.
    std::string shownText() const;
    const zintar::display::TextField& textField() const { return *_text; }
    const zintar::display::Sprite& window() const { return *_window; }
    const zintar::display::Image& picture() const { return *_picture; }
    const controls::ContinueText& prompt() const { return *_continue; }
    bool isReady() const { return _ready; }

private:
    void type(std::size_t length, unsigned generation);
    /// Stands the text, once typed out in full, in the middle of the window's height.
    void placeText();
    void reveal(std::size_t characters);
    /// By the window, once it has come up to `windowY`.
    void placePrompt(double windowY);
    double restY() const;

    zintar::display::PageAsset _page;
    std::vector<zintar::display::SoundAsset<>> _typingSounds;
    std::string _fullText;
    /// The characters typed so far: the field holds the whole text, laid out once, and shows only these.
    std::size_t _typed = 0;
    unsigned _typingGeneration = 0;
    bool _ready = false;
    bool _portrait;
    Callback _onHidingCB;

    std::shared_ptr<zintar::display::TouchBG> _background;
    std::shared_ptr<zintar::display::Sprite> _speech;
    std::shared_ptr<zintar::display::Sprite> _window;
    std::shared_ptr<zintar::display::Image> _picture;
    std::shared_ptr<zintar::display::TextField> _text;
    std::shared_ptr<controls::ContinueText> _continue;
    scene::TweenPtr _backgroundTween;
    scene::TweenPtr _windowTween;
};

} // namespace controls::map
