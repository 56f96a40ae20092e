#pragma once
// The on-device player profile for analytics, stored as one JSON object under "user_info".
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client::Integrations::Analytics {

struct LandingInfo {
    std::optional<std::string> TrafficSource{"empty"}, Campaign{"empty"}, CampaignId{"empty"}, AdGroupId{"empty"}, AdSetId{"empty"};
};

struct UserStatistics {
    bool TutorialComplete = false;
    bool WarpassBought = false;
    int32_t Level = 1;
    int32_t Trophies = 0;
    int32_t CurrentArena = 0;
    int32_t BattleCount = 0, BattleWinCount = 0, BattleWinStrikeCount = 0, BattleLoseCount = 0, BattleDrawCount = 0;
    int32_t CardTotalUnlocked = 0, CardTotalAcquired = 0;
    int32_t WarTokensFromQuests = 0;
    int64_t GoldBalance = 0, GemsBalance = 0, TokenDoublersBalance = 0;
    int64_t GoldTotalSpent = 0, GemsTotalSpent = 0, TokenDoublersSpent = 0, GoldTotalAcquired = 0, GemsTotalAcquired = 0,
            TokenDoublersAcquired = 0, TotalExperience = 0;
    std::vector<std::string> CardsFoundList;
    bool IsPayingGems = false;
    std::vector<std::string> PurchasedProducts;
    std::optional<bool> WinFirstBattle;
};

struct DeviceStatistics {
    int32_t DeviceRAM = 0, AverageFPS = 0, AverageLowFPS = 0, AverageHighFPS = 0, MinFPS = 0, GraphicQuality = 0;
    double Percentile20FPS = 0;
};

struct WarpassProperties {
    int32_t Season = 0, Level = 0, WarTokensTotal = 0, WarTokensFromBattles = 0, WarTokensFromQuest = 0, LevelSkipCount = 0,
            BonusChestCount = 0, BoughtTimes = 0;
    bool Bought = false;
    void ResetForNewSeason() {
        LevelSkipCount = 0;
        BonusChestCount = 0;
        Level = 1;
        Bought = false;
    }
};

struct UserInfo {
    std::string Id = "empty";
    std::string Nickname = "empty";
    Wire::DateTime CreationDate;
    Wire::DateTime LastSeenDate;
    int32_t DaysInGame = 0;
    int32_t SessionsCount = 0;
    std::string Version;
    int32_t FirstSessionLength = 0;
    bool IsRetained = false;
    bool IsGoogleAuth = false;
    bool GraphicQualityAutoChanged = false;
    LandingInfo landingInfo;
    UserStatistics Statistics;
    DeviceStatistics DeviceInfo;
    WarpassProperties Warpass;
    int32_t AdsWatchCount = 0;
};

// A user property value.
using PropertyValue = std::variant<bool, int64_t, double, std::string, std::vector<std::string>>;
using UserProperties = std::vector<std::pair<std::string, PropertyValue>>;

// "Fantastic", "High", "Medium", "Low", "Lowest" by graphics quality level; "Unknown" otherwise.
[[nodiscard]] const char* GraphicQualityName(int32_t level);

// What the analytics receivers and the device integrations read of the profile.
class IAnalyticsUserInfo {
public:
    virtual ~IAnalyticsUserInfo() = default;
    [[nodiscard]] virtual UserInfo Info() const = 0;
    [[nodiscard]] virtual Wire::DateTime RegistrationDateTime() const = 0;
    [[nodiscard]] virtual UserProperties GetUserInfoForEventAnalytics() const = 0;
    // Where the install came from, as the attribution service tells it.
    virtual void onConversionDataSuccess(const std::map<std::string, std::optional<std::string>>& conversionInfo) = 0;
};

// The stored JSON text, and back (none for a text that does not parse; the failure is logged).
[[nodiscard]] std::string ToJson(const UserInfo& info);
[[nodiscard]] std::optional<UserInfo> FromJson(const std::string& text);

}  // namespace Halvrek::Client::Integrations::Analytics
