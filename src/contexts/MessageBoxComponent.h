#pragma once

#include "contexts/ContextComponent.h"
#include "views/shell/PanelPlace.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace contexts {

/// The one modal dialogue. A press never closes it: a callback calls hideMessageBox when the box is to go.
class MessageBoxComponent : public ContextComponent {
public:
    using Callback = std::function<void()>;

    /// Replaces the box on display, if any. There are at most two buttons, the left one first.
    /// Icons name regions of the box's page; "" stands for none. The box stands in the middle of the stage, or
    /// inside `inPanel`'s panel beside the piece that it asks about.
    /// Answers the number of this box, for isShowing.
    int showMessageBox(const std::string& message, const std::string& messageIcon,
                       const std::vector<std::string>& buttonLabels, std::vector<Callback> callbacks,
                       const std::vector<std::string>& icons = {},
                       const std::optional<views::PanelPlace>& inPanel = {});
    void hideMessageBox();
    /// Whether a box asked for now would show at once and cover none: the box has loaded, and none is on display.
    bool isFree() const;
    /// Whether the box of that number is still on display, neither hidden nor replaced.
    bool isShowing(int box) const { return box == _boxesShown && !_callbacks.empty(); }

    /// Asks a question with the buttons "no" and "yes". Either answer closes the box, then runs its callback.
    void ask(const std::string& question, Callback onYes, Callback onNo = {});

protected:
    void onInit() override;

private:
    Callback closeThen(Callback callback);
    void onButtonClicked(int index);

    std::vector<Callback> _callbacks;
    int _boxesShown = 0;
};

} // namespace contexts
