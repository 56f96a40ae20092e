/*
 * Plays cards and mana ticks through real battle frames and checks what the hand, the army and the
 * event list look like afterwards. Hand builds an ArmyWorld, makes a frame from it and spawns team
 * 0's army, so a hand test starts from a deck string and a number of places. From there a test
 * enables one hand system, raises ApplyCard through Play and compares slot order, visible IDs,
 * mana and squads on the map. The mana test skips Hand and steps the frame with Simulate, because
 * its results depend on the battle clock and the tick length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/armies/EndlessHandSystem.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/armies/LimitedHandSystem.h"
#include "sim/rules/armies/PlayerHelper.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/events/EventOnApplyCard.h"
#include "sim/schema/frame/events/EventUpdatePlayerHand.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "tests/sim/rules/ArmyFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

// One copy of each code in order (ids 0, 1, ...), grade 8 unless the code ends in a digit.
std::vector<DeckSlot> Deck(const std::string& codes) {
    std::vector<DeckSlot> deck;
    // A repeated letter gives a second slot holding the same card, which is what the grouping
    // cases need: "ABA" makes IDs 0 and 2 two copies of A.
    for (char c : codes) deck.emplace_back(std::string(1, c), 8, 1, std::vector<int32_t>{});
    return deck;
}

// Member order matters: world is initialised before frame because frame is made from it, and army
// can be looked up only once the constructor has raised SpawnArmy.
struct Hand {
    ArmyWorld world;
    SimKit::Frame frame;
    EntityHandle army;

    explicit Hand(const std::string& codes, int32_t places = 4, bool group = false)
        : world(Configure(places, group)), frame(world.Make()) {
        frame.Signals().Raise(&ISignalSpawnArmy::SpawnArmy, 0, PlayerHelper::AllocateArmySlots(frame, Deck(codes)),
                              FixedPoint::One);
        Army a;
        // A constructor cannot use the ASSERT macros, which return from the function, so a missing
        // army is recorded as a plain failure here.
        EXPECT_TRUE(ArmyHelper::TryGetArmy(frame, 0, army, a));
    }
    // Runs in the initialiser list, so the number of places and the grouping flag are set before
    // Make builds the frame.
    static ArmyWorld Configure(int32_t places, bool group) {
        ArmyWorld w;
        w.battle->Container.Hand.NumberDisplayedSlots = places;
        w.battle->Container.Hand.GroupCards = group;
        return w;
    }
    // Fetches the component anew on each call, so tests do not keep a pointer across plays. Writes
    // through the reference change the frame itself.
    Army& A() { return *frame.GetPointer<Army>(army); }
    std::vector<int32_t> Visible() {
        std::vector<int32_t> ids;
        const VisibleArmySlots visible = HandHelper::GetVisibleArmySlots(frame, A());
        for (const auto& e : visible.Entries()) ids.push_back(e.first);
        return ids;
    }
    // IDs in list order, visible or not. The order matters because the endless hand moves a played
    // card to the back.
    std::vector<int32_t> Slots() {
        std::vector<int32_t> ids;
        for (const ArmySlot& s : frame.ResolveList(A().Slots())) ids.push_back(s.ID);
        return ids;
    }
    // Plays for team 0 with a zero position and an empty target handle. A refused play returns
    // nothing to the caller, so tests read the outcome from slots, mana and events.
    void Play(int32_t slotId, bool hasTarget = false) {
        frame.Signals().Raise(&ISignalApplyCard::ApplyCard, 0, slotId, SimKit::FrameBool(hasTarget),
                              SimKit::FixedVector3{}, EntityHandle{});
    }
    int32_t Events(int32_t id) {
        int32_t n = 0;
        for (const auto& e : frame.EventList().Events()) n += e->Id == id ? 1 : 0;
        return n;
    }
};

// With grouping, the four places count different cards rather than slots. In "ABACDE" the slots 0
// to 4 hold A, B, A, C and D, which are four cards, so E at ID 5 stays hidden.
TEST(HandHelper, VisibleSlots) {
    struct Case {
        std::string deck;
        bool group;
        std::vector<int32_t> visible;
    };
    const Case cases[] = {
        {"ABCDE", false, {0, 1, 2, 3}},
        {"ABACDE", true, {0, 1, 2, 3, 4}},     // both A, B, C, D; not E
        {"ABCDEA", true, {0, 1, 2, 3, 5}},     // the last A too
        {"ABACDE", false, {0, 1, 2, 3}},       // without grouping a copy takes a place
        {"AAAAAB", true, {0, 1, 2, 3, 4, 5}},  // one place for all A, then B
    };
    for (const Case& c : cases) {
        Hand hand(c.deck, 4, c.group);
        EXPECT_EQ(hand.Visible(), c.visible) << c.deck;
    }
    // Copies at another grade still count as the same card for grouping.
    Hand graded("BCDE", 4, true);
    // B, C, D and E already fill the four places. The appended copy of B is visible only if it
    // shares B's place in spite of its grade; counted as a new card it would be fifth and hidden.
    SimKit::FrameList<ArmySlot> slots = graded.frame.ResolveList(graded.A().Slots());
    ArmySlot copy = slots.Get(0);
    copy.ID = 9;
    copy.CardGrade = 12;
    slots.Add(copy);
    EXPECT_EQ(graded.Visible(), (std::vector<int32_t>{0, 1, 2, 3, 9}));
}

TEST(HandSystems, LimitedHandPaysAndRemovesEndlessHandCyclesTheCard) {
    Hand hand("CDEFA");  // C..F cost 1 each, A 3; mana 5
    hand.Play(4);
    EXPECT_EQ(hand.Slots(), (std::vector<int32_t>{0, 1, 2, 3, 4})) << "hand systems start switched off";
    hand.frame.SystemEnable<LimitedHandSystem>();
    // ID 4 is fifth in a hand of four places, so it is refused before mana matters, although 5
    // mana would cover its cost of 3.
    hand.Play(4);
    EXPECT_EQ(hand.Slots().size(), 5u) << "a slot out of the hand cannot be played";
    EXPECT_EQ(hand.A().Mana, FixedPoint::FromInt(5));
    EXPECT_EQ(hand.Events(EventUpdatePlayerHand::ID), 1) << "the hand event goes out on failure too";
    hand.Play(2);
    EXPECT_EQ(hand.Slots(), (std::vector<int32_t>{0, 1, 3, 4}));
    EXPECT_EQ(hand.A().Mana, FixedPoint::FromInt(4));
    EXPECT_EQ(hand.Visible(), (std::vector<int32_t>{0, 1, 3, 4})) << "the next card moves into the hand";
    EXPECT_EQ(hand.world.applied, (std::vector<std::string>{"E"}));
    EXPECT_EQ(hand.Events(EventOnApplyCard::ID), 1);
    EXPECT_EQ(ArmyHelper::GetTeamSquadsOnMap(hand.frame, 0), 1);
    // Three more cards at 1 mana each take the army from 4 mana to 1 and leave only slot 4, now
    // visible but too expensive.
    for (int32_t id : {0, 1, 3}) hand.Play(id);
    EXPECT_EQ(hand.A().Mana, FixedPoint::FromInt(1));
    hand.Play(4);
    EXPECT_EQ(hand.Slots(), (std::vector<int32_t>{4})) << "A costs 3, one mana is left";
    hand.A().Mana = FixedPoint::FromInt(3);
    hand.Play(4);
    EXPECT_TRUE(hand.Slots().empty()) << "mana equal to the cost is enough";
    EXPECT_EQ(hand.A().Mana, FixedPoint::Zero);
    // One squad for each of the five plays that went through; the refused ones added none.
    EXPECT_EQ(ArmyHelper::GetTeamSquadsOnMap(hand.frame, 0), 5);

    Hand endless("CDEFA");
    endless.frame.SystemEnable<EndlessHandSystem>();
    endless.Play(2);
    EXPECT_EQ(endless.Slots(), (std::vector<int32_t>{0, 1, 3, 4, 2}));
    EXPECT_EQ(endless.Visible(), (std::vector<int32_t>{0, 1, 3, 4}));
    // The order goes from 0, 1, 3, 4, 2 to 1, 3, 4, 2, 0 and then 3, 4, 2, 0, 1, and the first
    // four are visible.
    for (int32_t id : {0, 1}) endless.Play(id);
    EXPECT_EQ(endless.Visible(), (std::vector<int32_t>{3, 4, 2, 0})) << "ID 2 comes round again";
}

TEST(HandSystems, SpellsAndOtherCardsSpawnNoSquad) {
    Hand hand("A");
    hand.frame.SystemEnable<LimitedHandSystem>();
    SimKit::FrameList<ArmySlot> slots = hand.frame.ResolveList(hand.A().Slots());
    // Copying the existing slot keeps its other fields valid; only the ID and the card change, so
    // slot 1 plays a spell from the same hand.
    ArmySlot spell = slots.Get(0);
    spell.ID = 1;
    spell.Card = AssetRefCardSettings{SimKit::SimAssetId{Spell}};
    slots.Add(spell);
    hand.Play(1);
    EXPECT_EQ(hand.world.spells, 1);
    EXPECT_EQ(ArmyHelper::GetTeamSquadsOnMap(hand.frame, 0), 0);
    EXPECT_EQ(hand.world.applied, (std::vector<std::string>{"bolt"}));
    // The spell still costs mana, 5 down to 3, even though no squad appears.
    EXPECT_EQ(hand.A().Mana, FixedPoint::FromInt(3));
}

TEST(ManaSystem, RefillBoostAndBounds) {
    ArmyWorld world;
    world.battle->Container.Hand.ManaVelocity = FixedPoint::FromRaw(32768);     // 0.5 per second
    world.battle->Container.Hand.ManaBoostVelocity = FixedPoint::FromInt(2);   // 2 per second
    world.battle->Container.Hand.ManaBoostTime = 60;
    SimKit::Frame frame = world.Make();
    frame.Signals().Raise(&ISignalSpawnArmy::SpawnArmy, 0, PlayerHelper::AllocateArmySlots(frame, std::vector<DeckSlot>{}),
                          FixedPoint::FromInt(3));
    EntityHandle e;
    Army a;
    ASSERT_TRUE(ArmyHelper::TryGetArmy(frame, 0, e, a));
    // The battle state is not Running yet, so this tick must leave the starting 5 mana untouched.
    frame.Simulate();
    EXPECT_EQ(frame.Get<Army>(e).Mana, FixedPoint::FromInt(5)) << "no refill while waiting";

    BattleController& c = Globals(frame).BattleController;
    c.State = BattleState::Running;
    c.TotalBattleTime = 180;
    // The boost starts when the time left is at most ManaBoostTime, here from 180 - 60 = 120 on.
    // One raw step below that must still refill at the normal rate.
    c.BattleTimer = FixedPoint::FromInt(120) - FixedPoint::FromRaw(1);
    frame.Simulate();
    // 3 x (0.5 x 1/32 s): raw 3 x 1024.
    EXPECT_EQ(frame.Get<Army>(e).Mana.RawValue, 5 * 65536 + 3 * 1024);
    EXPECT_FALSE(frame.Get<Army>(e).IsManaBoost);
    c.BattleTimer = FixedPoint::FromInt(120);
    frame.Simulate();
    EXPECT_TRUE(frame.Get<Army>(e).IsManaBoost) << "60 seconds left";
    // The boosted tick adds 3 x (2 x 1/32), which is raw 3 x 4096, on top of the mana from the
    // tick before.
    EXPECT_EQ(frame.Get<Army>(e).Mana.RawValue, 5 * 65536 + 3 * 1024 + 3 * 4096);
    c.BattleTimer = FixedPoint::FromInt(400);
    // Only 100 raw below the limit, while a boosted tick would add 12288, so the result has to be
    // cut to exactly 10.
    frame.GetPointer<Army>(e)->Mana = FixedPoint::FromRaw(10 * 65536 - 100);
    frame.Simulate();
    EXPECT_TRUE(frame.Get<Army>(e).IsManaBoost) << "and after the battle time";
    EXPECT_EQ(frame.Get<Army>(e).Mana, FixedPoint::FromInt(10)) << "never above MaxMana";
    // A negative multiplier turns the refill into a loss of 6.25 per tick, far more than the 10
    // raw left, which exercises the lower bound.
    frame.GetPointer<Army>(e)->MultiplierAccumulationMana = FixedPoint::FromInt(-100);
    frame.GetPointer<Army>(e)->Mana = FixedPoint::FromRaw(10);
    frame.Simulate();
    EXPECT_EQ(frame.Get<Army>(e).Mana, FixedPoint::Zero) << "never below 0";
}

}  // namespace
}  // namespace Halvrek::Systems::Test
