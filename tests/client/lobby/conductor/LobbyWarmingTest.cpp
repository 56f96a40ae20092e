// The lobby's warming of pooled instances and its templates' pool.
#include <gtest/gtest.h>

#include <optional>

#include "client/lobby/conductor/LobbyWarming.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

struct Pooled final : PooledBehaviour<Pooled> {};
// A second poolable type lets a test ask a template for a component that it does not carry.
struct OtherPooled final : PooledBehaviour<OtherPooled> {};

struct TestPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

struct RecordingProxy final : ILobbyWarmerRegistry {
    LobbyResourceWarmer* current = nullptr;
    void Register(LobbyResourceWarmer* w) override { current = w; }
    void Unregister(LobbyResourceWarmer* w) override {
        // Clears the slot only for the warmer that holds it, so an older warmer leaving late does
        // not remove a newer one.
        if (current == w) current = nullptr;
    }
};

// Passes its entries on as they stand, zero counts included, so a test can feed the warmer any
// mix. The pointers are borrowed from the template store.
struct CountingWarmer final : ILobbyWarmer {
    std::vector<std::pair<IPoolableGO*, int>> adds;
    void Warm(LobbyWarmCounts& counts) override {
        for (auto& [t, n] : adds) counts.Add(*t, n);
    }
};

// Members are built in declaration order and the later ones take references to the earlier: the
// factory needs the container, the world and the templates. Keep that order when adding one.
struct WarmingRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    DI::DiContainer container{rig.loop, "Lobby"};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesFactory factory{container, rig.world, templates};
    std::shared_ptr<TestPool> pool;
    RecordingProxy proxy;

    void SetUp() override {
        container.InstallSignalHub();
        ASSERT_TRUE(container.Start().empty());
        templates.Add(Halvrek::UI::TemplateStore::UIRoot, Halvrek::UI::TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<Halvrek::UI::CanvasScaler>(); });
        templates.Add("UI/A", Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& r) { r.AddComponent<Pooled>(); });
        templates.Add("UI/B", Halvrek::UI::TemplateSource::Downloadable, [](Engine::GameObject& r) { r.AddComponent<OtherPooled>(); });
        pool = BaseSceneObjectsPool::Create<TestPool>(factory);
    }
    // Gives the component on the stored template itself, not on an instance. The key must have
    // been added and its root must carry T, since the result is dereferenced unchecked.
    template <class T>
    T& Template(const char* key) {
        return *const_cast<Engine::GameObject*>(templates.Get(key))->GetComponent<T>();
    }
};

TEST_F(WarmingRig, FiveInstancesAFrameAcrossEntriesAfterAOneFrameWait) {
    auto first = std::make_shared<CountingWarmer>();
    auto second = std::make_shared<CountingWarmer>();
    Pooled& a = Template<Pooled>("UI/A");
    OtherPooled& b = Template<OtherPooled>("UI/B");
    first->adds = {{&a, 3}, {&b, 0}};
    second->adds = {{&b, 4}};
    // Held in an optional so that the test can destroy the warmer at a chosen point and see its
    // registration go.
    std::optional<LobbyResourceWarmer> warmer;
    warmer.emplace(rig.loop, std::vector<std::shared_ptr<ILobbyWarmer>>{first, second}, *pool, proxy);
    EXPECT_EQ(proxy.current, &*warmer);
    warmer->Warm();
    // Nothing takes instances out of the pool in this test, so the free count equals the number
    // made so far.
    auto made = [&] { return pool->FreeCount(a.Key()) + pool->FreeCount(b.Key()); };
    EXPECT_EQ(made(), 0u);
    std::vector<size_t> perFrame;
    for (int i = 0; i < 3; ++i) {
        rig.Frame();
        perFrame.push_back(made());
    }
    // Seven are asked for, three of A and four of B. The first frame makes five, which has to span
    // both templates, the second makes the last two, and the third finds nothing left. The zero
    // entry for B adds nothing.
    EXPECT_EQ(perFrame, (std::vector<size_t>{5, 7, 7}));
    EXPECT_EQ(pool->FreeCount(a.Key()), 3u);
    EXPECT_EQ(pool->FreeCount(b.Key()), 4u);
    warmer.reset();
    EXPECT_EQ(proxy.current, nullptr);
}

TEST_F(WarmingRig, ATemplateEnteredTwiceAddsToItsCount) {
    Pooled& a = Template<Pooled>("UI/A");
    OtherPooled& b = Template<OtherPooled>("UI/B");
    LobbyWarmCounts counts;
    counts.Add(a, 2);
    counts.Add(b, 1);
    // Adds to the existing entry for A, 2 + 5 = 7, and leaves it in first place instead of
    // appending a third entry.
    counts.Add(a, 5);
    ASSERT_EQ(counts.Entries().size(), 2u);
    EXPECT_EQ(counts.Entries()[0], (std::pair<IPoolableGO*, int>{&a, 7}));
    EXPECT_EQ(counts.Entries()[1], (std::pair<IPoolableGO*, int>{&b, 1}));
}

struct TemplatesRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    Client::Testing::ContentFolder folder{{{"UI/Reward", "r.bin", {}, "pooled"}, {"UI/Plain", "p.bin", {}, "plain"}}};
    DI::DiContainer container{rig.loop, "Lobby"};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesFactory factory{container, rig.world, templates};
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    TemplatesProvider provider{rig.loop, assets, templates, [](const Asset& asset) {
                                   // The bytes are copied into the builder, so it does not depend
                                   // on the asset reference once this call has returned.
                                   return [bytes = asset.bytes](Engine::GameObject& root) {
                                       // The file's content decides the template's shape: "pooled"
                                       // gives a poolable root, while "plain" leaves the root
                                       // without a poolable component.
                                       if (bytes == "pooled") root.AddComponent<Pooled>();
                                   };
                               }};
    std::shared_ptr<TestPool> pool;
    std::optional<LobbyUITemplatesProvider> lobbyTemplates;

    void SetUp() override {
        container.InstallSignalHub();
        ASSERT_TRUE(container.Start().empty());
        templates.Add(Halvrek::UI::TemplateStore::UIRoot, Halvrek::UI::TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<Halvrek::UI::CanvasScaler>(); });
        // The catalog has to be read before a template can be loaded by its key, so a failure here
        // stops the set-up.
        ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
        pool = BaseSceneObjectsPool::Create<TestPool>(factory);
        // Comes after the pool is created, because the provider is given the pool itself and not
        // the still empty pointer.
        lobbyTemplates.emplace(*pool, assets, provider);
    }
};

TEST_F(TemplatesRig, ATemplateIsLoadedOnceAndInstancesComeFromThePool) {
    IPoolableGO* warmed = lobbyTemplates->WarmTemplate("UI/Reward");
    ASSERT_NE(warmed, nullptr);
    // The same pointer and a single container show that the second call reuses the first load.
    EXPECT_EQ(lobbyTemplates->WarmTemplate("UI/Reward"), warmed);
    EXPECT_EQ(lobbyTemplates->Containers().size(), 1u);
    auto& parent = rig.world.CreateUIObject("Slot");
    Pooled* instance = lobbyTemplates->GetTemplate<Pooled>("UI/Reward", &parent.transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(static_cast<IPoolableGO*>(instance), warmed);
    EXPECT_EQ(instance->transform().parent(), &parent.transform());
    // Reads as an implication: under an active slot the instance must be active, and under an
    // inactive slot nothing is required.
    EXPECT_TRUE(instance->gameObject().activeInHierarchy() || !parent.activeInHierarchy());
    // A template without a poolable component gives no instances.
    EXPECT_EQ(lobbyTemplates->WarmTemplate("UI/Plain"), nullptr);
    // The key is known because it was warmed just above, so the answer is null and not the error
    // an unknown key gives.
    EXPECT_EQ(lobbyTemplates->GetTemplate<Pooled>("UI/Plain", &parent.transform()), nullptr);
}

TEST_F(TemplatesRig, AKeyNeverWarmedIsAnError) {
    // Caught by hand instead of with EXPECT_THROW so that the message, which must name the key,
    // can be compared.
    try {
        (void)lobbyTemplates->GetTemplate<Pooled>("UI/Missing", nullptr);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "no container with address UI/Missing");
    }
    lobbyTemplates->WarmTemplate("UI/Reward");
    // A warmed key is not enough: this container holds Pooled, so asking it for OtherPooled is an
    // error too.
    EXPECT_THROW((void)lobbyTemplates->GetTemplate<OtherPooled>("UI/Reward", nullptr), std::logic_error);
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
