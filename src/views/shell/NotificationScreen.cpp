#include "views/shell/NotificationScreen.h"

#include "app/Config.h"

namespace views {

namespace display = zintar::display;

namespace {

constexpr double FONT_SIZE = 22;
constexpr double TEXT_X = 48;
constexpr double TEXT_Y = 10;
constexpr double TEXT_VERTICAL_PADDING = 20;
constexpr double ICON_X = 16;
constexpr double ICON_GAP = 5;
constexpr double SIDE_PADDING = 16;
constexpr const char* BLANK = "blank";

} // namespace

void NotificationScreen::queueMessage(std::string text, std::string icon, std::function<void()> callback) {
    _notifications.push_back({std::move(text), std::move(icon), std::move(callback)});
    // Before the toast is built, the entrance that follows the load starts the queue.
    if (_container && !isRunning()) {
        nextMessage();
    }
}

void NotificationScreen::dispose() {
    // What has not finished never calls back.
    _currentNotification.reset();
    _notifications.clear();
    OverlayScreen::dispose();
}

void NotificationScreen::onLoaderInitialized() {
    _page = requestPage(app::Config::at("textures.option_menu").text());
}

void NotificationScreen::onLoadComplete() {
    _container = add<display::Sprite>();
    _container->setX(width() / 2);
    _bg = addTo<display::controls::MirrorWindow>(*_container, _page["notification"]);
    _icon = addTo<display::Image>(*_container, _page[BLANK]);
    _icon->setX(ICON_X);
    _text = addTo<display::TextField>(*_container, _bg->width() - TEXT_X, _bg->height() - TEXT_VERTICAL_PADDING, "",
                                      FONT_SIZE);
    _text->setAutoScale(true);
    _text->setHAlign(scene::HAlign::Left);
    _text->setPosition(TEXT_X, TEXT_Y);
    _container->setPivot(_container->width() / 2, _container->height() / 2);
}

void NotificationScreen::nextMessage() {
    if (_notifications.empty()) {
        dispatchEvent(NOTIFICATIONS_COMPLETE);
        return;
    }
    _currentNotification = std::move(_notifications.front());
    _notifications.pop_front();
    layOut(*_currentNotification);
    _container->setVisible(true);
    showToast();
}

void NotificationScreen::layOut(const Notification& notification) {
    const double bgWidth = _bg->width();
    if (notification.icon.empty()) {
        // The blank keeps the size of the last picture; only the text moves back.
        _icon->setTexture(_page[BLANK]);
        _text->setWidth(bgWidth - 2 * SIDE_PADDING);
        _text->setX(ICON_X);
        _text->setHAlign(scene::HAlign::Center);
    } else {
        _icon->setTexture(_page[notification.icon]);
        _icon->fitToTexture();
        _icon->setY((_bg->height() - _icon->height()) / 2);
        _text->setWidth(bgWidth - 2 * SIDE_PADDING - _icon->width() - ICON_GAP);
        _text->setX(_icon->x() + _icon->width() + ICON_GAP);
        _text->setHAlign(scene::HAlign::Left);
    }
    _text->setText(notification.text);
}

// The screen's height is read at each step: it spans the stage and the toast wherever that is, so the toast starts
// just below the stage, rests with its top edge at the middle and ends half below the bottom edge.
void NotificationScreen::showToast() {
    _container->setY(height());
    tween(_toastTween, *_container, RISE_SECONDS, scene::ease::out)
        .moveTo(_container->x(), height() / 2)
        .onComplete([this] { sinkToast(); });
}

void NotificationScreen::sinkToast() {
    tween(_toastTween, *_container, SINK_SECONDS, scene::ease::in)
        .moveTo(_container->x(), height())
        .setDelay(REST_SECONDS)
        .onComplete([this] { finishToast(); });
}

void NotificationScreen::finishToast() {
    if (_currentNotification && _currentNotification->cb) {
        // Held, since the callback may queue another message or end the screen.
        const std::function<void()> callback = _currentNotification->cb;
        callback();
    }
    if (!disposed()) {
        nextMessage();
    }
}

void NotificationScreen::doAnimateIn() {
    if (_container) {
        _container->setVisible(false);
    }
    fadeQuadIn();
    animationFinished();
    if (_container && !_notifications.empty()) {
        nextMessage();
    }
}

void NotificationScreen::doAnimateOut() {
    fadeQuadOut();
    animationFinished();
}

} // namespace views
