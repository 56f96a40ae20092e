#pragma once
// HFSMInitializerSystem: position 18 of the battle's system list, a signal-only system. Gives every
// commander, squad, unit and tower its state machine and blackboard when its kind's component is
// added, from the graph and initializer that the battle's AISettings names for the kind.
#include <string_view>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/Frame.h"
#include "sim/rules/settings/AISettings.h"
#include "sim/schema/components/Commander.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

class HFSMInitializerSystem : public SimKit::SignalOnlySystem,
                              public SimKit::ISignalOnComponentAdded<Commander>,
                              public SimKit::ISignalOnComponentAdded<Squad>,
                              public SimKit::ISignalOnComponentAdded<Unit>,
                              public SimKit::ISignalOnComponentAdded<Tower> {
public:
    static constexpr SystemId Id = SystemId::HFSMInitializerSystem;
    // The events the battle fires into the machines: a body died; a squad picked a new attack target.
    static constexpr std::string_view OnDeathEvent = "OnDeathEvent";
    static constexpr std::string_view NewTargetAttackEvent = "NewTargetAttackEvent";

    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, Commander* component) override;
    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, Squad* component) override;
    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, Unit* component) override;
    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, Tower* component) override;

    // Adds an empty agent and an empty blackboard where missing (components that came with the
    // entity's template stay), starts the machine on assets.Root and fills the blackboard from
    // assets.Initializer. A battle without AISettings gives its troops a blackboard and an agent
    // without a machine.
    static void InitializeHFSM(SimKit::Frame& frame, SimKit::EntityHandle entity, const AISettings::HFSMAssets& assets);

private:
    static void Initialize(SimKit::Frame& frame, SimKit::EntityHandle entity, AISettings::HFSMAssets AISettings::*kind);
};

}  // namespace Halvrek::Systems
