#pragma once

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class WarPassRewardModel {
public:
    bool IsObtained = false;

    friend bool operator==(const WarPassRewardModel&, const WarPassRewardModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
