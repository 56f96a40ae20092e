#pragma once

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

// A record with no members; it is stored as an empty record.
class RepeatableReward {
public:
    friend bool operator==(const RepeatableReward&, const RepeatableReward&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
