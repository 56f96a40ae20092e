// What the lobby quest kinds count: chests, upgrades, friends, ads and spending, through the real
// counting commands; and which card types a quest's squad type covers.
#include <algorithm>

#include "meta/model/MetaModel.h"
#include "tests/client/quests/QuestKindsFixture.h"

namespace Halvrek::Testing {
namespace {

// Sends lobby events to the quest kinds, runs a frame to deliver them and compares the stored
// counts with what was sent. Kinds differ in how they read an event: some add one each time, some
// add an amount, and the friends kind takes the number as the new level. The last test needs no
// world and checks the table that maps squad types to card types.
TEST_F(QuestKindsTest, ChestGroupsCountOnceEach) {
    world.Add<QSK::OpenChestQuestSettings, QST::OpenChestQuestState>("chests", 9);
    world.Init();
    using SharedLogic::Source::RewardData::RewardGroup;
    // Two groups hold a chest and one holds gold, so the expected count is 2.
    std::vector<RewardGroup> groups{RewardGroup(BaseReward(RewardType::Chest, std::string("wood"))),
                                    RewardGroup(BaseReward(RewardType::Gold, 10)),
                                    RewardGroup(BaseReward(RewardType::Chest, std::string("iron")))};
    // This event is raised on the model itself, not through world.Fire like the other lobby
    // events.
    world.rig.model->rewardsModel->OnRewardGroupApplied.Invoke(groups, 0);
    world.Frame();
    EXPECT_EQ(world.StateOf<QST::OpenChestQuestState>("chests").Count, 2);
}

TEST_F(QuestKindsTest, FriendsCountIsALevel) {
    // The quest starts at 2 friends of the 3 it wants.
    world.Add<QSK::AddFriendQuestSettings, QST::AddFriendQuestState>("friends", 3, {}, [](auto& s) { s.Count = 2; });
    world.Init();
    using V = std::vector<std::string>;
    world.Fire(Client::FriendsCountChangedSignal{2});
    // The signal carries the total number of friends, not an increase. 2 is already stored, so
    // nothing advances.
    EXPECT_EQ(Advanced(), V{});
    world.Fire(Client::FriendsCountChangedSignal{5});
    EXPECT_EQ(Advanced(), V{"friends"});
    EXPECT_EQ(world.StateOf<QST::AddFriendQuestState>("friends").Count, 3);  // never past Count
}

TEST_F(QuestKindsTest, SpendingIsPredictedUncappedAndStoredCapped) {
    // Starts with 100 of 250 already spent.
    world.Add<QSK::SpendGoldQuestSettings, QST::SpendGoldQuestState>("gold", 250, {}, [](auto& s) { s.Count = 100; });
    world.Add<QSK::SpendGemsQuestSettings, QST::SpendGemsQuestState>("gems", 50);
    world.Init();
    world.Fire(Client::GoldSpendedSignal{300});
    world.Frame();
    // The cast is unchecked, so index 20 must be the gold processor; a change in the processors'
    // order has to be followed here.
    auto* gold = static_cast<QK::SpendGoldQuestProcessor*>(world.processors.processors[20].get());
    // 100 + 300 = 400: the prediction runs past the target of 250, while the stored count below
    // stops at it.
    EXPECT_EQ(gold->Find("gold")->PredictedState.Count, 400);
    EXPECT_EQ(world.StateOf<QST::SpendGoldQuestState>("gold").Count, 250);
    // Spending gold leaves the gems quest alone.
    EXPECT_EQ(world.StateOf<QST::SpendGemsQuestState>("gems").Count, 0);
}

TEST_F(QuestKindsTest, UpgradesAndAdsCountEveryTime) {
    world.Add<QSK::MakeCardUpgradeQuestSettings, QST::MakeCardUpgradeQuestState>("upgrade", 9);
    world.Add<QSK::WatchAdsQuestSettings, QST::WatchAdsQuestState>("ads", 9);
    world.Init();
    world.Fire(Client::CardUpgradeSignal{"knight"});
    world.Fire(Client::WatchAdsSignal{Client::AdsRewardType::ShopProduct});
    world.Fire(Client::WatchAdsSignal{Client::AdsRewardType::DailyQuests});
    world.Frame();
    EXPECT_EQ(world.StateOf<QST::MakeCardUpgradeQuestState>("upgrade").CardsUpgraded, 1);
    // Both adverts count, whatever reward they were watched for.
    EXPECT_EQ(world.StateOf<QST::WatchAdsQuestState>("ads").AdsViewed, 2);
}

TEST(ClientQuestUtilsTest, SquadTypesCoverTheirCardTypes) {
    using CT = QK::CardType;
    using ST = QST::QuestSquadType;
    // The covered list is complete: a card type missing from it must be rejected for that squad
    // type.
    struct Case {
        ST squad;
        std::vector<CT> covered;
    };
    // Mounted types appear twice, once under their weapon and once under Horse.
    const std::vector<Case> cases{{ST::Swordsman, {CT::Swordsman, CT::HorseSwordsman}},
                                  {ST::Spearman, {CT::Spearman, CT::HorseSpearman}},
                                  {ST::Archer, {CT::Archer, CT::HorseArcher}},
                                  {ST::Horse, {CT::HorseSpearman, CT::HorseArcher, CT::HorseSwordsman}},
                                  {ST::Special, {CT::Special}},
                                  {ST::Spell, {CT::Spell}},
                                  {ST::WarMachine, {CT::WarMachine}}};
    for (const auto& c : cases) {
        // Relies on Tower having the highest value; a card type placed after it would go untested.
        for (int t = 0; t <= static_cast<int>(CT::Tower); ++t) {
            const auto type = static_cast<CT>(t);
            const bool expected = std::find(c.covered.begin(), c.covered.end(), type) != c.covered.end();
            // The printed numbers tell which pair of squad and card type failed.
            EXPECT_EQ(QK::ClientQuestUtils::IsAnQuestSquadType(c.squad, type), expected)
                << static_cast<int>(c.squad) << " " << t;
        }
    }
}

}  // namespace
}  // namespace Halvrek::Testing
