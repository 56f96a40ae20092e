// The lobby's friends provider and friendly-battle rooms over the real friends director, hub connection,
// game director and lobby layers: a friend request the hub peer pushes reaches the provider while the
// lobby is loaded, and an invitation's room and refusal go through the real game director and hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "client/integrations/analytics/GameStateDirector.h"
#include "client/room/GameDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/LobbyFriendsAdapters.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "wire/messages/friends/FriendInvite.h"

namespace Halvrek::Client {
namespace {

namespace Hub = SharedLogic::Hub;

struct LobbyFriendsTest : Testing::LobbyFrameTest {
    // The top layer's requests to open the friend banner, from the application's screen trail.
    size_t BannerRequests() {
        const auto panels = App().Resolve<Integrations::Analytics::GameStateDirector>()->Entries(UI::GameStateEventType::OpenPanel);
        return static_cast<size_t>(std::count_if(panels.begin(), panels.end(), [](const std::string& name) {
            return name.find("FriendlyNotificationPanel") != std::string::npos;
        }));
    }
    void PushFriendRequest(const std::string& from) {
        SharedLogic::Messages::FriendInvite invite;
        invite.requestUserId = from;
        hub.Push(Hub::WriteCallback(Hub::ReceiverMethods::OnRequestAddFriend, Hub::WritePayload(invite)));
    }
};

TEST_F(LobbyFriendsTest, TheLobbyFriendsContractsResolveToTheirRealClassesOnce) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto& lobby = Lobby();
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    const std::vector<Testing::ResolutionRow> table{
        row("LobbyFriendsProvider", [&] { return lobby.Resolve<Social::LobbyFriendsProvider>(); }, typeid(Social::LobbyFriendsProvider)),
        row("IFriendsBridgeScreens", [&] { return lobby.Resolve<Social::IFriendsBridgeScreens>(); }, typeid(LobbyFriendsScreens)),
        row("IFriendlyBattleRooms", [&] { return lobby.Resolve<Lobby::IFriendlyBattleRooms>(); }, typeid(FriendlyBattleRooms)),
    };
    Testing::ExpectRealAndSingle(table);
}

// The request arrives over the hub stream, passes the friends director and reaches the provider, which
// asks the top layer for the friend banner; once the lobby has ended, a request reaches no provider.
TEST_F(LobbyFriendsTest, AFriendRequestFromTheHubReachesTheProviderWhileTheLobbyIsLoaded) {
    LoadReturningPlayersModel();
    // Through the scene manager: the hub connection passes friend requests on only outside a battle scene.
    auto load = scenes.LoadSceneAsync("Lobby");
    ASSERT_TRUE(FramesUntil([&] { return load->isDone() && client->SceneScope(); }));
    ASSERT_EQ(lobbyErrors, std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    std::vector<std::string> arrived;
    auto friends = App().Resolve<Social::FriendsDirector>();
    const int seen = friends->OnRequestFriendArrived.Subscribe(
        [&](const SharedLogic::Messages::FriendInvite& invite) { arrived.push_back(invite.requestUserId.value_or("")); });
    const size_t before = BannerRequests();

    PushFriendRequest("player-42");
    EXPECT_TRUE(FramesUntil([&] { return !arrived.empty(); }));
    EXPECT_EQ(arrived, std::vector<std::string>{"player-42"});
    EXPECT_EQ(BannerRequests(), before + 1);

    client->UnloadScene();
    PushFriendRequest("player-43");
    EXPECT_TRUE(FramesUntil([&] { return arrived.size() == 2; }));
    EXPECT_EQ(BannerRequests(), before + 1);
    friends->OnRequestFriendArrived.Unsubscribe(seen);
}

// Accepting an invitation joins its private room as a friendly game through the real game director;
// one that arrives while a friendly search is on is refused through the hub.
TEST_F(LobbyFriendsTest, AnInvitationsRoomAndRefusalGoThroughTheGameDirectorAndTheHub) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    auto game = App().Resolve<GameDirector>();
    ASSERT_NE(game->CurrentGameType, GameType::Friendly);

    OpenFriendlyBattleNetworkPanelSignal accepted;
    accepted.invite.roomId = "room-friendly-7";
    accepted.invite.sourceUserId = "player-42";
    Lobby().Hub()->Fire(accepted);
    EXPECT_EQ(game->CurrentGameType, GameType::Friendly);
    EXPECT_FALSE(game->BattleRequestGuid.IsEmpty());

    Lobby().Resolve<Lobby::IFriendlyBattleRooms>()->CancelFriendlyBattle("player-42",
                                                                        SharedLogic::Messages::CancelFriendlyBattleReason::InBattle);
    EXPECT_TRUE(FramesUntil([&] { return HubCalled(Hub::HubMethods::CancelFriendlyBattle, "player-42"); }));
}

} // namespace
} // namespace Halvrek::Client
