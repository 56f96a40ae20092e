#pragma once
#include "meta/model/ModelSupport.h"
#include "meta/model/progression/warpass/WarPassRewardModel.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class WarPassLevel {
public:
    bool IsUnlocked = false;
    Box<WarPassRewardModel> freeRewardModel = WarPassRewardModel{};
    Box<WarPassRewardModel> premiumRewardModel = WarPassRewardModel{};

    friend bool operator==(const WarPassLevel&, const WarPassLevel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
