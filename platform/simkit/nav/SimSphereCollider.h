#pragma once
// A sphere collider around an entity's EntityTransform position. A trigger collider reports contacts
// (TriggerEntered) instead of blocking; line casts and overlap queries see both kinds.
#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"

namespace Halvrek::SimKit {

struct SimSphereCollider {
    static constexpr std::string_view TypeName = "SimSphereCollider";

    int32_t Layer = 0;  // 0..31
    FrameBool IsTrigger;
    FixedPoint Radius = FixedPoint::FromRaw(32768);

    static constexpr auto Fields = FieldTable{Field{"Layer", &SimSphereCollider::Layer}, Field{"IsTrigger", &SimSphereCollider::IsTrigger},
                                              Field{"Radius", &SimSphereCollider::Radius}};
};

}  // namespace Halvrek::SimKit
