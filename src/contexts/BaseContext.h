#pragma once

#include "contexts/SignalTable.h"
#include "display/Mediator.h"
#include "display/Screen.h"
#include "foundation/util/Error.h"
#include "shell/Context.h"

#include <set>
#include <string>

namespace app {
class App;
}

namespace zintar::display {
class ScreenManager;
}

namespace contexts {

class ContextComponent;

/// The machine that runs the flow. It owns the model root and the components, and makes each screen with its mediator
/// when it is first needed.
class BaseContext : public app::Context, public SignalTable {
public:
    using Callback = std::function<void()>;

    explicit BaseContext(app::App& app);
    ~BaseContext() override;

    /// Ends the components. The model lasts until destruction, so that the screens can let go of it first.
    void dispose() override;
    /// The components in the order they were added, then the model.
    void update(double deltaTime) override;

    app::App& getApp() const { return _app; }
    zintar::display::ScreenManager& screenManager() const;

    /// Makes a component and initialises it at once.
    template <class Component, class... Arguments>
    Component& addComponent(Arguments&&... arguments) {
        auto component = std::make_unique<Component>(std::forward<Arguments>(arguments)...);
        Component& added = *component;
        addComponent(std::move(component));
        return added;
    }

    void addComponent(std::unique_ptr<ContextComponent> component);
    const std::vector<std::unique_ptr<ContextComponent>>& components() const { return _components; }

    /// The first of that class, or none.
    template <class Component>
    Component* getComponentByType() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<Component*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// On top of all the others.
    void addLayer(std::string_view name);
    /// The bottom layer for a name that was never added.
    zintar::display::Sprite& getLayer(std::string_view name) const;

    /// The mediator is constructed from the view; without one the screen has none.
    template <class View, class ViewMediator = void>
    void registerScreenType(std::string_view name, std::string_view layerName) {
        addScreenType(name, layerName, [] {
            ScreenParts parts{std::make_shared<View>()};
            if constexpr (!std::is_void_v<ViewMediator>) {
                parts.mediator = std::make_shared<ViewMediator>(static_cast<View&>(*parts.view));
            }
            return parts;
        });
    }

    void createScreenIfNeeded(std::string_view name);
    void loadScreen(std::string_view name);
    /// A screen that is animating out is not hidden after all: when its exit has ended, it comes back in.
    void showScreen(std::string_view name);
    /// Makes the screen untouchable, animates it out if it can, removes or hides it, and then calls back.
    void hideScreen(std::string_view name, Callback callback = {}, bool neverRemove = false, bool animateOut = true);

    /// True from the request to show on, even while the screen still loads.
    bool isScreenShown(std::string_view name) const;
    /// None when it has not been created, or has been removed.
    zintar::display::Screen* getScreen(std::string_view name) const;

    /// `callMediatorFunction("msg", &MessageBoxMediator::setupMessageBox, text)`. It does not wait for the screen to
    /// load.
    template <class Function, class ViewMediator, class... Arguments>
    void callMediatorFunction(std::string_view screen, Function ViewMediator::* func, Arguments&&... arguments) {
        auto* mediator = dynamic_cast<ViewMediator*>(findMediator(screen));
        if (!mediator) {
            throw zintar::util::Error("Function not found.");
        }
        (mediator->*func)(std::forward<Arguments>(arguments)...);
    }

private:
    struct ScreenParts {
        std::shared_ptr<zintar::display::Screen> view;
        std::shared_ptr<zintar::display::Mediator> mediator;
    };

    struct ScreenType {
        std::function<ScreenParts()> make;
        int layer;
    };

    void addScreenType(std::string_view name, std::string_view layerName, std::function<ScreenParts()> make);
    int layerId(std::string_view name) const;
    zintar::display::Mediator* findMediator(std::string_view screen) const;
    void finalHideScreen(std::string_view name, const Callback& callback, bool neverRemove);

    app::App& _app;
    bool _removeScreensOnHide;
    std::vector<std::unique_ptr<ContextComponent>> _components;
    std::map<std::string, ScreenType, std::less<>> _screenTypes;
    std::map<std::string, int, std::less<>> _layers;
    /// Screens whose exit is still running, but whose hide a later show has cancelled.
    std::set<std::string> _recalled;
};

} // namespace contexts
