#pragma once
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/model/progression/warpass/WarPassLevel.h"
#include "meta/model/resources/BaseResourceModel.h"

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel {

class SeasonModel {
public:
    int32_t SeasonId = 0;
    Box<ResourceModel::BaseResourceModel> Tokens = ResourceModel::BaseResourceModel(0);
    RecordArray<WarPassLevel> Levels;  // created by the season-start rule
    bool PremiumPassIsActive = false;

    friend bool operator==(const SeasonModel&, const SeasonModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel::WarPassModel
