// A whole battle through the battle scope over the real application scope: the computer battle entry
// loads the battle scene, the battle runs frame by frame against the computer until the player
// concedes from the main panel, the results show the reward the battle meta services settled, and
// leaving returns to the lobby; the same start and the same frames give the same frame checksums.
#include <gtest/gtest.h>

#include <map>
#include <typeindex>

#include "client/battle/hud/MainBattlePanelMediatorUI.h"
#include "client/battle/results/ResultsBattlePanelMediatorUI.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/screen/BattleConductorUI.h"
#include "client/battle/screen/LoadingBattlePanel.h"
#include "client/battlefield/views/ArmyView.h"
#include "client/room/BattleSessionRunner.h"
#include "client/shell/composition/BattlePanelAdapters.h"
#include "client/room/GameDirector.h"
#include "client/services/BattleRewardManager.h"
#include "client/services/PlayerDecks.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/scenes/ScenesDirector.h"
#include "client/shell/util/NumberText.h"
#include "client/shell/util/ShellSignals.h"
#include "client/ui/top/TopUIConductor.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "tests/client/shell/composition/LobbyFrameRig.h"
#include "tests/client/shell/composition/support/BattleRoomRig.h"

namespace Halvrek::Client::Testing {
namespace {

using Battle::Hud::MainBattlePanelMediatorUI;
using Battle::Hud::MainBattlePanelViewUI;

Engine::GameObject& ChildOf(Engine::GameObject& root, const char* name) {
    auto& child = root.world().CreateUIObject(name);
    child.transform().SetParent(&root.transform());
    return child;
}

// The battle panels' views with the widgets the test reads; the lobby's views otherwise.
TemplatesProvider::TemplateReader BattleFlowViews() {
    return [](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
        const std::string kind = asset.bytes;
        if (kind == "MainBattlePanel")
            return [](Engine::GameObject& root) {
                auto& view = root.AddComponent<MainBattlePanelViewUI>();
                auto& hand = ChildOf(root, "Hand").AddComponent<Battle::Hud::HandViewUI>();
                hand._maxManaPointsText.Set(hand, &ChildOf(hand.gameObject(), "MaxMana").AddComponent<Halvrek::UI::Text>());
                view.handViewUI.Set(view, &hand);
            };
        if (kind == "ResultsBattlePanel")
            return [](Engine::GameObject& root) {
                auto& view = root.AddComponent<Battle::ResultsBattlePanelViewUI>();
                view._trophyText.Set(view, &ChildOf(root, "Trophy").AddComponent<Halvrek::UI::Text>());
                view._goldText.Set(view, &ChildOf(root, "Gold").AddComponent<Halvrek::UI::Text>());
            };
        if (kind == "Army") return [](Engine::GameObject& root) { root.AddComponent<Battle::ArmyView>(); };
        if (kind == "LoadingBattlePanel")
            return [](Engine::GameObject& root) { root.AddComponent<Battle::Screens::LoadingBattlePanelViewUI>(); };
        return LobbyViews()(asset);
    };
}

struct BattleFlowTest : BattleRoomRig, ::testing::Test {
    void SetUp() override {
        auto configuration = BattleConfiguration();
        configuration.engine.templateReader = BattleFlowViews();
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveBattleSettings();
        // The battle location's scene carries the battle scene's installers.
        sceneListener = scenes.AddSceneLoaded([this](Engine::Scene& scene, Engine::LoadSceneMode) {
            if (scene.name() != Location) return;
            for (auto& e : client->LoadBattleScene()) battleErrors.push_back(std::move(e));
        });
        auto init = App().Resolve<RemoteAssetProvider>()->Initialize();
        ASSERT_TRUE(FramesUntil([&] { return init.IsCompleted(); }));
        auto load = App().Resolve<SettingsProvider>()->LoadDatabase();
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }));
        ASSERT_TRUE(LoadModel());
    }
    DI::DiContainer& App() { return client->Application(); }
    bool InBattle() { return client->LoadedScene() == ClientComposition::Scene::Battle; }
    std::shared_ptr<Battle::Screens::BattleConductorUI> Layer() { return client->SceneScope()->Resolve<Battle::Screens::BattleConductorUI>(); }
    template <class T>
    T* Top() {
        auto layer = Layer();
        return layer->PanelStates().empty() ? nullptr : dynamic_cast<T*>(layer->PanelStates().back().panel.get());
    }
    template <class T>
    T* View() {
        return Layer()->UIRoot()->gameObject().GetComponentInChildren<T>();
    }
    // Frames until the battle runs, then until its concede from the main panel has ended it.
    struct Played {
        std::map<int32_t, uint64_t> checksums;
        bool mainPanel = false;
        int32_t maxMana = -1, settingsMaxMana = -2;
        bool ended = false;
        std::optional<std::vector<uint8_t>> config;  // the battle's start, with its seed
    };
    Played PlayAndConcede() {
        Played played;
        std::map<int32_t, uint64_t>* checksums = &played.checksums;
        auto manager = client->SceneScope()->Resolve<Battle::BattleManager>();
        auto session = App().Resolve<Battle::IBattleSession>();
        bool hooked = false;
        const bool running = RunUntil([&] {
            if (!hooked && session->RunningSession() != nullptr) {
                session->RunningSession()->SetChecksumCallback([checksums](int32_t tick, uint64_t sum) { (*checksums)[tick] = sum; });
                hooked = true;
            }
            return manager->BattleState == Systems::BattleState::Running;
        }, 1200);
        if (!running || session->RunningSession() == nullptr) return played;
        played.mainPanel = Top<MainBattlePanelMediatorUI>() != nullptr;
        if (auto* view = View<MainBattlePanelViewUI>(); view && view->HandView()) played.maxMana = view->HandView()->MaxManaPoints();
        const SimKit::Frame& frame = session->RunningSession()->VerifiedFrame();
        played.settingsMaxMana = Systems::GetBattleSettings(frame).Hand().MaxMana;
        played.config = Systems::RuntimeConfig::ToByteArray(Systems::GetRuntimeConfig(frame));
        Frame();
        // The concede popup's confirmation, as the player presses it.
        if (auto* view = View<MainBattlePanelViewUI>())
            view->OnClickBattleMainPanelAction.Invoke(Battle::Hud::BattleMainPanelButtonAction::ConfirmConcede);
        played.ended = RunUntil([&] { return manager->BattleState == Systems::BattleState::Ended; }, 600);
        return played;
    }
    void TearDown() override { scenes.RemoveSceneLoaded(sceneListener); }
    // The results' way back, once they show: the lobby loads and the loading screen has gone.
    bool LeaveByTheResults() {
        if (!RunUntil([&] { return Top<Battle::ResultsBattlePanelMediatorUI>() != nullptr; }, 60)) return false;
        auto* results = View<Battle::ResultsBattlePanelViewUI>();
        if (results == nullptr) return false;
        results->OnResultsActions.Invoke(Halvrek::UI::Common::Results::ResultsAction::OnClickLobby);
        auto top = App().Resolve<Halvrek::UI::Common::TopUIConductor>();
        return FramesUntil([&] { return client->LoadedScene() == ClientComposition::Scene::Lobby && top->PanelStates().empty(); });
    }
    std::vector<std::string> battleErrors;
    int sceneListener = 0;
};

TEST_F(BattleFlowTest, AComputerBattleRunsThroughTheBattleScopeToItsResultsAndBackToTheLobby) {
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Resolution(service, resolve, expected); };
    auto& app = App();
    ExpectRealAndSingle({
        row("IBattlePanelMeta", [&] { return app.Resolve<Battle::IBattlePanelMeta>(); }, typeid(ApplicationBattlePanels)),
        row("IResultsGameFlow", [&] { return app.Resolve<Battle::IResultsGameFlow>(); }, typeid(Battle::GameDirectorResultsFlow)),
        row("ITutorialResultsGameFlow", [&] { return app.Resolve<Battle::ITutorialResultsGameFlow>(); },
            typeid(Battle::GameDirectorResultsFlow)),
    });
    auto game = App().Resolve<GameDirector>();
    auto road = App().Resolve<Services::TrophyRoadSystem>();
    const int32_t trophies = road->Trophies();
    auto decks = App().Resolve<PlayerDecks>();
    decks->ResetBattleModeToBattleVariant();
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    game->StartTraining();
    ASSERT_TRUE(RunUntil([&] { return InBattle(); }, 600));
    EXPECT_TRUE(battleErrors.empty());
    const Played first = PlayAndConcede();
    EXPECT_TRUE(first.mainPanel);
    EXPECT_GT(first.settingsMaxMana, 0);
    EXPECT_EQ(first.maxMana, first.settingsMaxMana);
    ASSERT_TRUE(first.ended);
    ASSERT_FALSE(first.checksums.empty());

    // 2.5 s of real time after the end, the results show the reward the meta services settled.
    ASSERT_TRUE(RunUntil([&] { return Top<Battle::ResultsBattlePanelMediatorUI>() != nullptr; }, 60));
    const auto reward = App().Resolve<BattleRewardManager>()->GetLastReward();
    ASSERT_TRUE(reward.has_value());
    // The concede lost the battle: the trophy road's own rule for a lost training battle, applied.
    EXPECT_EQ(reward->RaitingReward, road->CalculateTrophiesReward(Services::LocalPlayerBattleResult::Lose, trophies,
                                                                   game->GetEnemyInfo().Rating, GameType::Training));
    EXPECT_EQ(road->Trophies(), trophies + reward->RaitingReward);
    auto* results = View<Battle::ResultsBattlePanelViewUI>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->_trophyText.Get(*results)->text, (reward->RaitingReward >= 1 ? "+" : "") + NumberText(int64_t{reward->RaitingReward}));
    EXPECT_EQ(results->_goldText.Get(*results)->text, NumberText(int64_t{reward->GoldReward}));


    // Twice more the same start (its seed too), scene first as the entry does, and the same frames and
    // concede: the same checksum at every verified tick, up to the end the concede brought. Each waits
    // for its results and for its session to have shut down.
    ASSERT_TRUE(first.config.has_value());
    auto session = App().Resolve<Battle::IBattleSession>();
    ASSERT_TRUE(RunUntil([&] { return session->RunningSession() == nullptr; }, 100));
    auto replay = [&] {
        game->CurrentGameType = GameType::Training;
        auto load = App().Resolve<ScenesDirector>()->LoadBattleSceneAsync(Location);
        EXPECT_TRUE(RunUntil([&] { return load.IsCompleted() && InBattle(); }, 600));
        EXPECT_TRUE(App().Resolve<BattleSessionRunner>()->StartAgainstComputer(*first.config));
        Played played = PlayAndConcede();
        EXPECT_TRUE(played.ended);
        EXPECT_TRUE(RunUntil([&] { return Top<Battle::ResultsBattlePanelMediatorUI>() != nullptr && session->RunningSession() == nullptr; }, 100));
        return played.checksums;
    };
    const std::map<int32_t, uint64_t> second = replay();
    const std::map<int32_t, uint64_t> third = replay();
    EXPECT_FALSE(second.empty());
    EXPECT_EQ(third, second);

    // Leaving the results returns to the lobby.
    ASSERT_TRUE(LeaveByTheResults());
    EXPECT_EQ(game->CurrentGameType, GameType::None);
}

}  // namespace
}  // namespace Halvrek::Client::Testing
