/*
 * Pairs the frame-side state of a rolling shell with the prototype that describes it; both expose
 * the same five fields through a field table. The embedded damage record brings list handles of
 * its own, so the type needs a removal hook although it declares no list directly. Removal clears
 * those handles and frees nothing: the lists are released by the code that destroys the entity.
 */
#pragma once
// A shell rolling on after touchdown.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/Damage.h"
#include "sim/schema/components/ListHandles.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct RollingProjectile {
    SimKit::FixedPoint FullTime;
    SimKit::FixedPoint Speed;
    SimKit::FixedPoint StartTime;
    SimKit::FixedVector3 TargetPosition;
    // The type is qualified because the member has the same name: a plain Damage would change its
    // meaning inside the class, which the language rejects. CollectListHandles enters this
    // embedded record, so its lists are found along with the projectile.
    Systems::Damage Damage;

    static constexpr std::string_view TypeName = "RollingProjectile";

    void ClearPointers(SimKit::Frame& /*frame*/, SimKit::EntityHandle /*entity*/) { ClearListHandles(*this); }
    // The pointer must not be null, as it is dereferenced unchecked. The handles are gone
    // afterwards, which is why DestroyReleasingLists copies the component before it destroys the
    // entity.
    static void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, RollingProjectile* component) {
        component->ClearPointers(frame, entity);
    }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1913); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"FullTime", &RollingProjectile::FullTime},
        SimKit::Field{"Speed", &RollingProjectile::Speed},
        SimKit::Field{"StartTime", &RollingProjectile::StartTime},
        SimKit::Field{"TargetPosition", &RollingProjectile::TargetPosition},
        SimKit::Field{"Damage", &RollingProjectile::Damage},
    };
};

class RollingProjectile_Prototype : public ComponentPrototype<RollingProjectile_Prototype, RollingProjectile> {
public:
    SimKit::FixedPoint FullTime;
    SimKit::FixedPoint Speed;
    SimKit::FixedPoint StartTime;
    SimKit::FixedVector3 TargetPosition;
    Damage_Prototype Damage;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"FullTime", &RollingProjectile_Prototype::FullTime},
        SimKit::Field{"Speed", &RollingProjectile_Prototype::Speed},
        SimKit::Field{"StartTime", &RollingProjectile_Prototype::StartTime},
        SimKit::Field{"TargetPosition", &RollingProjectile_Prototype::TargetPosition},
        SimKit::Field{"Damage", &RollingProjectile_Prototype::Damage},
    };
};

extern template class ComponentPrototype<RollingProjectile_Prototype, RollingProjectile>;

}  // namespace Halvrek::Systems
