#pragma once
// The battle variants; readers take the first entry of a mode.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleVariantSettings.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class BattleVariantsSettings {
public:
    // Wire members, in order.
    RecordArray<BattleVariantSettings> Variants;

    friend bool operator==(const BattleVariantsSettings&, const BattleVariantsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
