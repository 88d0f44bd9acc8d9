#pragma once

#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "display/controls/MirrorWindow.h"
#include "views/shell/OverlayScreen.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace views {

/// Toasts that rise from the bottom of the stage, rest and sink again, one after another.
class NotificationScreen : public OverlayScreen {
public:
    /// The queue has run out. It does not bubble.
    static constexpr scene::EventType<> NOTIFICATIONS_COMPLETE{"notifications.complete"};
    static constexpr double RISE_SECONDS = 0.5;
    static constexpr double REST_SECONDS = 1;
    static constexpr double SINK_SECONDS = 0.3;

    /// `icon` names a region of the options menu's page, or is empty. The callback runs when the toast has gone.
    void queueMessage(std::string text, std::string icon = {}, std::function<void()> callback = {});

    void dispose() override;

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void doAnimateIn() override;
    void doAnimateOut() override;

private:
    struct Notification {
        std::string text;
        std::string icon;
        std::function<void()> cb;
    };

    bool isRunning() const { return _container && _container->visible(); }
    void nextMessage();
    void layOut(const Notification& notification);
    void showToast();
    void sinkToast();
    void finishToast();

    zintar::display::PageAsset _page;
    std::deque<Notification> _notifications;
    std::optional<Notification> _currentNotification;
    std::shared_ptr<zintar::display::Sprite> _container;
    std::shared_ptr<zintar::display::controls::MirrorWindow> _bg;
    std::shared_ptr<zintar::display::Image> _icon;
    std::shared_ptr<zintar::display::TextField> _text;
    scene::TweenPtr _toastTween;
};

} // namespace views
