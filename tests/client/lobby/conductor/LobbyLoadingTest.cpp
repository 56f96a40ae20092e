#include <gtest/gtest.h>

#include <optional>

#include "client/lobby/conductor/LoadingLobbyPanel.h"
#include "client/lobby/conductor/LobbyWarming.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using Lines = std::vector<std::string>;

struct ScriptedBattleEntry final : ILobbyBattleEntry {
    bool reconnected = false, fastStart = false;
    Lines* calls = nullptr;
    bool IsReconnected() const override { return reconnected; }
    void ReconnectInBattle() override { calls->push_back("ReconnectInBattle"); }
    bool IsFastStart() const override { return fastStart; }
    void ResetFastBattle() override {
        fastStart = false;
        calls->push_back("ResetFastBattle");
    }
    Tasks::Task<void> FindPVP() override {
        calls->push_back(fastStart ? "FindPVP(flag still set)" : "FindPVP");
        co_return;
    }
    void StartTutorial() override { calls->push_back("StartTutorial"); }
    void StartTraining() override { calls->push_back("StartTraining"); }
};

struct LoadingRig : ::testing::Test, LobbyScope {
    Lines calls;
    std::shared_ptr<ScriptedBattleEntry> entry = std::make_shared<ScriptedBattleEntry>();
    std::shared_ptr<ScriptedTutorials> tutorials = std::make_shared<ScriptedTutorials>();
    std::shared_ptr<ScriptedEntry> lobbyEntry = std::make_shared<ScriptedEntry>();
    std::shared_ptr<HeldModel> held = std::make_shared<HeldModel>();
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    std::shared_ptr<Lobby::LoadingLobbyPanelMediatorUI> panel;

    void SetUp() override {
        Start<OpenNetworkPanelSignal>();
        entry->calls = &calls;
        LobbyConductorServices s;
        s.tutorialDirector = tutorials.get();
        s.metaModelDirector = held.get();
        s.settingsProvider = &release;
        s.screens = &set.screens;
        held->model.changeLogModel->LastViewedChangeLog = release.version;
        conductor = std::make_shared<LobbyConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
    }
    // The real loading panel, pushed the way the conductor's Initialize pushes its screen.
    void Load() {
        auto& object = rig.world.CreateUIObject("LoadingLobbyPanel");
        auto& view = object.AddComponent<LoadingLobbyPanelViewUI>();
        panel = std::make_shared<Lobby::LoadingLobbyPanelMediatorUI>(view, entry, conductor, held, tutorials, lobbyEntry);
        conductor->Open<LoadingLobbyPanel>(OpenWay::OnTop);  // the recording double stands in the stack
        panel->Initialize();
    }
    [[nodiscard]] Lines Stack() const {
        Lines names;
        for (const auto& state : conductor->PanelStates()) names.push_back(dynamic_cast<Recording&>(*state.panel).name);
        return names;
    }
    PrivacyPolicyPanelMediatorUI& Privacy() {
        return dynamic_cast<PrivacyPolicyPanelMediatorUI&>(*conductor->PanelStates().back().panel);
    }
};

TEST_F(LoadingRig, TheDecisionWaitsForTheEndOfTheFrameThenOpensTheMainPanelWhenTheTermsAreViewed) {
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    Load();
    EXPECT_EQ(Stack(), (Lines{"Loading"}));
    rig.Frame();
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    EXPECT_EQ(lobbyEntry->checks, (std::vector<LobbyTutorialStartType>{LobbyTutorialStartType::Fast}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(LoadingRig, WithoutTheTermsThePrivacyPolicyComesFirstAndItsAcceptanceOpensTheMainPanel) {
    Load();
    rig.Frame();
    EXPECT_EQ(Stack(), (Lines{"Loading", "Privacy"}));
    ASSERT_TRUE(Privacy().accepted);
    EXPECT_TRUE(lobbyEntry->checks.empty());
    // The policy closes itself and marks the terms viewed before its action runs.
    auto accepted = Privacy().accepted;
    conductor->ClosePanel();
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    accepted();
    EXPECT_EQ(Stack(), (Lines{"Main"}));
    EXPECT_EQ(lobbyEntry->checks.size(), 1u);
}

TEST_F(LoadingRig, TheFastStartTutorialRunsAtOnceOrAfterThePrivacyPolicy) {
    tutorials->fastStart = true;
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    Load();
    rig.Frame();
    EXPECT_EQ(calls, (Lines{"StartTutorial"}));
    EXPECT_EQ(Stack(), (Lines{"Loading", "Network"}));

    conductor->CloseAllPanels();
    calls.clear();
    held->model.gameStatistics->NoticeTermsOfUseViewed = false;
    Load();
    rig.Frame();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Stack(), (Lines{"Loading", "Privacy"}));
    auto accepted = Privacy().accepted;
    conductor->ClosePanel();
    accepted();
    EXPECT_EQ(calls, (Lines{"StartTutorial"}));
    EXPECT_EQ(Stack(), (Lines{"Loading", "Network"}));
}

TEST_F(LoadingRig, PlayAgainBuildsTheMainPanelBeneathMatchmakingAndClearsTheFlagBeforeSearching) {
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    entry->fastStart = true;
    entry->reconnected = true;  // the fast start goes first
    Load();
    rig.Frame();
    EXPECT_EQ(Stack(), (Lines{"Main", "Network"}));
    EXPECT_EQ(calls, (Lines{"ResetFastBattle", "FindPVP"}));
}

TEST_F(LoadingRig, ARejoinedBattleLeavesTheLoadingPanelUntilTheBattleSceneComes) {
    held->model.gameStatistics->NoticeTermsOfUseViewed = true;
    entry->reconnected = true;
    Load();
    rig.Frame();
    EXPECT_EQ(calls, (Lines{"ReconnectInBattle"}));
    EXPECT_EQ(Stack(), (Lines{"Loading"}));
}

TEST(LoadingSpinner, SpeedSwellsAndFadesBetweenZeroAndHalfATurnASecond) {
    EXPECT_FLOAT_EQ(LoadingLobbyPanelViewUI::SpinSpeed(0), 0);
    EXPECT_NEAR(LoadingLobbyPanelViewUI::SpinSpeed(std::numbers::pi / 2), 180, 1e-3);
    EXPECT_NEAR(LoadingLobbyPanelViewUI::SpinSpeed(3 * std::numbers::pi / 2), 180, 1e-3);  // |sin| of the rise
    // Past 2π the ping-pong runs back: t = 2π + 0.5 reads pingpong 2π - 0.5.
    EXPECT_NEAR(LoadingLobbyPanelViewUI::SpinSpeed(6.2831855 + 0.5), std::abs(std::sin(6.2831855 - 0.5)) * 180, 1e-3);
}

// ---- warming ----

struct Pooled final : PooledBehaviour<Pooled> {};
struct OtherPooled final : PooledBehaviour<OtherPooled> {};

struct TestPool final : BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

struct RecordingProxy final : ILobbyWarmerRegistry {
    LobbyResourceWarmer* current = nullptr;
    void Register(LobbyResourceWarmer* w) override { current = w; }
    void Unregister(LobbyResourceWarmer* w) override {
        if (current == w) current = nullptr;
    }
};

struct CountingWarmer final : ILobbyWarmer {
    std::vector<std::pair<IPoolableGO*, int>> adds;
    void Warm(LobbyWarmCounts& counts) override {
        for (auto& [t, n] : adds) counts.Add(*t, n);
    }
};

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
    std::optional<LobbyResourceWarmer> warmer;
    warmer.emplace(rig.loop, std::vector<std::shared_ptr<ILobbyWarmer>>{first, second}, *pool, proxy);
    EXPECT_EQ(proxy.current, &*warmer);
    warmer->Warm();
    auto made = [&] { return pool->FreeCount(a.Key()) + pool->FreeCount(b.Key()); };
    EXPECT_EQ(made(), 0u);
    std::vector<size_t> perFrame;
    for (int i = 0; i < 3; ++i) {
        rig.Frame();
        perFrame.push_back(made());
    }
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
                                   return [bytes = asset.bytes](Engine::GameObject& root) {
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
        ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
        pool = BaseSceneObjectsPool::Create<TestPool>(factory);
        lobbyTemplates.emplace(*pool, assets, provider);
    }
};

TEST_F(TemplatesRig, ATemplateIsLoadedOnceAndInstancesComeFromThePool) {
    IPoolableGO* warmed = lobbyTemplates->WarmTemplate("UI/Reward");
    ASSERT_NE(warmed, nullptr);
    EXPECT_EQ(lobbyTemplates->WarmTemplate("UI/Reward"), warmed);
    EXPECT_EQ(lobbyTemplates->Containers().size(), 1u);
    auto& parent = rig.world.CreateUIObject("Slot");
    Pooled* instance = lobbyTemplates->GetTemplate<Pooled>("UI/Reward", &parent.transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(static_cast<IPoolableGO*>(instance), warmed);
    EXPECT_EQ(instance->transform().parent(), &parent.transform());
    EXPECT_TRUE(instance->gameObject().activeInHierarchy() || !parent.activeInHierarchy());
    // A template without a poolable component gives no instances.
    EXPECT_EQ(lobbyTemplates->WarmTemplate("UI/Plain"), nullptr);
    EXPECT_EQ(lobbyTemplates->GetTemplate<Pooled>("UI/Plain", &parent.transform()), nullptr);
}

TEST_F(TemplatesRig, AKeyNeverWarmedIsAnError) {
    try {
        (void)lobbyTemplates->GetTemplate<Pooled>("UI/Missing", nullptr);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "no container with address UI/Missing");
    }
    lobbyTemplates->WarmTemplate("UI/Reward");
    EXPECT_THROW((void)lobbyTemplates->GetTemplate<OtherPooled>("UI/Reward", nullptr), std::logic_error);
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
