// The quest director over the model's quest states and lists and the real quest commands.
#include "tests/client/quests/QuestWorld.h"

namespace Halvrek::Testing {
namespace {

class QuestDirectorTest : public ::testing::Test {
protected:
    QuestWorld world;
    QK::QuestDirector& director = world.director;
};

TEST_F(QuestDirectorTest, ActiveQuestUpdatesAreThrottledUnlessAVariantWasUnlocked) {
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    auto& updates = world.rig.Listen<Client::ActiveQuestsUpdateSignal>();
    world.Init();
    const auto first = director.GetActiveQuests();  // the first update always runs
    EXPECT_EQ(first.daily, std::vector<std::string>{"play"});
    world.rig.clock.Advance(3);
    (void)director.GetActiveQuests();
    EXPECT_EQ(world.rig.Count("UpdateActiveQuestsMetaSignal"), 1);
    world.rig.clock.Advance(8);
    (void)director.GetActiveQuests();
    EXPECT_EQ(world.rig.Count("UpdateActiveQuestsMetaSignal"), 2);
    world.Fire<Client::BattleVariantUnlockedSignal>();
    (void)director.GetNewQuests();
    EXPECT_EQ(world.rig.Count("UpdateActiveQuestsMetaSignal"), 3);
    EXPECT_EQ(updates.size(), 3u);
    std::shared_ptr<QK::BaseQuestData> data;
    EXPECT_TRUE(director.TryGetQuestData("play", data));
}

TEST_F(QuestDirectorTest, DisabledQuestsAnswerEmptyWithoutAskingTheModel) {
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.rig.model->questsModel->questsEnabled = false;
    const size_t before = world.rig.fired.size();
    const auto active = director.GetActiveQuests();
    EXPECT_TRUE(active.daily.empty() && active.season.empty() && active.special.empty() && active.event.empty() &&
                active.plannedDaily.empty() && active.plannedSeason.empty() && active.plannedEvent.empty());
    EXPECT_EQ(director.GetNewQuestsCount(), 0);
    EXPECT_EQ(director.GetCompletedQuestCount(), 0);
    director.InitQuests();
    EXPECT_EQ(world.rig.fired.size(), before);
}

TEST_F(QuestDirectorTest, CodesWithoutSettingsAreLoggedAndSkipped) {
    std::vector<std::string> log;
    director.questLog = [&](const std::string& line) { log.push_back(line); };
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.Add<QSK::WinBattleQuestSettings, QST::WinBattleQuestState>("win", 3);
    world.rig.settings.QuestsSettings->Quests->erase(world.rig.settings.QuestsSettings->Quests->begin());
    world.Init();
    EXPECT_EQ(log, std::vector<std::string>{"Can't get settings for quest code play"});
    std::shared_ptr<QK::BaseQuestData> data;
    EXPECT_FALSE(director.TryGetQuestData("play", data));
    EXPECT_TRUE(director.TryGetQuestData("win", data));
    EXPECT_EQ(world.rig.Count("InitQuestsMetaSignal"), 1);
}

TEST_F(QuestDirectorTest, ClaimingAWarPassQuestNeedsThePremiumPass) {
    world.rig.UseSeason({0, 100, 200});
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("pass", 3, {}, [](auto& s) {
        s.IsComplete = true;
        s.IsWarpass = true;
    });
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("open", 3);
    world.Init();
    int32_t tokens = -1;
    EXPECT_FALSE(director.TryClaimQuest("pass", tokens));
    EXPECT_EQ(tokens, 0);
    EXPECT_FALSE(director.TryClaimQuest("open", tokens));  // not complete
    EXPECT_FALSE(director.TryClaimQuest("missing", tokens));
    std::shared_ptr<QK::BaseQuestData> data;
    EXPECT_TRUE(director.TryGetQuestData("pass", data));

    world.rig.Season().PremiumPassIsActive = true;
    world.rig.SetTokens(200);
    world.rig.Season().Tokens->Value = 230;  // at the last level, 30 of 50 repeatable points
    ASSERT_TRUE(director.TryClaimQuest("pass", tokens));
    EXPECT_EQ(tokens, 20);  // 40 clamped to one repetition
    EXPECT_EQ(world.rig.warPass.Tokens(), 250);
    EXPECT_FALSE(director.TryGetQuestData("pass", data));
    EXPECT_FALSE(world.rig.model->questsModel->ContainsQuestState("pass"));
    EXPECT_FALSE(world.rig.model->questPlannerModel->ContainsQuest("pass"));
    ASSERT_EQ(world.analytics.reports.size(), 1u);
    EXPECT_EQ(world.analytics.reports[0].code, "pass");
    EXPECT_EQ(world.analytics.reports[0].seasonCode, "Season_1");
    EXPECT_TRUE(world.analytics.reports[0].warpass);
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
    world.Add<QSK::WinBattleWithCardQuestSettings, QST::WinBattleWithCardQuestState>(
        "knight-win", 3, [](auto& s) { s.CardCode = "knight"; }, [](auto& s) { s.IsWarpass = true; });
    world.Init();
    QK::BattleMode mode{};
    EXPECT_FALSE(director.TryGetQuestBattleMode("play", mode));
    EXPECT_EQ(mode, QK::BattleMode::KingOfTheHill);
    EXPECT_TRUE(director.TryGetQuestBattleMode("points", mode));
    EXPECT_EQ(mode, QK::BattleMode::WinPoints);
    EXPECT_TRUE(director.TryGetQuestBattleMode("endless", mode));
    EXPECT_EQ(mode, QK::BattleMode::EndlessDeck);
    QST::QuestSquadType squad{};
    EXPECT_FALSE(director.TryGetRequiredQuestSquadType("nowhere", squad));
    EXPECT_EQ(squad, QST::QuestSquadType::WarMachine);
    EXPECT_TRUE(director.TryGetRequiredQuestSquadType("spells", squad));
    EXPECT_EQ(squad, QST::QuestSquadType::Spell);
    std::string card;
    EXPECT_TRUE(director.TryGetRequiredCardCodeByQuest("knight", card));
    EXPECT_EQ(card, "knight");
    EXPECT_FALSE(director.TryGetRequiredCardCodeByQuest("play", card));
    EXPECT_EQ(card, "");
    // The war-pass quest is left out while the premium pass is inactive.
    EXPECT_EQ(director.GetRequiredQuestsByCardCode("knight"), std::vector<std::string>{"knight"});
    world.rig.Season().PremiumPassIsActive = true;
    EXPECT_EQ(director.GetRequiredQuestsByCardCode("knight"), (std::vector<std::string>{"knight-win", "knight"}));
    EXPECT_EQ(director.GetRequiredQuestsByCardType(QK::CardType::Spell), std::vector<std::string>{"spells"});
}

TEST_F(QuestDirectorTest, ProceededQuestsAreKeptOncePerBattle) {
    world.Fire(Client::OnQuestStateChangedSignal{"a"});
    world.Fire(Client::OnQuestStateChangedSignal{"b"});
    world.Fire(Client::OnQuestStateChangedSignal{"a"});
    EXPECT_EQ(director.GetProceededQuests(), (std::vector<std::string>{"a", "b"}));
    world.Fire<Client::StartBattleSignal>();
    EXPECT_TRUE(director.GetProceededQuests().empty());
}

TEST_F(QuestDirectorTest, ANewSeasonWipesAndReinitialisesTheQuests) {
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.Init();
    world.Fire<Client::WipeQuestsSignal>();
    EXPECT_EQ(world.rig.Count("WipeQuestStatesMetaSignal"), 1);
    EXPECT_FALSE(world.rig.model->questsModel->ContainsQuestState("play"));
    std::shared_ptr<QK::BaseQuestData> data;
    EXPECT_FALSE(director.TryGetQuestData("play", data));
    EXPECT_EQ(world.rig.Count("InitQuestsMetaSignal"), 3);
}

TEST_F(QuestDirectorTest, UnlockedQuestsAreAnnouncedAndInitialised) {
    auto& unlocked = world.rig.Listen<Client::QuestsUnlockedSignal>();
    world.rig.model->questsModel->questsEnabled = false;
    world.rig.Install();  // a new model: the director listens to its unlock event
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.rig.model->questsModel->questsEnabled = true;
    world.rig.model->questsModel->InvokeOnQuestsUnlocked();
    EXPECT_EQ(unlocked.size(), 1u);
    std::shared_ptr<QK::BaseQuestData> data;
    EXPECT_TRUE(director.TryGetQuestData("play", data));
}

TEST_F(QuestDirectorTest, PlannedQuestsAndTimers) {
    auto& planner = *world.rig.model->questPlannerModel;
    auto quest = [](const std::string& code, bool warpass) { return std::make_shared<const QST::GeneratedQuest>(code, warpass); };
    planner.seasonQuestCalendar->emplace_back(QST::QuestDate(world.rig.clock.now.AddDays(-1), true, std::vector{quest("old", false)}));
    planner.seasonQuestCalendar->emplace_back(QST::QuestDate(world.rig.clock.now.AddHours(5), false, std::vector{quest("next", true)}));
    planner.plannedDailyQuests->PlannedQuests->push_back(quest("tomorrow", false));
    const auto next = director.GetNextPlannedSeasonQuests();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].code, "next");
    Wire::TimeSpan span;
    ASSERT_TRUE(director.GetNextSeasonQuestGenerateTimeSpan(span));
    EXPECT_EQ(span.TotalHours(), 5);
    QST::GeneratedQuest found;
    ASSERT_TRUE(director.TryGetGeneratedQuest("next", found));
    EXPECT_TRUE(found.isWarpass);
    EXPECT_TRUE(director.TryGetGeneratedQuest("tomorrow", found));
    EXPECT_FALSE(director.TryGetGeneratedQuest("old", found));  // released dates are not looked at
    const auto active = director.GetActiveQuests();
    EXPECT_EQ(active.plannedSeason, std::vector<std::string>{"next"});
    EXPECT_EQ(active.plannedDaily, std::vector<std::string>{"tomorrow"});
    EXPECT_EQ(director.GetActiveEventQuestTimer().Ticks(), 0);
    world.eventTimer.seconds = 90;
    EXPECT_EQ(director.GetActiveEventQuestTimer().TotalSeconds(), 90);
}

}  // namespace
}  // namespace Halvrek::Testing
