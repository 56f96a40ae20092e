#pragma once
// Battle counters over all modes and the one-time notice flags.
#include <cstdint>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/statistics/WarPassStatistics.h"

namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel {

class GameStatistics {
public:
    Event<int32_t> OnIncreaseAdsWatchCount;  // the count when the notification runs

    // Wire members, in order.
    int32_t TotalBattles = 0;
    int32_t TotalVictories = 0;
    int32_t TotalDraw = 0;
    int32_t DynamicsVictories = -2;
    int32_t VictoriesStrike = 0;
    bool CompensationChangingGraphicsReceived = false;
    bool IsFirstFlagCaptureBattlePlayed = false;
    bool NoticeChangeNameViewed = false;
    bool NoticeLeaveFeedbackViewed = false;
    bool NoticeTermsOfUseViewed = false;
    bool DiscordInvitationPrizeReceived = false;
    bool DiscordInvitationViewed = false;
    Box<GameStatisticsModel::WarPassStatistics> WarPassStatistics = GameStatisticsModel::WarPassStatistics{};
    int32_t AdsWatchCount = 0;

    [[nodiscard]] int32_t TotalLoses() const { return TotalBattles - TotalVictories - TotalDraw; }

    void IncreaseAdsWatchCount(IPostExecutionEvents& events) {
        ++AdsWatchCount;
        events.AddPostExecutionEvents([this] { OnIncreaseAdsWatchCount.Invoke(AdsWatchCount); });
    }

    friend bool operator==(const GameStatistics&, const GameStatistics&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel
