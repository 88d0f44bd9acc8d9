#pragma once

#include "display/Mediator.h"
#include "display/Screen.h"

#include <deque>
#include <string>
#include <string_view>

namespace zintar::display {

/// The registry of screens and their layers. It loads screens one at a time, in the order they were asked for, and
/// attaches each when its load has ended and it is still wanted. Hooks and listeners may call it again.
class ScreenManager : public events::EventDispatcher {
public:
    static constexpr events::EventType<Screen&> SCREEN_SHOWN{"screen_shown"};
    static constexpr events::EventType<Screen&> SCREEN_HIDDEN{"screen_hidden"};
    static constexpr events::EventType<Screen&> SCREEN_LOADED{"screen_loaded"};

    using LoadedCallback = std::function<void(Screen&)>;

    /// A screen, by its name or by itself. Of two screens of one name, the first registered is meant.
    struct Key {
        Key(const char* text) : name(text) {}
        Key(std::string_view text) : name(text) {}
        Key(const std::string& text) : name(text) {}
        Key(const Screen& instance) : screen(&instance) {}

        std::string_view name;
        const Screen* screen = nullptr;
    };

    ScreenManager(scene::Container& root, zintar::assets::AssetManager& assetManager);
    ~ScreenManager() override;

    /// Hides and disposes every screen, and the layers.
    void dispose();

    /// Puts a new layer on top and answers its index.
    int addLayer();
    Sprite& getLayer(int index) const { return *_layers.at(index); }
    int getLayerCount() const { return static_cast<int>(_layers.size()); }

    /// The screen starts hidden and unloaded. It need not have a mediator.
    void addScreen(std::string name, std::shared_ptr<Screen> screen, std::shared_ptr<Mediator> mediator, int layer);

    // These throw for a screen that is not registered.

    void showScreen(Key key);
    void hideScreen(Key key);
    /// Loads without showing. The callback runs at once if the screen is loaded, else when its load ends.
    void loadScreen(Key key, LoadedCallback loadedCallback = {});
    /// Frees the name at once. A screen in the loading queue is disposed when its load ends, any other now.
    void removeScreen(Key key);
    Screen& getScreen(Key key) const;
    Mediator* getMediator(Key key) const;

    bool hasScreen(Key key) const { return find(key) != nullptr; }
    bool isScreenShown(Key key) const;
    int getScreenCount() const { return static_cast<int>(_screens.size()); }
    const std::string& getScreenName(int index) const;
    int getScreensLoadingCount() const { return static_cast<int>(_loadingQueue.size()); }

    void update(double deltaTime);

private:
    struct ManagedScreen;
    /// Every operation holds one, since any hook may remove the screen.
    using Record = std::shared_ptr<ManagedScreen>;

    Record find(Key key) const;
    Record require(Key key) const;

    void setShown(const Record& record, bool shown);
    void attach(const Record& record);
    void detach(const Record& record);
    void announce(const Record& record, void (Mediator::*mediatorHook)(), void (Screen::*screenHook)(),
                  const events::EventType<Screen&>& event);
    void disposeRecord(const Record& record);

    bool isQueued(const Record& record) const;
    void enqueue(const Record& record);
    void loadNext();
    void runLoadPass(const Record& head);
    void onAssetsLoaded(const Record& head);
    void finishLoad(const Record& head);

    scene::Container& _root;
    zintar::assets::AssetManager& _assetManager;
    std::vector<std::shared_ptr<Sprite>> _layers;
    std::vector<Record> _screens;
    std::vector<Record> _updating;
    std::deque<Record> _loadingQueue;
    bool _headIsLoading = false;
    /// Counts the waits for assets that have ended.
    unsigned _waitNumber = 0;
    Janitor _janitor;
};

} // namespace zintar::display
