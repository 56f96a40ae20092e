#pragma once
// The kit's physics step (third in the battle's system list): resolves the line casts registered in
// this tick (SimPhysicsScene), then finds the trigger contacts and raises ISignalTriggerEntered once
// for each contact that was not there in the previous step.
//
// Contacts: an entity's sphere collider touching a static collider, when either is a trigger, gives
// (entity, static collider); a trigger sphere touching another entity's sphere gives (trigger entity,
// other) - two trigger spheres give both directions. Signals go out in ascending entity index, for
// each entity first its static contacts by collider index, then the other entities by index, after
// the new contact set has been stored.
#include "platform/simkit/SimulationSystem.h"

namespace Halvrek::SimKit {

class SimPhysicsSystem : public FrameSystem {
public:
    void OnInit(Frame& frame) override;
    void Update(Frame& frame) override;
};

}  // namespace Halvrek::SimKit
