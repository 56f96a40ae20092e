/*
 * Turns changes of application focus into a set of scheduled reminders. Gaining focus withdraws
 * the set, and losing it builds a new one from the registration time, the stored daily-gift date
 * and the shop and battle sources. Each builder works out a delay from now, and CreateNotification
 * turns it into a local fire time under a fixed identifier. Initialize has to run before focus is
 * first lost, because the one-time reminders count from the registration time it loads.
 */
#include "client/integrations/device/NotificationDirector.h"

#include <nlohmann/json.hpp>

#include "client/shell/util/Logger.h"
#include "client/shell/util/PlayerPrefsHelper.h"
#include "platform/engine/JsonText.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Integrations::Device {

using Wire::DateTime;
using Wire::TimeSpan;

// The name is more than log text: CreateNotification builds localisation keys from it, such as
// PushNotificationDayOneTitle, so changing one here changes which text is looked up.
const char* NotifyIdName(NotifyIds id) {
    switch (id) {
        case NotifyIds::Empty: return "Empty";
        case NotifyIds::DayOne: return "DayOne";
        case NotifyIds::DayTwo: return "DayTwo";
        case NotifyIds::DaySeven: return "DaySeven";
        case NotifyIds::SpecialBattleModeFirstMessage: return "SpecialBattleModeFirstMessage";
        case NotifyIds::SpecialBattleModeSecondMessage: return "SpecialBattleModeSecondMessage";
        case NotifyIds::SpecialOfferEnd: return "SpecialOfferEnd";
        case NotifyIds::DailyGift: return "DailyGift";
    }
    return "Unknown";
}

NotificationDirector::NotificationDirector(ILocalNotificationService& notifications, INotificationSources& sources, Signals::SignalHub& hub,
                                           const Analytics::IAnalyticsUserInfo& userInfoDirector, Prefs::PrefsStore& prefs,
                                           Tasks::FrameLoop& loop, std::function<int32_t(int32_t, int32_t)> randomRange,
                                           std::function<std::string(const std::string&)> localize)
    : notifications_(notifications), sources_(sources), userInfoDirector_(userInfoDirector), prefs_(prefs), loop_(loop), randomRange_(std::move(randomRange)),
      localize_(std::move(localize)) {
    // Without a declared signal the director does not subscribe, and OnApplicationFocus must be
    // called directly. The callback holds a raw this, so the object must stay at its address while
    // subscribed; focus_ is the last member and is destroyed before the others.
    if (hub.IsDeclaredWithId<bool>(FocusSignalId))
        focus_ = hub.SubscribeId<bool>(FocusSignalId, std::function<void(const bool&)>([this](const bool& f) { OnApplicationFocus(f); }));
}

// Starting up counts as gaining focus, which clears reminders still scheduled from an earlier run.
void NotificationDirector::Initialize() {
    SetupRegistrationDateTime();
    OnApplicationFocus(true);
}

DateTime NotificationDirector::LocalNow() const { return loop_.LocalNow(); }

// The generator leaves out its upper bound, hence the + 1: RandomHours(12, 18) draws from 12 up to
// and including 18. With no generator the result is the lower bound.
TimeSpan NotificationDirector::RandomHours(int32_t from, int32_t to) { return TimeSpan::FromHours(randomRange_ ? randomRange_(from, to + 1) : from); }

// An absent date and an unreadable one both give false, and both callers then work out a fresh
// date and store it over the bad one.
bool NotificationDirector::TryReadDate(const char* key, DateTime& value) const {
    if (!prefs_.HasKey(key)) return false;
    try {
        value = PrefsJson::ParseDateTime(prefs_.GetString(key));
        return true;
    } catch (const std::exception& e) {
        Log::EngineLog::Exception(std::string("stored date under ") + key + " does not parse: " + e.what());
        return false;
    }
}

void NotificationDirector::StoreDate(const char* key, DateTime value) {
    prefs_.SetString(key, Halvrek::Engine::JsonText(nlohmann::json(PrefsJson::DateTimeText(value))));
    prefs_.Save();
}

void NotificationDirector::SetupRegistrationDateTime() {
    // A stored date wins, so the profile is consulted only until one has been saved and the
    // reminders keep the same starting point between runs.
    if (TryReadDate(RegistrationDateTimeKey, registrationDateTime)) return;
    const DateTime registered = userInfoDirector_.RegistrationDateTime();
    // The gap between the two clocks is the present zone offset: with 13:00 local and 10:00
    // universal it is 3 hours, so a registration at 08:00 UTC becomes 11:00 local. A date of
    // unspecified kind is shifted as if it were UTC.
    const TimeSpan localOffset = loop_.LocalNow() - loop_.UtcNow();
    registrationDateTime = registered.Kind() == Wire::DateTimeKind::Local
                               ? registered
                               : DateTime::SpecifyKind(registered + localOffset, Wire::DateTimeKind::Local);
    StoreDate(RegistrationDateTimeKey, registrationDateTime);
}

void NotificationDirector::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        if (const auto opened = notifications_.LastRespondedNotificationId()) notifications_.CancelDisplayedNotification(*opened);
        notifications_.CancelAllScheduledNotifications();
        return;
    }
    // Counted from a registration on Monday at 10:00, these fall on Tuesday at 06:00, Tuesday at
    // 21:00 and the following Monday at 12:00.
    UpdateOneTimeNotification(NotifyIds::DayOne, TimeSpan::FromHours(20));
    UpdateOneTimeNotification(NotifyIds::DayTwo, TimeSpan::FromHours(35));
    UpdateOneTimeNotification(NotifyIds::DaySeven, TimeSpan::FromHours(170));
    UpdateDailyGiftNotifications();
    UpdateSpecialOffersNotifications();
    UpdateSpecialBattleModeNotifications();
}

void NotificationDirector::UpdateOneTimeNotification(NotifyIds id, TimeSpan offset) {
    const DateTime fireTime = registrationDateTime + offset;
    const DateTime now = LocalNow();
    // Once its moment has passed a reminder is not scheduled again, which is what makes it
    // one-time although this runs at each loss of focus.
    if (fireTime <= now) return;
    CreateNotification(id, fireTime - now);
}

void NotificationDirector::UpdateDailyGiftNotifications() {
    const DateTime now = LocalNow();
    const DateTime today = now.Date();
    DateTime next;
    // A stored date still ahead is kept, so leaving the application repeatedly does not redraw its
    // hour. Otherwise the reminder goes to tomorrow, at a whole hour from 12:00 to 18:00.
    if (!TryReadDate(DailyGiftNotificationKey, next) || next <= now) next = today + TimeSpan::FromDays(1) + RandomHours(12, 18);
    CreateNotification(NotifyIds::DailyGift, next - now);
    int32_t i = 1;
    // The later days take identifiers 13001 to 13006 for days 2 to 7, beside 13000 for the first
    // reminder; their hours are drawn anew on each call.
    for (const int32_t days : RegistrationsRange.at(NotifyIds::DailyGift)) {
        const DateTime at = today + TimeSpan::FromDays(days) + RandomHours(12, 18);
        CreateNotification(NotifyIds::DailyGift, at - now, i++);
    }
    StoreDate(DailyGiftNotificationKey, next);
}

void NotificationDirector::UpdateSpecialOffersNotifications() {
    const std::vector<DateTime> ends = sources_.GetSpecialOfferSaleEnds();
    const DateTime utcNow = loop_.UtcNow();
    for (size_t k = 0; k < ends.size(); ++k) {
        // The sale ends are UTC, so they are compared with the universal clock. An offer ending in
        // 8 hours is announced in 2; one ending in 5 gives a negative delay and no reminder.
        const TimeSpan delay = (ends[k] - utcNow) - TimeSpan::FromHours(6);
        // k also counts the offers skipped, so the third one has identifier 12002 even if the
        // first two gave no reminder.
        if (delay > TimeSpan::Zero) CreateNotification(NotifyIds::SpecialOfferEnd, delay, static_cast<int32_t>(k));
    }
}

void NotificationDirector::UpdateSpecialBattleModeNotifications() {
    // One variable serves both queries, and it is used only after the query that filled it has
    // returned true.
    TimeSpan delay;
    if (sources_.TryGetDelayForStartNearNextSpecialEvent(BattleMode::EndlessDeck, delay))
        CreateNotification(NotifyIds::SpecialBattleModeFirstMessage, delay);
    if (sources_.TryGetDelayForStartNearNextSpecialEvent(BattleMode::FlagPoints, delay))
        CreateNotification(NotifyIds::SpecialBattleModeSecondMessage, delay);
}

void NotificationDirector::CreateNotification(NotifyIds id, TimeSpan delay, int32_t offset) {
    const std::string name = NotifyIdName(id);
    Logger::LogNotification("Created push notify: " + name);
    const int32_t identifier = static_cast<int32_t>(id) + offset;
    // Cancelling first makes a repeated call replace the reminder with this identifier instead of
    // adding to it.
    notifications_.CancelNotification(identifier);
    notifications_.RegisterChannel({ChannelId, "Default Channel", "Generic notifications", 3});
    LocalNotification notification;
    notification.title = localize_ ? localize_("PushNotification" + name + "Title") : std::string();
    notification.text = localize_ ? localize_("PushNotification" + name + "Body") : std::string();
    notification.smallIcon = IconMainSmallName;
    notification.largeIcon = IconMainLargeName;
    notification.color = {0.1764706f, 0.2f, 0.3843137f, 1.0f};
    // The delay is added to a fresh reading of the local clock, as fireTime is device-local;
    // delays measured against UTC work too, being plain durations.
    notification.fireTime = LocalNow() + delay;
    notifications_.SendNotification(notification, ChannelId, identifier);
}

}  // namespace Halvrek::Client::Integrations::Device
