/*
 * Drives the asset manager with a small text loader, against a test host whose files and clock the
 * tests control. An asset is named by a URI: a type, options after a semicolon if there are any,
 * then a colon and the path. Requests wait until beginLoad(), and the bytes arrive while the host
 * is pumped, go through the filters and end in finishLoad(). The last test covers a callback
 * wrapper that holds calls back while the application is inactive.
 */
#include "foundation/assets/DeactivateSafeCallback.h"
#include "foundation/assets/Loader.h"
#include "support/host/Errors.h"
#include "support/host/TestHost.h"

#include <gmock/gmock.h>

namespace {

using namespace zintar::assets;
using support::errorOf;
using testing::ElementsAre;

class TextLoader : public AssetLoader {
    void onBeginLoad() override {
        // The listener is in place before load() starts, so the completion finds it however early
        // it comes.
        janitor().addEventListener(urlLoader(), URLLoader::LOAD_COMPLETE, this, &TextLoader::onFetched);
        urlLoader().load(uri(), false);
    }

    void onFetched() {
        // The options go in front of the text, so one string shows both what the URI carried and
        // what the filters made of the bytes.
        finishLoad(std::make_shared<std::string>(options() + std::string(platform::asText(urlLoader().takeBytes()))));
    }
};

struct AssetsTest : testing::Test {
    AssetsTest() {
        // Each file holds its own name, so a loaded text tells which file was read. The name "d:e"
        // checks that a URI is split at its first colon and no further.
        for (const char* name : {"a", "b", "c", "d:e"}) {
            host.files().put(name, std::string_view(name));
        }
        manager.registerAssetType<TextLoader>("text");
        manager.addEventListener(AssetManager::LOADING_COMPLETE, [this] { ++completions; });
    }

    void load() {
        manager.beginLoad();
        host.settle();
    }

    support::TestHost host;
    AssetManager manager;
    int completions = 0;
};

TEST_F(AssetsTest, ErrorsNameWhatFailed) {
    EXPECT_EQ(errorOf([&] { manager.requestAsset("text"); }), "Invalid URI: 'text'");
    EXPECT_EQ(errorOf([&] { manager.requestAsset("foo;r:a"); }), "Asset type 'foo' not found.");
    EXPECT_EQ(errorOf([&] { manager.registerAssetType<TextLoader>("text"); }), "Asset type 'text' already exists.");
    manager.requestAsset("text:missing.txt");
    // The failure leaves load() as an exception, and the batch does not count as completed.
    EXPECT_EQ(errorOf([&] { load(); }), "Error loading 'missing.txt' : No such file or directory");
    EXPECT_EQ(completions, 0);
}

TEST_F(AssetsTest, OptionsAndFiltersReachTheLoader) {
    manager.addFilter("text", [](const std::string&, platform::Bytes& bytes) { bytes.push_back('1'); });
    const auto asset = manager.requestAsset("text;r:d:e");
    // Added after the request, this filter still runs, and it runs second: "d:e" becomes "d:e1",
    // then "d:e1e" with the last letter of the path.
    manager.addFilter("text", [](const std::string& path, platform::Bytes& bytes) { bytes.push_back(path.back()); });
    load();
    EXPECT_EQ(*asset->data<std::string>(), "rd:e1e");
}

TEST_F(AssetsTest, RequiredAssetsGoFirstAndEndTheBatch) {
    const auto optional = manager.requestAsset("text:a", false);
    manager.requestAsset("text:b", false);
    // With nothing but optional assets waiting, the batch completes at once and fetches nothing.
    load();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(host.files().fetched.empty());

    // Asking again without the false makes b required and adds a second reference to the asset
    // that is already there.
    EXPECT_EQ(manager.requestAsset("text:b")->referenceCount(), 2);
    manager.requestAsset("text:c");
    EXPECT_EQ(manager.getLoadPercent(), 0);
    manager.beginLoad();
    host.advance(7);
    // Of the two required assets b is in and c is not, which gives 0.5; the optional a is not
    // counted.
    EXPECT_EQ(manager.getLoadPercent(), 0.5);
    host.pump();
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(optional->loaded());
    host.pump();
    EXPECT_TRUE(manager.allLoaded());
    EXPECT_EQ(completions, 2);
    // The number after nocache is the host's clock at the fetch: b starts at 0, c and a after the
    // advance to 7. The optional a goes last although it was requested first.
    EXPECT_THAT(host.files().fetched, ElementsAre("b?nocache=0", "c?nocache=7", "a?nocache=7"));
}

TEST_F(AssetsTest, OnlyUnreferencedFinishedAssetsArePurged) {
    zintar::janitor::Janitor janitor;
    const auto asset = janitor.requestAsset(manager, "text:a");
    janitor.requestAsset(manager, "text:a");
    std::vector<bool> loadedEvents;
    // LOADED is also sent when an asset is unloaded, so the state is recorded to tell the two
    // apart.
    asset->addEventListener(Asset::LOADED, [&](Asset& changed) { loadedEvents.push_back(changed.loaded()); });

    janitor.releaseAsset(*asset);
    manager.update(0);
    load();
    EXPECT_EQ(janitor.requestAsset(manager, "text:a"), asset);
    manager.update(0);
    EXPECT_THAT(loadedEvents, ElementsAre(true));

    janitor.cleanup();
    manager.update(0);
    EXPECT_THAT(loadedEvents, ElementsAre(true, false));
    EXPECT_EQ(manager.assetCount(), 0U);
}

TEST_F(AssetsTest, ALoaderWaitsForABatchAndMayBeDestroyedByItsCompletion) {
    manager.requestAsset("text:a");
    load();
    auto first = std::make_unique<Loader>();
    auto second = std::make_unique<Loader>();
    int calls = 0;
    for (Loader* loader : {first.get(), second.get()}) {
        loader->initialize(manager);
        loader->requestAsset("text:a");
        // Whichever loader reports first destroys both, so the count stays at 1. The handler goes
        // on using its captures after its own loader is gone.
        loader->addEventListener(Loader::LOAD_COMPLETE, [&] {
            ++calls;
            first.reset();
            second.reset();
        });
    }
    // The asset is loaded already, yet the loader stays queued until the next beginLoad().
    EXPECT_TRUE(first->isLoadQueued());
    manager.beginLoad();
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetsTest, TheManagerMayBeDisposedFromAnAssetEvent) {
    manager.setConcurrentLoads(2);
    // Two loads may run side by side, so b can be under way when the event of a disposes of the
    // manager; b must then neither load nor complete the batch.
    manager.requestAsset("text:a")->addEventListener(Asset::LOADED, [&] { manager.dispose(); });
    const auto other = manager.requestAsset("text:b");
    load();
    EXPECT_FALSE(other->loaded());
    EXPECT_EQ(completions, 0);
}

TEST(DeactivateSafeCallback, HoldsCallsBackOnlyInAnInactiveInstalledApplication) {
    support::TestHost host;
    std::vector<int> calls;
    const auto call = zintar::display::DeactivateSafeCallback::create<int>([&](int n) { calls.push_back(n); });
    host.activation().set(false);
    call(1);
    host.device().installed = true;
    call(2);
    call(3);
    EXPECT_THAT(calls, ElementsAre(1));
    // The second activation checks that calls handed over once are not handed over again.
    for (const bool active : {true, false, true}) {
        host.activation().set(active);
    }
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

} // namespace
