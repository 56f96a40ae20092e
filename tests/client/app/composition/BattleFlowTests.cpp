// A whole battle through the battle scope over the real application scope: the computer battle entry
// loads the battle scene, the battle runs frame by frame against the computer until the player
// concedes from the main panel, the results show the reward the battle meta services settled, and
// leaving returns to the lobby; replays of the same start and frames give the same frame checksums.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/battle/results/ResultsPorts.h"
#include "client/room/BattleSessionRunner.h"
#include "client/room/GameDirector.h"
#include "client/services/BattleRewardManager.h"
#include "client/services/PlayerDecks.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/app/composition/BattlePanelAdapters.h"
#include "client/shell/util/NumberText.h"
#include "tests/client/app/composition/support/BattleFlowRig.h"

namespace Halvrek::Client::Testing {
namespace {

struct BattleFlowTest : BattleFlowRig, ::testing::Test {
    void SetUp() override {
        Make(FlowConfiguration());
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveBattleSettings();
        ASSERT_TRUE(StartFlow());
    }
    DI::DiContainer& App() { return client->Application(); }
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
    EXPECT_EQ(client->BattleSceneErrors(), std::vector<std::string>{});
    const Played first = PlayAndConcede();
    EXPECT_TRUE(first.mainPanel);
    EXPECT_GT(first.settingsMaxMana, 0);
    EXPECT_EQ(first.maxMana, first.settingsMaxMana);
    ASSERT_TRUE(first.ended);
    ASSERT_FALSE(first.checksums.empty());

    // 2.5 s of real time after the end, the results show the reward the meta services settled.
    ASSERT_TRUE(RunUntil([&] { return ResultsShown(); }, 60));
    const auto reward = App().Resolve<BattleRewardManager>()->GetLastReward();
    ASSERT_TRUE(reward.has_value());
    // The concede lost the battle: the trophy road's own rule for a lost training battle, applied.
    EXPECT_EQ(reward->RaitingReward, road->CalculateTrophiesReward(Services::LocalPlayerBattleResult::Lose, trophies,
                                                                   game->GetEnemyInfo().Rating, GameType::Training));
    EXPECT_EQ(road->Trophies(), trophies + reward->RaitingReward);
    const auto texts = ResultsTexts();
    ASSERT_TRUE(texts.has_value());
    EXPECT_EQ(texts->first, (reward->RaitingReward >= 1 ? "+" : "") + NumberText(int64_t{reward->RaitingReward}));
    EXPECT_EQ(texts->second, NumberText(int64_t{reward->GoldReward}));

    // Twice more the same start (its seed too), scene first as the entry does, and the same frames and
    // concede: the same checksum at every verified tick, up to the end the concede brought. Each waits
    // for its results and for its session to have shut down.
    ASSERT_TRUE(first.config.has_value());
    ASSERT_TRUE(RunUntil([&] { return !SessionRunning(); }, 100));
    auto replay = [&] {
        game->CurrentGameType = GameType::Training;
        EXPECT_TRUE(LoadBattleLocation());
        EXPECT_TRUE(App().Resolve<BattleSessionRunner>()->StartAgainstComputer(*first.config));
        Played played = PlayAndConcede();
        EXPECT_TRUE(played.ended);
        EXPECT_TRUE(RunUntil([&] { return ResultsShown() && !SessionRunning(); }, 100));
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

// The application may end in the very frame its battle scene is still loaded: the battle scene's objects
// and the battle layer's screens go with the composition; none runs on in a later frame of the engine,
// which outlives it.
TEST_F(BattleFlowTest, TheCompositionEndsInTheFrameItsBattleSceneUnloads) {
    auto decks = App().Resolve<PlayerDecks>();
    decks->ResetBattleModeToBattleVariant();
    decks->AddCardIntoCurrentDeck("knight", 1, "");
    App().Resolve<GameDirector>()->StartTraining();
    ASSERT_TRUE(RunUntil([&] { return InBattle() && !BattleScreens().empty(); }, 600));
    std::vector<std::weak_ptr<UI::IMediatorUI>> screens;
    for (const auto& screen : BattleScreens()) screens.push_back(screen);
    Engine::Scene* battleScene = &world.activeScene();
    client.reset();
    for (const auto& screen : screens) EXPECT_TRUE(screen.expired());
    for (Engine::GameObject* object : world.Objects()) EXPECT_NE(object->scene(), battleScene) << object->name();
    for (int i = 0; i < 3; ++i) Frame();
    // The engine goes on loading scenes; the ended composition no longer hears them.
    bool built = false;
    auto load = scenes.LoadSceneAsync(Location, [&](Engine::World&, Engine::Scene&) { built = true; }, Engine::LoadSceneMode::Single);
    ASSERT_TRUE(RunUntil([&] { return load->isDone(); }, 30));
    EXPECT_TRUE(built);
}

}  // namespace
}  // namespace Halvrek::Client::Testing
