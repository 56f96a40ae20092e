// The quest progress commands through the production table, each replayed the way the server
// approves it (same hash): which state a command counts on, targets, flags, marks and notices.
#include <gmock/gmock.h>

#include <functional>

#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "tests/meta/rules/commands/quests/QuestCommandKit.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestCommandTesting;
using ::testing::ElementsAre;

// Runs quest commands against players whose states are built by hand, then reads the states back
// by index and type. The quest code ties everything together: a command names a code, the state
// carries it, and for amounts the catalogue entry of that code gives the kind and the target.
// Within a test the runs build on each other, so a later expected count includes what earlier runs
// left behind. The closing tests follow the unlock notice, first from the command itself and then
// through a reward.
TEST(QuestProgressCommandsTest, PlayBattleCountsTheFirstStateOfTheCodeOnly) {
    QuestPlayer p;
    Quests::WinBattleQuestState first;
    first.Code = "q";
    p.States().emplace_back(first);
    Quests::PlayBattleQuestState second;
    second.Code = "q";
    p.States().emplace_back(second);
    p.Run<QC::PlayBattleQuestCommand>(std::string("q"));
    // The lookup ends at the first state with code "q". That one is of another kind, so the
    // command does not count on it, and it does not go on to the matching state behind it.
    EXPECT_EQ(p.States()[1].As<Quests::PlayBattleQuestState>()->Count, 0);
    EXPECT_EQ(p.States()[0].As<Quests::WinBattleQuestState>()->Count, 0);
}

TEST(QuestProgressCommandsTest, WatchAdsCountsWhateverTheViewingDate) {
    QuestPlayer p;
    auto& s = Holding<Quests::WatchAdsQuestState>(p);
    p.Run<MetaModels::Commands::Ads::WatchAdsCommand>(Utc(2030, 1, 1), std::string("q"));
    // This date lies before the one just used and still counts: the two runs add one each, giving
    // 2.
    p.Run<MetaModels::Commands::Ads::WatchAdsCommand>(DateTime::MinValue, std::string("q"));
    EXPECT_EQ(s.AdsViewed, 2);
}

TEST(QuestProgressCommandsTest, AmountsStopAtTheEntrysTarget) {
    QuestPlayer p;  // d4 is a SpendGold entry with Count 100, d5 SpendGems with 50
    Quests::SpendGoldQuestState gold;
    gold.Code = "d4";
    gold.Count = 90;
    p.States().emplace_back(gold);
    Quests::SpendGemsQuestState gems;
    gems.Code = "d5";
    p.States().emplace_back(gems);
    Quests::AddFriendQuestState friends;
    friends.Code = "g1";  // target 3
    friends.Count = 5;
    p.States().emplace_back(friends);
    Quests::SpendGoldQuestState stray;  // a state whose catalogue entry is of another kind
    stray.Code = "d1";
    p.States().emplace_back(stray);

    // 90 + 30 would be 120, so the count is cut to the target of 100; the second run then finds it
    // full and leaves it there.
    p.Run<QC::SpendGoldQuestCommand>(std::string("d4"), 30);
    EXPECT_EQ(p.States()[0].As<Quests::SpendGoldQuestState>()->Count, 100);
    p.Run<QC::SpendGoldQuestCommand>(std::string("d4"), 30);
    EXPECT_EQ(p.States()[0].As<Quests::SpendGoldQuestState>()->Count, 100);
    p.Run<QC::SpendGemsQuestCommand>(std::string("d5"), 20);
    // With 20 already counted, a plain 32-bit sum would wrap to a negative number. The count must
    // come out as the target, 50.
    p.Run<QC::SpendGemsQuestCommand>(std::string("d5"), 2147483647);  // no overflow
    EXPECT_EQ(p.States()[1].As<Quests::SpendGemsQuestState>()->Count, 50);
    // The amount is the new total, so the count may also fall: 5 becomes 2 here, and the 9 of the
    // next run is cut to the target of 3.
    p.Run<QC::AddFriendQuestCommand>(std::string("g1"), 2);
    EXPECT_EQ(p.States()[2].As<Quests::AddFriendQuestState>()->Count, 2);  // set, not added
    p.Run<QC::AddFriendQuestCommand>(std::string("g1"), 9);
    EXPECT_EQ(p.States()[2].As<Quests::AddFriendQuestState>()->Count, 3);
    // The state is a SpendGold one but the entry d1 is not, so there is no gold target to count
    // towards and the 5 is dropped.
    p.Run<QC::SpendGoldQuestCommand>(std::string("d1"), 5);
    EXPECT_EQ(p.States()[3].As<Quests::SpendGoldQuestState>()->Count, 0);
}

TEST(QuestProgressCommandsTest, AppliedCardFlagIsSetPerQuestAndClearedForAll) {
    QuestPlayer p;
    for (const char* code : {"a", "b"}) {
        Quests::WinBattleWithCardQuestState s;
        s.Code = code;
        p.States().emplace_back(s);
    }
    p.Run<QC::WinBattleWithCardAppliedCommand>(std::string("a"));
    p.Run<QC::WinBattleWithCardAppliedCommand>(std::string("b"));
    // Read after the run for "b", so it also shows that flagging one quest leaves the flag of
    // another alone.
    EXPECT_TRUE(p.States()[0].As<Quests::WinBattleWithCardQuestState>()->isCardHasBeenApplied);
    // Takes no quest code: one run clears the flag on both states.
    p.Run<QC::WinBattleWithCardDenyAllCardsCommand>();
    EXPECT_FALSE(p.States()[0].As<Quests::WinBattleWithCardQuestState>()->isCardHasBeenApplied);
    EXPECT_FALSE(p.States()[1].As<Quests::WinBattleWithCardQuestState>()->isCardHasBeenApplied);
}

TEST(QuestProgressCommandsTest, MarkingAndRemoving) {
    QuestPlayer p;
    auto& s = Holding<Quests::OpenChestQuestState>(p);
    p.Run<QC::QuestCompleteCommand>(std::string("q"));
    // The player from Holding also has a state with code "other" at index 1. Marking a different
    // quest with each command shows that neither mark spills over to the other state.
    p.Run<QC::QuestViewedCommand>(std::string("other"));
    EXPECT_TRUE(s.IsComplete);
    EXPECT_FALSE(s.IsViewedQuest);
    EXPECT_TRUE(p.States()[1]->IsViewedQuest);

    auto& planner = p.Planner();
    const auto q = std::make_shared<const GeneratedQuest>("q", false);
    // "q" stands in the list twice, and the event list below holds a separate object with the same
    // code. All of them must go, so removal compares codes and does not stop at the first hit.
    planner.dailyQuests = std::vector<GeneratedQuestRef>{q, std::make_shared<const GeneratedQuest>("z", false), q};
    planner.eventQuests = std::vector<GeneratedQuestRef>{std::make_shared<const GeneratedQuest>("q", true)};
    p.Run<QC::RemoveQuestFromListsCommand>(std::string("q"));
    EXPECT_THAT(Listed(planner.dailyQuests), ElementsAre("z"));
    EXPECT_TRUE(planner.eventQuests->empty());
    EXPECT_EQ(p.States().size(), 2u);  // the state stays

    // A second state with code "q" goes in behind "other". Removing by code has to take both,
    // which leaves "other" alone at index 0.
    Quests::WinBattleQuestState again;
    again.Code = "q";
    p.States().emplace_back(again);
    p.Run<QC::RemoveQuestStateCommand>(std::string("q"));
    ASSERT_EQ(p.States().size(), 1u);
    EXPECT_EQ(p.States()[0]->Code, "other");
}

TEST(QuestProgressCommandsTest, OpeningQuestsNotifiesAfterTheOutermostCommand) {
    QuestPlayer p;
    int notices = 0;
    p.model.questsModel->OnQuestsUnlocked.Subscribe([&] { ++notices; });
    QC::ProvideAccessToQuestsCommand open;
    p.Execute(open);
    EXPECT_TRUE(p.model.questsModel->questsEnabled);
    // The notice is queued while the command runs and delivered once it has finished, hence one
    // queued action and one notice.
    EXPECT_EQ(p.queuedCount, 1u);
    EXPECT_EQ(notices, 1);
    p.Run<QC::QuestsGeneratedForNewUserCommand>();
    EXPECT_TRUE(p.Planner().generatedForNewUser);
}

// The AccessToQuests reward reaches its apply command through the production table.
TEST(QuestProgressCommandsTest, AccessToQuestsRewardOpensQuests) {
    QuestPlayer p;
    int notices = 0;
    p.model.questsModel->OnQuestsUnlocked.Subscribe([&] { ++notices; });
    // Checks the registration by itself, so a missing table entry can be told apart from a command
    // that runs but does not open the quests.
    EXPECT_TRUE(MetaModels::MetaCommandTable().Contains(MetaModels::Commands::AccessToQuestsRewardCommand::CommandTypeName));
    p.Run<MetaModels::Commands::ApplyRewardCommand>(
        Source::RewardData::BaseReward(Source::RewardData::RewardType::AccessToQuests, 1), 4,
        MetaModels::Commands::RewardSource::TrophyRoad);
    EXPECT_TRUE(p.model.questsModel->questsEnabled);
    // Opening quests is nested inside the reward command here, and the notice must still arrive
    // exactly once.
    EXPECT_EQ(notices, 1);
}
