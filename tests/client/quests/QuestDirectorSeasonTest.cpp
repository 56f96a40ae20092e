// The quest director across battles, seasons, unlocks and planned quests, over the model's quest states
// and lists and the real quest commands.
#include "tests/client/quests/QuestDirectorFixture.h"

namespace Halvrek::Testing {
namespace {

// Moves the director through battle starts, a season wipe, an unlock and planned quests, and reads
// back what it holds. Signals and the model's unlock event drive it, so the quests must be in the
// current model before the event is raised. Planned quests are read straight from the planner's
// calendar and daily list, and need no initialisation.
TEST_F(QuestDirectorTest, ProceededQuestsAreKeptOncePerBattle) {
    world.Fire(Client::OnQuestStateChangedSignal{"a"});
    world.Fire(Client::OnQuestStateChangedSignal{"b"});
    // The repeat of "a" is dropped and keeps its first place, giving a, b.
    world.Fire(Client::OnQuestStateChangedSignal{"a"});
    EXPECT_EQ(director.GetProceededQuests(), (std::vector<std::string>{"a", "b"}));
    world.Fire<Client::StartBattleSignal>();
    // Starting a battle clears the list, so it holds one battle's quests at most.
    EXPECT_TRUE(director.GetProceededQuests().empty());
}

TEST_F(QuestDirectorTest, ANewSeasonWipesAndReinitialisesTheQuests) {
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.Init();
    world.Fire<Client::WipeQuestsSignal>();
    EXPECT_EQ(world.rig.Count("WipeQuestStatesMetaSignal"), 1);
    // The wipe removes the state from the model itself, not just from the director.
    EXPECT_FALSE(world.rig.model->questsModel->ContainsQuestState("play"));
    std::shared_ptr<QK::BaseQuestData> data;
    // Initialising again does not bring the quest back, since its state is gone.
    EXPECT_FALSE(director.TryGetQuestData("play", data));
    // Counted from the start of the test, so the request made by world.Init is among the three.
    EXPECT_EQ(world.rig.Count("InitQuestsMetaSignal"), 3);
}

TEST_F(QuestDirectorTest, UnlockedQuestsAreAnnouncedAndInitialised) {
    auto& unlocked = world.rig.Listen<Client::QuestsUnlockedSignal>();
    world.rig.model->questsModel->questsEnabled = false;
    world.rig.Install();  // a new model: the director listens to its unlock event
    // Added after Install so that it belongs to the new model; world.rig.model is read again below
    // for the same reason.
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.rig.model->questsModel->questsEnabled = true;
    // Nothing here calls world.Init, so the quest found below was initialised by this event.
    world.rig.model->questsModel->InvokeOnQuestsUnlocked();
    EXPECT_EQ(unlocked.size(), 1u);
    std::shared_ptr<QK::BaseQuestData> data;
    EXPECT_TRUE(director.TryGetQuestData("play", data));
}

TEST_F(QuestDirectorTest, PlannedQuestsAndTimers) {
    auto& planner = *world.rig.model->questPlannerModel;
    auto quest = [](const std::string& code, bool warpass) { return std::make_shared<const QST::GeneratedQuest>(code, warpass); };
    // This date lies a day back and carries the flag; the next one is five hours ahead without it.
    // Only the second counts as upcoming.
    planner.seasonQuestCalendar->emplace_back(QST::QuestDate(world.rig.clock.now.AddDays(-1), true, std::vector{quest("old", false)}));
    planner.seasonQuestCalendar->emplace_back(QST::QuestDate(world.rig.clock.now.AddHours(5), false, std::vector{quest("next", true)}));
    planner.plannedDailyQuests->PlannedQuests->push_back(quest("tomorrow", false));
    const auto next = director.GetNextPlannedSeasonQuests();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].code, "next");
    Wire::TimeSpan span;
    ASSERT_TRUE(director.GetNextSeasonQuestGenerateTimeSpan(span));
    // Exactly 5, because the clock stands still between planning and asking.
    EXPECT_EQ(span.TotalHours(), 5);
    QST::GeneratedQuest found;
    ASSERT_TRUE(director.TryGetGeneratedQuest("next", found));
    EXPECT_TRUE(found.isWarpass);
    // The lookup covers the planned daily quests as well as the season calendar.
    EXPECT_TRUE(director.TryGetGeneratedQuest("tomorrow", found));
    EXPECT_FALSE(director.TryGetGeneratedQuest("old", found));  // released dates are not looked at
    const auto active = director.GetActiveQuests();
    EXPECT_EQ(active.plannedSeason, std::vector<std::string>{"next"});
    EXPECT_EQ(active.plannedDaily, std::vector<std::string>{"tomorrow"});
    // Without a running event timer the answer is a zero span.
    EXPECT_EQ(director.GetActiveEventQuestTimer().Ticks(), 0);
    world.eventTimer.seconds = 90;
    EXPECT_EQ(director.GetActiveEventQuestTimer().TotalSeconds(), 90);
}

}  // namespace
}  // namespace Halvrek::Testing
