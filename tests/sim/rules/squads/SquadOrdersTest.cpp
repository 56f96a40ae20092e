// Squad orders: what each order does to the blackboard and the Squad fields, which orders are dropped,
// the reset on berserk and fear, and the removal of a squad whose last unit died.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/simkit/SimLog.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/events/EventOnSetOrder.h"
#include "sim/schema/frame/events/EventOnSquadDead.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"
#include "sim/schema/frame/signals/ISignalOnApplyFear.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetCancelOrderIsHasMeleeTarget.h"
#include "sim/schema/frame/signals/ISignalSquadSetFear.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetSoftOrder.h"
#include "tests/sim/rules/squads/SquadFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;
using Keys = SquadBlackboardKeys;

// Sends an order through the same signal the setter system listens to. The player index is passed
// apart from the squad, so a test can let one player order another player's squad. Without a last
// argument the target handle is none, as for orders aimed at a place.
void Order(Frame& frame, int32_t player, EntityHandle squad, OrderType order, FixedVector3 target, EntityHandle targetSquad = {}) {
    frame.Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, player, squad, static_cast<int32_t>(order), target, targetSquad);
}

// Keeps the order in which the events were raised, so comparing against a literal list checks
// sequence and number at once. The list is not cleared here: a test clears it before the action it
// measures.
std::vector<int32_t> EventIds(Frame& frame) {
    std::vector<int32_t> ids;
    for (const auto& e : frame.EventList().Events()) ids.push_back(e->Id);
    return ids;
}

// Order state of a squad: the blackboard keys and the Squad fields.
struct OrderState {
    // The first three fields are read from the blackboard, the last three from the Squad
    // component. A default OrderState stands for no order: id 0, zero position, no target.
    int32_t idOrder = 0;
    FixedVector3 position;
    EntityHandle target;
    int32_t lastIdOrder = 0;
    FixedVector3 lastPosition;
    EntityHandle lastTarget;
    // Compares all six fields, so one EXPECT_EQ covers both places where an order is kept and
    // fails if just one of them was updated.
    bool operator==(const OrderState&) const = default;
};

// Returns a snapshot of values, so a state taken before an order can be compared with one taken
// after it. The braces fill OrderState by position: a new or moved field there must be matched
// here, or the blackboard half and the Squad half get mixed up.
OrderState StateOf(Frame& frame, EntityHandle squad) {
    const BotAI::AgentBlackboard board = Board(frame, squad);
    const Squad s = frame.Get<Squad>(squad);
    return {board.GetInteger(frame, Keys::IdOrder), board.GetVector3(frame, Keys::OrderTargetPosition),
            board.GetEntity(frame, Keys::TargetAttack), s.LastIdOrder, s.LastOrderTargetPosition, s.LastOrderTargetAttack};
}

TEST(SquadOrders, EachOrderKindIsStoredWithItsTargetAndAnnounced) {
    struct Case {
        OrderType order;
        bool withTarget;
    };
    // Attack is the one case that carries a target squad. Empty takes the same path as the rest:
    // it is stored with its position V(3, 7) and announced, not skipped.
    for (const Case c : {Case{OrderType::Defense, false}, Case{OrderType::Movement, false}, Case{OrderType::Attack, true},
                         Case{OrderType::Empty, false}}) {
        SquadWorld w;
        auto frame = w.Make();
        const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
        const EntityHandle enemy = SquadWorld::Spawn(*frame, 1, ArcherId, V(0, 20));
        // Events and recorded signals left over from spawning are dropped here, because the checks
        // below compare complete lists.
        frame->EventList().Clear();
        w.seen.clear();
        const EntityHandle target = c.withTarget ? enemy : EntityHandle{};
        Order(*frame, 0, squad, c.order, V(3, 7), target);
        const int32_t id = static_cast<int32_t>(c.order);
        // The same id, position and target are expected twice, once from the blackboard and once
        // from the Squad fields. For cases without a target both handles must be none.
        EXPECT_EQ(StateOf(*frame, squad), (OrderState{id, V(3, 7), target, id, V(3, 7), target})) << id;
        EXPECT_EQ(EventIds(*frame), (std::vector<int32_t>{EventTroopBannerNeedUpdate::ID, EventOnSetOrder::ID})) << id;
        // Index 1 and the cast both rest on the sequence checked just above: the banner event
        // comes first, the order event second.
        const auto* set = static_cast<const EventOnSetOrder*>(frame->EventList().At(1));
        EXPECT_EQ(set->EntityRef, squad);
        EXPECT_EQ(set->PlayerIndex, 0);
        EXPECT_EQ(set->IdOrder, id);
        // ASSERT, not EXPECT, since element 0 is read next and must exist.
        ASSERT_EQ(w.seen.size(), 1u);
        EXPECT_EQ(w.seen[0].name, "OnSetSquadOrder");
        EXPECT_EQ(w.seen[0].value, id);
    }
}

TEST(SquadOrders, CancelWithoutAnOrderChangesNothingAndCancelOfAnOrderIsStoredAsSent) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    frame->EventList().Clear();
    w.seen.clear();
    const OrderState before = StateOf(*frame, squad);
    // With no order to cancel the signal is filtered as a whole: V(1, 1) must not reach the
    // blackboard or the Squad fields, and neither an event nor a signal may follow.
    Order(*frame, 0, squad, OrderType::Cancel, V(1, 1));
    EXPECT_EQ(StateOf(*frame, squad), before);
    EXPECT_TRUE(EventIds(*frame).empty());
    EXPECT_TRUE(w.seen.empty());

    // The movement order gives the cancel something to act on. The cancel then replaces V(4, 0)
    // with its own position V(2, 5) and is stored under id 1 instead of wiping the state.
    Order(*frame, 0, squad, OrderType::Movement, V(4, 0));
    Order(*frame, 0, squad, OrderType::Cancel, V(2, 5));
    EXPECT_EQ(StateOf(*frame, squad), (OrderState{1, V(2, 5), {}, 1, V(2, 5), {}}));
    EXPECT_TRUE(SquadBlackboardSetterSystem::SquadHasOrder(*frame, squad)) << "Cancel itself is an order";
}

TEST(SquadOrders, SquadCancelOrderLeavesTheEmptyOrderEvenWithoutAnOrder) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    const EntityHandle enemy = SquadWorld::Spawn(*frame, 1, KnightId, V(0, 20));
    // A full attack order with position and target comes first, so that the default state expected
    // below proves that every field was reset.
    Order(*frame, 0, squad, OrderType::Attack, V(0, 20), enemy);
    frame->EventList().Clear();
    // This signal differs from sending OrderType::Cancel: it leaves id 0, a zero position and no
    // target in both places, while a sent Cancel stays behind as an order of its own.
    frame->Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, squad);
    EXPECT_EQ(StateOf(*frame, squad), OrderState{});
    ASSERT_EQ(EventIds(*frame).size(), 2u);
    EXPECT_EQ(static_cast<const EventOnSetOrder*>(frame->EventList().At(1))->IdOrder, 0);
    // The squad now holds the empty order already. A second cancel still raises both events, so a
    // listener may be told of an empty order that changed nothing.
    frame->EventList().Clear();
    frame->Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, squad);
    EXPECT_EQ(EventIds(*frame).size(), 2u) << "an empty order is never filtered";
}

TEST(SquadOrders, OrdersForAnotherPlayersSquadAreIgnored) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle mine = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    const EntityHandle theirs = SquadWorld::Spawn(*frame, 1, KnightId, V(0, 20));
    frame->EventList().Clear();
    w.seen.clear();
    // The checksum is taken over the frame, so equality afterwards says more than StateOf could:
    // no other simulation state was touched by the refused orders either.
    const uint64_t checksum = frame->CalculateChecksum();
    Order(*frame, 0, theirs, OrderType::Attack, V(0, -20), mine);  // a valid target, still not player 0's squad
    // The opposite direction, player 1 ordering player 0's squad, so the ownership check is not
    // tied to one player index.
    Order(*frame, 1, mine, OrderType::Movement, V(5, 5));
    EXPECT_EQ(frame->CalculateChecksum(), checksum);
    EXPECT_TRUE(EventIds(*frame).empty());
    EXPECT_TRUE(w.seen.empty());
}

TEST(SquadOrders, OrdersForDeadForgedAndNonSquadEntitiesAreDroppedWithoutAFault) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    // A unit is a live entity with a blackboard of its own but without a squad's role, which makes
    // it the case most easily mistaken for a valid receiver.
    const EntityHandle unit = frame->ResolveList(frame->Get<Squad>(squad).Units()).Get(0);
    const EntityHandle gone = SquadWorld::Spawn(*frame, 0, KnightId, V(5, -20));
    frame->Destroy(gone);
    int32_t errors = 0;
    // Counts log entries of level Warning and above, so a dropped order must also be a quiet one.
    // The sink refers to the local counter and therefore has to be reset before the test ends.
    SimKit::SimLog::SetSink([&](SimKit::LogLevel level, std::string_view, std::string_view) {
        errors += level >= SimKit::LogLevel::Warning ? 1 : 0;
    });
    frame->EventList().Clear();
    const uint64_t checksum = frame->CalculateChecksum();
    // Four ways to miss a squad: a destroyed entity, a live index with the wrong version, an index
    // far above those spawned here, and a live unit. The second would hit the real squad if only
    // the index were compared.
    for (const EntityHandle target : {gone, EntityHandle{squad.Index, squad.Version + 7}, EntityHandle{100000, 1}, unit}) {
        Order(*frame, 0, target, OrderType::Movement, V(1, 1));
        // The cancel signal is tried too, because it ends in an empty order, which is not filtered
        // for lacking a previous order.
        frame->Signals().Raise(&ISignalSquadCancelOrder::SquadCancelOrder, target);
    }
    SimKit::SimLog::SetSink(nullptr);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(frame->CalculateChecksum(), checksum) << "a unit's blackboard gets no order keys";
    EXPECT_TRUE(EventIds(*frame).empty());
}

TEST(SquadOrders, BerserkAndFearDropHardAndSoftOrdersAndABerserkSquadTakesNoOrders) {
    for (const bool berserk : {true, false}) {
        SquadWorld w;
        auto frame = w.Make();
        const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
        Order(*frame, 0, squad, OrderType::Movement, V(4, 4));
        // The soft order lives beside the movement order under its own keys, with V(6, 6) against
        // V(4, 4), so the reset has to clear both.
        frame->Signals().Raise(&ISignalSquadSetSoftOrder::SquadSetSoftOrder, squad, V(6, 6));
        ASSERT_TRUE(SquadBlackboardSetterSystem::SquadSoftHasOrder(*frame, squad));
        if (berserk) {
            // The flag is set by hand before the signal is raised. The fear branch sets none, and
            // the last check of the loop shows the difference: after fear the squad accepts V(8,
            // 8), while in berserk it stays at Empty.
            frame->GetPointer<Team>(squad)->IsBerserk = true;
            frame->Signals().Raise(&ISignalOnApplyBerserk::OnApplyBerserk, squad);
        } else {
            frame->Signals().Raise(&ISignalOnApplyFear::OnApplyFear, squad);
        }
        EXPECT_EQ(SquadBlackboardSetterSystem::GetOrderType(*frame, squad), OrderType::Empty);
        EXPECT_FALSE(SquadBlackboardSetterSystem::SquadSoftHasOrder(*frame, squad));
        // A leftover position is no sign of an active soft order; SquadSoftHasOrder has to be
        // asked first.
        EXPECT_EQ(Board(*frame, squad).GetVector3(*frame, Keys::SoftOrderTargetPosition), V(6, 6)) << "the position stays";
        Order(*frame, 0, squad, OrderType::Movement, V(8, 8));
        EXPECT_EQ(SquadBlackboardSetterSystem::GetOrderType(*frame, squad), berserk ? OrderType::Empty : OrderType::Movement);
    }
}

TEST(SquadOrders, FearAndMeleeCancelFlagsAndTheReadHelpers) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 0, KnightId, V(0, -20));
    const EntityHandle enemy = SquadWorld::Spawn(*frame, 1, KnightId, V(0, 20));
    const EntityHandle unit = frame->ResolveList(frame->Get<Squad>(squad).Units()).Get(0);
    frame->Signals().Raise(&ISignalSquadSetFear::SquadSetFear, squad, SimKit::FrameBool(true));
    frame->Signals().Raise(&ISignalSquadSetFear::SquadSetFear, unit, SimKit::FrameBool(true));
    EXPECT_TRUE(Board(*frame, squad).GetBoolean(*frame, Keys::IsFear));
    // Has is used instead of GetBoolean, because a stored false would read the same as a key that
    // was never written.
    EXPECT_FALSE(Board(*frame, unit).Has(*frame, Keys::IsFear)) << "fear is written for squads only";
    frame->Signals().Raise(&ISignalSquadSetCancelOrderIsHasMeleeTarget::SquadSetCancelOrderIsHasMeleeTarget, squad,
                           SimKit::FrameBool(true));
    EXPECT_TRUE(Board(*frame, squad).GetBoolean(*frame, Keys::CancelOrderIsHasMeleeTarget));

    Order(*frame, 0, squad, OrderType::Attack, V(0, 20), enemy);
    // Starts away from zero, so the zero vector found after the failed call proves that the out
    // parameter is overwritten even when the result is false.
    FixedVector3 target = V(9, 9);
    EXPECT_FALSE(SquadBlackboardSetterSystem::TryGetMovementOrder(*frame, squad, target));
    EXPECT_EQ(target, FixedVector3{});
    EXPECT_EQ(SquadBlackboardSetterSystem::GetTargetAttack(*frame, squad), enemy);
    Order(*frame, 0, squad, OrderType::Movement, V(2, 3));
    EXPECT_TRUE(SquadBlackboardSetterSystem::TryGetMovementOrder(*frame, squad, target));
    EXPECT_EQ(target, V(2, 3));
    // Not a squad: the neutral values.
    EXPECT_EQ(SquadBlackboardSetterSystem::GetOrderType(*frame, unit), OrderType::Empty);
    EXPECT_FALSE(SquadBlackboardSetterSystem::SquadHasOrder(*frame, unit));
    EXPECT_TRUE(SquadBlackboardSetterSystem::GetTargetAttack(*frame, unit).IsNone());
}

TEST(SquadDeath, ASquadWithoutUnitsIsRemovedAfterItsRewardAndDeathSignals) {
    SquadWorld w;
    auto frame = w.Make();
    const EntityHandle squad = SquadWorld::Spawn(*frame, 1, KnightId, V(0, 20));
    const EntityHandle other = SquadWorld::Spawn(*frame, 1, KnightId, V(5, 20));
    frame->GetPointer<Squad>(squad)->WinPointsReward = FixedPoint::FromInt(4);
    // Only the list is emptied; no unit is killed or destroyed. The squad is thus removed for
    // having an empty unit list. The second squad keeps its units and must survive the same step.
    frame->ResolveList(frame->Get<Squad>(squad).Units()).Clear();
    w.seen.clear();
    frame->Simulate();
    EXPECT_FALSE(frame->Exists(squad));
    EXPECT_TRUE(frame->Exists(other));
    // One simulation step must produce exactly these three entries in this order: the reward, the
    // death, then the check for a defeated army.
    ASSERT_EQ(w.seen.size(), 3u);
    EXPECT_EQ(w.seen[0].name, "RewardWinPoints");
    EXPECT_EQ(w.seen[0].value, 1);
    EXPECT_EQ(w.seen[0].amount, FixedPoint::FromInt(4));
    EXPECT_EQ(w.seen[1].name, "OnSquadDead");
    // The meaning of value depends on the entry: here 1 says that the squad entity existed during
    // the signal, not which side it belongs to.
    EXPECT_EQ(w.seen[1].value, 1) << "the squad still exists while OnSquadDead runs";
    EXPECT_EQ(w.seen[2].name, "CheckArmyDefeated");
    EXPECT_EQ(w.seen[2].value, 1);
    // With 65536 as one, the raw value 32768 is 0.5.
    EXPECT_EQ(w.seen[2].amount.RawValue, 32768);
    const EventOnSquadDead* dead = nullptr;
    for (const auto& e : frame->EventList().Events()) {
        if (e->Id == EventOnSquadDead::ID) dead = static_cast<const EventOnSquadDead*>(e.get());
    }
    ASSERT_NE(dead, nullptr);
    // The squad entity is gone by the time the list is read, so the event has to carry the code
    // and the team itself.
    EXPECT_EQ(dead->SquadCode, "knight");
    EXPECT_EQ(dead->teamID, 1);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
