// The lobby's local reminders over the real analytics user info, shop and battle variants: scheduled
// when the application loses focus, withdrawn when it comes back.
#include <gtest/gtest.h>

#include "client/integrations/device/NotificationDirector.h"
#include "client/app/composition/DeviceAdapters.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Testing::LobbyFrameTest;
namespace Device = Integrations::Device;

// A player registered this session leaves the application: the one-time reminders are timed from the
// registration the user info keeps, the daily gift's from the next days; coming back withdraws them.
TEST_F(LobbyFrameTest, RemindersAreScheduledWhenTheApplicationLosesFocusAndWithdrawnOnItsReturn) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto director = Lobby().Resolve<Device::NotificationDirector>();
    auto service = std::dynamic_pointer_cast<UnavailableLocalNotifications>(Lobby().Resolve<Device::ILocalNotificationService>());
    ASSERT_NE(service, nullptr);
    // Initialised with the lobby, with the focus it has: nothing is pending.
    EXPECT_TRUE(service->Pending().empty());
    const Wire::DateTime registered = director->RegistrationDateTime();
    EXPECT_LE(registered, loop.LocalNow());
    EXPECT_GT(registered, loop.LocalNow() - Wire::TimeSpan::FromHours(1));

    Lobby().Hub()->FireId<bool>(Device::NotificationDirector::FocusSignalId, false);
    const auto& pending = service->Pending();
    struct OneTime {
        Device::NotifyIds id;
        int32_t hours;
    };
    for (const OneTime& reminder : {OneTime{Device::NotifyIds::DayOne, 20}, OneTime{Device::NotifyIds::DayTwo, 35},
                                    OneTime{Device::NotifyIds::DaySeven, 170}}) {
        SCOPED_TRACE(Device::NotifyIdName(reminder.id));
        auto found = pending.find(static_cast<int32_t>(reminder.id));
        ASSERT_NE(found, pending.end());
        EXPECT_EQ(found->second.fireTime, registered + Wire::TimeSpan::FromHours(reminder.hours));
        EXPECT_FALSE(found->second.title.empty());
        EXPECT_EQ(found->second.smallIcon, Device::NotificationDirector::IconMainSmallName);
    }
    auto gift = pending.find(static_cast<int32_t>(Device::NotifyIds::DailyGift));
    ASSERT_NE(gift, pending.end());
    EXPECT_GT(gift->second.fireTime, loop.LocalNow());
    EXPECT_LT(gift->second.fireTime, loop.LocalNow() + Wire::TimeSpan::FromDays(2));

    Lobby().Hub()->FireId<bool>(Device::NotificationDirector::FocusSignalId, true);
    EXPECT_TRUE(service->Pending().empty());
}

} // namespace
} // namespace Halvrek::Client
