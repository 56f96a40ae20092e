#pragma once
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class WarPassRewardModel {
public:
    bool IsObtained = false;

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"IsObtained">(&WarPassRewardModel::IsObtained));
    }

    friend bool operator==(const WarPassRewardModel&, const WarPassRewardModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
