#pragma once
// What the squad view uses of the battle scene UI manager: its squad's order arrow and the tutorial's
// spawn point of a dropped card.
#include <string>

#include "client/battlefield/views/TroopData.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle {

// The order arrows of squads (the battle scene UI manager).
class ISquadOrderArrows {
public:
    virtual ~ISquadOrderArrows() = default;
    virtual void ShowOrderTrajectory(const Troops::TroopData& troop) = 0;
    virtual void UpdateOrderTrajectory(const Troops::TroopData& troop, Mathf::Vector3 targetPosition) = 0;
    virtual void UpdateOrderTrajectory(const Troops::TroopData& troop, const Troops::TroopData& targetTroop) = 0;
    virtual void HideAlphaOrderTrajectory(const Troops::TroopData& troop) = 0;
    // The point a tutorial card was dropped at, read once for its card code.
    virtual bool TryGetTutorialSpawnSquadTargetPosition(const std::string& code, Mathf::Vector3& position) = 0;
};

}  // namespace Halvrek::Client::Battle
