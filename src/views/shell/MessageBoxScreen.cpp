#include "views/shell/MessageBoxScreen.h"

#include "app/Config.h"

namespace views {

namespace display = zintar::display;

namespace {

constexpr double FONT_SIZE = 42;
constexpr double TEXT_DIP = 2;
constexpr double BUTTON_SHADOW = 10;
constexpr double STAGE_MARGIN = 8;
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

    const double room = app::Config::stageWidth() - 2 * STAGE_MARGIN;
    if (_container->width() > room) {
        _container->setScale(room / _container->width());
    }
    _container->setX((width() - _container->width()) / 2);

    if (const std::optional<Request> request = std::exchange(_waiting, std::nullopt)) {
        setupMessageBox(request->message, request->messageIcon, request->buttons, request->icons);
    }
}

void MessageBoxScreen::setupMessageBox(const std::string& message, const std::string& messageIcon,
                                       const std::vector<std::string>& buttons, const std::vector<std::string>& icons) {
    if (!_box) {
        _waiting = Request{message, messageIcon, buttons, icons};
        return;
    }
    showPicture(messageIcon);
    _text->setText(message);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        setUpButton(i, buttons, icons);
    }
    const double soleX = (_box->width() - _buttons[0]->width()) / 2;
    _buttons[0]->setX(buttons.size() == 1 ? soleX : BUTTON_MARGIN);
}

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
    const bool hasIcon = index < icons.size() && !icons[index].empty();
    button.setIcon(hasIcon ? _page[icons[index]] : nullptr);
}

void MessageBoxScreen::onButtonTriggered(std::size_t index) {
    dispatchEvent(BUTTON_CLICKED, static_cast<int>(index));
}

void MessageBoxScreen::doAnimateIn() {
    const double stageHeight = app::Config::stageHeight();
    _container->setY(stageHeight);
    setVisible(true);
    tween(_containerTween, *_container, ENTRANCE_SECONDS, scene::ease::out)
        .moveTo(_container->x(), (stageHeight - _box->height()) / 2)
        .onComplete([this] { animationFinished(); });
    fadeQuadIn(DEFAULT_FADE_TIME, DIM_ALPHA);
}

void MessageBoxScreen::doAnimateOut() {
    tween(_containerTween, *_container, EXIT_SECONDS, scene::ease::in)
        .moveTo(_container->x(), app::Config::stageHeight())
        .onComplete([this] { animationFinished(); });
    fadeQuadOut();
}

} // namespace views
