// Card efficiency and card experience, the deck log of the army set-up and the army's card
// win-point coefficient, on hand-made cards and armies.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/CardEfficiencySystem.h"
#include "sim/rules/battle/LogUtils.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/events/EventLogDecksSetup.h"
#include "sim/schema/frame/events/EventSetCardsExperience.h"
#include "sim/schema/frame/events/EventSetMostEffectiveCards.h"
#include "tests/sim/rules/RulesFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// The tests number their cards from 1, so this id stays clear of them in the shared database.
constexpr int64_t BattleId = 50;

// Holds the assets and configuration from which each test builds its frame. Tests add their cards
// first and then pass both to MakeFrame.
struct Cards {
    std::shared_ptr<SimKit::AssetDatabase> db = std::make_shared<SimKit::AssetDatabase>();
    RuntimeConfig config;

    // Registering the components here puts it before the creation of any frame or army in these
    // tests. The battle asset is reached through the id in the config, so both must use the same
    // one.
    Cards() {
        RegisterBattleComponents();
        auto* battle = AddAsset<BattleSettings>(*db, BattleId);
        // This number matters only for the win-point test at the end, where the mana of the deck
        // adds up to the same 16.
        battle->Container.WinPoints.DeckWinPoints = FixedPoint::FromInt(16);
        config.BattleSettings = SimKit::SimAssetId{BattleId};
    }
    // A parent of 0 means that the card stands for itself. Any other id sends its credit to that
    // card.
    SquadCardSettings* Add(int64_t id, const std::string& code, int32_t mana, FixedPoint experienceMultiplier = FixedPoint::One,
                           int64_t parent = 0) {
        auto* c = AddAsset<SquadCardSettings>(*db, id);
        c->Code = code;
        c->Mana = mana;
        c->ExperienceMultiplier = experienceMultiplier;
        c->ParentCard = AssetRefCardSettings{SimKit::SimAssetId{parent}};
        return c;
    }
};

AssetRefCardSettings Ref(int64_t id) { return AssetRefCardSettings{SimKit::SimAssetId{id}}; }

// An army of the team dealt the given (card, grade) slots, with an empty efficiency list.
EntityHandle AddArmy(Frame& frame, int32_t team, const std::vector<std::pair<int64_t, int32_t>>& deck) {
    const EntityHandle e = frame.Create();
    Army army;
    SimKit::FrameList<ArmySlot> slots = frame.AllocateList<ArmySlot>(static_cast<int32_t>(deck.size()));
    // Slot ids count up from 0 in deck order, also for repeated cards, so copies of a card remain
    // separate slots.
    int32_t id = 0;
    for (const auto& [card, grade] : deck) {
        ArmySlot slot;
        slot.ID = id++;
        slot.Card = Ref(card);
        slot.CardGrade = grade;
        slots.Add(slot);
    }
    army.Slots(slots.Ptr());
    // The start slots get a list of their own. If both members shared one list, a change to the
    // current slots would also change the starting deck that the log reads.
    army.StartSlots(frame.CopyList<ArmySlot>(slots.Ptr()).Ptr());
    // The list is allocated but empty, since the system adds an entry when a card earns its first
    // credit.
    army.CardEfficiencies(frame.AllocateList<CardEfficiency>(4).Ptr());
    frame.Add(e, army);
    frame.Add(e, Team{team, e.Index, SimKit::FrameBool(false)});
    return e;
}

// Copies the entries out in stored order, which is the order in which the cards were first
// credited.
std::vector<CardEfficiency> Efficiencies(Frame& frame, EntityHandle army) {
    std::vector<CardEfficiency> out;
    for (const CardEfficiency& e : frame.ResolveList(frame.Get<Army>(army).CardEfficiencies())) out.push_back(e);
    return out;
}

// Damage counts per mana spent, and each play adds a fixed 100. Reporting damage does not count as
// a play, so the amount stays at 2.
TEST(CardEfficiency, DamageIsDividedByManaAndEveryPlayAddsItsReward) {
    Cards c;
    c.Add(1, "ab", 4);
    Frame frame = MakeFrame(c.db, c.config);
    const EntityHandle army = AddArmy(frame, 0, {{1, 8}});
    CardEfficiencySystem system;
    system.ReportCardEfficiencyByDamage(frame, 0, Ref(1), FixedPoint::FromInt(200));
    system.ReportCardEfficiencyByApply(frame, 0, Ref(1));
    system.ReportCardEfficiencyByApply(frame, 0, Ref(1));
    const std::vector<CardEfficiency> e = Efficiencies(frame, army);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].AmountApplied, 2);
    EXPECT_EQ(e[0].Value, FixedPoint::FromInt(250)) << "200 / 4 + 2 x 100";
}

// Healing is added without dividing by mana, and a capture share is multiplied by 300, so card 1
// ends at 7 + 150 = 157.
TEST(CardEfficiency, HealAsItIsFlagCaptureTimesThreeHundredAndWhatIsIgnored) {
    Cards c;
    c.Add(1, "ab", 4);
    c.Add(2, "cd", 0);
    Frame frame = MakeFrame(c.db, c.config);
    const EntityHandle army = AddArmy(frame, 1, {{1, 8}, {2, 8}});
    CardEfficiencySystem system;
    system.ReportCardEfficiencyByHeal(frame, 1, Ref(1), FixedPoint::FromInt(7));
    system.ReportCardEfficiencyByFlagCapture(frame, 1, Ref(1), FixedPoint::FromRaw(32768));  // 0.5 -> 150
    // Zero damage, negative damage, an empty card reference and a player without an army all leave
    // the list untouched. Only the two real cards may appear in it.
    system.ReportCardEfficiencyByDamage(frame, 1, Ref(1), FixedPoint::Zero);
    system.ReportCardEfficiencyByDamage(frame, 1, Ref(1), FixedPoint::FromInt(-5));
    system.ReportCardEfficiencyByDamage(frame, 1, AssetRefCardSettings{}, FixedPoint::FromInt(50));
    system.ReportCardEfficiencyByDamage(frame, 0, Ref(1), FixedPoint::FromInt(50));  // player 0 has no army
    // A card without mana cannot be divided by its cost. It still gets an entry, with value zero,
    // which is why two entries are expected.
    system.ReportCardEfficiencyByDamage(frame, 1, Ref(2), FixedPoint::FromInt(50));  // mana 0: a zero credit
    const std::vector<CardEfficiency> e = Efficiencies(frame, army);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Value, FixedPoint::FromInt(157));
    EXPECT_EQ(e[0].AmountApplied, 0);
    EXPECT_EQ(e[1].Card, Ref(2));
    EXPECT_EQ(e[1].Value, FixedPoint::Zero);
}

// The divisor comes from the card that did the damage: 30 / 2 = 15, where the parent's mana of 10
// would give 3. The play is counted for the parent too, and the child gets no entry.
TEST(CardEfficiency, AChildCardsCreditGoesToItsParentDividedByTheChildsMana) {
    Cards c;
    c.Add(1, "parent", 10);
    c.Add(2, "child", 2, FixedPoint::One, 1);
    Frame frame = MakeFrame(c.db, c.config);
    const EntityHandle army = AddArmy(frame, 0, {{1, 8}});
    CardEfficiencySystem system;
    system.ReportCardEfficiencyByDamage(frame, 0, Ref(2), FixedPoint::FromInt(30));
    system.ReportCardEfficiencyByApply(frame, 0, Ref(2));
    const std::vector<CardEfficiency> e = Efficiencies(frame, army);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Card, Ref(1));
    EXPECT_EQ(e[0].Value, FixedPoint::FromInt(115)) << "30 / 2 + 100";
    EXPECT_EQ(e[0].AmountApplied, 1);
}

TEST(CardEfficiency, ExperienceFollowsTheRawStepsOfTheFormula) {
    struct Case {
        int64_t valueRaw;
        int32_t mana;
        int32_t grade;
        int64_t multiplierRaw;
        int64_t expectedRaw;
    };
    // The multiplier comes after the last cut: 2 x 6553 = 13106, while doubling first would give
    // 13107. With zero mana the result is zero and no division takes place.
    const Case cases[] = {
        {250 * 65536, 5, 8, 65536, 6553},     // r1 3276800, r2 3276800, r3 6553: just under 0.1
        {250 * 65536, 5, 9, 65536, 5957},     // grade factor 1.1 (raw 72089): r2 2978937, r3 5957
        {250 * 65536, 5, 8, 131072, 13106},   // twice the multiplier
        {250 * 65536, 0, 8, 65536, 0},        // no mana
        {0, 5, 8, 65536, 0},
    };
    CardEfficiencySystem system;
    for (const Case& k : cases) {
        EXPECT_EQ(system
                      .CalculateExperience(FixedPoint::FromRaw(k.valueRaw), k.mana, GradeHelper::GetGradeMultiplier(k.grade),
                                           FixedPoint::FromRaw(k.multiplierRaw))
                      .RawValue,
                  k.expectedRaw)
            << k.valueRaw << " mana " << k.mana << " grade " << k.grade;
    }
}

// The end of the battle raises three events in a fixed order: the best cards of both teams, then
// the experience of player 0 and of player 1.
TEST(CardEfficiency, TheBattleEndRaisesTheMostEffectiveCardsAndOneExperienceEntryPerDealtCard) {
    Cards c;
    c.Add(1, "ab", 5);
    c.Add(2, "cd", 5);
    c.Add(3, "ef", 1);
    Frame frame = MakeFrame(c.db, c.config);
    // Card 2 is dealt first but card 1 is credited first, so the test can tell deck order from
    // credit order.
    const EntityHandle army0 = AddArmy(frame, 0, {{2, 8}, {1, 8}, {1, 8}, {1, 8}, {3, 8}});
    AddArmy(frame, 1, {{3, 8}});
    CardEfficiencySystem system;
    system.ReportCardEfficiencyByHeal(frame, 0, Ref(1), FixedPoint::FromInt(150));
    system.ReportCardEfficiencyByHeal(frame, 0, Ref(2), FixedPoint::FromInt(50));
    system.ReportCardEfficiencyByApply(frame, 0, Ref(2));  // 150 as well, credited after card 1
    system.ReportCardEfficiencyByApply(frame, 0, Ref(1));
    // Healing accepts a negative amount, unlike damage. Card 1 goes 150 + 100 - 100 = 150, equal
    // to the 50 + 100 of card 2.
    system.ReportCardEfficiencyByHeal(frame, 0, Ref(1), FixedPoint::FromInt(-100));  // back to 150
    // The tie must really exist, or the check for the best card below would say nothing about how
    // ties are decided.
    ASSERT_EQ(Efficiencies(frame, army0)[0].Value, Efficiencies(frame, army0)[1].Value);

    system.OnBattleEnded(frame, BattleResultInfo{BattleFinishType::Points, 0, SimKit::FrameBool(false)});
    const auto& events = frame.EventList().Events();
    ASSERT_EQ(events.size(), 3u);
    ASSERT_EQ(events[0]->Id, EventSetMostEffectiveCards::ID);
    const auto* best = static_cast<const EventSetMostEffectiveCards*>(events[0].get());
    EXPECT_EQ(best->MostEffectiveCardTeam0, "ab") << "equal scores: the one credited first";
    EXPECT_EQ(best->MostEffectiveCardTeam1, "") << "no scores";
    // The casts rely on the event order, so a new event raised between these would have to be
    // reflected here.
    const auto* exp0 = static_cast<const EventSetCardsExperience*>(events[1].get());
    const auto* exp1 = static_cast<const EventSetCardsExperience*>(events[2].get());
    EXPECT_EQ(exp0->PlayerIndex, 0);
    EXPECT_EQ(exp1->PlayerIndex, 1);
    // Experience follows the order of the deck, not the order of credit, and includes dealt cards
    // that were never played.
    std::vector<CardExperience> list;
    for (const CardExperience& e : frame.ResolveList(exp0->Cards)) list.push_back(e);
    ASSERT_EQ(list.size(), 3u) << "three copies of card 1 give one entry";
    EXPECT_EQ(list[0].Card, Ref(2));
    EXPECT_EQ(list[1].Card, Ref(1)) << "at the place of its first copy";
    EXPECT_EQ(list[2].Card, Ref(3));
    EXPECT_EQ(list[1].AmountApplied, 1);
    EXPECT_EQ(list[1].Value.RawValue, 3932) << "150 at mana 5 and grade 8: r1 = r2 = 1966080, r3 = 3932";
    EXPECT_EQ(list[2].AmountApplied, 0);
    EXPECT_EQ(list[2].Value, FixedPoint::Zero) << "a card that earned nothing";
    // The second army earned nothing, yet its one dealt card still gets an entry.
    EXPECT_EQ(frame.ResolveList(exp1->Cards).Count(), 1);
}

// Each call isolates one reason. The first has a normal result but only one army, and the second
// has both armies but a result that marks a failed start.
TEST(CardEfficiency, ABattleThatDidNotStartCorrectlyOrLacksAnArmyRaisesNothing) {
    Cards c;
    c.Add(1, "ab", 5);
    Frame frame = MakeFrame(c.db, c.config);
    AddArmy(frame, 0, {{1, 8}});
    CardEfficiencySystem system;
    system.OnBattleEnded(frame, BattleResultInfo{BattleFinishType::Points, 0, SimKit::FrameBool(false)});
    EXPECT_EQ(frame.EventList().Count(), 0u) << "one army only";
    AddArmy(frame, 1, {{1, 8}});
    system.OnBattleEnded(frame, BattleResultInfo{BattleFinishType::Error, -1, SimKit::FrameBool(true)});
    EXPECT_EQ(frame.EventList().Count(), 0u);
}

// A code is split at its hyphens and each part is cut to two letters, so "ab-cd" becomes "abcd".
// The number after it counts the slots: cards 1, 2, 1 give "abcd2,ef1".
TEST(DeckLog, StartSlotsAreCountedByAbbreviatedCodeInOrderOfFirstAppearance) {
    Cards c;
    c.Add(1, "ab-cd", 3);
    c.Add(2, "ef", 3);
    c.Add(3, "knight-x-long", 3);
    Frame frame = MakeFrame(c.db, c.config);
    const EntityHandle army0 = AddArmy(frame, 0, {{1, 8}, {2, 8}, {1, 8}});
    EXPECT_EQ(LogUtils::GetArmyStartSlotsLog(frame, frame.Get<Army>(army0)), "abcd2,ef1");
    EXPECT_EQ(LogUtils::AbbreviateCode("knight-x-long"), "knxlo") << "a shorter part is kept whole";
    LogUtils::LogDecksSetup(frame);
    EXPECT_EQ(frame.EventList().Count(), 0u) << "only when both armies exist";
    // An army with no cards still counts as present, so the log is now raised and shows "-" for
    // its deck.
    AddArmy(frame, 1, {});
    LogUtils::LogDecksSetup(frame);
    ASSERT_EQ(frame.EventList().Count(), 1u);
    // The three fields are the computer's settings, the deck of team 0 and the deck of team 1,
    // with "-" for a field that has nothing to show.
    EXPECT_EQ(static_cast<const EventLogDecksSetup*>(frame.EventList().At(0))->Log, "-|abcd2,ef1|-");
}

TEST(DeckLog, TheComputersArmyLeadsWithItsLevelAndPreset) {
    Cards c;
    c.Add(1, "ab-cd", 3);
    Frame frame = MakeFrame(c.db, c.config);
    AddArmy(frame, 0, {{1, 8}});
    const EntityHandle army1 = AddArmy(frame, 1, {});
    EXPECT_EQ(LogUtils::GetBotArmySettings(frame), "-") << "no army the computer plays";
    BotArmy bot;
    bot.Level = 7;
    bot.IdPreset = 2;
    // Adding this component is what marks an army as played by the computer. Its level and preset
    // appear in the first field although the army belongs to team 1.
    frame.Add(army1, bot);
    EXPECT_EQ(LogUtils::GetBotArmySettings(frame), "7,2");
    LogUtils::LogDecksSetup(frame);
    ASSERT_EQ(frame.EventList().Count(), 1u);
    EXPECT_EQ(static_cast<const EventLogDecksSetup*>(frame.EventList().At(0))->Log, "7,2|abcd1|-");
}

// The coefficient relates the win points of a deck to its total mana. Mana 3 + 3 + 4 + 6 = 16
// against 16 points gives 1.
TEST(CardWinPoints, ADeckOfManaThreeThreeFourSixWorthSixteenPointsHasCoefficientOne) {
    Cards c;
    c.Add(1, "a", 3);
    c.Add(2, "b", 4);
    c.Add(3, "c", 6);
    Frame frame = MakeFrame(c.db, c.config);
    // Card 1 fills two slots and counts twice. Counting distinct cards would give 13 mana and a
    // coefficient above 1.
    const EntityHandle army = AddArmy(frame, 0, {{1, 0}, {1, 0}, {2, 0}, {3, 0}});
    const FixedPoint k = ArmyHelper::GetArmyCardWinPointsCoefficient(frame, frame.Get<Army>(army));
    EXPECT_EQ(k, FixedPoint::One);
    // With a coefficient of 1 each card is worth its mana, so playing the four slots once yields
    // the full 16 points.
    for (const int32_t mana : {3, 4, 6}) {
        EXPECT_EQ(ArmyHelper::CalculateCardWinPointsReward(FixedPoint::FromInt(mana), 0, k), FixedPoint::FromInt(mana));
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
