// The lobby's friends screens over the real friends director, hub connection and game director: each
// opens from its press or conductor call, the friends panel lists what the hub peer serves, an invite
// sent from it reaches the hub peer, and an invitation the hub peer pushes shows the invitation popup.
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"

#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbySocialRig.h"

namespace Halvrek::Client {
namespace {

using Testing::Friend;
using Testing::Invitation;
using Testing::LobbySocialScreensTest;
using Testing::OnTop;
using Social::FriendlyBattleRequestPopupPanelMediatorUI;
using Social::FriendsInvitesPanelMediatorUI;
using Social::FriendsPanelMediatorUI;
namespace Hub = SharedLogic::Hub;
namespace M = SharedLogic::Messages;

TEST_F(LobbySocialScreensTest, EachFriendsScreenOpensFromItsPressOrConductorCall) {
    struct Row {
        const char* screen;
        std::function<void(Lobby::MainLobbyPanelMediatorUI&, Lobby::LobbyConductorUI&)> open;
        std::function<bool(Lobby::LobbyConductorUI&)> shown;
    };
    const std::vector<Row> rows = {
        {"friends", [](auto& main, auto&) { main.ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends); },
         OnTop<FriendsPanelMediatorUI>},
        {"friend requests", [](auto&, auto& conductor) { conductor.OpenFriendsInvitesPanel(false, std::nullopt); },
         OnTop<FriendsInvitesPanelMediatorUI>},
        {"friend requests from the friends tab",
         [](auto& main, auto& conductor) {
             main.ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends);
             conductor.template GetActivePanel<FriendsPanelMediatorUI>()->OnClickTabButton(Social::FriendTabType::Invites);
         },
         OnTop<FriendsInvitesPanelMediatorUI>},
        {"invitation popup", [](auto&, auto& conductor) { conductor.OpenFriendlyBattleRequestPopupPanel(Invitation("player-5")); },
         OnTop<FriendlyBattleRequestPopupPanelMediatorUI>},
    };
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto conductor = Conductor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        row.open(*main, *conductor);
        EXPECT_TRUE(row.shown(*conductor));
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// The hub peer's friends, online ones first and then by trophies.
TEST_F(LobbySocialScreensTest, TheFriendsPressListsTheFriendsTheHubServes) {
    ServeFriends({Friend("offline-rich", false, 900), Friend("online-poor", true, 10), Friend("online-rich", true, 500)});
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends);
    auto panel = Conductor()->GetActivePanel<FriendsPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return panel->FriendsData().size() == 3; }));
    std::vector<std::string> ids;
    for (const auto& row : panel->FriendsData()) ids.push_back(row->UserId);
    EXPECT_EQ(ids, (std::vector<std::string>{"online-rich", "online-poor", "offline-rich"}));
}

TEST_F(LobbySocialScreensTest, AnInviteSentFromTheFriendsPanelReachesTheHub) {
    hub.SetHandler(Hub::HubMethods::InviteFriend, [](const Hub::HubCall&) {
        return Halvrek::Testing::TestHubServer::Reply::Answer(Hub::WritePayload(M::FriendInviteResult::Success));
    });
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends);
    auto panel = Conductor()->GetActivePanel<FriendsPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    auto* view = Shown<Social::FriendsPanelViewUI>();
    ASSERT_NE(view, nullptr);
    auto& input = world.CreateUIObject("FriendId").AddComponent<Halvrek::UI::InputField>();
    input.SetText("player-9");
    view->_inputUserId = &input;
    panel->OnClickPanelButton(Social::FriendPanelAction::OnClickAddFriend);
    // The panel sends the id upper-cased, as it is typed.
    EXPECT_TRUE(FramesUntil([&] { return HubCalled(Hub::HubMethods::InviteFriend, "PLAYER-9"); }));
    EXPECT_TRUE(FramesUntil([&] { return input.text().empty(); }));
}

// Sharing an invitation hands the localised title, subject and text, with the player's id after the text,
// to the device's share sheet.
TEST_F(LobbySocialScreensTest, SharingAnInvitationReachesTheDevicesShareSheet) {
    LocalizationTable::Current().SetText("Friends/ShareInvite/Title", "Play with me");
    LocalizationTable::Current().SetText("Friends/ShareInvite/Subject", "An invitation");
    LocalizationTable::Current().SetText("Friends/ShareInvite/Text", "My id: ");
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends);
    auto panel = Conductor()->GetActivePanel<FriendsPanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    panel->OnClickPanelButton(Social::FriendPanelAction::OnClickShareInvite);
    LocalizationTable::Current().Clear();
    using Request = Engine::DeviceInfo::ShareRequest;
    const std::string id = Lobby().Resolve<Social::IPlayerIdentity>()->GetUserId();
    EXPECT_EQ(world.device.shared, (std::vector<Request>{{"Play with me", "An invitation", "My id: " + id}}));
}

// The invitation arrives over the hub stream; the friends press then shows it in the popup, and declining
// it tells the hub.
TEST_F(LobbySocialScreensTest, AnInvitationFromTheHubShowsThePopupAndDecliningItReachesTheHub) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto friends = App().Resolve<Social::FriendsDirector>();
    hub.Push(Hub::WriteCallback(Hub::ReceiverMethods::OnFriendlyBattleInviteArrived, Hub::WritePayload(Invitation("player-42"))));
    ASSERT_TRUE(FramesUntil([&] { return friends->HasActiveBattleInvites(); }));
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickFriends);
    auto popup = Conductor()->GetActivePanel<FriendlyBattleRequestPopupPanelMediatorUI>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->PanelInvite().has_value());
    EXPECT_EQ(popup->PanelInvite()->sourceUserId, std::optional<std::string>("player-42"));
    auto* view = Shown<Social::FriendlyBattleRequestPopupPanelViewUI>();
    ASSERT_NE(view, nullptr);

    popup->OnClickNavigationButton(Social::UINavigationAction::OnClickCancel);
    EXPECT_TRUE(FramesUntil([&] { return HubCalled(Hub::HubMethods::CancelFriendlyBattle, "player-42"); }));
    EXPECT_FALSE(friends->HasActiveBattleInvites());
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
}

} // namespace
} // namespace Halvrek::Client
