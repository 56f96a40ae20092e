#pragma once
// The card of an endless-deck portal (found by the code "portal").
#include <string_view>

#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Systems {

class PortalCardSettings : public SimKit::AssetBase<PortalCardSettings, CardSettings> {
public:
    static constexpr std::string_view ClassName = "PortalCardSettings";

    bool SetJSONData(std::string_view json, std::string& error) override {
        return ReadAndApply<CardSettingsAdapter>(json, error, [this](const CardSettingsAdapter& a) { SetCardSettings(a); });
    }
};

}  // namespace Halvrek::Systems
