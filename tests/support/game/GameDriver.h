#pragma once

#include "contexts/BaseContext.h"
#include "scene/Geometry.h"
#include "scene/Node.h"
#include "support/graphics/OffscreenMedia.h"

#include <functional>
#include <iosfwd>
#include <memory>

namespace app {
class BubbleMain;
}

namespace models {
class PuzzleModeModule;
}

namespace views {
class GameScreen;
}

namespace support {

/// Stages of 800 x 600, 390 x 585 and 1067 x 600. The last two are installed applications.
enum class Device { Desktop, Phone, Tablet };

std::ostream& operator<<(std::ostream& out, Device device);

/// Whether `inner` lies wholly within `outer`, edges included: how a layout is checked to fit its stage.
inline bool inside(const scene::Rect& outer, const scene::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

/// Whether the two share any area; touching edges do not count.
inline bool overlap(const scene::Rect& a, const scene::Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// Whether the node and every parent of it are visible, so that it shows if it lies on the stage.
inline bool visibleOnStage(const scene::Node& node) {
    for (const scene::Node* shown = &node; shown; shown = shown->parent()) {
        if (!shown->visible()) {
            return false;
        }
    }
    return true;
}

/// The node's box on the stage, the right way round also when the node is mirrored and has a size of its own.
inline scene::Rect stageBox(const scene::Node& node) {
    scene::Rect box = node.getBounds(nullptr);
    if (box.width < 0) {
        box.x += box.width;
        box.width = -box.width;
    }
    if (box.height < 0) {
        box.y += box.height;
        box.height = -box.height;
    }
    return box;
}

struct GameOptions {
    Device device = Device::Desktop;
    /// Merged over the shipped configuration.
    std::string config;
    /// Fills in the saved game that the run starts from.
    std::function<void(models::PuzzleModeModule&)> profile;
    std::uint64_t seed = 1;
    /// Pixels to a point in screenshots.
    double zoom = 1;
    /// Otherwise an uncaught error goes straight to the test.
    bool crashBox = false;
};

namespace detail {
/// The host has to exist before the media.
struct HostHolder {
    explicit HostHolder(const GameOptions& options);

    TestHost testHost;
};
} // namespace detail

/// Runs the real game offscreen in virtual time, and works it as a player does. Every wait throws, saying what is on
/// screen, when it runs out of time. The context exists, and the start signal has been sent, once this is constructed.
class GameDriver : private detail::HostHolder, public OffscreenMedia {
public:
    static constexpr double PATIENCE_SECONDS = 30;

    explicit GameDriver(GameOptions options = {});
    ~GameDriver();

    /// Closes the game and starts it again, with what it has saved.
    void restart();

    TestHost& host() { return testHost; }
    app::BubbleMain& main() { return *_main; }
    contexts::BaseContext& context();
    /// The stage's middle, or any other point given in fractions of its size.
    scene::Point stagePoint(double x = 0.5, double y = 0.5) const;

    /// Whether the screen of that name is on its layer.
    bool isOnScreen(std::string_view screen);

    /// The visible nodes of a class, in drawing order, that pass the test.
    template <class T>
    std::vector<T*> findAll(const std::function<bool(T&)>& test = {}) {
        std::vector<T*> found;
        for (scene::Node* node : visibleNodes()) {
            if (T* typed = dynamic_cast<T*>(node); typed && (!test || test(*typed))) {
                found.push_back(typed);
            }
        }
        return found;
    }

    /// The topmost of them, or none.
    template <class T>
    T* find(const std::function<bool(T&)>& test = {}) {
        const std::vector<T*> found = findAll<T>(test);
        return found.empty() ? nullptr : found.back();
    }

    /// The topmost visible text that reads exactly so and lies on the stage, or none.
    scene::Node* findText(std::string_view text);

    void waitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = PATIENCE_SECONDS);
    void waitForScreen(std::string_view screen, double seconds = PATIENCE_SECONDS);
    void waitForScreenToGo(std::string_view screen, double seconds = PATIENCE_SECONDS);
    scene::Node& waitForText(std::string_view text, double seconds = PATIENCE_SECONDS);

    template <class T>
    T& waitFor(const std::function<bool(T&)>& test = {}, double seconds = PATIENCE_SECONDS) {
        waitUntil([&] { return find<T>(test) != nullptr; }, typeid(T).name(), seconds);
        return *find<T>(test);
    }

    using OffscreenMedia::tap;
    /// Taps the middle of the node, whatever lies on top there.
    void tap(const scene::Node& node);
    /// Waits for the text to appear and come to rest, then taps it.
    void tapText(std::string_view text);
    /// Starts a race on a puzzle of the normal group through the models, as the map does once one has been chosen.
    /// The first four puzzles are lessons, which pause the race to explain themselves.
    void startPuzzle(int puzzle);
    /// The race screen, which must be there.
    views::GameScreen& raceScreen();
    /// Waits for the lineup before a race, and taps it away so that the race comes in.
    void dismissLineup();
    /// Waits for the results after a race to take touches, and taps them away, which ends the race screen too.
    void dismissResults(double seconds = PATIENCE_SECONDS);
    /// Waits for the results after a race to take touches.
    void waitForResults(double seconds = PATIENCE_SECONDS);

    /// Saves `<name>-<device>.png` into the folder that PLIMBO_SCREENSHOTS names. Without that, it only draws.
    void snap(std::string_view name);
    /// Where `snap` sends its names instead, for a program that keeps pictures its own way.
    void setSnapper(std::function<void(std::string_view)> snapper) { _snapper = std::move(snapper); }

    /// The screens shown and the texts visible, for a failure's message.
    std::string describeScreen();

private:
    void launch();
    std::vector<scene::Node*> visibleNodes();

    GameOptions _options;
    std::unique_ptr<app::BubbleMain> _main;
    std::function<void(std::string_view)> _snapper;
};

} // namespace support
