// The quest director over the model's quest states and lists and the real quest commands.
#include "tests/client/quests/QuestDirectorFixture.h"

namespace Halvrek::Testing {
namespace {

// Reads quest lists from the director and counts the signals this causes, since a read may first
// ask the model to update its active quests. That request is throttled by the rig's clock, is
// skipped altogether while quests are disabled, and is let through early by a variant unlock.
// Initialisation pairs each quest state with its settings and passes over codes that have none.
TEST_F(QuestDirectorTest, ActiveQuestUpdatesAreThrottledUnlessAVariantWasUnlocked) {
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    auto& updates = world.rig.Listen<Client::ActiveQuestsUpdateSignal>();
    world.Init();
    const auto first = director.GetActiveQuests();  // the first update always runs
    EXPECT_EQ(first.daily, std::vector<std::string>{"play"});
    world.rig.clock.Advance(3);
    (void)director.GetActiveQuests();
    // Only 3 have passed on the clock since the first update, so the second read reuses its
    // result.
    EXPECT_EQ(world.rig.Count("UpdateActiveQuestsMetaSignal"), 1);
    world.rig.clock.Advance(8);
    (void)director.GetActiveQuests();
    // Now 3 + 8 = 11 have passed since the first update, which is enough for another.
    EXPECT_EQ(world.rig.Count("UpdateActiveQuestsMetaSignal"), 2);
    world.Fire<Client::BattleVariantUnlockedSignal>();
    (void)director.GetNewQuests();
    // The clock has not moved since the second update, so the unlock alone lets this one through.
    // GetNewQuests triggers it just as GetActiveQuests does.
    EXPECT_EQ(world.rig.Count("UpdateActiveQuestsMetaSignal"), 3);
    EXPECT_EQ(updates.size(), 3u);
    std::shared_ptr<QK::BaseQuestData> data;
    EXPECT_TRUE(director.TryGetQuestData("play", data));
}

TEST_F(QuestDirectorTest, DisabledQuestsAnswerEmptyWithoutAskingTheModel) {
    world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 3);
    world.rig.model->questsModel->questsEnabled = false;
    // Taken after the setup, so that only signals caused by the calls below would raise it.
    const size_t before = world.rig.fired.size();
    const auto active = director.GetActiveQuests();
    EXPECT_TRUE(active.daily.empty() && active.season.empty() && active.special.empty() && active.event.empty() &&
                active.plannedDaily.empty() && active.plannedSeason.empty() && active.plannedEvent.empty());
    // The added quest is still in the model; the counts are 0 because quests are disabled.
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
    // Erases the settings of "play", which was added first, and leaves its state in the model.
    world.rig.settings.QuestsSettings->Quests->erase(world.rig.settings.QuestsSettings->Quests->begin());
    world.Init();
    EXPECT_EQ(log, std::vector<std::string>{"Can't get settings for quest code play"});
    std::shared_ptr<QK::BaseQuestData> data;
    EXPECT_FALSE(director.TryGetQuestData("play", data));
    // One code without settings does not stop the codes after it.
    EXPECT_TRUE(director.TryGetQuestData("win", data));
    EXPECT_EQ(world.rig.Count("InitQuestsMetaSignal"), 1);
}

}  // namespace
}  // namespace Halvrek::Testing
