#pragma once
// What a floating mark or number follows, and the floating health numbers as views add them.
#include <cstdint>

#include "client/shell/settings/BattleMarksTypes.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle {

// Anything a floating number can follow: its transform and the world point at which a number starts.
class IMarkOwnable {
public:
    virtual ~IMarkOwnable() = default;
    // None once the owner's object is destroyed.
    [[nodiscard]] virtual Engine::Transform* GetOwnerTransform() const = 0;
    [[nodiscard]] virtual Engine::Vector3 GetShowPosition() const = 0;
};

// The floating health numbers (the health change view controller).
class ITroopHealthChanges {
public:
    virtual ~ITroopHealthChanges() = default;
    virtual void AddHealthChange(float value, const IMarkOwnable& owner, bool isLocalTeam, HealthChangeViewType type,
                                 bool showImmediately) = 0;
};

}  // namespace Halvrek::Client::Battle
