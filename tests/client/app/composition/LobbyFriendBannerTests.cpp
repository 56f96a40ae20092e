// The friend banner on the application's top layer over the real hub connection and friends director:
// a friend request or an invitation the hub peer pushes shows it, and a tap leads to the lobby's screen.
#include <gtest/gtest.h>

#include "client/ui/top/TopUIConductor.h"
#include "wire/messages/friends/FriendInvite.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbySocialRig.h"

namespace Halvrek::Client {
namespace {

using Testing::Invitation;
using Testing::LobbySocialScreensTest;
using Testing::OnTop;
using Social::FriendlyBattleRequestPopupPanelMediatorUI;
using Social::FriendsInvitesPanelMediatorUI;
using Social::FriendsPanelMediatorUI;
namespace Hub = SharedLogic::Hub;
namespace M = SharedLogic::Messages;

// The banner on the application's top layer, as the top conductor opens it.
Social::FriendlyNotificationPanelMediatorUI* Banner(::Halvrek::UI::Common::TopUIConductor& top) {
    auto panel = top.GetActivePanel<::Halvrek::UI::Common::FriendlyNotificationPanelMediatorUI>();
    return dynamic_cast<Social::FriendlyNotificationPanelMediatorUI*>(panel.get());
}

// A friend request over the hub stream shows the banner, which hides itself after its visible time; a tap
// on the next one closes it and opens the friend requests panel in the lobby.
TEST_F(LobbySocialScreensTest, AFriendRequestFromTheHubShowsTheBannerOnTheTopLayer) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto top = App().Resolve<::Halvrek::UI::Common::TopUIConductor>();
    auto push = [&](const std::string& from) {
        M::FriendInvite request;
        request.requestUserId = from;
        hub.Push(Hub::WriteCallback(Hub::ReceiverMethods::OnRequestAddFriend, Hub::WritePayload(request)));
    };
    push("player-42");
    ASSERT_TRUE(FramesUntil([&] { return Banner(*top) != nullptr; }));
    EXPECT_EQ(Banner(*top)->ActiveType(), Social::FriendlyNotificationPanelMediatorUI::NotificationType::FriendRequest);
    EXPECT_TRUE(RunUntil([&] { return Banner(*top) == nullptr; }, static_cast<int>(BannerSeconds * 10) + 5));

    push("player-43");
    ASSERT_TRUE(FramesUntil([&] { return Banner(*top) != nullptr; }));
    Banner(*top)->OnClickPanelButton(Social::FriendPanelAction::OnClickProfile);
    EXPECT_EQ(Banner(*top), nullptr);
    EXPECT_TRUE(OnTop<FriendsInvitesPanelMediatorUI>(*Conductor()));
}

// A tap on a friendly-battle banner opens the invitation popup for the newest invitation.
TEST_F(LobbySocialScreensTest, ATapOnAFriendlyBattleBannerOpensTheInvitationPopup) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto top = App().Resolve<::Halvrek::UI::Common::TopUIConductor>();
    hub.Push(Hub::WriteCallback(Hub::ReceiverMethods::OnFriendlyBattleInviteArrived, Hub::WritePayload(Invitation("player-7"))));
    ASSERT_TRUE(FramesUntil([&] { return Banner(*top) != nullptr; }));
    EXPECT_EQ(Banner(*top)->ActiveType(), Social::FriendlyNotificationPanelMediatorUI::NotificationType::FriendlyBattle);
    Banner(*top)->OnClickPanelButton(Social::FriendPanelAction::OnClickProfile);
    auto popup = Conductor()->GetActivePanel<FriendlyBattleRequestPopupPanelMediatorUI>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->PanelInvite().has_value());
    EXPECT_EQ(popup->PanelInvite()->sourceUserId, std::optional<std::string>("player-7"));
    EXPECT_EQ(Banner(*top), nullptr);
}

} // namespace
} // namespace Halvrek::Client
