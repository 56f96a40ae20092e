/*
 * Checks the battle events: their ids and hash seeds, the hash formula, and which kinds may be
 * raised on a predicted frame. The first tests walk through all 40 ids, using the compile-time
 * list of event types and the lookup functions that take an id. The hash tests rebuild expected
 * values by hand from the seed and the fields in order. The last test raises events on a frame
 * without systems and looks at the returned pointer and at the frame's event list. The signal
 * headers are included just to show that they compile together here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"
#include "sim/schema/frame/events/BattleEvents.h"
// Every signal interface stands on its own.
#include "sim/schema/frame/signals/ISignalActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalApplyAcceleratedRetreatPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAfterTakeDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyAccelerationAtStartPerk.h"
#include "sim/schema/frame/signals/ISignalApplyArmorBoostWhenAuraActivePerk.h"
#include "sim/schema/frame/signals/ISignalApplyArmorPiercingPerk.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofDefenseModePerk.h"
#include "sim/schema/frame/signals/ISignalApplyArrowProofPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAttackSpeedAfterDeathAllyPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAuraSpawnPerk.h"
#include "sim/schema/frame/signals/ISignalApplyAuraToSquad.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "sim/schema/frame/signals/ISignalApplyChargeFirstStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyChargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyCollisionPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDamageGrowthPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDamageIncreaseAfterDeathUnitPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDamageIncreaseAfterDestructionEnemyPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDodgingArrowsPerk.h"
#include "sim/schema/frame/signals/ISignalApplyDoubleShotPerk.h"
#include "sim/schema/frame/signals/ISignalApplyFirstHitKillAfterChargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyFirstStrikeAfterChargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyFirstStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyFlagSpeedPerk.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedAfterBreakingShieldPerk.h"
#include "sim/schema/frame/signals/ISignalApplyHitSpeedPerk.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreMagicDamagePerk.h"
#include "sim/schema/frame/signals/ISignalApplyIgnoreSlowdownPerk.h"
#include "sim/schema/frame/signals/ISignalApplyImmunityToMagicPerk.h"
#include "sim/schema/frame/signals/ISignalApplyIncreasedDamageEachNextAttackPerk.h"
#include "sim/schema/frame/signals/ISignalApplyInstantRechargePerk.h"
#include "sim/schema/frame/signals/ISignalApplyInvisibilityPerk.h"
#include "sim/schema/frame/signals/ISignalApplyLastStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyLimitedShellsPerk.h"
#include "sim/schema/frame/signals/ISignalApplyMatryoshkaPerk.h"
#include "sim/schema/frame/signals/ISignalApplyPerk.h"
#include "sim/schema/frame/signals/ISignalApplyReinforcedArmorPerk.h"
#include "sim/schema/frame/signals/ISignalApplyRoshamboPerk.h"
#include "sim/schema/frame/signals/ISignalApplySectorMeleeAttackPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShieldBreakerPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShieldPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShootingAtDistanceDiscomfortPerk.h"
#include "sim/schema/frame/signals/ISignalApplyShotThroughPerk.h"
#include "sim/schema/frame/signals/ISignalApplySlowdownProjectilePerk.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"
#include "sim/schema/frame/signals/ISignalApplyStun.h"
#include "sim/schema/frame/signals/ISignalApplyStunFirstStrikePerk.h"
#include "sim/schema/frame/signals/ISignalApplyStunPerk.h"
#include "sim/schema/frame/signals/ISignalApplyTagForCollisionPerk.h"
#include "sim/schema/frame/signals/ISignalBodyHeal.h"
#include "sim/schema/frame/signals/ISignalBodySetStunned.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentAdjustPlayerLevel.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentWithMaxLevel.h"
#include "sim/schema/frame/signals/ISignalInitializeTrapDamage.h"
#include "sim/schema/frame/signals/ISignalLaunchProjectile.h"
#include "sim/schema/frame/signals/ISignalLaunchStraightProjectile.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"
#include "sim/schema/frame/signals/ISignalOnApplyFear.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnCardApplied.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"
#include "sim/schema/frame/signals/ISignalOnFlagCaptured.h"
#include "sim/schema/frame/signals/ISignalOnFlagsSpawned.h"
#include "sim/schema/frame/signals/ISignalOnPlayerDataSet.h"
#include "sim/schema/frame/signals/ISignalOnPlayerSendEmojiSignal.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"
#include "sim/schema/frame/signals/ISignalOnSpawnHolderDestroyed.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"
#include "sim/schema/frame/signals/ISignalPauseBattle.h"
#include "sim/schema/frame/signals/ISignalProjectileOnGround.h"
#include "sim/schema/frame/signals/ISignalRemoveBotAgent.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByApply.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByDamage.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByFlagCapture.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByHeal.h"
#include "sim/schema/frame/signals/ISignalResumeBattle.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"
#include "sim/schema/frame/signals/ISignalSetBattleSpeed.h"
#include "sim/schema/frame/signals/ISignalSpawnArmy.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"
#include "sim/schema/frame/signals/ISignalSpawnEndlessDeckObjects.h"
#include "sim/schema/frame/signals/ISignalSpawnFlags.h"
#include "sim/schema/frame/signals/ISignalSpawnMapAuras.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadAtPoint.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadFromHand.h"
#include "sim/schema/frame/signals/ISignalSpawnTrap.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadCancelSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetCancelOrderIsHasMeleeTarget.h"
#include "sim/schema/frame/signals/ISignalSquadSetFear.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadUpdateMoveSpeed.h"
#include "sim/schema/frame/signals/ISignalStartBattle.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"
#include "sim/schema/frame/signals/ISignalStartTutorial.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"
#include "sim/schema/frame/signals/ISignalTakeDamageArea.h"
#include "sim/schema/frame/signals/ISignalTapTutorialStep.h"
#include "sim/schema/frame/signals/ISignalTrapTriggered.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"
#include "sim/schema/frame/signals/ISignalUnitOnEnterAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitOnExitAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitSetTargetPosition.h"
#include "sim/schema/frame/signals/ISignalUnitUpdateTargetAttack.h"

namespace Halvrek::Systems {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

// Turns the compile-time tuple of event types into a run-time vector of (ID, HashSeed) pairs. The
// pack expands in tuple order, so the position in the vector is the position in the tuple, which
// lets the test compare it with the id.
template <size_t... I>
std::vector<std::pair<int32_t, int32_t>> IdsAndSeeds(std::index_sequence<I...>) {
    return {{std::tuple_element_t<I, BattleEventTypes>::ID,
             std::tuple_element_t<I, BattleEventTypes>::HashSeed}...};
}

TEST(BattleEventKinds, IdsInOrderAndSeedsAreTheConsecutivePrimesFrom37) {
    const auto kinds = IdsAndSeeds(std::make_index_sequence<BattleEventCount>{});
    // Guards the fixed bound of 40 in the loop below; a new event kind has to change both numbers
    // and the last prime.
    ASSERT_EQ(kinds.size(), 40u);
    // One prime before the first seed, because the loop steps forward before it compares: id 0
    // gets 37, id 1 gets 41, id 2 gets 43.
    int32_t prime = 31;
    auto nextPrime = [](int32_t p) {
        for (int32_t q = p + 1;; ++q) {
            bool isPrime = true;
            // Trial division up to the square root of q; once a divisor is found, isPrime stays
            // false for the rest of the loop. From 31, the numbers 32 to 36 all have a divisor,
            // and 37 has none among 2 to 6, so 37 is returned.
            for (int32_t d = 2; d * d <= q; ++d) isPrime = isPrime && q % d != 0;
            if (isPrime) return q;
        }
    };
    for (int32_t id = 0; id < 40; ++id) {
        prime = nextPrime(prime);
        EXPECT_EQ(kinds[static_cast<size_t>(id)].first, id);
        EXPECT_EQ(kinds[static_cast<size_t>(id)].second, prime) << "id " << id;
    }
    // The fortieth prime counted from 37. It catches a mistake in the helper itself, which the
    // comparisons inside the loop would blame on the seeds.
    EXPECT_EQ(prime, 233);
}

TEST(BattleEventKinds, OnlyTheFourHitKindsReachPredictedFrames) {
    for (int32_t id = 0; id < 40; ++id) {
        // These ids are written out rather than taken from the event classes, so renumbering an
        // event fails here even if its class and the lookup agree with each other.
        const bool hit = id == 11 || id == 12 || id == 13 || id == 16;
        EXPECT_EQ(BattleEvents::IsRaisedOnPredictedFrames(id), hit) << id;
        const auto e = BattleEvents::CreateEvent(id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Id, id);
        // 6 and 7 differ only in the lowest bit, which is set for the kinds that are not raised on
        // predicted frames.
        EXPECT_EQ(static_cast<int32_t>(e->Flags), hit ? 6 : 7) << id;
        EXPECT_EQ(BattleEvents::GetParentEventID(id), -1);
    }
    EXPECT_EQ(BattleEvents::GetEventTypeName(0), "EventOnBattleEnded");
    EXPECT_EQ(BattleEvents::GetEventTypeName(11), "EventBodyMeleeHit");
    EXPECT_EQ(BattleEvents::GetEventTypeName(39), "EventSetPlayerArmyBotControlTutorial");
    // The id just below the range, the first one past it and one far outside. Each lookup must
    // answer with an empty result, a null pointer or false, so callers can pass an unchecked id.
    for (int32_t bad : {-1, 40, 1000}) {
        EXPECT_FALSE(BattleEvents::GetEventTypeName(bad));
        EXPECT_EQ(BattleEvents::CreateEvent(bad), nullptr);
        EXPECT_FALSE(BattleEvents::IsRaisedOnPredictedFrames(bad));
    }
}

TEST(BattleEventHash, WorkedExamples) {
    // With no fields to mix in, the hash is the seed itself, here 41 for id 1.
    EXPECT_EQ(EventOnBattleStarted{}.GetHash(), 41);
    EXPECT_EQ(EventOnAllClientsReady{}.GetHash(), 43);

    EventBodyMeleeHit hit;
    hit.Source = EntityHandle{3, 2};
    hit.Target = EntityHandle{7, 1};
    // The hash starts at the seed and, for each field in order, multiplies by 31 and adds the
    // field's hash. Two fields multiply the seed 83 twice: 83 * 31 * 31 = 79763. An entity hashes
    // as its first number times 59209 plus its second, so the source gives 177629, the target
    // 414464 and the whole 6000726.
    EXPECT_EQ(hit.GetHash(), 79763 + (3 * 59209 + 2) * 31 + (7 * 59209 + 1));

    // FixedPoint: low half XOR high half of the raw value; FixedVector3 from 17.
    EventBodyHealed healed;
    healed.Target = EntityHandle{1, 1};
    healed.HealAmount = FixedPoint::FromRaw(0x0000000300000005);
    // 59210 is the entity {1, 1}, that is 59209 + 1. The raw amount has 5 in its low half and 3 in
    // its high half, so it contributes 5 ^ 3 = 6.
    EXPECT_EQ(healed.GetHash(), (EventBodyHealed::HashSeed * 31 + 59210) * 31 + (5 ^ 3));
    EventProjectileHit projectile;
    projectile.Position =
        FixedVector3{FixedPoint::FromRaw(1), FixedPoint::FromRaw(2), FixedPoint::FromRaw(3)};
    // Small positive raw values have a zero high half and hash to themselves. The steps are 17 *
    // 31 + 1 = 528, then 528 * 31 + 2 = 16370, then 16370 * 31 + 3 = 507473.
    const int32_t vector = ((17 * 31 + 1) * 31 + 2) * 31 + 3;
    // The entity was left unset and counts as 0, but its step still multiplies by 31, so an unset
    // field keeps its place in the hash.
    EXPECT_EQ(projectile.GetHash(), (EventProjectileHit::HashSeed * 31 + 0) * 31 + vector);

    // Equal values, equal hashes; an absent emoji code differs from an empty one.
    EventOnSendEmoji a, b, absent;
    a.PlayerIndex = b.PlayerIndex = absent.PlayerIndex = 1;
    a.Code = std::string("wave");
    b.Code = std::string("wave");
    EXPECT_EQ(a.GetHash(), b.GetHash());
    b.Code = std::string("");
    EXPECT_FALSE(absent.Code.has_value());
    EXPECT_NE(a.GetHash(), b.GetHash());
}

// A frame without systems, to raise events on.
SimKit::Frame BareFrame() {
    // The context gets an empty system list, so nothing but the test itself puts events on the
    // frame and the counts below are exact.
    return SimKit::Frame(std::make_shared<SimKit::SimulationContext>(
        std::vector<std::unique_ptr<SimKit::SimulationSystem>>{}));
}

TEST(BattleEventRaise, PredictedFramesRaiseOnlyTheHitKinds) {
    SimKit::Frame frame = BareFrame();
    // From here the frame counts as predicted. Raise then returns null for a kind that must wait
    // for a verified frame, and code that fills in an event after raising it has to check for
    // that.
    frame.SetVerified(false);
    EXPECT_EQ(frame.Events().Raise<EventOnBattleStarted>(), nullptr);
    EXPECT_EQ(frame.Events().Raise<EventTroopBannerNeedUpdate>(EntityHandle{1, 1}), nullptr);
    EXPECT_NE(frame.Events().Raise<EventBodyMeleeHit>(EntityHandle{1, 1}, EntityHandle{2, 1}), nullptr);
    EXPECT_NE(
        frame.Events().Raise<EventBodyRangedHit>(EntityHandle{1, 1}, EntityHandle{2, 1}, FixedVector3{}),
        nullptr);
    EXPECT_NE(frame.Events().Raise<EventProjectileHit>(EntityHandle{3, 1}, FixedVector3{}), nullptr);
    EXPECT_NE(frame.Events().Raise<EventOnGrounded>(EntityHandle{3, 1}, SimKit::FrameBool(true)), nullptr);
    // The two refused events must not be in the list either, so only the four hit kinds remain.
    EXPECT_EQ(frame.EventList().Events().size(), 4u);

    frame.SetVerified(true);
    // Without this the four earlier events would still be there, and the list would hold six
    // entries instead of two.
    frame.EventList().Clear();
    auto* first = frame.Events().Raise<EventOnSquadDead>(std::string("knight"), 0);
    auto* second = frame.Events().Raise<EventOnSquadDead>(std::string("archer"), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(frame.EventList().Events().size(), 2u);
    // The list holds base pointers, so the cast relies on the order of raising: nothing but the
    // two squad events has been raised since the list was cleared. The count asserted above keeps
    // both indexes in range.
    EXPECT_EQ(static_cast<const EventOnSquadDead*>(frame.EventList().Events()[0].get())->SquadCode, "knight");
    EXPECT_EQ(static_cast<const EventOnSquadDead*>(frame.EventList().Events()[1].get())->SquadCode, "archer");
}

}  // namespace
}  // namespace Halvrek::Systems
