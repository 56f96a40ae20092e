#pragma once
// DamageSystem: position 30 of the battle's system list, a signal-only system. The single place where a
// hit becomes lost health: it decides whether the hit lands, scales it in a fixed order (kill types,
// tutorial factor, counters, arrow proofing, shield, armour), clamps it to the remaining health and
// reports what happened.
#include "platform/simkit/Frame.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"
#include "sim/schema/frame/signals/ISignalTakeDamageArea.h"

namespace Halvrek::Systems {

class DamageSystem : public SimKit::SignalOnlySystem,
                     public ISignalTakeDamage,
                     public ISignalTakeDamageArea {
public:
    static constexpr SystemId Id = SystemId::DamageSystem;
    // 100,000,000: the value of a hit that kills outright.
    static constexpr SimKit::FixedPoint KillValue = SimKit::FixedPoint::FromRaw(6553600000000);

    void TakeDamage(SimKit::Frame& frame, SimKit::EntityHandle target, Damage damage) override;
    void TakeDamageArea(SimKit::Frame& frame, SimKit::FixedVector3 position, AreaDamage damage) override;

    // The pipeline itself, callable without the signal.
    static void Apply(SimKit::Frame& frame, SimKit::EntityHandle target, Damage damage);
    // The bot's damage factor of a tutorial battle; 1.0 otherwise.
    [[nodiscard]] static SimKit::FixedPoint GetTutorialDamageMultiplier(SimKit::Frame& frame, const Damage& damage);

    // The steps with numbers, open for tests; each answers the amount that goes on.
    static void ProceedFirstHitKill(SimKit::Frame& frame, SimKit::EntityHandle troop, Damage& damage);
    [[nodiscard]] static SimKit::FixedPoint ProceedRoshambo(SimKit::Frame& frame, SimKit::EntityHandle target,
                                                            const Damage& damage, SimKit::FixedPoint current);
    [[nodiscard]] static SimKit::FixedPoint ProceedArrowProof(SimKit::Frame& frame, SimKit::EntityHandle target,
                                                              const Damage& damage, SimKit::FixedPoint current);
    // absorbed: what the shield took (0 without a shield).
    [[nodiscard]] static SimKit::FixedPoint ProceedShield(SimKit::Frame& frame, SimKit::EntityHandle target,
                                                          SimKit::FixedPoint current, SimKit::FixedPoint& absorbed);
    [[nodiscard]] static SimKit::FixedPoint ProceedArmor(SimKit::Frame& frame, SimKit::EntityHandle target,
                                                         const Damage& damage, SimKit::FixedPoint current);
};

// The perks' say in a hit (dodging, the speed-up after a hit): the places where they join the pipeline.
struct DamagePerkHook {
    // False when a perk makes the hit miss (a dodged arrow).
    static bool BeforeHit(SimKit::Frame& frame, SimKit::EntityHandle target, SimKit::EntityHandle troop, const Damage& damage);
    // Every hit that lands, absorbed or not, once the kill types are settled.
    static void AfterKillTypes(SimKit::Frame& frame, SimKit::EntityHandle troop);
};

}  // namespace Halvrek::Systems
