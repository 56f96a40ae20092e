#pragma once
// Which kind of view shows a simulation entity, and the template key of each kind. The battle scene
// looks the key up in its template store; an entity of no kind has no scene object of its own (a
// squad's aura is shown by its squad's view, a body's parts by its unit's).
#include <cstdint>

#include "platform/engine/Transform3.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedQuaternion.h"

namespace Halvrek::SimKit {
class Frame;
}

namespace Halvrek::Client::Battle {

// Portals and towers are troops whose views also spawn and animate their building's model.
enum class EntityViewKind : int32_t { None = 0, Army, Troop, Unit, Projectile, Flag, MapAura, Portal, Tower };

[[nodiscard]] EntityViewKind ViewKindOf(const SimKit::Frame& frame, SimKit::EntityHandle entity);
// The template key of a kind; empty for None.
[[nodiscard]] const char* ViewTemplateKey(EntityViewKind kind);

// The rotation matrix of a frame rotation, as scene transforms take it.
[[nodiscard]] Engine::Matrix3 ToMatrix(const SimKit::FixedQuaternion& q);

}  // namespace Halvrek::Client::Battle
