/*
 * Answers which ground a map has by default and which footprint effects a unit needs there. Both
 * lookups search the settings' map records by map code and fall back to the settings' default
 * ground.
 */
#include "client/battlefield/scene/GroundDirector.h"

#include "client/shell/settings/ClientSettingsAssets.h"

namespace Halvrek::Client::Battle {

GroundDirector::GroundDirector(Engine::World& world, std::shared_ptr<const GroundTypeSettings> settings)
    : world_(&world), settings_(std::move(settings)) {}

// The first record with the code wins; without settings the answer is Dirt.
GroundType GroundDirector::GetDefaultGroundTypeByMapCode(const std::string& mapCode) const {
    if (!settings_) return GroundType::Dirt;
    for (const auto& record : settings_->_groundSettings)
        if (record._mapKey == mapCode) return record._defaultGround;
    return settings_->_defaultGround;
}

// The first entry for the ground wins, and a ground without an entry gives an empty key.
std::string GroundDirector::GetUnitEffectKeyByGroundType(const UnitEffectsData& unitVFXKeys, GroundType groundType) {
    for (const GroundTypeVFXKey& entry : unitVFXKeys.footprintsVFXKeys)
        if (entry._groundType == groundType) return entry._footprintsPrefixVFXKey;
    return {};
}

// Keys are appended to what the list already holds, unfiltered, so repeats and empty keys can
// occur. A record with a default and two available grounds adds three.
void GroundDirector::GetUnitEffectsByCurrentMap(const UnitEffectsData& unitVFXKeys, std::vector<std::string>& dataEffects) const {
    if (!settings_) return;
    const std::string map = ActiveMapCode();
    for (const auto& record : settings_->_groundSettings) {
        if (record._mapKey != map) continue;
        dataEffects.push_back(GetUnitEffectKeyByGroundType(unitVFXKeys, record._defaultGround));
        for (const GroundType ground : record._availableGroundInMap) dataEffects.push_back(GetUnitEffectKeyByGroundType(unitVFXKeys, ground));
        return;
    }
    // A map without its own record is walked on the settings' default ground, so its footprints are needed.
    dataEffects.push_back(GetUnitEffectKeyByGroundType(unitVFXKeys, settings_->_defaultGround));
}

}  // namespace Halvrek::Client::Battle
