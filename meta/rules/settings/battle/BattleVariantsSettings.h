#pragma once
// The battle variants; readers take the first entry of a mode.
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/battle/BattleVariantSettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class BattleVariantsSettings {
public:
    // Wire members, in order.
    RecordArray<BattleVariantSettings> Variants;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Variants">(&BattleVariantsSettings::Variants));
    }

    friend bool operator==(const BattleVariantsSettings&, const BattleVariantsSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
