/*
 * Applies a commander's balance row, shared card values first, then its own.
 */
#include "sim/rules/settings/CommanderCardSettings.h"

#include "sim/rules/settings/SettingsJson.h"

namespace Halvrek::Systems {

bool CommanderCardSettings::SetJSONData(std::string_view json, std::string& error) {
    // The lambda runs only after the whole row has been read, so a failed read changes nothing.
    return ReadAndApply<CommanderCardSettingsAdapter>(json, error, [this](const CommanderCardSettingsAdapter& a) {
        SetCardSettings(a);
        ViewRadius = a.ViewRadius;
        DiscomfortRadius = a.DiscomfortRadius;
        Health = a.Health;
        Armor = a.Armor;
        RotationSpeed = a.RotationSpeed;
    });
}

}  // namespace Halvrek::Systems
