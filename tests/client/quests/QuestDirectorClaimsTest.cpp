// The quest director's claims of war pass quests and its parameter queries, over the real quest
// commands.
#include "tests/client/quests/QuestDirectorFixture.h"

namespace Halvrek::Testing {
namespace {

// Claims quests through the director and asks it what its quests require, over quests added to the
// world before Init hands them to the director. A refused claim pays nothing and leaves the quest
// held. A successful one pays tokens, drops the quest from the director and the model, and sends
// one analytics report. The parameter queries answer by return value plus an out value, and the
// war pass state is read anew at each claim or query.
TEST_F(QuestDirectorTest, ClaimingAWarPassQuestNeedsThePremiumPass) {
    // The last level starts at 200 tokens; points above that belong to the repeatable part.
    world.rig.UseSeason({0, 100, 200});
    // The first edit slot is for the settings and the second for the state. Completion and the war
    // pass mark are state, so the settings slot stays empty here.
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("pass", 3, {}, [](auto& s) {
        s.IsComplete = true;
        s.IsWarpass = true;
    });
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("open", 3);
    world.Init();
    // Starts at -1 so that the 0 below proves a refused claim writes the out value.
    int32_t tokens = -1;
    EXPECT_FALSE(director.TryClaimQuest("pass", tokens));
    EXPECT_EQ(tokens, 0);
    EXPECT_FALSE(director.TryClaimQuest("open", tokens));  // not complete
    EXPECT_FALSE(director.TryClaimQuest("missing", tokens));
    std::shared_ptr<QK::BaseQuestData> data;
    // The refusal must not consume the quest: it is claimed successfully further down.
    EXPECT_TRUE(director.TryGetQuestData("pass", data));

    world.rig.Season().PremiumPassIsActive = true;
    world.rig.SetTokens(200);
    world.rig.Season().Tokens->Value = 230;  // at the last level, 30 of 50 repeatable points
    ASSERT_TRUE(director.TryClaimQuest("pass", tokens));
    // 230 is 30 into the repeatable part, which ends at 250, so 20 of the 40 fit.
    EXPECT_EQ(tokens, 20);  // 40 clamped to one repetition
    EXPECT_EQ(world.rig.warPass.Tokens(), 250);
    // A claimed quest has to vanish from the director, the quest states and the planner alike.
    EXPECT_FALSE(director.TryGetQuestData("pass", data));
    EXPECT_FALSE(world.rig.model->questsModel->ContainsQuestState("pass"));
    EXPECT_FALSE(world.rig.model->questPlannerModel->ContainsQuest("pass"));
    ASSERT_EQ(world.analytics.reports.size(), 1u);
    EXPECT_EQ(world.analytics.reports[0].code, "pass");
    EXPECT_EQ(world.analytics.reports[0].seasonCode, "Season_1");
    EXPECT_TRUE(world.analytics.reports[0].warpass);
    // Analytics gets the 20 tokens really paid, not the unclamped 40.
    EXPECT_EQ(world.analytics.reports[0].reward, 20);
}

TEST_F(QuestDirectorTest, ParameterQueriesAskTheQuestsProcessor) {
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.Add<QSK::WinByEarningPointsQuestSettings, QST::WinByEarningPointsQuestState>("points", 3);
    world.Add<QSK::WinInBattleModeQuestSettings, QST::WinInBattleModeQuestState>(
        "endless", 3, [](auto& s) { s.BattleMode = QK::BattleMode::EndlessDeck; });
    world.Add<QSK::PlayCardWithCardTypeQuestSettings, QST::PlayCardWithCardTypeQuestState>(
        "spells", 3, [](auto& s) { s.cardType = QST::QuestSquadType::Spell; });
    world.Add<QSK::PlaySquadQuestSettings, QST::PlaySquadQuestState>("knight", 3, [](auto& s) { s.CardCode = "knight"; });
    // The settings edit names the card, the state edit marks the quest as a war pass one.
    world.Add<QSK::WinBattleWithCardQuestSettings, QST::WinBattleWithCardQuestState>(
        "knight-win", 3, [](auto& s) { s.CardCode = "knight"; }, [](auto& s) { s.IsWarpass = true; });
    world.Init();
    QK::BattleMode mode{};
    EXPECT_FALSE(director.TryGetQuestBattleMode("play", mode));
    // The out value of a failed query equals a real mode, so a caller must test the return value
    // before using it.
    EXPECT_EQ(mode, QK::BattleMode::KingOfTheHill);
    // No mode was set on this quest; WinPoints follows from its kind. The "endless" quest below
    // answers with the mode in its settings.
    EXPECT_TRUE(director.TryGetQuestBattleMode("points", mode));
    EXPECT_EQ(mode, QK::BattleMode::WinPoints);
    EXPECT_TRUE(director.TryGetQuestBattleMode("endless", mode));
    EXPECT_EQ(mode, QK::BattleMode::EndlessDeck);
    QST::QuestSquadType squad{};
    // No quest has this code, so the query fails like one for a kind without the parameter.
    EXPECT_FALSE(director.TryGetRequiredQuestSquadType("nowhere", squad));
    EXPECT_EQ(squad, QST::QuestSquadType::WarMachine);
    EXPECT_TRUE(director.TryGetRequiredQuestSquadType("spells", squad));
    EXPECT_EQ(squad, QST::QuestSquadType::Spell);
    std::string card;
    EXPECT_TRUE(director.TryGetRequiredCardCodeByQuest("knight", card));
    EXPECT_EQ(card, "knight");
    EXPECT_FALSE(director.TryGetRequiredCardCodeByQuest("play", card));
    // The failed query empties the string, which still held "knight" from the call before.
    EXPECT_EQ(card, "");
    // The war-pass quest is left out while the premium pass is inactive.
    EXPECT_EQ(director.GetRequiredQuestsByCardCode("knight"), std::vector<std::string>{"knight"});
    // No new Init follows: the pass is looked up when the query runs.
    world.rig.Season().PremiumPassIsActive = true;
    // The order is checked too, and it is not the order of adding: "knight" was added first.
    EXPECT_EQ(director.GetRequiredQuestsByCardCode("knight"), (std::vector<std::string>{"knight-win", "knight"}));
    EXPECT_EQ(director.GetRequiredQuestsByCardType(QK::CardType::Spell), std::vector<std::string>{"spells"});
}

}  // namespace
}  // namespace Halvrek::Testing
