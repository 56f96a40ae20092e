#pragma once
// The card of an endless-deck tower (found by the code "tower").
#include <string_view>
#include <tuple>

#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Systems {

class TowerCardSettings : public SimKit::AssetBase<TowerCardSettings, CardSettings> {
public:
    static constexpr std::string_view ClassName = "TowerCardSettings";

    AssetRefAttackSettings Attack;  // none for a tower that does not shoot

    bool SetJSONData(std::string_view json, std::string& error) override {
        return ReadAndApply<CardSettingsAdapter>(json, error, [this](const CardSettingsAdapter& a) { SetCardSettings(a); });
    }

    static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Attack", &TowerCardSettings::Attack}};
};

}  // namespace Halvrek::Systems
