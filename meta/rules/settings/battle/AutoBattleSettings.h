#pragma once
// Auto-battle token rules.
#include <cstdint>

#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class AutoBattleSettings {
public:
    // Wire members, in order.
    int32_t TokensDaily = 0;       // the count is reset to this on each new calendar day
    int32_t TokensForWarPass = 0;  // extra daily tokens while the premium pass is active
    int32_t TokenPrice = 0;        // gems per token

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"TokensDaily">(&AutoBattleSettings::TokensDaily),
                         Key<"TokensForWarPass">(&AutoBattleSettings::TokensForWarPass),
                         Key<"TokenPrice">(&AutoBattleSettings::TokenPrice));
    }

    friend bool operator==(const AutoBattleSettings&, const AutoBattleSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
