#pragma once

#include "controls/PushButton.h"
#include "display/AssetRef.h"
#include "display/Image.h"
#include "display/TextField.h"
#include "display/controls/MirrorWindow.h"
#include "views/shell/OverlayScreen.h"
#include "views/shell/PanelPlace.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace views {

/// The modal dialogue's face: a framed message, an optional picture above it and up to two buttons. It only reports
/// presses; whoever asked for the box decides what they do.
class MessageBoxScreen : public OverlayScreen {
public:
    /// A press, with the button's index: 0 on the left, 1 on the right. It does not bubble.
    static constexpr scene::EventType<int> BUTTON_CLICKED{"message.button_clicked"};
    static constexpr double BUTTON_MARGIN = 25;
    static constexpr double TEXT_HEIGHT = 88;
    static constexpr double EDGE_SPACING = 30;
    static constexpr double DIM_ALPHA = 0.6;

    MessageBoxScreen();

    /// Pictures are regions of the box's page; an empty name stands for none. Labels beyond the second are ignored.
    /// Before the box is built, the last request waits for it. The box stands in the middle of the stage, or with
    /// `inPanel` inside that panel beside the piece it asks about, shrunk if it has to be: the question leaves its
    /// piece in view, and the box does not stray over what lies round the panel.
    void setupMessageBox(const std::string& message, const std::string& messageIcon,
                         const std::vector<std::string>& buttons, const std::vector<std::string>& icons = {},
                         std::optional<PanelPlace> inPanel = {});
    void setMessage(std::string message) { _message = std::move(message); }

    const std::string& message() const { return _message; }
    /// The framed box and all that it holds.
    const zintar::display::Sprite& box() const { return *_container; }

protected:
    void onLoaderInitialized() override;
    void onLoadComplete() override;
    void doAnimateIn() override;
    void doAnimateOut() override;

private:
    struct Request {
        std::string message;
        std::string messageIcon;
        std::vector<std::string> buttons;
        std::vector<std::string> icons;
        std::optional<PanelPlace> inPanel;
    };

    /// Sets the box's scale and x, and the y that it comes to rest at.
    void place(const std::optional<PanelPlace>& inPanel);
    /// The largest that the box stands beside the piece inside the panel; none where it would be too small to read.
    std::optional<std::pair<scene::Rect, double>> besidePiece(const PanelPlace& inPanel) const;
    void enter();

    void showPicture(const std::string& messageIcon);
    void setUpButton(std::size_t index, const std::vector<std::string>& labels, const std::vector<std::string>& icons);
    void onButtonTriggered(std::size_t index);

    zintar::display::PageAsset _page;
    controls::ButtonSounds _sounds;
    std::string _message;
    std::optional<Request> _waiting;
    std::shared_ptr<zintar::display::Sprite> _container;
    std::shared_ptr<zintar::display::controls::MirrorWindow> _box;
    std::shared_ptr<zintar::display::Image> _textIcon;
    std::shared_ptr<zintar::display::TextField> _text;
    std::array<std::shared_ptr<controls::PushButton>, 2> _buttons;
    scene::TweenPtr _containerTween;
    double _fullScale = 1;
    double _restY = 0;
    bool _entering = false;
    bool _atRest = false;
};

} // namespace views
