#pragma once

#include "platform/Input.h"
#include "scene/Container.h"

namespace scene {

/// A turn of the mouse wheel.
struct Wheel {
    /// Lines; positive is away from the player.
    int delta = 0;
    /// In the stage's space.
    Point position;
};

/// The top of the display tree, whose space is the logical screen. It takes the touches that nothing else does.
class Stage final : public Container {
public:
    static constexpr EventType<platform::KeyInput> KEY_DOWN{"keyDown"};
    static constexpr EventType<Wheel> WHEEL{"mouseWheel"};

    double stageWidth() const { return _area.width; }
    double stageHeight() const { return _area.height; }
    void setStageSize(double width, double height) { _area = {0, 0, width, height}; }

    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }

    Node* hitTest(Point point) override {
        if (!_area.contains(point)) {
            return nullptr;
        }
        Node* hit = Container::hitTest(point);
        return hit ? hit : this;
    }

private:
    Rect _area;
    Colour _colour = BLACK;
};

} // namespace scene
