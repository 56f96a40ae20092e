#pragma once
// Whether and where the computer casts a spell card: the midpoint of two opponent squads close
// enough for one cast (where most squads fall inside the area), else one opponent troop the spell
// counters (or, when forced, any non-commander troop) at its position estimated for the moment
// the spell takes effect. A spell without an aim is not cast.
#include <cstdint>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"

namespace Halvrek::Systems {

class BaseSpellCardSettings;

class BaseBotSpellApplier {
public:
    explicit BaseBotSpellApplier(const BaseSpellCardSettings& settings) : settings(settings) {}
    virtual ~BaseBotSpellApplier() = default;

    virtual bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                          SimKit::FixedVector3& targetPosition) const = 0;

    bool TryGetStaticGroupTarget(SimKit::Frame& frame, int32_t allyIdTeam, bool onlyStaticTargets,
                                 SimKit::FixedVector3& midPosition) const;
    bool TryGetSingleTarget(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                            SimKit::EntityHandle& targetEntity) const;
    bool TryGetCounterTarget(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, SimKit::EntityHandle& targetEntity) const;
    bool TryGetRandomTarget(SimKit::Frame& frame, int32_t allyIdTeam, SimKit::EntityHandle& targetEntity) const;
    // One draw in the level's SpellAdjustmentTimeApply range plus the spell's own flight time.
    [[nodiscard]] SimKit::FixedPoint GetTimeApply(SimKit::Frame& frame, int32_t level) const;

protected:
    // Group aim, else (when singleAim) the single target's estimated position.
    bool GroupThenEstimated(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply, bool onlyStatic,
                            bool singleAim, SimKit::FixedVector3& targetPosition) const;

    const BaseSpellCardSettings& settings;
};

// Which aims each spell kind may use.
class BerserkBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};
class ChainLightningBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};
class FearBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};
class FireballBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};
class LightningBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};
class MeteorBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};
class PoisonBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};
class TrapBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};
class NotImplementedBotSpellApplier final : public BaseBotSpellApplier {
public:
    using BaseBotSpellApplier::BaseBotSpellApplier;
    bool CanApply(SimKit::Frame& frame, int32_t allyIdTeam, int32_t level, bool isForceApply,
                  SimKit::FixedVector3& targetPosition) const override;
};

class BotSpellApplier {
public:
    // The first slot holding the spell (false without one) and the aim of the spell's applier;
    // hasTargetPosition stays false and targetEntity none: the cast uses the position alone.
    static bool CanApply(SimKit::Frame& frame, int32_t allyTeamId, const BaseSpellCardSettings& settings, int32_t level,
                         bool isForceApply, int32_t& slotId, bool& hasTargetPosition, SimKit::FixedVector3& targetPosition,
                         SimKit::EntityHandle& targetEntity);
};

}  // namespace Halvrek::Systems
