#pragma once
// UnitMotorSystem: a unit walks on its own navigation agent to the target its squad (or its state
// machine) hands it, turns toward the enemy it looks at, tests arrival, keeps its velocity and
// applies its speed limit (formation factor x squad factor x default speed).
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "platform/simkit/nav/SimSteering.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/SystemId.h"

namespace Halvrek::Systems {

struct UnitMotorFilter
    : SimKit::Filter<UnitMotor, Unit, Body, SimKit::SimPathAgent, SimKit::SimSteering, SimKit::EntityTransform> {};

class UnitMotorSystem : public SimKit::FilteredSystem<UnitMotorFilter> {
public:
    static constexpr SystemId Id = SystemId::UnitMotorSystem;
    // Arrival: within this share of the body radius of the agent's target (0.25).
    static constexpr SimKit::FixedPoint ArrivalRadiusFactor = SimKit::FixedPoint::FromRaw(16384);
    // Share of the way to the wanted facing turned per second of one turn request.
    static constexpr int64_t TurnRatePerSecond = 3;

    void Update(SimKit::Frame& frame, UnitMotorFilter& filter) override;

    [[nodiscard]] static bool ArrivalTest(const Body& body, const SimKit::SimPathAgent& agent,
                                          const SimKit::EntityTransform& transform);
};

}  // namespace Halvrek::Systems
