#pragma once

namespace Halvrek::SharedLogic::MetaModels::DailyLogins {

class DailyLoginRewardModel {
public:
    bool IsObtained = false;
    bool IsUnlocked = false;

    friend bool operator==(const DailyLoginRewardModel&, const DailyLoginRewardModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::DailyLogins
