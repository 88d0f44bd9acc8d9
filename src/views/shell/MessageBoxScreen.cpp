/*
 * Builds the message box once its page has loaded and slides it up over the dimmed stage. A
 * request passes through setupMessageBox(), which has the box placed, the picture and text share
 * their band, and the buttons dressed. One that comes before the load is kept and replayed at the
 * end of onLoadComplete(). The flags _entering and _atRest tell place() whether to aim the slide
 * anew, move the box directly or leave its y alone.
 */
#include "views/shell/MessageBoxScreen.h"

#include "app/Config.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace views {

namespace display = zintar::display;

namespace {

constexpr double FONT_SIZE = 42;
constexpr double TEXT_DIP = 2;
constexpr double BUTTON_SHADOW = 10;
constexpr double STAGE_MARGIN = 8;
/// What a box beside a piece of a panel leaves between the two.
constexpr double CLEAR_GAP = 6;
/// A box in a panel stands on its face, clear of its frame.
constexpr double PANEL_INSET = 10;
/// A box shrunk further than this is hard to read.
constexpr double LEAST_SCALE = 0.6;
constexpr double ENTRANCE_SECONDS = 0.6;
constexpr double EXIT_SECONDS = 0.4;
constexpr const char* BLANK = "blank";
constexpr const char* BUTTON_FACES[2][2] = {{"button_back_up", "button_back_down"},
                                            {"button_forward_up", "button_forward_down"}};

} // namespace

MessageBoxScreen::MessageBoxScreen() : _container(add<display::Sprite>()) {
    setForcedSize(app::Config::stageWidth(), app::Config::stageHeight());
    setTouchableRecurse(true);
}

void MessageBoxScreen::onLoaderInitialized() {
    _page = requestPage(app::Config::at("textures.message_box").text());
    _sounds = controls::ButtonSounds::request(*this);
}

void MessageBoxScreen::onLoadComplete() {
    _box = addTo<display::controls::MirrorWindow>(*_container, _page["modal_bg"]);
    _textIcon = addTo<display::Image>(*_container, _page[BLANK]);
    _textIcon->setY(EDGE_SPACING);
    _text = addTo<display::TextField>(*_container, _box->width() - 2 * EDGE_SPACING, TEXT_HEIGHT, "", FONT_SIZE);
    _text->setAutoScale(true);
    _text->setPosition(EDGE_SPACING, EDGE_SPACING);
    _text->setVAlign(scene::VAlign::Center);

    // Read before the buttons join the container, whose height they could otherwise change.
    const double buttonsY = [&] {
        const double faceHeight = _page[BUTTON_FACES[0][0]]->height();
        return _container->height() - faceHeight - BUTTON_MARGIN;
    }();
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i] = make<controls::PushButton>(_page[BUTTON_FACES[i][0]], _page[BUTTON_FACES[i][1]], _sounds, "",
                                                 TEXT_DIP, BUTTON_SHADOW);
        _buttons[i]->setY(buttonsY);
    }
    _buttons[0]->setX(BUTTON_MARGIN);
    _buttons[1]->setX(_box->width() - BUTTON_MARGIN - _buttons[1]->width());
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        listen(*_buttons[i], controls::PushButton::TRIGGERED, [this, i] { onButtonTriggered(i); });
        janitor().addChild(*_container, _buttons[i]);
    }

    // Taken while the container is still unscaled: on a stage 400 wide the room is 384, so a
    // container 480 wide gets a full scale of 0.8. One narrower than the room stays at 1 and is
    // not enlarged.
    const double room = app::Config::stageWidth() - 2 * STAGE_MARGIN;
    _fullScale = std::min(1.0, room / _container->width());
    // An entrance may have begun before the load, heading for a resting y of 0; this sends it to
    // the real one.
    place({});

    // Emptied as it is read. _box is set by now, so the call lays the request out instead of
    // storing it again.
    if (const std::optional<Request> request = std::exchange(_waiting, std::nullopt)) {
        setupMessageBox(request->message, request->messageIcon, request->buttons, request->icons, request->inPanel);
    }
}

void MessageBoxScreen::place(const std::optional<PanelPlace>& inPanel) {
    const double boxWidth = _box->width();
    const double boxHeight = _box->height();
    scene::Rect area{0, 0, app::Config::stageWidth(), app::Config::stageHeight()};
    double scale = _fullScale;
    if (inPanel) {
        if (const auto beside = besidePiece(*inPanel)) {
            std::tie(area, scale) = *beside;
        } else {
            // Where there is no room beside the piece, the box covers it rather than the stage round the panel.
            area = inPanel->panel.inflated(-PANEL_INSET);
            // LEAST_SCALE does not apply here: a panel of 260 by 200 leaves 240 by 180, and a box
            // of 400 by 360 then shrinks to 0.5.
            scale = std::min({_fullScale, area.width / boxWidth, area.height / boxHeight});
        }
    }
    _container->setScale(scale);
    _container->setX(std::round(area.x + (area.width - boxWidth * scale) / 2));
    _restY = std::round(area.y + (area.height - boxHeight * scale) / 2);
    // A box neither entering nor at rest is still to enter or on its way out, so only _restY
    // changes and its y is left alone.
    if (_entering) {
        enter();
    } else if (_atRest) {
        _container->setY(_restY);
    }
}

std::optional<std::pair<scene::Rect, double>> MessageBoxScreen::besidePiece(const PanelPlace& inPanel) const {
    const scene::Rect inner = inPanel.panel.inflated(-PANEL_INSET);
    const scene::Rect& piece = inPanel.piece;
    const double below = piece.bottom() + CLEAR_GAP;
    const double above = piece.y - CLEAR_GAP;
    const double left = piece.x - CLEAR_GAP;
    const double right = piece.right() + CLEAR_GAP;
    // Below, above, left or right of the piece: wherever the box is shown largest.
    const std::array<scene::Rect, 4> sides{{
        {inner.x, below, inner.width, inner.bottom() - below},
        {inner.x, inner.y, inner.width, above - inner.y},
        {inner.x, inner.y, left - inner.x, inner.height},
        {right, inner.y, inner.right() - right, inner.height},
    }};
    std::optional<std::pair<scene::Rect, double>> best;
    for (const scene::Rect& side : sides) {
        const double fit = std::min({_fullScale, side.width / _box->width(), side.height / _box->height()});
        // A side with no room has a negative width or height, hence a negative fit, and drops out.
        // Ties go to the earlier side, since only a larger fit replaces the best. For a box of 400
        // by 300 with ample width, 234 points below the piece give 0.78 and 194 above it about
        // 0.65, so below wins.
        if (fit >= LEAST_SCALE && (!best || fit > best->second)) {
            best = std::pair{side, fit};
        }
    }
    return best;
}

void MessageBoxScreen::setupMessageBox(const std::string& message, const std::string& messageIcon,
                                       const std::vector<std::string>& buttons, const std::vector<std::string>& icons,
                                       std::optional<PanelPlace> inPanel) {
    if (!_box) {
        _waiting = Request{message, messageIcon, buttons, icons, inPanel};
        return;
    }
    place(inPanel);
    showPicture(messageIcon);
    _text->setText(message);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        setUpButton(i, buttons, icons);
    }
    // Set on every request, since the box is reused: a sole button 120 wide in a box of 400 goes
    // to x 140, and with two labels it returns to the left margin.
    const double soleX = (_box->width() - _buttons[0]->width()) / 2;
    _buttons[0]->setX(buttons.size() == 1 ? soleX : BUTTON_MARGIN);
}

// Picture and text share one band of TEXT_HEIGHT that starts at EDGE_SPACING. A picture 40 high
// leaves the text 48 points from y 70, so the band ends at 118 with or without a picture. A
// picture has to be lower than 88 points to leave the text any room.
void MessageBoxScreen::showPicture(const std::string& messageIcon) {
    if (messageIcon.empty()) {
        // The blank keeps the size of the last picture: only the text's band matters.
        _textIcon->setTexture(_page[BLANK]);
        _text->setHeight(TEXT_HEIGHT);
        _text->setY(EDGE_SPACING);
        return;
    }
    _textIcon->setTexture(_page[messageIcon]);
    _textIcon->fitToTexture();
    _textIcon->setX((_box->width() - _textIcon->width()) / 2);
    _text->setHeight(TEXT_HEIGHT - _textIcon->height());
    _text->setY(_textIcon->height() + EDGE_SPACING);
}

void MessageBoxScreen::setUpButton(std::size_t index, const std::vector<std::string>& labels,
                                   const std::vector<std::string>& icons) {
    controls::PushButton& button = *_buttons[index];
    if (index >= labels.size()) {
        button.setVisible(false);
        return;
    }
    button.setText(labels[index]);
    button.setVisible(true);
    // The icon list may be shorter than the labels. The button is reused, so its icon is set even
    // when there is none.
    const bool hasIcon = index < icons.size() && !icons[index].empty();
    button.setIcon(hasIcon ? _page[icons[index]] : nullptr);
}

void MessageBoxScreen::onButtonTriggered(std::size_t index) {
    dispatchEvent(BUTTON_CLICKED, static_cast<int>(index));
}

void MessageBoxScreen::doAnimateIn() {
    _container->setY(app::Config::stageHeight());
    setVisible(true);
    _entering = true;
    enter();
    fadeQuadIn(DEFAULT_FADE_TIME, DIM_ALPHA);
}

void MessageBoxScreen::enter() {
    // Placed again while it comes in, the box goes on from where it is to its new place.
    tween(_containerTween, *_container, ENTRANCE_SECONDS, scene::ease::out)
        .moveTo(_container->x(), _restY)
        .onComplete([this] {
            _entering = false;
            _atRest = true;
            animationFinished();
        });
}

void MessageBoxScreen::doAnimateOut() {
    // Cleared first, so that a request arriving during the exit cannot start the entrance again or
    // pull the box back to its resting y.
    _entering = false;
    _atRest = false;
    tween(_containerTween, *_container, EXIT_SECONDS, scene::ease::in)
        .moveTo(_container->x(), app::Config::stageHeight())
        .onComplete([this] { animationFinished(); });
    fadeQuadOut();
}

} // namespace views
