#pragma once
// The attack processors: one attack of one fighting entity from wind-up to hit. They hold no state;
// everything lives in the attacker's UnitAttack and its Attack entries.
#include <array>
#include <memory>

#include "platform/simkit/Frame.h"
#include "sim/rules/settings/AttackProcessorType.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Systems {

class AttackSettings;
class RangeAttackSettingsContainer;

struct AttackProcessorContainer {
    SimKit::Frame* f = nullptr;
    SimKit::EntityHandle e;
    SimKit::EntityHandle targetAttack;
    UnitAttack* unitAttack = nullptr;
    int32_t idAttack = 0;
    Attack currentAttack;
    const AttackSettings* currentAttackSettings = nullptr;
    SimKit::FrameList<Attack> attacks;
};

class AttackProcessor {
public:
    struct AttackInfo {
        SimKit::Frame* f = nullptr;
        SimKit::EntityHandle e;
        UnitAttack* unitAttack = nullptr;
        const AttackSettings* currentAttackSettings = nullptr;
        SimKit::FrameList<Attack> attacks;
        int32_t idAttack = 0;
    };
    struct HitInfo {
        SimKit::Frame* f = nullptr;
        SimKit::EntityHandle e;
        SimKit::EntityHandle targetAttack;
        const AttackSettings* attackSettings = nullptr;
        Attack attack;
        UnitAttack* unitAttack = nullptr;
        int32_t attackId = 0;
        SimKit::FrameList<Attack> attacks;
    };

    virtual ~AttackProcessor() = default;
    virtual void Proceed(SimKit::Frame& frame, AttackProcessorContainer& container);
    virtual void Hit(HitInfo& info) = 0;
    virtual bool IsAttackAvailable(AttackInfo& info);

    // Fills a container for the entity's attack idAttack against target and runs its processor.
    static bool Run(SimKit::Frame& frame, SimKit::EntityHandle attacker, SimKit::EntityHandle target, int32_t idAttack);

protected:
    static AttackInfo MakeAttackInfo(AttackProcessorContainer& c);
    static HitInfo MakeHitInfo(AttackProcessorContainer& c);
    // Draws the animation and stamps the start when no attack is under way; answers the attack time.
    static SimKit::FixedPoint StartIfIdle(SimKit::Frame& frame, AttackProcessorContainer& c);
};

class MeleeAttackProcessor : public AttackProcessor {
public:
    void Hit(HitInfo& info) override;
};

class RangeAttackProcessor : public AttackProcessor {
public:
    void Hit(HitInfo& info) override;
    bool IsAttackAvailable(AttackInfo& info) override;
    [[nodiscard]] virtual SimKit::FixedVector3 CalculateProjectileEstimatedPosition(SimKit::Frame& frame, SimKit::EntityHandle attacker,
                                                                                 SimKit::EntityHandle target,
                                                                                 const RangeAttackSettingsContainer& settings);
    static bool ProceedCassette(AttackInfo& info, const RangeAttackSettingsContainer& settings, Attack& attack);
    // Refills an emptied magazine and starts its reload (none when the instant-recharge perk fires).
    static void Reload(SimKit::Frame& frame, SimKit::EntityHandle unit, UnitAttack& unitAttack, const RangeAttackSettingsContainer& settings,
                       Attack& attack);
};

class OffsetPerFormationRangeAttackProcessor : public RangeAttackProcessor {
public:
    [[nodiscard]] SimKit::FixedVector3 CalculateProjectileEstimatedPosition(SimKit::Frame& frame, SimKit::EntityHandle attacker,
                                                                         SimKit::EntityHandle target,
                                                                         const RangeAttackSettingsContainer& settings) override;
};

class SectorAttackProcessor : public AttackProcessor {
public:
    void Hit(HitInfo& info) override;
};

class SectorDamageOverTimeAttackProcessor : public SectorAttackProcessor {
public:
    void Proceed(SimKit::Frame& frame, AttackProcessorContainer& container) override;
};

class AttackProcessorList {
public:
    [[nodiscard]] static AttackProcessor& Get(AttackProcessorType type);
};

}  // namespace Halvrek::Systems
