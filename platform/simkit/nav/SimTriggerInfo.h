#pragma once
// What a trigger contact reports: the entity whose collider took part, the other entity (none for a
// static collider) and, for a static collider, its data.
#include <cstdint>
#include <tuple>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FrameBool.h"

namespace Halvrek::SimKit {

class Frame;

struct SimStaticColliderData {
    int32_t Index = -1;  // position in the map's SimStaticColliders
    int32_t Layer = 0;
    int32_t UserId = 0;
    FrameBool IsTrigger;
    constexpr bool operator==(const SimStaticColliderData&) const = default;
    static constexpr auto Fields = FieldTable{Field{"Index", &SimStaticColliderData::Index}, Field{"Layer", &SimStaticColliderData::Layer},
                                              Field{"UserId", &SimStaticColliderData::UserId},
                                              Field{"IsTrigger", &SimStaticColliderData::IsTrigger}};
};

struct SimTriggerInfo {
    EntityHandle Entity;
    EntityHandle Other;
    FrameBool IsStatic;
    SimStaticColliderData StaticData;
    constexpr bool operator==(const SimTriggerInfo&) const = default;
};

// Raised by SimPhysicsSystem once for every trigger contact that begins.
class ISignalTriggerEntered {
public:
    virtual ~ISignalTriggerEntered() = default;
    virtual void TriggerEntered(Frame& frame, const SimTriggerInfo& info) = 0;
};

}  // namespace Halvrek::SimKit
