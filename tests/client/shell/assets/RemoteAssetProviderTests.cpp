/*
 * Checks how RemoteAssetProvider shares, keeps and drops loads in its two pools, one emptied by
 * ClearMemory and one that stays until ForceClearAllMemory. The tests compare two views of a pool:
 * handles by key, entered when a load starts, and instances, entered when it completes. An
 * asynchronous load finishes when a frame runs or when a blocking load of the same key waits on
 * it. Failures are read from the captured log, and loaded scenes are checked in the rig's world
 * rather than in the pools.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/shell/assets/RemoteAssetProvider.h"
#include "platform/log/EngineLog.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client {
namespace {

using Testing::ContentFolder;
using K = KeepObjectsType;

// Members are built in this order and destroyed in reverse. The catalog takes the folder's paths,
// the provider refers to the catalog and the rig, and the scene reader writes to the list of built
// scenes, so each must come after what it uses. The folder is first and so is deleted last.
struct ProviderTest : ::testing::Test {
    // The labels overlap on purpose: "preload" covers Hello and World, "lobby" just World. Damaged
    // lists 9 bytes but holds 5, which makes its load fail the size check.
    ContentFolder folder{{
        {"Hello", "a/hello.bin", {"preload"}, "hello"},
        {"World", "a/world.bin", {"preload", "lobby"}, "world!"},
        {"Damaged", "a/damaged.bin", {"broken"}, "bytes", 9},
        {"Loc_1", "scenes/loc1.scene", {}, "battle-scene"},
    }};
    Testing::LoopRig rig;
    Engine::ContentCatalog catalog{rig.loop, folder.root, folder.storage};
    std::vector<std::string> built; // what the scene reader was given
    // The scene reader runs in two stages: it notes the asset as "key=bytes", then returns a
    // function that fills the new scene with one object to look for.
    RemoteAssetProvider provider{rig.loop, catalog, rig.scenes, [this](const Asset& asset) -> Engine::SceneManager::SceneBuilder {
                                     built.push_back(asset.key + "=" + asset.bytes);
                                     return [](Engine::World& world, Engine::Scene&) { world.CreateGameObject("BattleRoot"); };
                                 }};
    Log::ScopedLogCapture log;

    void SetUp() override {
        // No frame is run here, so initialisation has to be complete by the time the call returns.
        auto init = provider.Initialize();
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }
    // Counts entries of exactly this level that contain the text anywhere; each match adds 1
    // through the bool.
    size_t Entries(Log::LogLevel level, const std::string& text) const {
        size_t n = 0;
        for (const auto& e : log.Entries()) n += e.level == level && e.text.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(ProviderTest, OneLoadPerKeyAndPool) {
    AssetRef first = provider.LoadAssetByKey("Hello", K::DestroyOnClear);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bytes, "hello");
    // The repeated load has to return the same object and add no second instance, so a pool counts
    // a key once however often it is asked for.
    EXPECT_EQ(provider.LoadAssetByKey("Hello", K::DestroyOnClear), first);
    EXPECT_EQ(provider.LoadedInstances(K::DestroyOnClear).size(), 1u);

    // The other pool holds its own handle and object; clearing the scene pool leaves it.
    AssetRef kept = provider.LoadAssetByKey("Hello", K::KeepInMemory);
    ASSERT_TRUE(kept);
    EXPECT_NE(kept, first);
    provider.ClearMemory();
    EXPECT_TRUE(provider.LoadedInstances(K::DestroyOnClear).empty());
    EXPECT_TRUE(provider.LoadedAssetHandlers(K::DestroyOnClear).empty());
    EXPECT_EQ(provider.LoadedInstances(K::KeepInMemory).size(), 1u);
    EXPECT_EQ(provider.LoadAssetByKey("Hello", K::KeepInMemory), kept);
    // A later load in the scene pool loads the key again.
    AssetRef again = provider.LoadAssetByKey("Hello", K::DestroyOnClear);
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);

    provider.ForceClearAllMemory();
    EXPECT_TRUE(provider.LoadedInstances(K::KeepInMemory).empty());
    EXPECT_TRUE(provider.LoadedAssetHandlers(K::KeepInMemory).empty());
}

TEST_F(ProviderTest, ABlockingLoadWaitsOnTheRunningHandle) {
    AssetHandle handle = provider.LoadAssetByKeyAsync("World", K::DestroyOnClear);
    ASSERT_TRUE(handle.IsValid());
    // No frame has run yet, so the load is still open and gives the calls below a running handle
    // to meet.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(provider.LoadedAssetHandlers(K::DestroyOnClear).count("World"), 1u); // entered at once
    EXPECT_TRUE(provider.LoadedInstances(K::DestroyOnClear).empty());
    EXPECT_EQ(provider.LoadAssetByKeyAsync("World", K::DestroyOnClear), handle);

    // The blocking load finds the running handle under the same key and finishes it instead of
    // starting another, which is why the earlier handle now shows the same result.
    AssetRef world = provider.LoadAssetByKey("World", K::DestroyOnClear);
    ASSERT_TRUE(world);
    EXPECT_EQ(world, handle.Result());
    EXPECT_EQ(provider.LoadedInstances(K::DestroyOnClear).size(), 1u); // from the completion callback only
    // A further frame would expose a completion delivered twice: the count would go from 1 to 2.
    rig.Frame();
    EXPECT_EQ(provider.LoadedInstances(K::DestroyOnClear).size(), 1u);

    // Reference and label loads give an unfinished handle's empty result without waiting.
    provider.LoadAssetByKeyAsyncNotSafe("Hello", K::DestroyOnClear);
    EXPECT_EQ(provider.LoadAssetByReference({"Hello"}), nullptr);
    provider.LoadAssetsByKeyAsyncNotSafe("lobby", K::DestroyOnClear);
    // An optional holding an empty list means "still loading". A label that is unknown or failed
    // gives no value at all, so callers must tell the two apart.
    auto pending = provider.LoadAssetsByKey("lobby", K::DestroyOnClear);
    ASSERT_TRUE(pending.has_value());
    EXPECT_TRUE(pending->empty());
    rig.Frame();
    ASSERT_TRUE(provider.LoadAssetByReference({"Hello"}));
    EXPECT_EQ(provider.LoadAssetByReference({"Hello"})->bytes, "hello");
    auto lobby = provider.LoadAssetsByKey("lobby", K::DestroyOnClear);
    ASSERT_TRUE(lobby.has_value());
    ASSERT_EQ(lobby->size(), 1u);
    EXPECT_EQ((*lobby)[0]->bytes, "world!");
}

TEST_F(ProviderTest, ALabelLoadKeepsEveryElementOnce) {
    auto preload = provider.LoadAssetsByKey("preload", K::KeepInMemory);
    ASSERT_TRUE(preload.has_value());
    ASSERT_EQ(preload->size(), 2u);
    // The elements come in the order of the catalog's entries.
    EXPECT_EQ((*preload)[0]->key, "Hello");
    EXPECT_EQ((*preload)[1]->key, "World");
    EXPECT_EQ(provider.LoadedInstances(K::KeepInMemory), *preload);
    auto again = provider.LoadAssetsByKey("preload", K::KeepInMemory);
    // The second label load compares equal as a whole list, and the pool stays at 2 instances
    // instead of growing to 4.
    EXPECT_EQ(again, preload);
    EXPECT_EQ(provider.LoadedInstances(K::KeepInMemory).size(), 2u);
}

TEST_F(ProviderTest, ReleasingOneHandle) {
    // Releasing an empty handle is tried on empty pools here and on filled ones further down;
    // neither may throw or drop anything.
    provider.ReleaseHandle(AssetHandle{});
    // Hello is loaded into both pools and World into one, so a release that went by key alone
    // would remove too much.
    AssetHandle scene = provider.LoadAssetByKeyAsync("Hello", K::DestroyOnClear);
    AssetHandle kept = provider.LoadAssetByKeyAsync("Hello", K::KeepInMemory);
    AssetHandle other = provider.LoadAssetByKeyAsync("World", K::DestroyOnClear);
    rig.Frame();
    ASSERT_TRUE(scene.IsDone() && kept.IsDone() && other.IsDone());
    provider.ReleaseHandle(AssetHandle{}); // changes nothing
    EXPECT_EQ(provider.LoadedInstances(K::DestroyOnClear).size(), 2u);

    // The pool is not named in the call: the handle itself decides which entry goes, and its
    // instance leaves along with it.
    provider.ReleaseHandle(kept);
    EXPECT_EQ(provider.LoadedAssetHandlers(K::KeepInMemory).count("Hello"), 0u);
    EXPECT_TRUE(provider.LoadedInstances(K::KeepInMemory).empty());
    // The scene pool's handle of the same key is another load and stays.
    EXPECT_EQ(provider.LoadedAssetHandlers(K::DestroyOnClear).count("Hello"), 1u);
    EXPECT_EQ(provider.LoadedInstances(K::DestroyOnClear).size(), 2u);

    // The scene pool goes from two instances to one, and the one left must be World, not merely
    // any single asset.
    provider.ReleaseHandle(scene);
    EXPECT_EQ(provider.LoadedAssetHandlers(K::DestroyOnClear).count("Hello"), 0u);
    ASSERT_EQ(provider.LoadedInstances(K::DestroyOnClear).size(), 1u);
    EXPECT_EQ(provider.LoadedInstances(K::DestroyOnClear)[0]->key, "World");
}

TEST_F(ProviderTest, AKeyWithoutLocationOrAFailedLoadLeavesThePoolsAlone) {
    EXPECT_EQ(provider.LoadAssetByKey("Nowhere", K::DestroyOnClear), nullptr);
    EXPECT_FALSE(provider.LoadAssetByKeyAsync("Nowhere", K::KeepInMemory).IsValid());
    EXPECT_FALSE(provider.LoadAssetsByKey("Nowhere", K::DestroyOnClear).has_value());
    // One message for each of the three calls above, the label load included.
    EXPECT_EQ(Entries(Log::LogLevel::Info, "Unable to load Asset with Address: Nowhere"), 3u);

    // The bytes fail their size check: the failure is logged and nothing is kept.
    EXPECT_EQ(provider.LoadAssetByKey("Damaged", K::DestroyOnClear), nullptr);
    // Checked before the label load, because that load's message contains this same text and would
    // raise the count to 2.
    EXPECT_EQ(Entries(Log::LogLevel::Error, "Loading 'Damaged' failed"), 1u);
    EXPECT_FALSE(provider.LoadAssetsByKey("broken", K::DestroyOnClear).has_value());
    EXPECT_EQ(Entries(Log::LogLevel::Error, "broken : Loading 'Damaged' failed"), 1u);
    // A failed load must leave neither a handle nor an instance in either pool, or a later call
    // would find the dead handle and not try again.
    for (auto type : {K::DestroyOnClear, K::KeepInMemory}) {
        EXPECT_TRUE(provider.LoadedInstances(type).empty());
        EXPECT_TRUE(provider.LoadedAssetHandlers(type).empty());
    }

    // Without the lookup the key fails inside the catalog, on the handle.
    AssetHandle unsafe = provider.LoadAssetByKeyAsyncNotSafe("Nowhere", K::DestroyOnClear);
    // The handle is valid at first and turns to failed during the frame, so its state means
    // something only afterwards.
    rig.Frame();
    EXPECT_TRUE(unsafe.Failed());
    EXPECT_EQ(unsafe.Result(), nullptr);
}

TEST_F(ProviderTest, ADownloadedSceneLoadsByKeyAndOutlivesThePools) {
    // The loop below stops after 20 frames, so a load that hangs fails the assertion instead of
    // blocking the run.
    auto load = provider.LoadSceneByKeyAsync("Loc_1");
    while (!load.IsCompleted() && rig.loop.FrameCount() < 20) rig.Frame();
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "Loc_1");
    // One entry shows that the reader ran once and received the file's own bytes.
    EXPECT_EQ(built, (std::vector<std::string>{"Loc_1=battle-scene"}));
    ASSERT_NE(rig.world.Find("BattleRoot"), nullptr);
    // Both pools are emptied, yet the scene and its object stay, because they live in the world
    // and not in a pool.
    provider.ClearMemory();
    provider.ForceClearAllMemory();
    rig.Frame();
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "Loc_1");
    EXPECT_NE(rig.world.Find("BattleRoot"), nullptr);

    auto missing = provider.LoadSceneByKeyAsync("Loc_404");
    // A missing scene faults the task and leaves the active scene as it was, so a failed change
    // does not strand the player in an empty one.
    rig.Frames(3);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_EQ(rig.scenes.GetActiveScene().name(), "Loc_1");
}

TEST(ProviderInitialize, AFailedCatalogInitialisationFailsTheTask) {
    Testing::LoopRig rig;
    // The catalog points at a folder that is not there. The task is faulted without a frame being
    // run, and later loads return null instead of throwing.
    Engine::ContentCatalog catalog{rig.loop, Testing::fs::temp_directory_path() / "halvrek-no-such-content"};
    RemoteAssetProvider provider{rig.loop, catalog, rig.scenes};
    auto init = provider.Initialize();
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_EQ(provider.LoadAssetByKey("Hello", K::DestroyOnClear), nullptr);
}

} // namespace
} // namespace Halvrek::Client
