// Local reminders: what is scheduled on leaving the application (one-time, daily-gift, special-offer
// and special-mode reminders), what is kept in the preferences store, and what returning withdraws.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>

#include "client/integrations/device/NotificationDirector.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Integrations::Device;
using Wire::DateTime;
using Wire::TimeSpan;

// Drives the notification director with focus signals and a hand-moved clock, and records what it
// asks of the notification service. Start builds and initializes a director over the fixture's
// preferences, Leave fires the loss of focus that schedules reminders, and Find and Ahead look up
// the result by id. Starting twice in a test keeps the preferences, which is how stored moments
// are shown to survive a relaunch.
struct Sent {
    int32_t id;
    LocalNotification notification;
    std::string channel;
};

// The three cancelling calls share one journal, so tests can check their order as well as their
// ids. Channels and sent reminders have lists of their own.
struct RecordingNotifications final : ILocalNotificationService {
    std::optional<int32_t> LastRespondedNotificationId() override { return responded; }
    void CancelDisplayedNotification(int32_t id) override { calls.push_back("cancel displayed " + std::to_string(id)); }
    void CancelAllScheduledNotifications() override { calls.push_back("cancel all"); }
    void CancelNotification(int32_t id) override { calls.push_back("cancel " + std::to_string(id)); }
    void RegisterChannel(const NotificationChannel& c) override { channels.push_back(c); }
    void SendNotification(const LocalNotification& n, const std::string& channel, int32_t id) override { sent.push_back({id, n, channel}); }
    // The pointer leads into the sent list, so it is good only until the next reminder is sent or
    // the list is cleared.
    const Sent* Find(int32_t id) const {
        for (const auto& s : sent)
            if (s.id == id) return &s;
        return nullptr;
    }
    std::optional<int32_t> responded;
    std::vector<std::string> calls;
    std::vector<NotificationChannel> channels;
    std::vector<Sent> sent;
};

struct FakeSources final : INotificationSources {
    std::vector<DateTime> GetSpecialOfferSaleEnds() const override { return ends; }
    // A mode without an entry returns false and leaves the delay untouched.
    bool TryGetDelayForStartNearNextSpecialEvent(BattleMode mode, TimeSpan& delay) const override {
        const auto it = delays.find(mode);
        if (it == delays.end()) return false;
        delay = it->second;
        return true;
    }
    std::vector<DateTime> ends;
    std::map<BattleMode, TimeSpan> delays;
};

// Hands out the scripted numbers in order and notes the bounds of each draw. When the script runs
// out it returns the lower bound, so tests that do not care about the hour need no script.
// Scripted numbers are not checked against the bounds.
struct ScriptedRandom {
    int32_t Range(int32_t min, int32_t max) {
        ranges.emplace_back(min, max);
        if (values.empty()) return min;
        const int32_t v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<int32_t> values;
    std::vector<std::pair<int32_t, int32_t>> ranges;
};

// Only the registration moment matters here; the other answers are empty.
struct Registered final : Client::Integrations::Analytics::IAnalyticsUserInfo {
    Client::Integrations::Analytics::UserInfo Info() const override { return {}; }
    DateTime RegistrationDateTime() const override { return at; }
    Client::Integrations::Analytics::UserProperties GetUserInfoForEventAnalytics() const override { return {}; }
    void onConversionDataSuccess(const std::map<std::string, std::optional<std::string>>&) override {}
    DateTime at;
};

class NotificationDirectorTest : public ::testing::Test {
protected:
    NotificationDirectorTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests running side by side from sharing a
        // database file.
        dir = std::filesystem::temp_directory_path() / ("notifications-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        prefs = std::make_unique<Prefs::PrefsStore>(dir / "prefs.db");
        // The focus signal is declared before any director is started or any test fires it.
        hub.DeclareSignalWithId<bool>(NotificationDirector::FocusSignalId);
        user.at = DateTime(2026, 12, 1, 4, 0, 0, Wire::DateTimeKind::Utc);  // 30 hours before "now"
    }
    ~NotificationDirectorTest() override {
        // The director holds a reference to the preferences, and their file lies in the directory,
        // so they go in this order.
        director.reset();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
    NotificationDirector& Start() {
        // The new director is constructed before the assignment destroys the previous one, so for
        // a moment both exist on the same hub and preferences. The text lookup puts the key in
        // brackets, which lets tests see which key was used.
        director = std::make_unique<NotificationDirector>(service, sources, hub, user, *prefs, loop,
                                                          [this](int32_t min, int32_t max) { return random.Range(min, max); },
                                                          [](const std::string& key) { return "[" + key + "]"; });
        director->Initialize();
        return *director;
    }
    // Only the sent list is cleared, so Find sees the reminders of the latest leave while the
    // cancel journal and the channels keep growing.
    void Leave() {
        service.sent.clear();
        hub.FireId<bool>(NotificationDirector::FocusSignalId, false);
    }
    DateTime LocalNow() const { return loop.LocalNow(); }
    // A reminder that was not sent gives minus one second, which cannot equal an expected delay
    // and so fails the check without a null access.
    TimeSpan Ahead(int32_t id) const {
        const Sent* s = service.Find(id);
        return s ? s->notification.fireTime - LocalNow() : TimeSpan::FromSeconds(-1);
    }

    Tasks::ManualRealtimeClock realtime;
    // 10:00 UTC with an offset of two hours makes the local time 12:00 on 2 December.
    Tasks::ManualWallClock wall{DateTime(2026, 12, 2, 10, 0, 0, Wire::DateTimeKind::Utc), TimeSpan::FromHours(2)};
    Tasks::FrameLoop loop{realtime, wall};
    Signals::SignalHub hub{loop, "notifications"};
    std::filesystem::path dir;
    std::unique_ptr<Prefs::PrefsStore> prefs;
    RecordingNotifications service;
    FakeSources sources;
    ScriptedRandom random;
    Registered user;
    std::unique_ptr<NotificationDirector> director;
};

TEST_F(NotificationDirectorTest, OneTimeRemindersWhoseMomentPassedAreSkipped) {
    Start();
    // 04:00 UTC is 06:00 local time, and the director reports the local moment.
    EXPECT_EQ(director->RegistrationDateTime(), DateTime::SpecifyKind(DateTime(2026, 12, 1, 6, 0, 0), Wire::DateTimeKind::Local));
    Leave();
    EXPECT_EQ(service.Find(static_cast<int32_t>(NotifyIds::DayOne)), nullptr);
    // Registration was 30 hours ago, so these two fall 35 and 170 hours after it, while the first
    // reminder's moment is already behind.
    EXPECT_EQ(Ahead(10001), TimeSpan::FromHours(5));
    EXPECT_EQ(Ahead(10002), TimeSpan::FromHours(140));
}

TEST_F(NotificationDirectorTest, EveryReminderCarriesTheChannelTextsIconsAndColour) {
    Start();
    Leave();
    const Sent* dayTwo = service.Find(10001);
    ASSERT_NE(dayTwo, nullptr);
    EXPECT_EQ(dayTwo->channel, "default_channel");
    EXPECT_EQ(dayTwo->notification.title, "[PushNotificationDayTwoTitle]");
    EXPECT_EQ(dayTwo->notification.text, "[PushNotificationDayTwoBody]");
    EXPECT_EQ(dayTwo->notification.smallIcon, "icon_main_small");
    EXPECT_EQ(dayTwo->notification.largeIcon, "icon_main_large");
    EXPECT_FLOAT_EQ(dayTwo->notification.color.b, 0.3843137f);
    // The channel is registered along with each reminder, not once for all, so both counts agree.
    ASSERT_EQ(service.channels.size(), service.sent.size());
    EXPECT_EQ(service.channels[0].id, "default_channel");
    EXPECT_EQ(service.channels[0].name, "Default Channel");
    EXPECT_EQ(service.channels[0].description, "Generic notifications");
    EXPECT_EQ(service.channels[0].importance, 3);
    // each identifier is cancelled before it is scheduled again
    EXPECT_EQ(service.calls.back(), "cancel " + std::to_string(service.sent.back().id));
}

TEST_F(NotificationDirectorTest, TheDailyGiftTimeIsKeptUntilItHasPassed) {
    // One hour for each of the seven daily reminders: 15 goes to id 13000 for tomorrow, and 12 to
    // 17 go to the six days after it.
    random.values = {15, 12, 13, 14, 15, 16, 17};
    Start();
    Leave();
    const DateTime tomorrow = LocalNow().Date() + TimeSpan::FromDays(1);
    EXPECT_EQ(service.Find(13000)->notification.fireTime, tomorrow + TimeSpan::FromHours(15));
    for (int32_t i = 1; i <= 6; ++i)
        EXPECT_EQ(service.Find(13000 + i)->notification.fireTime, LocalNow().Date() + TimeSpan::FromDays(i + 1) + TimeSpan::FromHours(11 + i))
            << i;
    for (const auto& [min, max] : random.ranges) EXPECT_EQ(std::make_pair(min, max), std::make_pair(12, 19));

    // It is now 15:00 on the 2nd and the stored moment, 15:00 on the 3rd, is still ahead, so the
    // scripted 18 must not replace it.
    wall.Advance(TimeSpan::FromHours(3));
    random.values = {18};
    Leave();
    EXPECT_EQ(service.Find(13000)->notification.fireTime, tomorrow + TimeSpan::FromHours(15));

    // The clock now shows 21:00 on the 3rd, so the stored moment has passed and a new one is drawn
    // for 12:00 on the 4th.
    wall.Advance(TimeSpan::FromHours(30));  // past tomorrow 15:00
    random.values = {12};
    Leave();
    EXPECT_EQ(service.Find(13000)->notification.fireTime, LocalNow().Date() + TimeSpan::FromDays(1) + TimeSpan::FromHours(12));
}

TEST_F(NotificationDirectorTest, SpecialOffersEndingWithinSixHoursGetNoReminder) {
    // The reminder comes six hours before the end: an offer ending in 10 hours is announced in 4,
    // while one ending in 3 would need a moment already past.
    sources.ends = {wall.UtcNow() + TimeSpan::FromHours(10), wall.UtcNow() + TimeSpan::FromHours(3)};
    Start();
    Leave();
    EXPECT_EQ(Ahead(12000), TimeSpan::FromHours(4));
    EXPECT_EQ(service.Find(12001), nullptr);
}

TEST_F(NotificationDirectorTest, SpecialModesAreRemindedOfWhenTheyHaveADelay) {
    sources.delays[BattleMode::FlagPoints] = TimeSpan::FromHours(9);
    Start();
    Leave();
    EXPECT_EQ(service.Find(11000), nullptr);
    EXPECT_EQ(Ahead(11100), TimeSpan::FromHours(9));
    // The delays are asked for again on each leave, so a mode that gains one later is picked up
    // without a restart.
    sources.delays[BattleMode::EndlessDeck] = TimeSpan::FromMinutes(30);
    Leave();
    EXPECT_EQ(Ahead(11000), TimeSpan::FromMinutes(30));
}

TEST_F(NotificationDirectorTest, ReturningWithdrawsTheTappedAndEveryScheduledReminder) {
    // Set before Start, because initializing already withdraws the tapped reminder and then all
    // scheduled ones.
    service.responded = 13002;
    Start();
    EXPECT_EQ(service.calls, (std::vector<std::string>{"cancel displayed 13002", "cancel all"}));
    service.calls.clear();
    service.responded.reset();
    hub.FireId<bool>(NotificationDirector::FocusSignalId, true);
    EXPECT_EQ(service.calls, std::vector<std::string>{"cancel all"});
    // Gaining focus only withdraws; nothing is scheduled until the application is left.
    EXPECT_TRUE(service.sent.empty());
}

TEST_F(NotificationDirectorTest, TheRegistrationMomentIsStoredOnceAndAnUnreadableDateCountsAsAbsent) {
    Start();
    const DateTime first = director->RegistrationDateTime();
    // The source now reports a later moment, but the second director must keep the stored one.
    user.at = user.at + TimeSpan::FromDays(3);
    Start();
    EXPECT_EQ(director->RegistrationDateTime(), first);

    // The first text is valid JSON but no date, the second is not JSON at all; both must be
    // treated like an absent entry.
    prefs->SetString(NotificationDirector::RegistrationDateTimeKey, "\"yesterday\"");
    prefs->SetString(NotificationDirector::DailyGiftNotificationKey, "{oops");
    random.values = {14};
    Start();
    // With the stored value unusable, the moment is taken from the source again, which by now is
    // three days later.
    EXPECT_EQ(director->RegistrationDateTime(), first + TimeSpan::FromDays(3));
    Leave();
    EXPECT_EQ(service.Find(13000)->notification.fireTime, LocalNow().Date() + TimeSpan::FromDays(1) + TimeSpan::FromHours(14));
}

}  // namespace
}  // namespace Halvrek::Testing
