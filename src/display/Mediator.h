#pragma once

#include "display/Janitor.h"

namespace zintar::display {

/// The controller of one view: it turns the view's events into bus topics, and topics into calls of the view. It
/// neither owns nor disposes the view. Derive from MediatorOf, which knows the view's type.
class Mediator {
public:
    explicit Mediator(scene::Node& view);
    virtual ~Mediator() = default;

    virtual void dispose() { _janitor.cleanup(); }

    // Each comes before the screen's hook of the same name.
    virtual void onShow() {}
    virtual void onHide() {}

protected:
    // For a loadable view; each follows the view's own hook, and runs once.
    virtual void onLoaderInitialized() {}
    virtual void onLoadComplete() {}

    Janitor& janitor() { return _janitor; }

private:
    void onViewLoaded();

    Janitor _janitor;
    bool _viewLoaded = false;
};

/// A mediator whose view is a `View`.
template <class View>
class MediatorOf : public Mediator {
public:
    using ViewType = View;

    explicit MediatorOf(View& view) : Mediator(view), _view(view) {}

protected:
    View& view() const { return _view; }

    /// Listens to the view, and so to whatever bubbles up from inside it.
    template <class T, class... Callable>
    void listen(const events::EventType<T>& type, Callable... listener) {
        janitor().addEventListener(_view, type, std::move(listener)...);
    }

    /// Short for janitor().subscribe.
    template <class Topic, class... Callable>
    void subscribe(const Topic& topic, Callable... listener) {
        janitor().subscribe(topic, std::move(listener)...);
    }

private:
    View& _view;
};

} // namespace zintar::display
