/*
 * Keeps named screens, each with a layer, and loads them one at a time through a queue on a shared
 * asset manager. Showing a screen that is ready attaches it at once; any other is queued, and
 * attached when its load ends if it is still wanted. A load runs from loadNext through runLoadPass
 * to onAssetsLoaded, which repeats the pass while the screen needs more, and then to finishLoad,
 * which starts the next. Hooks and callbacks may remove screens on the way, so the disposed flag
 * is tested again after them.
 */
#include "display/ScreenManager.h"

#include "scene/Engine.h"

#include <algorithm>

namespace zintar::display {

using zintar::assets::AssetManager;

// Shared by the screen list, the loading queue and the callers' local copies, so a record outlives
// its removal from any one of them.
struct ScreenManager::ManagedScreen {
    std::string name;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<Mediator> mediator;
    std::shared_ptr<Sprite> layer;
    /// Wanted on its layer, whether or not it has loaded yet.
    bool shown = false;
    // Set when the screen is removed while queued; finishLoad then disposes it.
    bool queuedForDisposal = false;
    bool disposed = false;
    std::vector<LoadedCallback> loadedCallbacks{};
};

ScreenManager::ScreenManager(scene::Container& root, AssetManager& assetManager)
    : _root(root), _assetManager(assetManager) {}

// Registered screens may have other owners and outlive the manager; without the pointer they
// simply answer that they are not shown.
ScreenManager::~ScreenManager() {
    for (const Record& record : _screens) {
        record->screen->_manager = nullptr;
    }
}

void ScreenManager::dispose() {
    // Hiding and disposing run hooks that may change the list, so each turn takes the front afresh
    // and holds no iterator.
    while (!_screens.empty()) {
        const Record record = _screens.front();
        setShown(record, false);
        disposeRecord(record);
        std::erase(_screens, record);
    }
    // The queue may still hold screens that removeScreen has taken off the list. Those already
    // disposed above are passed over by disposeRecord.
    for (const Record& removed : std::exchange(_loadingQueue, {})) {
        disposeRecord(removed);
    }
    _headIsLoading = false;
    for (const auto& layer : std::exchange(_layers, {})) {
        layer->dispose();
    }
    _janitor.cleanup();
}

int ScreenManager::addLayer() {
    const auto& layer = _layers.emplace_back(std::make_shared<Sprite>());
    layer->setTouchable(true);
    _janitor.addChild(_root, layer);
    return getLayerCount() - 1;
}

void ScreenManager::addScreen(std::string name, std::shared_ptr<Screen> screen, std::shared_ptr<Mediator> mediator,
                              int layer) {
    // The reference is taken before the pointer is moved into the record. A layer number that does
    // not exist makes at() throw before anything is registered.
    Screen& added = *screen;
    _screens.push_back(std::make_shared<ManagedScreen>(
        ManagedScreen{std::move(name), std::move(screen), std::move(mediator), _layers.at(layer)}));
    added._manager = this;
    added.setVisible(false);
}

void ScreenManager::showScreen(Key key) {
    setShown(require(key), true);
}

void ScreenManager::hideScreen(Key key) {
    setShown(require(key), false);
}

void ScreenManager::loadScreen(Key key, LoadedCallback loadedCallback) {
    const Record record = require(key);
    // A loaded screen that is still queued is not finished, so its callback waits for finishLoad
    // with the others.
    if (record->screen->isLoaded() && !isQueued(record)) {
        if (loadedCallback) {
            loadedCallback(*record->screen);
        }
        return;
    }
    if (loadedCallback) {
        record->loadedCallbacks.push_back(std::move(loadedCallback));
    }
    enqueue(record);
}

// The key stops finding the screen at once, but a queued screen may be in the middle of its load,
// so its disposal is left to finishLoad.
void ScreenManager::removeScreen(Key key) {
    const Record record = require(key);
    setShown(record, false);
    if (isQueued(record)) {
        record->queuedForDisposal = true;
    } else {
        disposeRecord(record);
    }
    std::erase(_screens, record);
}

Screen& ScreenManager::getScreen(Key key) const {
    return *require(key)->screen;
}

Mediator* ScreenManager::getMediator(Key key) const {
    return require(key)->mediator.get();
}

bool ScreenManager::isScreenShown(Key key) const {
    const Record record = find(key);
    return record && record->shown;
}

const std::string& ScreenManager::getScreenName(int index) const {
    return _screens.at(index)->name;
}

void ScreenManager::update(double deltaTime) {
    // A copy, so that a screen that removes itself does not cost the next one its turn.
    _updating = _screens;
    for (const Record& record : _updating) {
        // A screen hidden or removed earlier in this pass is still in the copy, but no longer has
        // a parent and is skipped.
        if (record->screen->visible() && record->screen->parent()) {
            record->screen->update(deltaTime);
        }
    }
    _updating.clear();
}

// Goes by the screen's address if the key has one, else by name; of two screens with the same name
// the first registered is found.
ScreenManager::Record ScreenManager::find(Key key) const {
    const auto found = std::ranges::find_if(_screens, [&](const Record& record) {
        return key.screen ? record->screen.get() == key.screen : record->name == key.name;
    });
    return found == _screens.end() ? nullptr : *found;
}

ScreenManager::Record ScreenManager::require(Key key) const {
    Record record = find(key);
    if (!record) {
        throw util::Error("Screen '" + std::string(key.name) + "' is not registered");
    }
    return record;
}

// Asking for the present state again does nothing. Hiding does not take a screen out of the queue:
// its load goes on, and onAssetsLoaded looks at the flag when it ends. A screen that was loaded
// before but needs more is queued too.
void ScreenManager::setShown(const Record& record, bool shown) {
    if (std::exchange(record->shown, shown) == shown) {
        return;
    }
    if (!shown) {
        detach(record);
    } else if (!record->screen->isLoaded() || record->screen->needsLoading()) {
        enqueue(record);
    } else {
        attach(record);
    }
}

void ScreenManager::attach(const Record& record) {
    // The parent test keeps a screen that is already on its layer from being added and announced
    // twice.
    if (record->disposed || record->screen->parent()) {
        return;
    }
    _janitor.addChild(*record->layer, record->screen);
    record->screen->setVisible(true);
    announce(record, &Mediator::onShow, &Screen::onShow, SCREEN_SHOWN);
}

void ScreenManager::detach(const Record& record) {
    // A screen without a parent was never attached, perhaps because it is still loading, so no
    // hide hooks or event follow.
    if (!record->screen->parent()) {
        return;
    }
    _janitor.removeChild(*record->layer, record->screen);
    record->screen->setVisible(false);
    announce(record, &Mediator::onHide, &Screen::onHide, SCREEN_HIDDEN);
}

// The mediator hears first, then the screen, then the listeners. Either hook may remove the
// screen, which disposes it, so the flag is tested before each later step.
void ScreenManager::announce(const Record& record, void (Mediator::*mediatorHook)(), void (Screen::*screenHook)(),
                             const events::EventType<Screen&>& event) {
    if (record->mediator) {
        std::invoke(mediatorHook, record->mediator);
    }
    if (!record->disposed) {
        std::invoke(screenHook, record->screen);
    }
    if (!record->disposed) {
        dispatchEvent(event, *record->screen);
    }
}

void ScreenManager::disposeRecord(const Record& record) {
    // The flag is set before the teardown, so a call that comes back here from a dispose ends at
    // once.
    if (std::exchange(record->disposed, true)) {
        return;
    }
    // The caller is often one of the two.
    scene::Engine::keepUntilFrameEnd(record);
    record->screen->_manager = nullptr;
    if (record->mediator) {
        record->mediator->dispose();
    }
    record->screen->dispose();
}

bool ScreenManager::isQueued(const Record& record) const {
    return std::ranges::find(_loadingQueue, record) != _loadingQueue.end();
}

void ScreenManager::enqueue(const Record& record) {
    if (isQueued(record)) {
        return;
    }
    _loadingQueue.push_back(record);
    // Only the first entry of an empty queue starts a load here; the rest are started in turn by
    // finishLoad.
    if (_loadingQueue.size() == 1) {
        loadNext();
    }
}

void ScreenManager::loadNext() {
    if (_headIsLoading || _loadingQueue.empty()) {
        return;
    }
    _headIsLoading = true;
    const Record head = _loadingQueue.front();
    runLoadPass(head);
}

void ScreenManager::runLoadPass(const Record& head) {
    head->screen->initializeLoaders(_assetManager);
    // removeScreen merely marks a queued screen, so a disposed head means that the manager itself
    // was disposed and its queue emptied.
    if (head->disposed) {
        return;
    }
    // Listening only now puts the manager behind the screen's loaders, which must hear of the completion first.
    // The number turns away a completion that is still being announced when a nested one has ended this wait.
    _janitor.addEventListener(_assetManager, AssetManager::LOADING_COMPLETE, [this, head, wait = _waitNumber] {
        if (wait == _waitNumber) {
            onAssetsLoaded(head);
        }
    });
    _assetManager.beginLoad();
}

void ScreenManager::onAssetsLoaded(const Record& head) {
    ++_waitNumber;
    _janitor.removeAllEventListeners(_assetManager, AssetManager::LOADING_COMPLETE);
    head->screen->loadingComplete();
    // Completing one load may lead the screen to ask for more, so it stays at the head of the
    // queue for another pass before it is attached.
    if (head->screen->needsLoading()) {
        runLoadPass(head);
        return;
    }
    if (head->shown) {
        attach(head);
    }
    if (!head->disposed) {
        finishLoad(head);
    }
}

// The head leaves the queue before the callbacks run, so one that asks for another screen may
// start its load at once; _headIsLoading then makes the loadNext at the end do nothing. A removed
// screen is disposed only after its callbacks and the event, which still use it.
void ScreenManager::finishLoad(const Record& head) {
    _loadingQueue.pop_front();
    _headIsLoading = false;
    for (const LoadedCallback& callback : std::exchange(head->loadedCallbacks, {})) {
        callback(*head->screen);
    }
    dispatchEvent(SCREEN_LOADED, *head->screen);
    if (head->queuedForDisposal) {
        disposeRecord(head);
    }
    loadNext();
}

} // namespace zintar::display
