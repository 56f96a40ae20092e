// The engine's focus changes reach the application's "OnApplicationFocus" signal through the
// application scope's own scene object, whatever scene is loaded, and nothing after the scope ended.
#include <gtest/gtest.h>

#include "client/integrations/analytics/UserInfoDirector.h"
#include "client/shell/util/ShellSignals.h"
#include "client/integrations/device/NotificationDirector.h"
#include "client/app/composition/DeviceAdapters.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Testing::LobbyFrameTest;
namespace Device = Integrations::Device;

TEST_F(LobbyFrameTest, TheEnginesFocusChangesReachTheUserInfoAndTheReminders) {
    std::vector<bool> focus;
    std::vector<int32_t> returns;
    auto s1 = App().Hub()->SubscribeId<bool>("OnApplicationFocus", std::function<void(const bool&)>([&](const bool& f) { focus.push_back(f); }));
    auto s2 = App().Hub()->Subscribe<Integrations::Analytics::ApplicationOnFocusEvent>(std::function<void(const Integrations::Analytics::ApplicationOnFocusEvent&)>(
        [&](const Integrations::Analytics::ApplicationOnFocusEvent& e) { returns.push_back(e.count); }));
    // What the analytics hear of the returns: the "application on focus" event with its count.
    std::vector<std::string> sent;
    auto s3 = App().Hub()->Subscribe<AnalyticSignal>(std::function<void(const AnalyticSignal&)>([&](const AnalyticSignal& a) {
        if (a.Event != AnalyticEvents::ApplicationOnFocus) return;
        const auto count = a.Parameters.find("Application on focus");
        sent.push_back(count == a.Parameters.end() ? "no count" : count->second);
    }));
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto service = std::dynamic_pointer_cast<UnavailableLocalNotifications>(Lobby().Resolve<Device::ILocalNotificationService>());
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->Pending().empty());

    // Leaving the application schedules the lobby's reminders; coming back withdraws them and the user
    // info counts the return.
    world.SetApplicationFocus(false);
    EXPECT_EQ(focus, std::vector<bool>{false});
    EXPECT_TRUE(service->Pending().count(static_cast<int32_t>(Device::NotifyIds::DayOne)));
    world.SetApplicationFocus(true);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(service->Pending().empty());
    EXPECT_EQ(returns, std::vector<int32_t>{1});
    EXPECT_EQ(sent, std::vector<std::string>{"1"});

    // The object outlasts the scene: with the lobby gone the signal still comes.
    client->UnloadScene();
    for (int i = 0; i < 3; ++i) Frame();
    world.SetApplicationFocus(false);
    world.SetApplicationFocus(true);
    EXPECT_EQ(focus, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(returns, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(sent, (std::vector<std::string>{"1", "2"}));

    // The scope's end takes its object with it: a later focus change reaches no freed hub.
    s1.Dispose();
    s2.Dispose();
    s3.Dispose();
    service.reset();
    // As the rig ends a composition: the loop's detached tasks first (the hub's stream among them).
    Tasks::DestroyDetachedTasks();
    client.reset();
    Tasks::DestroyDetachedTasks();
    world.SetApplicationFocus(false);
    EXPECT_EQ(world.Find("ProjectContext"), nullptr);
}

} // namespace
} // namespace Halvrek::Client
