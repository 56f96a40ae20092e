#pragma once
// Where an entity is and which way it faces. Y is up; the ground plane is X-Z.
#include <string_view>
#include <tuple>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/FixedVector3.h"

namespace Halvrek::SimKit {

struct EntityTransform {
    static constexpr std::string_view TypeName = "EntityTransform";

    FixedVector3 Position;
    FixedQuaternion Rotation = FixedQuaternion::Identity;

    // The entity's forward direction (+Z turned by the rotation).
    [[nodiscard]] FixedVector3 Forward() const { return Rotation * FixedVector3::Forward; }

    static constexpr auto Fields = FieldTable{Field{"Position", &EntityTransform::Position}, Field{"Rotation", &EntityTransform::Rotation}};
};

}  // namespace Halvrek::SimKit
