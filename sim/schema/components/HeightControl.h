#pragma once
// On an entity whose ground height is being fixed by a downward ray.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FrameBool.h"
#include "sim/schema/components/ComponentPrototype.h"
#include "sim/schema/components/RecordHash.h"

namespace Halvrek::Systems {

struct HeightControl {
    int32_t queryHitIndex = 0;  // the ray query issued this tick; 0 means none
    SimKit::FrameBool isOnce;   // remove the component after the first successful fix

    static constexpr std::string_view TypeName = "HeightControl";

    [[nodiscard]] int32_t GetHashCode() const { return SchemaRecordHash(*this, 1427); }

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"queryHitIndex", &HeightControl::queryHitIndex},
        SimKit::Field{"isOnce", &HeightControl::isOnce},
    };
};

class HeightControl_Prototype : public ComponentPrototype<HeightControl_Prototype, HeightControl> {
public:
    int32_t queryHitIndex = 0;
    SimKit::FrameBool isOnce;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"queryHitIndex", &HeightControl_Prototype::queryHitIndex},
        SimKit::Field{"isOnce", &HeightControl_Prototype::isOnce},
    };
};

extern template class ComponentPrototype<HeightControl_Prototype, HeightControl>;

}  // namespace Halvrek::Systems
