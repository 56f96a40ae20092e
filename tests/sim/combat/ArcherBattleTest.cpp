// The built-in archer squad of the content shoots at an enemy archer squad: the arrows fly, hit and
// deal the bow's damage; re-simulated ticks and two participants agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "CombatFixture.h"
#include "TwoSessions.h"
#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/SimulationContext.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "sim/combat/damage/AttackProcessors.h"
#include "sim/combat/damage/DamageSystem.h"
#include "sim/combat/damage/DeathSystem.h"
#include "sim/combat/projectiles/BallisticProjectileMovementSystem.h"
#include "sim/combat/projectiles/ProjectileSystem.h"
#include "sim/combat/projectiles/RollingProjectileSystem.h"
#include "sim/rules/armies/ArmySpawnSystem.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/SquadDeathSystem.h"
#include "sim/schema/components/HandCard.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "tests/sim/rules/LoadedBattleContent.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::Frame;

constexpr int64_t ArcherCard = 1003;

// Spawns one archer squad per side 12 apart on the first tick, then makes every live archer of side
// 0 shoot its bow at the enemy unit of the same formation slot (the fight nodes of the squads are
// not part of this field).
class ArcherDriver : public SimKit::FrameSystem {
public:
    // Spawns if needed, then moves the battle clock, then shoots. This system has no fields: what
    // it needs is read from the frame, so a tick that is simulated again from an earlier frame
    // takes the same path.
    void Update(SimKit::Frame& frame) override {
        if (!Spawned(frame)) Spawn(frame);
        Globals(frame).BattleController.Time += frame.DeltaTime();
        const std::vector<EntityHandle> own = Units(frame, 0);
        const std::vector<EntityHandle> enemy = Units(frame, 1);
        if (enemy.empty()) return;
        for (size_t i = 0; i < own.size(); ++i) {
            // Units picked the living before the loop, and attacks of earlier passes have run
            // since then.
            if (!frame.Get<Body>(own[i]).IsAlive()) continue;
            frame.TryGetPointer<UnitAttack>(own[i])->AttackId = 0;  // the unit's choice of its bow
            // The remainder keeps the index in range when fewer enemies are left: with five of
            // them, archer 6 aims at enemy 1. The list holds only the living, so after a death the
            // later archers aim at other units than before. The driver keeps no shot timer of its
            // own.
            AttackProcessor::Run(frame, own[i], enemy[i % enemy.size()], 0);
        }
    }
    // Returns the living units of one side in the order of the frame's filter. It is static so
    // that the tests can use it on a verified frame too.
    static std::vector<EntityHandle> Units(SimKit::Frame& frame, int32_t team) {
        std::vector<EntityHandle> out;
        for (auto& f : frame.Filter<Unit, Team, Body>()) {
            if (f.Get<Team>()->ID == team && f.Get<Body>()->IsAlive()) out.push_back(f.Entity);
        }
        return out;
    }

private:
    // The answer comes from the frame and not from a flag in the driver. A flag would stay set
    // when the session goes back to a frame before the spawn, and the squads would then be
    // missing. One squad of either side is enough for true.
    static bool Spawned(SimKit::Frame& frame) {
        for (auto& f : frame.Filter<Squad>()) {
            (void)f;
            return true;
        }
        return false;
    }
    static void Spawn(SimKit::Frame& frame) {
        for (int32_t side = 0; side < 2; ++side) {
            HandCard card;
            card.Card = AssetRefCardSettings{SimKit::SimAssetId{ArcherCard}};
            card.CardGrade = 8;
            // The perk list is allocated but left empty, so the squads fight without perks.
            card.PerkGradesPtr = frame.AllocateList<int32_t>(1).Ptr();
            // Side 0 stands at Z = -6 and looks along +Z, side 1 at Z = 6 and looks along -Z, so
            // the squads face each other.
            const FixedVector3 at{FixedPoint::Zero, FixedPoint::Zero, F(side == 0 ? -6 : 6)};
            const SimKit::FixedQuaternion facing =
                SimKit::FixedQuaternion::LookRotation(FixedVector3{FixedPoint::Zero, FixedPoint::Zero, F(side == 0 ? 1 : -1)});
            (void)ArmySpawnSystem::SpawnSquad(frame, side, card, at, facing, false, FixedVector3{}, EntityHandle{});
        }
    }
};

struct Hits {
    // Counts outside the frame, so a tick that is simulated again adds its launches a second time.
    // The number is an upper bound and not the exact count of arrows.
    int32_t launched = 0;
};

class LaunchCounter : public SimKit::SignalOnlySystem, public ISignalLaunchProjectile {
public:
    // Not owned: the test keeps the counter and has to let it outlive the session. It must be set
    // before the first launch.
    Hits* hits = nullptr;
    void LaunchProjectile(SimKit::Frame&, EntityHandle, FixedVector3, Attack) override { ++hits->launched; }
};

// Both tests build their sessions here, so the compared sessions get the same systems in the same
// order, the same content and the same config. Only the launch counter and the player count vary.
std::shared_ptr<SimKit::SimulationContext> ArcherContext(Hits* hits, int32_t players) {
    RegisterBattleComponents();
    std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
    systems.push_back(std::make_unique<ArcherDriver>());
    systems.push_back(std::make_unique<SimKit::SimPhysicsSystem>());
    systems.push_back(std::make_unique<DamageSystem>());
    systems.push_back(std::make_unique<DeathSystem>());
    systems.push_back(std::make_unique<SquadDeathSystem>());
    systems.push_back(std::make_unique<ProjectileSystem>());
    systems.push_back(std::make_unique<BallisticProjectileMovementSystem>());
    systems.push_back(std::make_unique<RollingProjectileSystem>());
    auto counter = std::make_unique<LaunchCounter>();
    // The pointer is set before the move, since the local counter is empty afterwards.
    counter->hits = hits;
    systems.push_back(std::move(counter));
    SimKit::SimulationConfig sim;
    sim.DeltaTime = FixedPoint::FromRaw(TickRaw);
    sim.PlayerCount = players;
    auto ctx = std::make_shared<SimKit::SimulationContext>(std::move(systems), sim);
    ctx->SetGlobals<FrameGlobals>();
    ctx->SetAssets(LoadedBattleContent());
    RuntimeConfig config;
    config.MapSettings = DefaultContent::MapSettings;
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    config.Cards = DefaultContent::Cards;
    ctx->SetRuntimeConfig(std::make_shared<const RuntimeConfig>(config));
    return ctx;
}

// Gathers what a session hands out after each step. The events are kept as pairs of tick and event
// id, which is enough to compare two streams.
struct Delivered {
    std::vector<FixedPoint> bodyDamage;  // every body hit seen, in order
    std::vector<std::pair<int32_t, int32_t>> events;
    void Take(SimKit::SimulationSession& session) {
        for (const SimKit::SessionEventPtr& e : session.TakeEvents()) {
            events.emplace_back(e->Tick(), e->Id());
            // Hits on a shield are left out of the damage list, because the sum is later compared
            // with the health the bodies lost. They still count in the event stream.
            if (const auto* d = e->As<EventTroopTakeDamage>(); d != nullptr && !d->View.IsShield) bodyDamage.push_back(d->View.Value);
        }
    }
};

SimKit::SessionGame Game(Hits* hits, int32_t players) {
    SimKit::SessionGame game;
    // A placeholder byte: the factory below ignores the config bytes it receives, and
    // ArcherContext fills in the real config itself.
    game.RuntimeConfig = {1};
    game.CreateContext = [hits, players](const std::vector<uint8_t>&) { return ArcherContext(hits, players); };
    return game;
}

TEST(ArcherBattle, TheBowsArrowsHitTheEnemySquadWithTheBowsDamage) {
    const auto* bow = LoadedBattleContent()->Find<RangeAttackSettings>(SimKit::SimAssetId{2003});
    ASSERT_NE(bow, nullptr);
    ASSERT_NE(bow->Container.Projectile.Id.Value, 0) << "the bow names its arrow";
    const auto* archer = LoadedBattleContent()->Find<SquadCardSettings>(SimKit::SimAssetId{ArcherCard});
    ASSERT_NE(archer, nullptr);
    // With armor the hits could be smaller than the bow's damage, and the comparison further down
    // would not hold.
    ASSERT_EQ(archer->Armor, FixedPoint::Zero) << "so the hit shows the bow's damage unchanged";

    Hits hits;
    SimKit::SessionSettings settings;
    // Has the session simulate ticks again and compare checksums, which SyncTestResult reports
    // after the loop.
    settings.SyncTestTicks = 8;
    auto session = SimKit::SimulationSession::Start(Game(&hits, 1), settings);
    ASSERT_NE(session, nullptr);
    Delivered delivered;
    bool sawArrow = false;
    for (int32_t i = 0; i < 32 * 6; ++i) {
        session->Step();
        delivered.Take(*session);
        Frame frame = session->VerifiedFrame();
        // Looks after each step, because an arrow exists only for a while and the last frame may
        // hold none.
        for (auto& f : frame.Filter<Projectile>()) sawArrow = sawArrow || f.Get<Projectile>()->projectileType == ProjectileType::Arrow;
    }
    EXPECT_FALSE(session->SyncTestResult().has_value()) << "re-simulated ticks must give the same checksums";
    EXPECT_TRUE(sawArrow) << "the shots fly as arrows";

    // Every hit is the bow's damage times the archer's damage factor (grade 8: none).
    Frame frame = session->VerifiedFrame();
    const std::vector<EntityHandle> own = ArcherDriver::Units(frame, 0);
    // Nobody shoots at side 0, so its squad must still be complete: one archer for each formation
    // position.
    ASSERT_EQ(own.size(), archer->FormationPositions.size());
    // The factor is read from one archer and holds for the others, as they share card and grade.
    const FixedPoint expected = bow->Container.GetDamage() * frame.Get<UnitAttack>(own[0]).GetDamageMultiplier(frame);
    ASSERT_GT(delivered.bodyDamage.size(), 5u) << "arrows reached the enemy squad";
    for (const FixedPoint d : delivered.bodyDamage) EXPECT_EQ(d, expected);
    // Pins the actual number, so that a change of the bow's damage or of the grade factor in the
    // content shows up here.
    EXPECT_EQ(expected, F(8));
    FixedPoint lost;
    // Units returns only the living, so the sums match only while no enemy archer has fallen. The
    // damage a dead one took would be missing from lost.
    for (const EntityHandle e : ArcherDriver::Units(frame, 1)) lost += frame.Get<Body>(e).MaxHealth - frame.Get<Body>(e).CurrentHealth;
    EXPECT_EQ(lost, expected * static_cast<int64_t>(delivered.bodyDamage.size())) << "the enemy squad lost what the hits showed";
    // At most and not equal: arrows may miss or still be flying, and launches in repeated ticks
    // are counted again.
    EXPECT_LE(static_cast<int32_t>(delivered.bodyDamage.size()), hits.launched) << "one hit per arrow at most";

    // The same battle once more gives the same stream.
    Hits again;
    // Same settings and the same number of steps, but a counter and a record of its own, so
    // nothing carries over from the first run.
    auto second = SimKit::SimulationSession::Start(Game(&again, 1), settings);
    ASSERT_NE(second, nullptr);
    Delivered secondDelivered;
    for (int32_t i = 0; i < 32 * 6; ++i) {
        second->Step();
        secondDelivered.Take(*second);
    }
    EXPECT_EQ(second->VerifiedTick(), session->VerifiedTick());
    EXPECT_EQ(second->VerifiedFrame().CalculateChecksum(), session->VerifiedFrame().CalculateChecksum());
    EXPECT_EQ(secondDelivered.events, delivered.events);
}

TEST(ArcherBattle, TwoParticipantsAgreeOnEveryChecksum) {
    std::array<Hits, 2> hits;
    std::array<Delivered, 2> delivered;
    // Each participant gets its own counter and record, chosen by its index, while both games are
    // set up for two players.
    TwoSessions two([&hits](size_t p) { return Game(&hits[p], 2); });
    ASSERT_TRUE(two.Started());
    two.Run(200, [&delivered](size_t p, SimKit::SimulationSession& session) { delivered[p].Take(session); });
    const int32_t tick = two.CommonVerifiedTick();
    // Makes sure the comparison covers a real stretch of the battle and does not pass on a handful
    // of ticks.
    ASSERT_GT(tick, 100);
    two.ExpectAgreementUpTo(tick);
    EXPECT_FALSE(delivered[0].bodyDamage.empty()) << "arrows hit";
    // One participant may have received more events than the other when the run stops, so only the
    // shared beginning is compared: with 40 and 37 events, the first 37.
    const size_t common = std::min(delivered[0].events.size(), delivered[1].events.size());
    EXPECT_TRUE(std::equal(delivered[0].events.begin(), delivered[0].events.begin() + static_cast<std::ptrdiff_t>(common),
                           delivered[1].events.begin()));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
