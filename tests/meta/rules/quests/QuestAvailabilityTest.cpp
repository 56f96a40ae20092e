// The availability checker of every quest kind, as a table of cases on one world.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "meta/rules/quests/QuestAvailabilityHelper.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using Quests::QuestAvailabilityHelper;

namespace {

// Cards: harcher unlocked, sword locked. Modes: FlagCapture and KingOfTheHill open (koth runs on
// 2024-01-02 only), WinPoints unlocked without its reward. Locations: "open" unlocked, "shut" locked.
QuestWorld World() {
    QuestWorld w;
    w.AddCard("harcher", 0);
    w.AddCard("sword", -1);
    w.OpenMode(BattleMode::FlagCapture);
    w.OpenMode(BattleMode::KingOfTheHill);
    w.OpenMode(BattleMode::WinPoints, true, false);
    w.AddLocation("open", true);
    w.AddLocation("shut", false);
    return w;
}

const DateTime kKothRuns = Utc(2024, 1, 2, 6);
const DateTime kKothWaits = Utc(2024, 1, 3, 6);

struct Case {
    std::string name;
    Q::QuestSettingsRef entry;
    bool whileKothRuns;
    bool whileKothWaits;
};

template <class K>
Q::QuestSettingsRef With(std::function<void(K&)> set) {
    K k;
    set(k);
    return Q::QuestSettingsRef(std::move(k));
}
template <class K>
Q::QuestSettingsRef Plain() {
    return Q::QuestSettingsRef(K{});
}

std::vector<Case> Cases() {
    using S = QuestSquadType;
    std::vector<Case> c{
        {"AddFriend", Plain<Q::AddFriendQuestSettings>(), true, true},
        {"CaptureOpponentsFlag", Plain<Q::CaptureOpponentsFlagQuestSettings>(), true, true},
        {"DefeatAnyUnits", Plain<Q::DefeatAnyUnitsQuestSettings>(), true, true},
        {"DefeatSquad unknown card", With<Q::DefeatSquadQuestSettings>([](auto& k) { k.SquadCode = "none"; }), true, true},
        {"DefeatUnitsWhitCardType no such card",
         With<Q::DefeatUnitsWhitCardTypeQuestSettings>([](auto& k) { k.cardType = S::Spell; }), true, true},
        {"FlagCapture", Plain<Q::FlagCaptureQuestSettings>(), true, true},
        {"MakeCardUpgrade", Plain<Q::MakeCardUpgradeQuestSettings>(), true, true},
        {"OpenChest", Plain<Q::OpenChestQuestSettings>(), true, true},
        {"PlayBattle", Plain<Q::PlayBattleQuestSettings>(), true, true},
        {"PlayCardWithCardType horse", With<Q::PlayCardWithCardTypeQuestSettings>([](auto& k) { k.cardType = S::Horse; }), true, true},
        {"PlayCardWithCardType archer", With<Q::PlayCardWithCardTypeQuestSettings>([](auto& k) { k.cardType = S::Archer; }), true, true},
        {"PlayCardWithCardType locked swordsman",
         With<Q::PlayCardWithCardTypeQuestSettings>([](auto& k) { k.cardType = S::Swordsman; }), false, false},
        {"PlayInBattleMode default mode", With<Q::PlayInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::FlagCapture; }), true, true},
        {"PlayInBattleMode event mode", With<Q::PlayInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::KingOfTheHill; }), true, false},
        {"PlayInBattleMode reward not taken", With<Q::PlayInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::WinPoints; }), false, false},
        {"PlaySquad unlocked", With<Q::PlaySquadQuestSettings>([](auto& k) { k.CardCode = "harcher"; }), true, true},
        {"PlaySquad locked", With<Q::PlaySquadQuestSettings>([](auto& k) { k.CardCode = "sword"; }), false, false},
        {"PlaySquad missing", With<Q::PlaySquadQuestSettings>([](auto& k) { k.CardCode = "spell"; }), false, false},
        {"PlaySquad no code", Plain<Q::PlaySquadQuestSettings>(), false, false},
        {"SpendGems", Plain<Q::SpendGemsQuestSettings>(), true, true},
        {"SpendGold", Plain<Q::SpendGoldQuestSettings>(), true, true},
        {"WatchAds", Plain<Q::WatchAdsQuestSettings>(), true, true},
        {"WinBattle", Plain<Q::WinBattleQuestSettings>(), true, true},
        {"WinBattleWithCard unlocked", With<Q::WinBattleWithCardQuestSettings>([](auto& k) { k.CardCode = "harcher"; }), true, true},
        {"WinBattleWithCard locked", With<Q::WinBattleWithCardQuestSettings>([](auto& k) { k.CardCode = "sword"; }), false, false},
        {"WinBeforeTimeRunsOut", Plain<Q::WinBeforeTimeRunsOutQuestSettings>(), true, true},
        {"WinByCapturingAllFlags", Plain<Q::WinByCapturingAllFlagsQuestSettings>(), true, true},
        {"WinByDefeatingAllEnemySquads", Plain<Q::WinByDefeatingAllEnemySquadsQuestSettings>(), true, true},
        {"WinByEarningPoints reward not taken", Plain<Q::WinByEarningPointsQuestSettings>(), false, false},
        {"WinInBattleLocation unlocked", With<Q::WinInBattleLocationQuestSettings>([](auto& k) { k.BattleLocationCode = "open"; }), true, true},
        {"WinInBattleLocation locked", With<Q::WinInBattleLocationQuestSettings>([](auto& k) { k.BattleLocationCode = "shut"; }), false, false},
        {"WinInBattleLocation unknown", With<Q::WinInBattleLocationQuestSettings>([](auto& k) { k.BattleLocationCode = "far"; }), false, false},
        {"WinInBattleMode event mode", With<Q::WinInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::KingOfTheHill; }), true, false},
        {"WinInBattleMode closed mode", With<Q::WinInBattleModeQuestSettings>([](auto& k) { k.BattleMode = BattleMode::EndlessDeck; }), false, false},
    };
    return c;
}

}  // namespace

TEST(QuestAvailabilityTest, EveryKindAnswersByItsOwnRule) {
    QuestWorld w = World();
    for (const auto& c : Cases()) {
        EXPECT_EQ(QuestAvailabilityHelper::CheckQuestAvailable(*c.entry, w.model, w.settings, kKothRuns), c.whileKothRuns)
            << c.name << " while the event runs";
        EXPECT_EQ(QuestAvailabilityHelper::CheckQuestAvailable(*c.entry, w.model, w.settings, kKothWaits), c.whileKothWaits)
            << c.name << " while the event waits";
    }
}

TEST(QuestAvailabilityTest, FixedModeKindsFollowTheirModeWhateverTheEntry) {
    QuestWorld w = World();
    const auto capture = Plain<Q::WinByCapturingAllFlagsQuestSettings>();
    const auto points = Plain<Q::WinByEarningPointsQuestSettings>();
    EXPECT_TRUE(QuestAvailabilityHelper::CheckQuestAvailable(*capture, w.model, w.settings, kKothRuns));
    (*w.model.battleVariants->Variants)[0]->IsUnlocked = false;  // FlagCapture closes
    EXPECT_FALSE(QuestAvailabilityHelper::CheckQuestAvailable(*capture, w.model, w.settings, kKothRuns));
    EXPECT_FALSE(QuestAvailabilityHelper::CheckQuestAvailable(*points, w.model, w.settings, kKothRuns));
    (*w.model.battleVariants->Variants)[2]->IsRewardReceived = true;  // WinPoints opens
    EXPECT_TRUE(QuestAvailabilityHelper::CheckQuestAvailable(*points, w.model, w.settings, kKothRuns));
}

TEST(QuestAvailabilityTest, OneCheckerPerKindInTheFixedOrder) {
    const auto& list = QuestAvailabilityHelper::checkers();
    ASSERT_EQ(list.size(), 23u);
    EXPECT_EQ(list[0]->GetSettingsType(), typeid(Q::CaptureOpponentsFlagQuestSettings));
    EXPECT_EQ(list[8]->GetSettingsType(), typeid(Q::PlayCardWithCardTypeQuestSettings));
    EXPECT_EQ(list[17]->GetSettingsType(), typeid(Q::AddFriendQuestSettings));
    EXPECT_EQ(list[22]->GetSettingsType(), typeid(Q::OpenChestQuestSettings));
    EXPECT_EQ(&QuestAvailabilityHelper::GetChecker(typeid(Q::WinInBattleLocationQuestSettings)), list[14].get());
}

TEST(QuestAvailabilityTest, AClassWithoutCheckerIsNotImplemented) {
    QuestWorld w = World();
    try {
        (void)QuestAvailabilityHelper::CheckQuestAvailable(Q::BaseQuestSettings{}, w.model, w.settings, kKothRuns);
        FAIL() << "the plain base was checked";
    } catch (const Quests::QuestCheckerNotImplementedError& e) {
        EXPECT_STREQ(e.what(),
                     "Checker not implemented for settings type: "
                     "Halvrek.SharedLogic.GameSettingsModels.Quest.BaseQuestSettings");
    }
}
