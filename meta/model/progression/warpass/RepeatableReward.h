#pragma once
#include "wire/core/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

// A record with no members; it is stored as an empty record.
class RepeatableReward {
public:
    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord();
    }

    friend bool operator==(const RepeatableReward&, const RepeatableReward&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
