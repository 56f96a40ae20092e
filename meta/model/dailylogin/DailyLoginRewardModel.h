/*
 * Holds the two flags of one daily-login reward, both false in a fresh state. DailyLoginModel
 * restarts a cycle by assigning default objects over its entries, and sets each flag without
 * consulting the other.
 */
#pragma once
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::DailyLogins {

class DailyLoginRewardModel {
public:
    bool IsObtained = false;
    bool IsUnlocked = false;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"IsObtained">(&DailyLoginRewardModel::IsObtained),
                         Key<"IsUnlocked">(&DailyLoginRewardModel::IsUnlocked));
    }

    friend bool operator==(const DailyLoginRewardModel&, const DailyLoginRewardModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::DailyLogins
