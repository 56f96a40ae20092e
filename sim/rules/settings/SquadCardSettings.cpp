/*
 * Lists a squad card's unit codes and applies a balance row to the card, by way of an adapter.
 */
#include "sim/rules/settings/SquadCardSettings.h"

#include "sim/rules/settings/SettingsJson.h"

namespace Halvrek::Systems {

void SquadCardSettings::GetAllUnitCodes(std::vector<std::string>& list) const {
    if (!VariousUnitCodes.empty()) {
        // Appends without clearing the list or removing duplicates, so codes of several cards can
        // be gathered in one list.
        list.insert(list.end(), VariousUnitCodes.begin(), VariousUnitCodes.end());
    } else {
        list.push_back(Code);
    }
}

bool SquadCardSettings::SetJSONData(std::string_view json, std::string& error) {
    return ReadAndApply<SquadCardSettingsAdapter>(json, error, [this](const SquadCardSettingsAdapter& a) {
        // Shared card values go through the base's setter; the squad's own follow. Members not
        // copied here keep their authored values.
        SetCardSettings(a);
        ViewRadius = a.ViewRadius;
        DiscomfortRadius = a.DiscomfortRadius;
        FormationPositions = a.FormationPositions;
        Health = a.Health;
        Shield = a.Shield;
        Armor = a.Armor;
        MoveSpeed = a.MoveSpeed;
        RotationSpeed = a.RotationSpeed;
        ResetRotationAngle = a.ResetRotationAngle;
    });
}

}  // namespace Halvrek::Systems
