/*
 * Looks chests up by code with a linear scan that both overloads share.
 */
#include "meta/rules/settings/chests/ChestSettings.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

BaseChestSettings* ChestSettings::GetChestSettingsByCode(std::optional<std::string_view> code) {
    if (!chestSettings) return nullptr;
    for (auto& chest : *chestSettings)
        if (chest && chest->Code == code) return chest.Get();
    return nullptr;
}

const BaseChestSettings* ChestSettings::GetChestSettingsByCode(std::optional<std::string_view> code) const {
    // The cast only lets the const overload reuse the scan, which modifies nothing; the result
    // becomes const again on return.
    return const_cast<ChestSettings*>(this)->GetChestSettingsByCode(code);
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels
