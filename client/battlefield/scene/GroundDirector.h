#pragma once
// The battle scene's knowledge of grounds: the default ground of each map and which footprint effect a
// unit uses on each ground type. Ground only changes presentation; the simulation knows nothing of it.
#include <memory>
#include <string>
#include <vector>

#include "client/shell/settings/UnitEffectsData.h"
#include "platform/engine/World.h"

namespace Halvrek::Client {
struct GroundTypeSettings;
}

namespace Halvrek::Client::Battle {

class GroundDirector {
public:
    GroundDirector(Engine::World& world, std::shared_ptr<const GroundTypeSettings> settings);

    // Battle scenes are named by their map code.
    [[nodiscard]] std::string ActiveMapCode() const { return world_->activeScene().name(); }
    [[nodiscard]] GroundType GetDefaultGroundTypeByMapCode(const std::string& mapCode) const;
    [[nodiscard]] GroundType GetCurrentMapDefaultGroundType() const { return GetDefaultGroundTypeByMapCode(ActiveMapCode()); }
    // The unit's footprint key on the ground; empty when it has none.
    [[nodiscard]] static std::string GetUnitEffectKeyByGroundType(const UnitEffectsData& unitVFXKeys, GroundType groundType);
    // Appends the unit's footprint keys for the active map's default ground and each of its zones' grounds;
    // a map without a record is walked on the settings' default ground, whose key alone is appended.
    void GetUnitEffectsByCurrentMap(const UnitEffectsData& unitVFXKeys, std::vector<std::string>& dataEffects) const;

private:
    Engine::World* world_;
    std::shared_ptr<const GroundTypeSettings> settings_;
};

}  // namespace Halvrek::Client::Battle
