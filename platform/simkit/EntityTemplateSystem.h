#pragma once
// The kit's entity-template system. Entities are created from templates by the frame itself
// (Frame::Create(const EntityTemplate&)), so this signal-only system has no receivers of its own; it
// holds its place in a game's system list.
#include "platform/simkit/SignalOnlySystem.h"

namespace Halvrek::SimKit {

class EntityTemplateSystem : public SignalOnlySystem {};

}  // namespace Halvrek::SimKit
