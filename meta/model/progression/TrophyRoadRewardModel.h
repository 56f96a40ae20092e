#pragma once

namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel {

class TrophyRoadRewardModel {
public:
    bool IsObtained = false;
    bool IsUnlocked = false;

    friend bool operator==(const TrophyRoadRewardModel&, const TrophyRoadRewardModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameProgressionModel
