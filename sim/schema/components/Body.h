#pragma once
// The health of an entity that can be hurt: units, commanders, towers, portals.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/DamageImpulseType.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct Body {
    Systems::DamageImpulseType LastDamageImpulseType{};  // impulse of the last damage that reduced the health
    SimKit::FrameBool IsDeath;
    SimKit::EntityHandle LastDamager;  // owner of the last damage that reduced the health
    SimKit::FixedPoint Armor;
    SimKit::FixedPoint CurrentHealth;
    SimKit::FixedPoint MaxHealth;
    SimKit::FixedPoint Radius;

    static constexpr std::string_view TypeName = "Body";

    // Raw health above zero: a body at exactly 0 is dead.
    [[nodiscard]] bool IsAlive() const { return CurrentHealth.RawValue > 0; }
    // CurrentHealth / MaxHealth; 0 when MaxHealth is 0.
    [[nodiscard]] SimKit::FixedPoint HealthPercent() const { return CurrentHealth / MaxHealth; }

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1453); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"LastDamageImpulseType", &Body::LastDamageImpulseType},
        SimKit::Field{"IsDeath", &Body::IsDeath},
        SimKit::Field{"LastDamager", &Body::LastDamager},
        SimKit::Field{"Armor", &Body::Armor},
        SimKit::Field{"CurrentHealth", &Body::CurrentHealth},
        SimKit::Field{"MaxHealth", &Body::MaxHealth},
        SimKit::Field{"Radius", &Body::Radius},
    };
};

class Body_Prototype : public ComponentPrototype<Body_Prototype, Body> {
public:
    DamageImpulseType_Prototype LastDamageImpulseType;
    SimKit::FrameBool IsDeath;
    int32_t LastDamager = 0;  // map entity reference
    SimKit::FixedPoint Armor;
    SimKit::FixedPoint CurrentHealth;
    SimKit::FixedPoint MaxHealth;
    SimKit::FixedPoint Radius;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"LastDamageImpulseType", &Body_Prototype::LastDamageImpulseType},
        SimKit::Field{"IsDeath", &Body_Prototype::IsDeath},
        SimKit::Field{"LastDamager", &Body_Prototype::LastDamager},
        SimKit::Field{"Armor", &Body_Prototype::Armor},
        SimKit::Field{"CurrentHealth", &Body_Prototype::CurrentHealth},
        SimKit::Field{"MaxHealth", &Body_Prototype::MaxHealth},
        SimKit::Field{"Radius", &Body_Prototype::Radius},
    };
};

extern template class ComponentPrototype<Body_Prototype, Body>;

}  // namespace Halvrek::Systems
