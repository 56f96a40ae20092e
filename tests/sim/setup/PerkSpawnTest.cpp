// Perks of the built-in cards reach the squad at spawn; a hit's strike modifiers draw from the frame
// random in a fixed order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/simkit/SimulationSession.h"
#include "sim/combat/perks/PerkHelper.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/settings/DefaultContent.h"
#include "tests/sim/setup/DefaultConfig.h"
#include "sim/schema/components/FirstStrike.h"
#include "sim/schema/components/Shield.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/StunPerk.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/LoadedBattleContent.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// Both players hold only knights (three effect slots) with two unlocked perk grades, 1 and 2.
std::unique_ptr<SimKit::SimulationSession> PlayKnights() {
    // The fixed seed makes two calls play the same battle, which the repeat test relies on.
    RuntimeConfig config = DefaultContentConfig(99);
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    sim.DeltaTime = FixedPoint::FromRaw(2048);
    SimKit::SessionSettings settings;
    settings.LocalPlayers = {0, 1};
    settings.SyncTestTicks = 4;
    auto session = SimKit::SimulationSession::Start(BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim),
                                                    settings);
    // EXPECT, because GoogleTest's fatal assertions need a function that returns void and this one
    // returns the session.
    EXPECT_NE(session, nullptr);
    for (int32_t p = 0; p < 2; ++p) {
        RuntimePlayer player;
        player.Name = "P" + std::to_string(p);
        player.LevelIndex = 1;
        // The last field holds the perk grades digit by digit: "12" is grade 1 for slot 0 and
        // grade 2 for slot 1, and slot 2 gets none.
        player.DeckSlots = *DeckSlot::TryParseText("knight,8,8,12", false);
        session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
        session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
    }
    bool started = false;
    for (int32_t i = 0; i < 400 && !started; ++i) {
        session->Step();
        // The or keeps started true when further events follow the start event in the same batch.
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) started = started || e->Id() == EventOnBattleStarted::ID;
    }
    EXPECT_TRUE(started);
    for (int32_t i = 0; i < 5; ++i) session->Step();
    Frame frame = session->VerifiedFrame();
    for (int32_t p = 0; p < 2; ++p) {
        EntityHandle entity;
        Army army;
        EXPECT_TRUE(ArmyHelper::TryGetArmy(frame, p, entity, army));
        auto command = std::make_unique<Commands::ApplyCardCommand>();
        // The deck holds knights only, so whichever slot comes first gives a knight.
        command->SlotID = HandHelper::GetVisibleArmySlots(frame, army).Entries().front().first;
        session->SendCommand(p, std::move(command));
    }
    // Long enough for the squads to spawn, yet short enough that no hit has landed: the tests
    // below need an unspent first strike and a full shield.
    for (int32_t i = 0; i < 10; ++i) session->Step();
    return session;
}

TEST(PerkSpawn, AKnightGetsItsTwoUnlockedPerksOnBothSidesAndTheRunRepeats) {
    auto first = PlayKnights();
    auto second = PlayKnights();
    ASSERT_EQ(first->VerifiedTick(), second->VerifiedTick());
    EXPECT_EQ(first->VerifiedFrame().CalculateChecksum(), second->VerifiedFrame().CalculateChecksum());
    EXPECT_FALSE(first->SyncTestResult().has_value()) << "a re-simulated tick gives the same frame";

    Frame frame = first->VerifiedFrame();
    std::map<int32_t, int32_t> squadsBySide;
    for (auto& f : frame.Filter<Squad, Team>()) {
        const int32_t side = f.Get<Team>()->ID;
        ++squadsBySide[side];
        const SimKit::FrameList<EntityHandle> units = frame.ResolveList(f.Get<Squad>()->Units());
        // Without this check an empty squad would skip the loop below and pass with no perk looked
        // at.
        ASSERT_GT(units.Count(), 0);
        for (const EntityHandle u : units) {
            SCOPED_TRACE(side);
            // Slot 0 at grade 1: first strike 1.75 (not yet spent: no one has been hit).
            const FirstStrike* strike = frame.TryGetPointer<FirstStrike>(u);
            ASSERT_NE(strike, nullptr);
            // 1.75 * 65536 = 114688.
            EXPECT_EQ(strike->DamageMultiplier.RawValue, 114688);
            // Slot 1 at grade 2: a 45-point shield, kept over the card's own shield.
            const Shield* shield = frame.TryGetPointer<Shield>(u);
            ASSERT_NE(shield, nullptr);
            EXPECT_EQ(shield->CurrentHealth.RawValue, 45 * 65536);
            // Slot 2 has no grade: locked.
            EXPECT_FALSE(frame.Has<StunPerk>(u));
        }
    }
    // operator[] gives 0 for a side without a squad, so that case fails the comparison like a
    // wrong count would.
    EXPECT_EQ(squadsBySide[0], 1);
    EXPECT_EQ(squadsBySide[1], 1);
}

TEST(PerkSpawn, StrikeModifiersSpendOnceOnlyPerksAndDrawInOrder) {
    auto session = PlayKnights();
    // The test changes this frame directly and calls the perk helper on it. The session is not
    // stepped again, so the three hits are the ones made below.
    Frame frame = session->VerifiedFrame();
    EntityHandle unit;
    for (auto& f : frame.Filter<Squad, Team>()) {
        if (f.Get<Team>()->ID == 0) unit = frame.ResolveList(f.Get<Squad>()->Units()).Get(0);
    }
    ASSERT_FALSE(unit.IsNone());
    UnitAttack* attack = frame.TryGetPointer<UnitAttack>(unit);
    ASSERT_NE(attack, nullptr);
    attack->CriticalHitChance = FixedPoint::FromRaw(32768);  // one draw per hit
    // The knight's third slot is locked, so the stun perk has to be added by hand. 49152 raw is
    // 0.75 s.
    StunPerk stun;
    stun.Duration = FixedPoint::FromRaw(49152);
    frame.Add(unit, stun);
    // Read once before the hits, as the base that the critical and first-strike factors multiply.
    const FixedPoint factor = attack->GetDamageMultiplier(frame);

    // Replay the draws on a copy of the random source.
    SimKit::FrameRandom replay = Globals(frame).RngSession;
    for (int32_t hit = 0; hit < 3; ++hit) {
        SCOPED_TRACE(hit);
        const FixedPoint r = replay.Next(FixedPoint::Zero, FixedPoint::One);
        // A critical hit needs a draw below 0.5 and doubles the damage. With a raw draw of 20000
        // on hit 0, the expected modifier is factor * 2 * 1.75 = factor * 3.5; with 40000 on hit 1
        // it is factor * 1 * 1.
        const FixedPoint crit = r < FixedPoint::FromRaw(32768) ? FixedPoint::FromInt(2) : FixedPoint::One;
        const FixedPoint fs = hit == 0 ? FixedPoint::FromRaw(114688) : FixedPoint::One;
        const PerkModifiers m = PerkHelper::GetUnitPerkModifiers(frame, unit, true, false);
        EXPECT_EQ(m.DamageValueModifier.RawValue, (factor * crit * fs).RawValue);
        EXPECT_EQ(m.IsFirstStrike, hit == 0);
        // A first strike is reported as critical even when the draw misses, although the doubling
        // still depends on the draw.
        EXPECT_EQ(m.IsCritical, hit == 0 || crit > FixedPoint::One);
        EXPECT_EQ(m.StunDuration.RawValue, hit == 0 ? 49152 : 0);
        // Equal next values show that both sources stand at the same place. The right side draws
        // from a temporary copy, so replay itself does not move here, while the frame's source
        // advances by one.
        EXPECT_EQ(Globals(frame).RngSession.Next(0, 1 << 30), SimKit::FrameRandom(replay).Next(0, 1 << 30))
            << "exactly one draw per hit";
        // Catches up with the extra draw the comparison took from the frame's source. Without it,
        // replay would lag one draw behind from hit 1 on.
        replay.Next(0, 1 << 30);
    }
    // A spent once-only perk is removed from the unit as a component, not merely set to zero.
    EXPECT_FALSE(frame.Has<FirstStrike>(unit));
    EXPECT_FALSE(frame.Has<StunPerk>(unit));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
