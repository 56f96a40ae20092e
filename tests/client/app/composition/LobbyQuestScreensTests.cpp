// The quests screen and the war pass's level-skip confirmation over the real quest director, war pass
// and meta commands: each opens from its conductor call or press, the quests screen shows the model's
// quests with their state, and claiming a finished quest hands its tokens to the model's season.
#include <gtest/gtest.h>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/quests/QuestDirector.h"
#include "client/quests/QuestUIAdapters.h"
#include "client/quests/WarPassSystem.h"
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/app/composition/QuestUIPorts.h"
#include "tests/client/app/composition/QuestScreensRig.h"

namespace Halvrek::Client {
namespace {

using Progression::QuestItemUI;
using Progression::QuestLobbyPanelMediatorUI;
using Testing::OnTop;
using Testing::QuestScreensStanding;

using LobbyQuestScreensTest = Testing::QuestScreensTest;

// The quests screen hides the main panel; the confirmation opens on top of it. Home leaves the main panel.
TEST_F(LobbyQuestScreensTest, EachScreenOpensFromItsCallOrPress) {
    struct Row {
        const char* screen;
        std::function<void(Lobby::MainLobbyPanelMediatorUI&, Lobby::LobbyConductorUI&)> open;
        std::function<bool(Lobby::LobbyConductorUI&)> shown;
        bool mainShown;
    };
    const std::vector<Row> rows = {
        // New quests wait, so the war-pass button leads to the quests.
        {"quests from the war-pass button", [](auto& main, auto&) { main.OnClickBattlePassButton(); }, OnTop<QuestLobbyPanelMediatorUI>,
         false},
        {"quests", [](auto&, auto& conductor) { conductor.OpenQuestPanel(std::string("daily-gold")); }, OnTop<QuestLobbyPanelMediatorUI>,
         false},
        {"level-skip confirmation", [](auto&, auto& conductor) { conductor.OpenConfirmationPanel(); },
         OnTop<WarPass::ConfirmationLobbyPanelMediatorUI>, true},
    };
    auto main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    ASSERT_NE(main, nullptr);
    auto conductor = Conductor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        row.open(*main, *conductor);
        EXPECT_TRUE(row.shown(*conductor));
        EXPECT_EQ(Stack().size(), 2u);
        EXPECT_EQ(main->IsActive(), row.mainShown);
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// The daily section holds one tile per quest of the model, in the model's order: the half-done quest
// as in progress, the finished one as claimable and bouncing.
TEST_F(LobbyQuestScreensTest, TheQuestsScreenShowsTheModelsQuestsAndTheirState) {
    ASSERT_NE(OpenQuests(), nullptr);
    auto* view = QuestsView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->dailyQuestItems.size(), 2u);
    const QuestItemUI* play = view->dailyQuestItems.at("daily-play");
    const QuestItemUI* gold = view->dailyQuestItems.at("daily-gold");
    EXPECT_EQ(play->QuestCode, "daily-play");
    EXPECT_EQ(play->State(), QuestItemUI::QuestItemState::Base);
    EXPECT_FALSE(play->Bounces());
    EXPECT_EQ(gold->State(), QuestItemUI::QuestItemState::ClaimReward);
    EXPECT_TRUE(gold->Bounces());
    EXPECT_TRUE(view->seasonQuestItems.empty());
    EXPECT_TRUE(view->plannedDailyQuestItems.empty());
}

// The quest records' own tile path makes a tile from the quest template and fills it from the record;
// a code with no record makes none.
TEST_F(LobbyQuestScreensTest, TheQuestRecordsMakeFilledTilesFromTheTemplate) {
    auto records = App().Resolve<Quests::UIQuestFactory>();
    Quests::IQuestItemUI* tile = nullptr;
    ASSERT_TRUE(records->TryGetQuestUIItem("daily-gold", false, {}, false, tile));
    auto* face = dynamic_cast<QuestTileFace*>(tile);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Tile().QuestCode, "daily-gold");
    EXPECT_EQ(face->Tile().State(), QuestItemUI::QuestItemState::ClaimReward);
    EXPECT_TRUE(face->Tile().Bounces());
    EXPECT_FALSE(records->TryGetQuestUIItem("no-such-quest", false, {}, false, tile));
    EXPECT_EQ(tile, nullptr);
}

// A tap on the finished quest claims it through the real director: its tokens reach the model's season,
// the quest leaves the model and its tile leaves the screen; a tap on the unfinished one claims nothing.
TEST_F(LobbyQuestScreensTest, ClaimingAFinishedQuestHandsItsTokensToTheModel) {
    auto panel = OpenQuests();
    ASSERT_NE(panel, nullptr);
    auto* view = QuestsView();
    ASSERT_NE(view, nullptr);
    auto warPass = App().Resolve<WarPass::WarPassSystem>();
    auto director = App().Resolve<Quests::QuestDirector>();
    ASSERT_EQ(warPass->Tokens(), QuestScreensStanding::SeasonTokens);

    panel->OnClickQuestItem(*view->dailyQuestItems.at("daily-play"));
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::SeasonTokens);
    std::shared_ptr<Quests::BaseQuestData> data;
    EXPECT_TRUE(director->TryGetQuestData("daily-play", data));

    panel->OnClickQuestItem(*view->dailyQuestItems.at("daily-gold"));
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::SeasonTokens + QuestScreensStanding::GoldQuestTokens);
    EXPECT_FALSE(director->TryGetQuestData("daily-gold", data));
    EXPECT_EQ(view->dailyQuestItems.count("daily-gold"), 0u);
    EXPECT_EQ(view->dailyQuestItems.count("daily-play"), 1u);
}

} // namespace
} // namespace Halvrek::Client
