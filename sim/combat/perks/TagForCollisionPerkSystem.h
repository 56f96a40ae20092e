#pragma once
// TagForCollisionPerkSystem: position 111 of the battle's system list. The squad's projectiles tag
// the troop they hit for a while; collision damage on a tagged troop takes the tag's factor.
#include "platform/simkit/Frame.h"
#include "sim/schema/components/TagForCollisionEffect.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalApplyTagForCollisionPerk.h"

namespace Halvrek::Systems {

using TagForCollisionEffectFilter = SimKit::Filter<TagForCollisionEffect>;

class TagForCollisionPerkSystem : public SimKit::FilteredSystem<TagForCollisionEffectFilter>,
                                  public ISignalApplyTagForCollisionPerk {
public:
    static constexpr SystemId Id = SystemId::TagForCollisionPerkSystem;
    void ApplyTagForCollisionPerk(SimKit::Frame& frame, SimKit::EntityHandle squadEntity, TagForCollisionPerkContainer container) override;
    void Update(SimKit::Frame& frame, TagForCollisionEffectFilter& filter) override;
    static void ProceedProjectile(SimKit::Frame& frame, SimKit::EntityHandle owner, SimKit::EntityHandle projectile);
    static void OnHitProjectile(SimKit::Frame& frame, SimKit::EntityHandle projectile, SimKit::EntityHandle target);
    // The tag's factor on the target's troop, 1.0 when it has none.
    [[nodiscard]] static SimKit::FixedPoint ProceedDamageMultiplier(SimKit::Frame& frame, SimKit::EntityHandle target);
};

}  // namespace Halvrek::Systems
