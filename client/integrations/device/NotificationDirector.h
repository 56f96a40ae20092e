#pragma once
// Schedules reminders as local notifications whenever the player leaves the application and withdraws
// them all when the player comes back: three one-time reminders timed from the registration, a
// daily-gift reminder for each of the next days, one before each special offer ends and one before
// each of two special battle modes starts.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/integrations/analytics/UserInfo.h"
#include "client/integrations/device/DeviceServicePorts.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/msgpack/TimeSpan.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"

namespace Halvrek::Client::Integrations::Device {

using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;

enum class NotifyIds : int32_t {
    Empty = -1,
    DayOne = 10000,
    DayTwo = 10001,
    DaySeven = 10002,
    SpecialBattleModeFirstMessage = 11000,
    SpecialBattleModeSecondMessage = 11100,
    SpecialOfferEnd = 12000,
    DailyGift = 13000,
};
[[nodiscard]] const char* NotifyIdName(NotifyIds id);

// What the reminders are timed by, of the shop and the battle variants.
class INotificationSources {
public:
    virtual ~INotificationSources() = default;
    // The sale ends (UTC) of the shop's special offers, in the shop's order.
    [[nodiscard]] virtual std::vector<Wire::DateTime> GetSpecialOfferSaleEnds() const = 0;
    // The time until the special-event mode next starts, for an unlocked mode whose reward was received.
    virtual bool TryGetDelayForStartNearNextSpecialEvent(BattleMode battleMode, Wire::TimeSpan& delay) const = 0;
};

class NotificationDirector {
public:
    static constexpr const char* RegistrationDateTimeKey = "registrationDateTimeKey";
    static constexpr const char* DailyGiftNotificationKey = "DailyGiftNotification";
    static constexpr const char* IconMainSmallName = "icon_main_small";
    static constexpr const char* IconMainLargeName = "icon_main_large";
    static constexpr const char* ChannelId = "default_channel";
    static constexpr const char* FocusSignalId = "OnApplicationFocus";

    // `localize` gives a text by localisation key; `randomRange` draws an integer in [min, max) for the
    // reminders' hours (the engine's shared generator). The loop's wall clock gives the local and
    // universal time.
    NotificationDirector(ILocalNotificationService& notifications, INotificationSources& sources, Signals::SignalHub& hub,
                         const Analytics::IAnalyticsUserInfo& userInfoDirector, Prefs::PrefsStore& prefs, Tasks::FrameLoop& loop,
                         std::function<int32_t(int32_t min, int32_t max)> randomRange,
                         std::function<std::string(const std::string&)> localize);

    void Initialize();
    void OnApplicationFocus(bool hasFocus);
    [[nodiscard]] Wire::DateTime RegistrationDateTime() const { return registrationDateTime; }

private:
    void SetupRegistrationDateTime();
    void UpdateOneTimeNotification(NotifyIds id, Wire::TimeSpan offset);
    void UpdateDailyGiftNotifications();
    void UpdateSpecialOffersNotifications();
    void UpdateSpecialBattleModeNotifications();
    void CreateNotification(NotifyIds id, Wire::TimeSpan delay, int32_t offset = 0);
    [[nodiscard]] Wire::DateTime LocalNow() const;
    [[nodiscard]] bool TryReadDate(const char* key, Wire::DateTime& value) const;
    void StoreDate(const char* key, Wire::DateTime value);
    [[nodiscard]] Wire::TimeSpan RandomHours(int32_t from, int32_t to);

    ILocalNotificationService& notifications_;
    INotificationSources& sources_;
    const Analytics::IAnalyticsUserInfo& userInfoDirector_;
    Prefs::PrefsStore& prefs_;
    Tasks::FrameLoop& loop_;
    std::function<int32_t(int32_t, int32_t)> randomRange_;
    std::function<std::string(const std::string&)> localize_;
    Wire::DateTime registrationDateTime;
    std::map<NotifyIds, std::vector<int32_t>> RegistrationsRange{{NotifyIds::DailyGift, {2, 3, 4, 5, 6, 7}}};
    Signals::SignalSubscription focus_;
};

}  // namespace Halvrek::Client::Integrations::Device
