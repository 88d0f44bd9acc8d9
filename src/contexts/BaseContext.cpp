/*
 * Owns the components, the registered screen types and the named layers, and drives screens
 * through the app's screen manager. A screen is built from its registered factory when it is first
 * loaded or shown. Hiding may play an exit animation first; a show that arrives meanwhile puts the
 * name in _recalled, and the end of the exit reads it to choose between entrance and hiding. The
 * models are initialized in the constructor and shut down in the destructor.
 */
#include "contexts/BaseContext.h"

#include "app/Config.h"
#include "contexts/ContextComponent.h"
#include "display/AnimatableScreen.h"
#include "models/Models.h"
#include "shell/App.h"

namespace contexts {

using zintar::display::AnimatableScreen;
using zintar::display::Screen;

// Reads the configuration, which must therefore be initialized before a context is made.
BaseContext::BaseContext(app::App& app)
    : _app(app), _removeScreensOnHide(app::Config::at("memory.remove_screens_on_hide").boolean(false)) {
    models::Models::initialize();
}

BaseContext::~BaseContext() {
    // Components are disposed of while the models still exist.
    BaseContext::dispose();
    models::Models::shutdown();
}

void BaseContext::dispose() {
    // Every component is disposed of before any is destroyed, so one that holds a reference to
    // another can still use it here.
    for (const auto& component : _components) {
        component->dispose();
    }
    _components.clear();
    _screenTypes.clear();
    _layers.clear();
    clearSignals();
}

void BaseContext::update(double deltaTime) {
    // Components run first and so see the models before this tick's step.
    for (const auto& component : _components) {
        component->update(deltaTime);
    }
    models::Models::instance().update(deltaTime);
}

zintar::display::ScreenManager& BaseContext::screenManager() const {
    return _app.screenManager();
}

void BaseContext::addComponent(std::unique_ptr<ContextComponent> component) {
    // Stored before init runs, so the component is already in the list while it initializes.
    _components.emplace_back(std::move(component))->init(*this);
}

void BaseContext::addLayer(std::string_view name) {
    _layers[std::string(name)] = screenManager().addLayer();
}

zintar::display::Sprite& BaseContext::getLayer(std::string_view name) const {
    return screenManager().getLayer(layerId(name));
}

int BaseContext::layerId(std::string_view name) const {
    const auto layer = _layers.find(name);
    return layer == _layers.end() ? 0 : layer->second;
}

void BaseContext::addScreenType(std::string_view name, std::string_view layerName, std::function<ScreenParts()> make) {
    // The layer's name is resolved here, once, so addLayer has to come first; an unknown name
    // gives 0.
    _screenTypes[std::string(name)] = {std::move(make), layerId(layerName)};
}

void BaseContext::createScreenIfNeeded(std::string_view name) {
    if (screenManager().hasScreen(name)) {
        return;
    }
    const auto type = _screenTypes.find(name);
    if (type == _screenTypes.end()) {
        throw zintar::util::Error("No screen type is registered as '" + std::string(name) + "'");
    }
    ScreenParts parts = type->second.make();
    screenManager().addScreen(type->first, std::move(parts.view), std::move(parts.mediator), type->second.layer);
}

void BaseContext::loadScreen(std::string_view name) {
    createScreenIfNeeded(name);
    screenManager().loadScreen(name);
}

void BaseContext::showScreen(std::string_view name) {
    createScreenIfNeeded(name);
    Screen& screen = *getScreen(name);
    // Undoes the block on touches that hideScreen sets.
    screen.setTouchable(true);
    if (const auto* animatable = dynamic_cast<AnimatableScreen*>(&screen); animatable && animatable->animatingOut()) {
        _recalled.emplace(name);
    }
    screenManager().showScreen(name);
}

void BaseContext::hideScreen(std::string_view name, Callback callback, bool neverRemove, bool animateOut) {
    // Withdraws an earlier recall, so that hide, show and hide again during one exit leaves the
    // screen hidden.
    _recalled.erase(std::string(name));
    Screen* screen = getScreen(name);
    if (screen) {
        screen->setTouchable(false);
    }
    auto* animatable = animateOut ? dynamic_cast<AnimatableScreen*>(screen) : nullptr;
    // No exit is played for a screen that is missing, not animatable, not loaded, not shown or
    // already on its way out, nor when the caller declines it. Hiding and the callback then follow
    // at once.
    if (!animatable || !animatable->isLoaded() || animatable->animatingOut() || !animatable->isShown()) {
        finalHideScreen(name, callback, neverRemove);
        return;
    }
    // The name is copied, since the view passed in may not outlive the animation.
    animatable->animateOut([this, animatable, name = std::string(name), callback = std::move(callback), neverRemove] {
        // The exit is left to run out first, so that its tweens never fight those of the entrance.
        if (_recalled.erase(name) > 0) {
            // A recalled screen is not hidden, and the callback of that hide is not called.
            animatable->animateIn();
        } else {
            finalHideScreen(name, callback, neverRemove);
        }
    });
}

void BaseContext::finalHideScreen(std::string_view name, const Callback& callback, bool neverRemove) {
    if (screenManager().hasScreen(name)) {
        if (_removeScreensOnHide && !neverRemove) {
            screenManager().removeScreen(name);
        } else {
            screenManager().hideScreen(name);
        }
    }
    // Runs even when no such screen exists, so a caller that waits for the hide can go on.
    if (callback) {
        callback();
    }
}

bool BaseContext::isScreenShown(std::string_view name) const {
    return screenManager().isScreenShown(name);
}

Screen* BaseContext::getScreen(std::string_view name) const {
    return screenManager().hasScreen(name) ? &screenManager().getScreen(name) : nullptr;
}

zintar::display::Mediator* BaseContext::findMediator(std::string_view screen) const {
    return screenManager().hasScreen(screen) ? screenManager().getMediator(screen) : nullptr;
}

} // namespace contexts
