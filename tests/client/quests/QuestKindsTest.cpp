// What each quest kind counts: battle ends, played cards, flags, defeats, chests, upgrades, friends,
// ads and spending, through the real counting commands.
#include <algorithm>

#include "tests/client/quests/QuestWorld.h"

namespace Halvrek::Testing {
namespace {

using Client::BattleFinishType;
using QK::BattleMode;

class QuestKindsTest : public ::testing::Test {
protected:
    // One quest of each battle-end kind; the mode kinds ask for win points.
    void AddBattleEndQuests() {
        auto mode = [](auto& s) { s.BattleMode = BattleMode::WinPoints; };
        world.Add<QSK::PlayBattleQuestSettings, QST::PlayBattleQuestState>("play", 9);
        world.Add<QSK::WinBattleQuestSettings, QST::WinBattleQuestState>("win", 9);
        world.Add<QSK::PlayInBattleModeQuestSettings, QST::PlayInBattleModeQuestState>("play-mode", 9, mode);
        world.Add<QSK::WinInBattleModeQuestSettings, QST::WinInBattleModeQuestState>("win-mode", 9, mode);
        world.Add<QSK::WinByEarningPointsQuestSettings, QST::WinByEarningPointsQuestState>("points", 9);
        world.Add<QSK::WinByCapturingAllFlagsQuestSettings, QST::WinByCapturingAllFlagsQuestState>("flags", 9);
        world.Add<QSK::WinByDefeatingAllEnemySquadsQuestSettings, QST::WinByDefeatingAllEnemySquadsQuestState>("wipe", 9);
        world.Add<QSK::WinBeforeTimeRunsOutQuestSettings, QST::WinBeforeTimeRunsOutQuestState>("early", 9);
    }
    std::vector<std::string> Finish(bool won, BattleFinishType type, BattleMode mode = BattleMode::WinPoints) {
        world.changed.clear();
        Client::FinishBattleSignal finish;
        finish.LocalPlayerWin = won;
        finish.BattleResultInfo.FinishType = type;
        finish.BattleMode = static_cast<Systems::BattleMode>(mode);
        world.Fire(finish);
        world.Frame();
        auto codes = world.AdvancedCodes();
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    std::vector<std::string> Advanced() {
        world.Frame();
        auto codes = world.AdvancedCodes();
        world.changed.clear();
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    QuestWorld world;
};

TEST_F(QuestKindsTest, BattleEndsAdvanceTheKindsWhoseOutcomeMatches) {
    AddBattleEndQuests();
    world.Init();
    using V = std::vector<std::string>;
    EXPECT_EQ(Finish(false, BattleFinishType::Time), (V{"play", "play-mode"}));
    EXPECT_EQ(Finish(true, BattleFinishType::Points), (V{"early", "play", "play-mode", "points", "win", "win-mode"}));
    EXPECT_EQ(Finish(true, BattleFinishType::Time, BattleMode::FlagCapture), (V{"play", "win"}));
    EXPECT_EQ(Finish(true, BattleFinishType::Flags, BattleMode::FlagCapture), (V{"early", "flags", "play", "win"}));
    EXPECT_EQ(Finish(true, BattleFinishType::Extermination), (V{"early", "play", "play-mode", "win", "win-mode", "wipe"}));
    // The counting commands ran at once: the battle was over.
    EXPECT_EQ(world.StateOf<QST::PlayBattleQuestState>("play").Count, 5);
    EXPECT_EQ(world.StateOf<QST::WinBeforeTimeRunsOutQuestState>("early").BattlesWonCount, 3);
}

TEST_F(QuestKindsTest, LocationQuestsWantAWinAtTheirLocation) {
    world.Add<QSK::WinInBattleLocationQuestSettings, QST::WinInBattleLocationQuestState>(
        "meadow", 9, [](auto& s) { s.BattleLocationCode = "meadow"; });
    world.Init();
    using V = std::vector<std::string>;
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{});  // no location known
    world.gameDirector.location = "hills";
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{});
    world.gameDirector.location = "meadow";
    EXPECT_EQ(Finish(false, BattleFinishType::Points), V{});
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{"meadow"});
}

TEST_F(QuestKindsTest, PlayedCardsCountByCodeAndBySquadType) {
    world.cardTypes.types = {{"rider", QK::CardType::HorseArcher}, {"general", QK::CardType::Commander}};
    world.Add<QSK::PlaySquadQuestSettings, QST::PlaySquadQuestState>("rider-quest", 9, [](auto& s) { s.CardCode = "rider"; });
    world.Add<QSK::PlayCardWithCardTypeQuestSettings, QST::PlayCardWithCardTypeQuestState>(
        "archers", 9, [](auto& s) { s.cardType = QST::QuestSquadType::Archer; });
    world.Add<QSK::PlayCardWithCardTypeQuestSettings, QST::PlayCardWithCardTypeQuestState>(
        "spears", 9, [](auto& s) { s.cardType = QST::QuestSquadType::Spearman; });
    world.Init();
    using V = std::vector<std::string>;
    world.Fire(Client::OnApplyCardLocalPlayerSignal{"rider"});
    EXPECT_EQ(Advanced(), (V{"archers", "rider-quest"}));
    world.Fire(Client::OnApplyCardLocalPlayerSignal{"general"});
    world.Fire(Client::OnApplyCardLocalPlayerSignal{"unknown"});
    EXPECT_EQ(Advanced(), V{});
}

TEST_F(QuestKindsTest, DefeatsCountOnlyTheOpponentsUnitsAndSquads) {
    world.cardTypes.types = {{"rider", QK::CardType::HorseArcher}};
    world.Add<QSK::DefeatAnyUnitsQuestSettings, QST::DefeatAnyUnitsQuestState>("any", 9);
    for (auto [code, type] : {std::pair{"d-archer", QST::QuestSquadType::Archer}, std::pair{"d-horse", QST::QuestSquadType::Horse},
                              std::pair{"d-spear", QST::QuestSquadType::Spearman}})
        world.Add<QSK::DefeatUnitsWhitCardTypeQuestSettings, QST::DefeatUnitsWhitCardTypeQuestState>(
            code, 9, [type](auto& s) { s.cardType = type; });
    world.Add<QSK::DefeatSquadQuestSettings, QST::DefeatSquadQuestState>("squad", 9, [](auto& s) { s.SquadCode = "rider"; });
    world.Init();
    using V = std::vector<std::string>;
    world.Fire(Client::OnUnitDefeatSignal{"rider", true});
    world.Fire(Client::OnSquadDefeatSignal{"rider", true});
    EXPECT_EQ(Advanced(), V{});
    world.Fire(Client::OnUnitDefeatSignal{"rider", false});
    EXPECT_EQ(Advanced(), (V{"any", "d-archer", "d-horse"}));
    world.Fire(Client::OnSquadDefeatSignal{"knight", false});
    world.Fire(Client::OnSquadDefeatSignal{"rider", false});
    EXPECT_EQ(Advanced(), V{"squad"});
}

TEST_F(QuestKindsTest, OpponentsFlagsCountOnlyWhenTheOpponentHeldThem) {
    world.Add<QSK::FlagCaptureQuestSettings, QST::FlagCaptureQuestState>("capture", 9);
    world.Add<QSK::CaptureOpponentsFlagQuestSettings, QST::CaptureOpponentsFlagQuestState>("retake", 9);
    world.Init();
    using V = std::vector<std::string>;
    world.Fire<Client::StartBattleSignal>();
    world.Fire(Client::OnFlagCapturedSignal{1, 0, 0});  // neutral straight to the local player
    EXPECT_EQ(Advanced(), V{"capture"});
    world.Fire(Client::OnFlagCapturedSignal{2, 1, 0});   // the opponent takes flag 2
    world.Fire(Client::OnFlagCapturedSignal{2, -1, 0});  // neutral again
    world.Fire(Client::OnFlagCapturedSignal{2, 0, 0});   // the local player takes it back
    EXPECT_EQ(Advanced(), (V{"capture", "retake"}));
    world.Fire<Client::StartBattleSignal>();  // a new battle forgets the flags
    world.Fire(Client::OnFlagCapturedSignal{2, 0, 0});
    EXPECT_EQ(Advanced(), V{"capture"});
}

TEST_F(QuestKindsTest, WinWithCardNeedsTheCardAppliedInThatBattle) {
    world.Add<QSK::WinBattleWithCardQuestSettings, QST::WinBattleWithCardQuestState>("with-knight", 9,
                                                                                      [](auto& s) { s.CardCode = "knight"; });
    world.Init();
    auto& state = world.StateOf<QST::WinBattleWithCardQuestState>("with-knight");
    using V = std::vector<std::string>;
    world.Fire<Client::StartBattleSignal>();
    world.Fire(Client::OnApplyCardLocalPlayerSignal{"knight"});
    EXPECT_TRUE(state.isCardHasBeenApplied);  // at once, not held back by the battle
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{"with-knight"});
    EXPECT_EQ(state.BattlesWonWithCardCount, 1);
    world.Fire<Client::StartBattleSignal>();
    EXPECT_FALSE(state.isCardHasBeenApplied);
    EXPECT_EQ(Finish(true, BattleFinishType::Points), V{});
}

TEST_F(QuestKindsTest, ChestGroupsCountOnceEach) {
    world.Add<QSK::OpenChestQuestSettings, QST::OpenChestQuestState>("chests", 9);
    world.Init();
    using SharedLogic::Source::RewardData::RewardGroup;
    std::vector<RewardGroup> groups{RewardGroup(BaseReward(RewardType::Chest, std::string("wood"))),
                                    RewardGroup(BaseReward(RewardType::Gold, 10)),
                                    RewardGroup(BaseReward(RewardType::Chest, std::string("iron")))};
    world.rig.model->rewardsModel->OnRewardGroupApplied.Invoke(groups, 0);
    world.Frame();
    EXPECT_EQ(world.StateOf<QST::OpenChestQuestState>("chests").Count, 2);
}

TEST_F(QuestKindsTest, FriendsCountIsALevel) {
    world.Add<QSK::AddFriendQuestSettings, QST::AddFriendQuestState>("friends", 3, {}, [](auto& s) { s.Count = 2; });
    world.Init();
    using V = std::vector<std::string>;
    world.Fire(Client::FriendsCountChangedSignal{2});
    EXPECT_EQ(Advanced(), V{});
    world.Fire(Client::FriendsCountChangedSignal{5});
    EXPECT_EQ(Advanced(), V{"friends"});
    EXPECT_EQ(world.StateOf<QST::AddFriendQuestState>("friends").Count, 3);  // never past Count
}

TEST_F(QuestKindsTest, SpendingIsPredictedUncappedAndStoredCapped) {
    world.Add<QSK::SpendGoldQuestSettings, QST::SpendGoldQuestState>("gold", 250, {}, [](auto& s) { s.Count = 100; });
    world.Add<QSK::SpendGemsQuestSettings, QST::SpendGemsQuestState>("gems", 50);
    world.Init();
    world.Fire(Client::GoldSpendedSignal{300});
    world.Frame();
    auto* gold = static_cast<QK::SpendGoldQuestProcessor*>(world.processors.processors[20].get());
    EXPECT_EQ(gold->Find("gold")->PredictedState.Count, 400);
    EXPECT_EQ(world.StateOf<QST::SpendGoldQuestState>("gold").Count, 250);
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
    EXPECT_EQ(world.StateOf<QST::WatchAdsQuestState>("ads").AdsViewed, 2);
}

TEST(ClientQuestUtilsTest, SquadTypesCoverTheirCardTypes) {
    using CT = QK::CardType;
    using ST = QST::QuestSquadType;
    struct Case {
        ST squad;
        std::vector<CT> covered;
    };
    const std::vector<Case> cases{{ST::Swordsman, {CT::Swordsman, CT::HorseSwordsman}},
                                  {ST::Spearman, {CT::Spearman, CT::HorseSpearman}},
                                  {ST::Archer, {CT::Archer, CT::HorseArcher}},
                                  {ST::Horse, {CT::HorseSpearman, CT::HorseArcher, CT::HorseSwordsman}},
                                  {ST::Special, {CT::Special}},
                                  {ST::Spell, {CT::Spell}},
                                  {ST::WarMachine, {CT::WarMachine}}};
    for (const auto& c : cases) {
        for (int t = 0; t <= static_cast<int>(CT::Tower); ++t) {
            const auto type = static_cast<CT>(t);
            const bool expected = std::find(c.covered.begin(), c.covered.end(), type) != c.covered.end();
            EXPECT_EQ(QK::ClientQuestUtils::IsAnQuestSquadType(c.squad, type), expected)
                << static_cast<int>(c.squad) << " " << t;
        }
    }
}

}  // namespace
}  // namespace Halvrek::Testing
