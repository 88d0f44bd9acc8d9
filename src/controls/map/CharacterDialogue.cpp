#include "controls/map/CharacterDialogue.h"

#include "app/Config.h"
#include "display/controls/MirrorWindow.h"
#include "platform/Host.h"

#include <algorithm>
#include <cmath>

namespace controls::map {

namespace {

constexpr double SHADE_ALPHA = 0.45;
/// The prompt is written at the foot of the window, below the text, where nothing of the map can be under it.
constexpr double PROMPT_SIZE = 20;
constexpr double PROMPT_BAND = 24;
constexpr double PROMPT_BOTTOM = 11;

constexpr double TEXT_LEFT = 22;
constexpr double TEXT_TOP = 16;
constexpr double TEXT_SIZE = 23;
/// What the text leaves of the window's width: the margins, and in landscape the speaker too.
constexpr double TEXT_INSET_PORTRAIT = 44;
constexpr double TEXT_INSET_LANDSCAPE = 146;
constexpr double TEXT_INSET_HEIGHT = 32 + PROMPT_BAND;

constexpr double SHOW_FADE = 0.5;
constexpr double SHOW_SLIDE = 1;
constexpr double HIDE_TIME = 0.4;

/// A pause after the end of a sentence, and the short wait between two letters.
constexpr double SENTENCE_PAUSE = 0.4;
constexpr double LETTER_WAIT = 0.024;
constexpr double LETTER_JITTER = 1.0 / 60;

/// The bytes of the first `count` characters of UTF-8 text.
std::size_t prefixBytes(const std::string& text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size() && seen < count; ++seen) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
            ++bytes;
        }
    }
    return bytes;
}

std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

} // namespace

CharacterDialogue::CharacterDialogue(const zintar::display::PageAsset& page,
                                     std::vector<zintar::display::SoundAsset<>> typingSounds)
    : _page(page), _typingSounds(std::move(typingSounds)), _portrait(app::Config::isPortraitMode()) {
    const double width = app::Config::stageWidth();
    const double height = app::Config::stageHeight();
    _background = add<zintar::display::TouchBG>(width, height, [this] { animateOut(); }, SHADE_ALPHA);
    _background->setAlpha(0);
    _speech = add<zintar::display::Sprite>();
    if (_portrait) {
        // The speaker stands on the window, behind it.
        _picture = _speech->add<zintar::display::Image>(page["blank"]);
    }
    _window = _speech->add<zintar::display::controls::MirrorWindow>(
        page[_portrait ? "character_dialogue_narrow" : "character_dialogue"]);
    _window->setTouchable(false);
    const double windowWidth = _window->width();
    const double windowHeight = _window->height();
    _text =
        _speech->add<zintar::display::TextField>(windowWidth - (_portrait ? TEXT_INSET_PORTRAIT : TEXT_INSET_LANDSCAPE),
                                                 windowHeight - TEXT_INSET_HEIGHT, "", TEXT_SIZE);
    _text->setPosition(TEXT_LEFT, TEXT_TOP);
    _text->setHAlign(scene::HAlign::Left);
    _text->setVAlign(scene::VAlign::Top);
    _text->setAutoScale(true);
    if (!_portrait) {
        _picture = _speech->add<zintar::display::Image>(page["blank"]);
    }
    _speech->setX(std::round((width - windowWidth) / 2));
    _speech->setY(restY());
    _continue = add<controls::ContinueText>();
    _continue->setFontSize(PROMPT_SIZE);
    setVisible(false);
    setTouchable(false);
}

void CharacterDialogue::trigger(const std::string& character, std::string text, Callback onHidingCB) {
    const double height = app::Config::stageHeight();
    const double windowWidth = _window->width();
    const double windowHeight = _window->height();
    const double target = _portrait ? height / 2 + 20 : (height - windowHeight) / 2;

    _ready = false;
    _fullText = std::move(text);
    placeText();
    // A speaker that the page lacks leaves the window empty rather than stopping the game.
    scene::TexturePtr picture = _page->getTexture(character);
    _picture->setTexture(picture ? picture : _page["blank"]);
    _picture->fitToTexture();
    const double pictureWidth = _picture->width();
    const double pictureHeight = _picture->height();
    if (_portrait) {
        _picture->setPosition(windowWidth - pictureWidth - 4, 5 - pictureHeight);
    } else {
        _picture->setPosition(windowWidth - pictureWidth + 14, windowHeight - pictureHeight - 11);
    }

    placePrompt(target);

    setVisible(true);
    setTouchable(true);
    _background->setTouchable(true);
    type(0, ++_typingGeneration);

    tween(_backgroundTween, *_background, SHOW_FADE, scene::ease::out).fadeTo(1);
    tween(_windowTween, *_speech, SHOW_SLIDE, scene::ease::out).animate(scene::property::Y, target).onComplete([this] {
        _continue->show();
    });
    _onHidingCB = std::move(onHidingCB);
}

void CharacterDialogue::animateOut() {
    if (!_ready) {
        _ready = true;
        ++_typingGeneration;
        reveal(characterCount(_fullText));
        return;
    }
    _ready = false;
    setTouchable(false);
    _continue->hide();
    tween(_backgroundTween, *_background, HIDE_TIME, scene::ease::in).fadeTo(0).onComplete([this] {
        setVisible(false);
    });
    tween(_windowTween, *_speech, HIDE_TIME, scene::ease::in).animate(scene::property::Y, restY());
    // A callback that triggers the next line installs its own, which must stay.
    if (Callback callback = std::exchange(_onHidingCB, {})) {
        callback();
    }
}

void CharacterDialogue::type(std::size_t length, unsigned generation) {
    if (generation < _typingGeneration) {
        return;
    }
    reveal(length);
    if (length >= characterCount(_fullText)) {
        _ready = true;
        return;
    }
    const std::string shown = shownText();
    const bool sentenceEnds = length > 0 && (shown.back() == '.' || shown.back() == '!');
    const double delay = sentenceEnds ? SENTENCE_PAUSE : LETTER_WAIT + platform::random() * LETTER_JITTER;
    delayCall(delay, [this, length, generation] { type(length + 1, generation); });
    if (!_typingSounds.empty() && length % 2 == 1) {
        const auto& sound = _typingSounds[static_cast<std::size_t>(platform::random() * _typingSounds.size())];
        if (sound) {
            sound->play();
        }
    }
}

void CharacterDialogue::placeText() {
    // A short line would hang at the top of a window sized for the longest. The whole text is laid out once, in the
    // middle of the window, and typing reveals it in place: a word never jumps to the next line as it grows.
    const double room = _window->height() - TEXT_INSET_HEIGHT;
    _text->setHeight(room);
    _text->setText(_fullText);
    const scene::Rect lines = _text->textBounds();
    const double spare = std::max(0.0, std::floor((room - lines.bottom() - lines.y) / 2));
    _text->setY(TEXT_TOP + spare);
    _text->setHeight(room - spare);
    reveal(0);
}

void CharacterDialogue::reveal(std::size_t characters) {
    _typed = characters;
    _text->setRevealed(characters);
}

std::string CharacterDialogue::shownText() const {
    return _fullText.substr(0, prefixBytes(_fullText, _typed));
}

void CharacterDialogue::placePrompt(double windowY) {
    const scene::Rect text = _continue->text().textBounds();
    const double middle = _text->x() + _text->width() / 2;
    _continue->setPosition(_speech->x() + std::round(middle - ContinueText::WIDTH / 2),
                           windowY + _window->height() - PROMPT_BOTTOM - text.bottom());
}

double CharacterDialogue::restY() const {
    const double height = app::Config::stageHeight();
    return _portrait ? height + _picture->height() + 50 : height + 100;
}

} // namespace controls::map
