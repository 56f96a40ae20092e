// Quest settings and states, the quests model lookups and the shared quest helpers.
#include <gmock/gmock.h>

#include <string>
#include <typeinfo>

#include "meta/rules/quests/QuestUtils.h"
#include "tests/meta/rules/quests/QuestFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::QuestTesting;
using ::testing::ElementsAre;

namespace {

// Every kind with the name of the state class it records progress in.
template <class Kind>
void ExpectStateOf(std::string_view stateName) {
    Kind k;
    const auto* type = k.GetQuestStateType();
    ASSERT_NE(type, nullptr) << Kind::Kind;
    EXPECT_EQ(type->Name, stateName);
    auto state = type->Create();
    ASSERT_TRUE(state.HasValue());
    EXPECT_EQ(Halvrek::Wire::DottedTypeName(state.DynamicType()),
              "Halvrek.SharedLogic.Quests." + std::string(stateName));
    EXPECT_FALSE(state->Code.has_value());
    EXPECT_FALSE(state->IsComplete || state->IsViewedQuest || state->IsWarpass);
    // A zero state of its class equals a default-made one.
    EXPECT_TRUE(state->Equals(typename Kind::StateType{}));
    if (Kind::Kind != std::string_view("PlayInBattleModeQuestSettings") &&
        Kind::Kind != std::string_view("WinInBattleModeQuestSettings")) {
        k.QuestType = QuestType::Event;
        EXPECT_EQ(k.GetSpecialEventCode(), "") << Kind::Kind;
    }
}

}  // namespace

TEST(QuestSettingsTest, EveryKindCreatesAZeroStateOfItsOwnClass) {
    ExpectStateOf<Q::AddFriendQuestSettings>("AddFriendQuestState");
    ExpectStateOf<Q::CaptureOpponentsFlagQuestSettings>("CaptureOpponentsFlagQuestState");
    ExpectStateOf<Q::DefeatAnyUnitsQuestSettings>("DefeatAnyUnitsQuestState");
    ExpectStateOf<Q::DefeatSquadQuestSettings>("DefeatSquadQuestState");
    ExpectStateOf<Q::DefeatUnitsWhitCardTypeQuestSettings>("DefeatUnitsWhitCardTypeQuestState");
    ExpectStateOf<Q::FlagCaptureQuestSettings>("FlagCaptureQuestState");
    ExpectStateOf<Q::MakeCardUpgradeQuestSettings>("MakeCardUpgradeQuestState");
    ExpectStateOf<Q::OpenChestQuestSettings>("OpenChestQuestState");
    ExpectStateOf<Q::PlayBattleQuestSettings>("PlayBattleQuestState");
    ExpectStateOf<Q::PlayCardWithCardTypeQuestSettings>("PlayCardWithCardTypeQuestState");
    ExpectStateOf<Q::PlayInBattleModeQuestSettings>("PlayInBattleModeQuestState");
    ExpectStateOf<Q::PlaySquadQuestSettings>("PlaySquadQuestState");
    ExpectStateOf<Q::SpendGemsQuestSettings>("SpendGemsQuestState");
    ExpectStateOf<Q::SpendGoldQuestSettings>("SpendGoldQuestState");
    ExpectStateOf<Q::WatchAdsQuestSettings>("WatchAdsQuestState");
    ExpectStateOf<Q::WinBattleQuestSettings>("WinBattleQuestState");
    ExpectStateOf<Q::WinBattleWithCardQuestSettings>("WinBattleWithCardQuestState");
    ExpectStateOf<Q::WinBeforeTimeRunsOutQuestSettings>("WinBeforeTimeRunsOutQuestState");
    ExpectStateOf<Q::WinByCapturingAllFlagsQuestSettings>("WinByCapturingAllFlagsQuestState");
    ExpectStateOf<Q::WinByDefeatingAllEnemySquadsQuestSettings>("WinByDefeatingAllEnemySquadsQuestState");
    ExpectStateOf<Q::WinByEarningPointsQuestSettings>("WinByEarningPointsQuestState");
    ExpectStateOf<Q::WinInBattleLocationQuestSettings>("WinInBattleLocationQuestState");
    ExpectStateOf<Q::WinInBattleModeQuestSettings>("WinInBattleModeQuestState");
    EXPECT_EQ(Q::BaseQuestSettings{}.GetQuestStateType(), nullptr);
}

TEST(QuestSettingsTest, BattleModeKindsNameTheirModeAsEventCode) {
    Q::PlayInBattleModeQuestSettings play;
    play.BattleMode = BattleMode::KingOfTheHill;
    EXPECT_EQ(play.GetSpecialEventCode(), "KingOfTheHill");
    Q::WinInBattleModeQuestSettings win;
    win.BattleMode = static_cast<BattleMode>(17);
    EXPECT_EQ(win.GetSpecialEventCode(), "17");
    EXPECT_EQ(Q::BaseQuestSettings{}.GetSpecialEventCode(), "");
}

TEST(QuestSettingsTest, LookupTakesTheFirstEntryOfACode) {
    QS::QuestsSettings catalogue;
    const Q::BaseQuestSettings* found = nullptr;
    EXPECT_FALSE(catalogue.TryGetQuest("a", found));  // no catalogue at all
    catalogue.Quests.emplace();
    catalogue.Quests->push_back(Entry<Q::WinBattleQuestSettings>("a"));
    catalogue.Quests->push_back(Entry<Q::PlayBattleQuestSettings>("a"));
    catalogue.Quests->push_back(Entry<Q::OpenChestQuestSettings>("b"));
    ASSERT_TRUE(catalogue.TryGetQuest("a", found));
    EXPECT_EQ(found->KindName(), "WinBattleQuestSettings");
    ASSERT_TRUE(catalogue.TryGetQuest("b", found));
    EXPECT_EQ(found->KindName(), "OpenChestQuestSettings");
    EXPECT_FALSE(catalogue.TryGetQuest("A", found));
    EXPECT_EQ(found, nullptr);
}

TEST(QuestStateTest, CloneIsIndependentAndEqual) {
    Quests::WinBattleWithCardQuestState s;
    s.Code = "c";
    s.IsWarpass = true;
    s.BattlesWonWithCardCount = 4;
    s.isCardHasBeenApplied = true;
    auto copy = s.Clone();
    EXPECT_TRUE(copy->Equals(s));
    auto& typed = dynamic_cast<Quests::WinBattleWithCardQuestState&>(*copy);
    typed.BattlesWonWithCardCount = 5;
    EXPECT_EQ(s.BattlesWonWithCardCount, 4);
    EXPECT_FALSE(copy->Equals(s));
    typed.BattlesWonWithCardCount = 4;
    typed.isCardHasBeenApplied = false;
    EXPECT_FALSE(copy->Equals(s));
    // Same fields, other kind.
    Quests::WinBattleQuestState a;
    Quests::PlayBattleQuestState b;
    EXPECT_FALSE(a.Equals(b));
}

TEST(QuestsModelTest, LookupsStopAtTheFirstStateOfACode) {
    Quests::QuestsModel m;
    Quests::PlayBattleQuestState play;
    play.Code = "x";
    Quests::WinBattleQuestState win;
    win.Code = "x";
    win.Count = 9;
    m.questStates->emplace_back(play);
    m.questStates->emplace_back(win);
    EXPECT_EQ(m.GetQuestState<Quests::WinBattleQuestState>("x"), nullptr);
    EXPECT_NE(m.GetQuestState<Quests::PlayBattleQuestState>("x"), nullptr);
    EXPECT_EQ(m.GetQuestState<Quests::PlayBattleQuestState>("y"), nullptr);
    EXPECT_TRUE(m.ContainsQuestState("x"));
    EXPECT_FALSE(m.ContainsQuestState("y"));

    Quests::WinBattleQuestState* state = &win;
    EXPECT_TRUE(m.TryGetQuestState("x", state));
    EXPECT_EQ(state, nullptr);
    try {
        (void)m.TryGetQuestState("nope", state);
        FAIL() << "a code without a state was found";
    } catch (const Quests::QuestStateMissingError& e) {
        EXPECT_STREQ(e.what(), "Haven't state for quest: nope");
    }
}

TEST(QuestsModelTest, UnlockNotificationReachesSubscribersOnly) {
    Quests::QuestsModel m;
    m.InvokeOnQuestsUnlocked();  // nobody listens: nothing happens
    int calls = 0;
    const auto token = m.OnQuestsUnlocked.Subscribe([&] { ++calls; });
    m.InvokeOnQuestsUnlocked();
    EXPECT_EQ(calls, 1);
    m.OnQuestsUnlocked.Unsubscribe(token);
    m.InvokeOnQuestsUnlocked();
    EXPECT_EQ(calls, 1);
}

TEST(QuestUtilsTest, StatesAreCreatedOncePerCodeInListOrder) {
    QuestWorld w;
    w.Catalogue().push_back(Entry<Q::WinBattleQuestSettings>("d"));
    w.Catalogue().push_back(Entry<Q::OpenChestQuestSettings>("s"));
    w.Catalogue().push_back(Entry<Q::FlagCaptureQuestSettings>("e"));
    auto& planner = *w.model.questPlannerModel;
    planner.dailyQuests->push_back(Gq("d", true));
    planner.seasonQuests->push_back(Gq("s"));
    planner.specialQuests->push_back(Gq("d", false));  // same code, free: the daily one came first
    planner.eventQuests->push_back(Gq("e"));
    Quests::QuestUtils::CreateQuestStates(w.settings, w.model);

    const auto& states = *w.model.questsModel->questStates;
    ASSERT_EQ(states.size(), 3u);
    EXPECT_NE(states[0].As<Quests::WinBattleQuestState>(), nullptr);
    EXPECT_EQ(states[0]->Code, "d");
    EXPECT_TRUE(states[0]->IsWarpass);
    EXPECT_NE(states[1].As<Quests::OpenChestQuestState>(), nullptr);
    EXPECT_NE(states[2].As<Quests::FlagCaptureQuestState>(), nullptr);
    EXPECT_FALSE(states[2]->IsWarpass);

    // An existing state keeps its flag and progress.
    w.model.questsModel->GetQuestState<Quests::WinBattleQuestState>("d")->Count = 2;
    Quests::QuestUtils::AddQuestState(w.settings, w.model, "d", false);
    EXPECT_EQ(states.size(), 3u);
    EXPECT_TRUE(states[0]->IsWarpass);
    EXPECT_EQ(states[0].As<Quests::WinBattleQuestState>()->Count, 2);
}

TEST(QuestUtilsTest, DuplicatesAreCleanedByIdentityNotByFields) {
    QuestWorld w;
    auto& planner = *w.model.questPlannerModel;
    const auto shared = Gq("a");
    const auto twin1 = Gq("b");
    const auto twin2 = Gq("b");
    planner.dailyQuests = std::vector<GeneratedQuestRef>{Gq("z"), shared, twin1, shared, twin2};
    planner.eventQuests = std::vector<GeneratedQuestRef>{shared, shared, shared};
    Quests::QuestUtils::CleanQuestDuplicates(w.model);
    ASSERT_EQ(planner.dailyQuests->size(), 4u);
    EXPECT_EQ((*planner.dailyQuests)[1], shared);
    EXPECT_EQ((*planner.dailyQuests)[2], twin1);
    EXPECT_EQ((*planner.dailyQuests)[3], twin2);
    ASSERT_EQ(planner.eventQuests->size(), 1u);
    EXPECT_TRUE(planner.seasonQuests->empty());
    EXPECT_THAT(Quests::QuestUtils::GeneratedQuestsToString(planner.dailyQuests),
                ElementsAre("z", "a", "b", "b"));
}

TEST(QuestUtilsTest, SquadGroupsKeepTheirKeyOrder) {
    const auto& table = Quests::QuestUtils::questSquadTypes();
    std::vector<QuestSquadType> keys;
    for (const auto& [k, v] : table) keys.push_back(k);
    EXPECT_THAT(keys, ElementsAre(QuestSquadType::Archer, QuestSquadType::Horse, QuestSquadType::Spearman,
                                  QuestSquadType::Special, QuestSquadType::Swordsman, QuestSquadType::Spell,
                                  QuestSquadType::WarMachine));
    EXPECT_THAT(table[1].second, ElementsAre(CardType::HorseSpearman, CardType::HorseArcher, CardType::HorseSwordsman));
}

TEST(QuestUtilsTest, CardTypeAvailability) {
    QuestWorld w;
    using U = Quests::QuestUtils;
    EXPECT_FALSE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Archer));
    w.AddCard("harcher", 0);
    w.AddCard("sword", -1);  // locked
    w.AddCard("cmd", 3);     // in no group
    w.AddCard("ghost", 5);   // no settings entry
    EXPECT_TRUE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Archer));
    EXPECT_TRUE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Horse));
    EXPECT_FALSE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Swordsman));
    EXPECT_FALSE(U::IsCardOfTypeAvailable(w.model, w.settings, QuestSquadType::Spearman));
    EXPECT_FALSE(U::IsCardOfTypeAvailable(w.model, w.settings, static_cast<QuestSquadType>(9)));
}

TEST(QuestUtilsTest, BattleModeAvailability) {
    QuestWorld w;
    using U = Quests::QuestUtils;
    const DateTime runningKoth = Utc(2024, 1, 2, 6);  // koth runs, endless waits
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::FlagCapture, runningKoth));
    w.OpenMode(BattleMode::FlagCapture, true, false);  // reward not taken
    w.OpenMode(BattleMode::WinPoints);
    w.OpenMode(BattleMode::KingOfTheHill);
    w.OpenMode(BattleMode::EndlessDeck);
    w.OpenMode(BattleMode::AutoBattle);  // no settings for it
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::FlagCapture, runningKoth));
    EXPECT_TRUE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::WinPoints, runningKoth));
    EXPECT_TRUE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::KingOfTheHill, runningKoth));
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::EndlessDeck, runningKoth));
    EXPECT_TRUE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::EndlessDeck, Utc(2024, 1, 2, 13)));
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::AutoBattle, runningKoth));
    // A special-event variant whose event does not exist.
    (*w.settings.BattleVariants->Variants)[2]->SpecialEventCode = "gone";
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::KingOfTheHill, runningKoth));
    // A variant type with no name.
    (*w.settings.BattleVariants->Variants)[1]->BattleVariantType = static_cast<GameSettingsModels::BattleVariantType>(2);
    EXPECT_FALSE(U::IsBattleModeAvailable(w.model, w.settings, BattleMode::WinPoints, runningKoth));
}

TEST(QuestUtilsTest, NextSpecialEventIsTheFirstToStartAmongThoseNotRunning) {
    QuestWorld w;
    using U = Quests::QuestUtils;
    const SpecialEvents::RepeatableSpecialEventSettings* event = nullptr;
    DateTime start;
    EXPECT_FALSE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 1, 13), event, start));
    EXPECT_EQ(start, DateTime::MaxValue);
    w.OpenMode(BattleMode::KingOfTheHill);
    w.OpenMode(BattleMode::EndlessDeck);
    ASSERT_TRUE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 1, 13), event, start));
    EXPECT_EQ(event->Code, "koth");
    EXPECT_EQ(start, Utc(2024, 1, 2, 0));
    // koth runs now: it is skipped, the next start is endless's.
    ASSERT_TRUE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 2, 6), event, start));
    EXPECT_EQ(event->Code, "endless");
    EXPECT_EQ(start, Utc(2024, 1, 2, 12));
    // Same start for both: the variant that comes first in the settings wins.
    (*w.settings.SpecialEvents->Repeatable)[1]->FirstStartDate->Hour = 0;
    ASSERT_TRUE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 1, 13), event, start));
    EXPECT_EQ(event->Code, "koth");
    // A variant whose reward is not taken does not count.
    (*w.model.battleVariants->Variants)[0]->IsRewardReceived = false;
    ASSERT_TRUE(U::TryGetNextAvailableSpecialEvent(w.model, w.settings, Utc(2024, 1, 1, 13), event, start));
    EXPECT_EQ(event->Code, "endless");
}
