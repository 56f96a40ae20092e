/*
 * Sorts a simulation entity into the kind of view that shows it, names the template for that kind,
 * and turns a frame's rotation into a scene matrix. The kind is read afresh from the entity's
 * components on each call, and nothing is stored between calls. The functions do not call one
 * another: a caller passes the kind it was given on to the key lookup.
 */
#include "client/battlefield/views/EntityViewKinds.h"

#include <cmath>

#include "client/battlefield/views/FrameValues.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/AuraHolder.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Projectile.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"

namespace Halvrek::Client::Battle {

// The first match wins, so the order of the tests is part of the result: a troop that also holds
// an aura is a Troop, and MapAura is left for aura holders that match nothing above. Portal and
// Tower count only on an entity that is also a Troop.
EntityViewKind ViewKindOf(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    if (entity.IsNone() || !frame.Exists(entity)) return EntityViewKind::None;
    if (frame.Has<Systems::Army>(entity)) return EntityViewKind::Army;
    if (frame.Has<Systems::Troop>(entity)) {
        if (frame.Has<Systems::Portal>(entity)) return EntityViewKind::Portal;
        if (frame.Has<Systems::Tower>(entity)) return EntityViewKind::Tower;
        return EntityViewKind::Troop;
    }
    if (frame.Has<Systems::Unit>(entity)) return EntityViewKind::Unit;
    if (frame.Has<Systems::Projectile>(entity)) return EntityViewKind::Projectile;
    if (frame.Has<Systems::Flag>(entity)) return EntityViewKind::Flag;
    if (frame.Has<Systems::AuraHolder>(entity)) return EntityViewKind::MapAura;
    return EntityViewKind::None;
}

const char* ViewTemplateKey(EntityViewKind kind) {
    switch (kind) {
        case EntityViewKind::Army: return "Views/Army";
        case EntityViewKind::Troop: return "Views/Troop";
        case EntityViewKind::Unit: return "Views/Unit";
        case EntityViewKind::Projectile: return "Views/Projectile";
        case EntityViewKind::Flag: return "Views/Flag";
        case EntityViewKind::MapAura: return "Views/MapAura";
        case EntityViewKind::Portal: return "Views/Portal";
        case EntityViewKind::Tower: return "Views/Tower";
        case EntityViewKind::None: break;
    }
    return "";
}

// The quaternion is normalised first, since the formula below gives a pure rotation only at unit
// length. A quarter turn about Y (y = w = 0.7071) gives m[0][2] = 1 and m[2][0] = -1, which takes
// +Z to +X.
Engine::Matrix3 ToMatrix(const SimKit::FixedQuaternion& q) {
    float x = ToFloat(q.X), y = ToFloat(q.Y), z = ToFloat(q.Z), w = ToFloat(q.W);
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    Engine::Matrix3 m;
    // A zero quaternion would divide by zero below, so the matrix is returned as constructed.
    if (length <= 0.0f) return m;
    x /= length;
    y /= length;
    z /= length;
    w /= length;
    m.m[0][0] = 1 - 2 * (y * y + z * z);
    m.m[0][1] = 2 * (x * y - z * w);
    m.m[0][2] = 2 * (x * z + y * w);
    m.m[1][0] = 2 * (x * y + z * w);
    m.m[1][1] = 1 - 2 * (x * x + z * z);
    m.m[1][2] = 2 * (y * z - x * w);
    m.m[2][0] = 2 * (x * z - y * w);
    m.m[2][1] = 2 * (y * z + x * w);
    m.m[2][2] = 1 - 2 * (x * x + y * y);
    return m;
}

}  // namespace Halvrek::Client::Battle
