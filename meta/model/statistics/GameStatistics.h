/*
 * Stores battle counters, one-time flags, war pass figures and the ad count as one wire record.
 * Most members are plain data that other code sets directly; losses are worked out from the other
 * totals, and only the ad count has a method of its own. That method changes the count at once but
 * leaves the notification to the post-execution queue, so listeners run after the change.
 */
#pragma once
// Battle counters over all modes and the one-time notice flags.
#include <cstdint>

#include "meta/model/Event.h"
#include "meta/model/IPostExecutionEvents.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/statistics/WarPassStatistics.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel {

class GameStatistics {
public:
    Event<int32_t> OnIncreaseAdsWatchCount;  // the count when the notification runs

    // Wire members, in order.
    int32_t TotalBattles = 0;
    int32_t TotalVictories = 0;
    int32_t TotalDraw = 0;
    // Starts below zero, unlike the other counters, so 0 here does not mean untouched.
    int32_t DynamicsVictories = -2;
    int32_t VictoriesStrike = 0;
    bool CompensationChangingGraphicsReceived = false;
    bool IsFirstFlagCaptureBattlePlayed = false;
    bool NoticeChangeNameViewed = false;
    bool NoticeLeaveFeedbackViewed = false;
    bool NoticeTermsOfUseViewed = false;
    bool DiscordInvitationPrizeReceived = false;
    bool DiscordInvitationViewed = false;
    // The member shares its name with its type, so the type is written with its namespace to keep
    // the two apart.
    Box<GameStatisticsModel::WarPassStatistics> WarPassStatistics = GameStatisticsModel::WarPassStatistics{};
    int32_t AdsWatchCount = 0;

    // Derived on demand and not sent on the wire. With 10 battles, 6 victories and 1 draw it gives
    // 3. A battle counted in TotalBattles before its outcome is recorded shows up as a loss until
    // then.
    [[nodiscard]] int32_t TotalLoses() const { return TotalBattles - TotalVictories - TotalDraw; }

    void IncreaseAdsWatchCount(IPostExecutionEvents& events) {
        // The addition is done unsigned because signed overflow is undefined; 2147483647 wraps to
        // -2147483648.
        AdsWatchCount = static_cast<int32_t>(static_cast<uint32_t>(AdsWatchCount) + 1u);
        // Captures the object and not the number, so this object must still exist at the same
        // address when the queue runs. Two increases from 4 queued together report 6 twice, not 5
        // and then 6.
        events.AddPostExecutionEvents([this] { OnIncreaseAdsWatchCount.Invoke(AdsWatchCount); });
    }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"TotalBattles">(&GameStatistics::TotalBattles),
                         Key<"TotalVictories">(&GameStatistics::TotalVictories),
                         Key<"TotalDraw">(&GameStatistics::TotalDraw),
                         Key<"DynamicsVictories">(&GameStatistics::DynamicsVictories),
                         Key<"VictoriesStrike">(&GameStatistics::VictoriesStrike),
                         Key<"CompensationChangingGraphicsReceived">(&GameStatistics::CompensationChangingGraphicsReceived),
                         Key<"IsFirstFlagCaptureBattlePlayed">(&GameStatistics::IsFirstFlagCaptureBattlePlayed),
                         Key<"NoticeChangeNameViewed">(&GameStatistics::NoticeChangeNameViewed),
                         Key<"NoticeLeaveFeedbackViewed">(&GameStatistics::NoticeLeaveFeedbackViewed),
                         Key<"NoticeTermsOfUseViewed">(&GameStatistics::NoticeTermsOfUseViewed),
                         Key<"DiscordInvitationPrizeReceived">(&GameStatistics::DiscordInvitationPrizeReceived),
                         Key<"DiscordInvitationViewed">(&GameStatistics::DiscordInvitationViewed),
                         Key<"WarPassStatistics">(&GameStatistics::WarPassStatistics),
                         Key<"AdsWatchCount">(&GameStatistics::AdsWatchCount));
    }

    friend bool operator==(const GameStatistics&, const GameStatistics&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::GameStatisticsModel
