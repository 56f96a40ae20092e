// The trophy road screen over the real trophy road, reward factory and meta commands: it opens from the
// main panel's trophy press and its menu, its records show the real arenas, trophies and reward states,
// and claiming a reached reward runs the real command.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/TrophyRoadScreenFixture.h"

namespace Halvrek::Client {
namespace {

using Progression::TrophyRoadLobbyPanelMediatorUI;
using Testing::TrophyRoadStanding;
using RewardState = Services::TrophyRoadSystem::RewardState;

// The lobby rig with the trophy road's view in its template (the rig's content has the panel's entry),
// and the hub serving a player at 100 trophies.
struct LobbyTrophyRoadScreenTest : Testing::LobbyFrameTest {
    TemplatesProvider::TemplateReader Views() override {
        return [lobby = Testing::LobbyViews()](const Asset& asset) {
            auto panels = lobby(asset);
            const std::string kind = asset.bytes;
            return std::function<void(Engine::GameObject&)>([panels, kind](Engine::GameObject& root) {
                panels(root);
                if (kind == "TrophyRoadLobbyPanel") root.AddComponent<Progression::TrophyRoadLobbyPanelViewUI>();
            });
        };
    }
    void SetUp() override {
        LobbyFrameTest::SetUp();
        Testing::ServeTrophyRoadStanding(*this);
        LoadReturningPlayersModel();
        ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
        ASSERT_TRUE(MainPanelShown());
    }
    std::shared_ptr<TrophyRoadLobbyPanelMediatorUI> OpenRoad() {
        Conductor()->OpenTrophyRoadPanel();
        return Conductor()->GetActivePanel<TrophyRoadLobbyPanelMediatorUI>();
    }
};

// Both presses put the road up with every other panel hidden; Home brings the main panel back.
TEST_F(LobbyTrophyRoadScreenTest, TheRoadOpensFromTheTrophyPressAndTheMenu) {
    struct Row {
        const char* press;
        std::function<void(Lobby::MainLobbyPanelMediatorUI&)> open;
    };
    const std::vector<Row> rows = {
        {"trophies", [](auto& main) { main.ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickTrophy); }},
        {"menu", [](auto& main) { main.OnClickOpenMenu(Lobby::MenuAction::OpenTrophyRoad); }},
    };
    auto main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    ASSERT_NE(main, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.press);
        row.open(*main);
        auto road = Conductor()->GetActivePanel<TrophyRoadLobbyPanelMediatorUI>();
        ASSERT_NE(road, nullptr);
        EXPECT_TRUE(road->IsActive());
        EXPECT_FALSE(main->IsActive());
        EXPECT_EQ(Stack().size(), 2u);
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// One record per arena of the settings, then the endless one: the player's trophies, the first arena
// current, the second locked, and the first arena's rewards reached (50) and not yet (150). The first
// opening plays the current arena's unlock, after which it is open and marked seen in the model.
TEST_F(LobbyTrophyRoadScreenTest, TheRecordsShowTheRealArenasTrophiesAndRewards) {
    auto system = App().Resolve<Services::TrophyRoadSystem>();
    ASSERT_FALSE(system->GetArenas().front().Model->IsViewed);
    auto road = OpenRoad();
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !road->OpeningRoutineRunning(); }));
    EXPECT_TRUE(system->GetArenas().front().Model->IsViewed);
    const auto& records = road->Records();
    ASSERT_EQ(records.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(records[i]->arena, nullptr);
        EXPECT_EQ(records[i]->rating, TrophyRoadStanding::Trophies);
        EXPECT_EQ(records[i]->arena->index, static_cast<int32_t>(i));
        EXPECT_EQ(records[i]->arena->isCurrent, i == 0);
        EXPECT_EQ(records[i]->arena->isLocked, i == 1);
        EXPECT_FALSE(records[i]->isEndless);
    }
    EXPECT_TRUE(records[2]->isEndless);
    ASSERT_NE(records[0]->progress, nullptr);
    EXPECT_EQ(records[0]->progress->rewardStates, (std::vector<RewardState>{RewardState::Available, RewardState::Locked}));
}

// Claiming the reached reward runs the real command: its gold reaches the resources and the reward reads
// as obtained; the one not reached yet claims nothing.
TEST_F(LobbyTrophyRoadScreenTest, ClaimingAReachedRewardRunsTheRealCommand) {
    auto road = OpenRoad();
    ASSERT_NE(road, nullptr);
    auto system = App().Resolve<Services::TrophyRoadSystem>();
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    ASSERT_EQ(resources->Gold(), TrophyRoadStanding::Gold);
    Engine::GameObject& item = world.CreateUIObject("Reward");

    road->RewardButtonClicked(Services::TrophyRoadRewardId{0, 1}, item.transform());
    EXPECT_EQ(resources->Gold(), TrophyRoadStanding::Gold);
    road->RewardButtonClicked(Services::TrophyRoadRewardId{0, 0}, item.transform());
    EXPECT_EQ(resources->Gold(), TrophyRoadStanding::Gold + TrophyRoadStanding::FirstRewardGold);
    const auto arena = system->GetArenas().front();
    EXPECT_EQ(system->GetRewardState(arena, 0), RewardState::Obtained);
    EXPECT_EQ(system->GetRewardState(arena, 1), RewardState::Locked);
    // A second tap on the obtained reward gives nothing more.
    road->RewardButtonClicked(Services::TrophyRoadRewardId{0, 0}, item.transform());
    EXPECT_EQ(resources->Gold(), TrophyRoadStanding::Gold + TrophyRoadStanding::FirstRewardGold);
}

} // namespace
} // namespace Halvrek::Client
