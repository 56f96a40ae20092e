/*
 * Extends the lobby fixture so that social screens can be opened and fed from the hub peer. SetUp
 * stages the extra panel content, and Views attaches the matching view component when a template
 * is built. A test then sets its hub answers, calls OpenMain for the main panel, and drives the
 * screens from there. Friend and Invitation build the messages the peer serves or pushes.
 */
#pragma once
// The lobby rig with the friends screens' and the friend banner's templates in its content, and the
// hub peer's friends and invitations, for the social screens' tests.
#include <gtest/gtest.h>

#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/social/friends/FriendNotifications.h"
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client::Testing {

namespace Hub = SharedLogic::Hub;
namespace M = SharedLogic::Messages;
using Social::FriendlyBattleRequestPopupPanelMediatorUI;
using Social::FriendsInvitesPanelMediatorUI;
using Social::FriendsPanelMediatorUI;

// Nickname derives from the id: Friend("online-rich", true, 500) is shown as "nick-online-rich".
inline M::FriendState Friend(const std::string& id, bool online, int32_t trophies) {
    M::FriendState state;
    state.userId = id;
    state.isOnline = online;
    M::PlayerProfileData profile;
    profile.nickname = "nick-" + id;
    profile.trophyPoints = trophies;
    state.profileData = profile;
    return state;
}

// Nickname and room also derive from the sender, so "player-42" invites to "room-player-42";
// declining is expected to send that sender id back.
inline M::FriendlyBattleInvite Invitation(const std::string& from) {
    M::FriendlyBattleInvite invite;
    invite.sourceUserId = from;
    invite.nickname = "nick-" + from;
    invite.avatarId = "2";
    invite.roomId = "room-" + from;
    invite.timeout = 30;
    return invite;
}

// The lobby rig with the friends screens' templates in its content.
struct LobbySocialScreensTest : LobbyFrameTest {
    static constexpr float BannerSeconds = 3;
    void SetUp() override {
        StageContent(ClientContentWith({"FriendsPanel", "FriendsInvitesPanel", "FriendlyBattleRequestPopupPanel", "FriendlyNotificationPanel"}));
        LobbyFrameTest::SetUp();
    }
    TemplatesProvider::TemplateReader Views() override {
        auto plain = LobbyViews();
        // The lambdas capture by value because they run after Views and the reader have returned.
        return [plain](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            const std::string kind = asset.bytes;
            auto fill = plain(asset);
            return [fill, kind](Engine::GameObject& root) {
                if (kind == "FriendsPanel") root.AddComponent<Social::FriendsPanelViewUI>();
                if (kind == "FriendsInvitesPanel") root.AddComponent<Social::FriendsInvitesPanelViewUI>();
                if (kind == "FriendlyBattleRequestPopupPanel") root.AddComponent<Social::FriendlyBattleRequestPopupPanelViewUI>();
                if (kind == "FriendlyNotificationPanel") root.AddComponent<Social::FriendlyNotificationPanelViewUI>()._visibleTime = BannerSeconds;
                fill(root);
            };
        };
    }
    // Checks use EXPECT because ASSERT cannot be used in a function returning a value; callers
    // must test the result for null.
    std::shared_ptr<Lobby::MainLobbyPanelMediatorUI> OpenMain() {
        LoadReturningPlayersModel();
        // Through the scene manager: the hub connection passes friend pushes on only outside a battle scene.
        auto load = scenes.LoadSceneAsync("Lobby");
        // A finished load is not enough: the scene's scope must exist too before the panel is
        // looked for.
        EXPECT_TRUE(FramesUntil([&] { return load->isDone() && client->SceneScope(); }));
        EXPECT_EQ(lobbyErrors, std::vector<std::string>{});
        EXPECT_TRUE(MainPanelShown());
        return Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    }
    // The list is serialised once, here, and each GetFriends call gets that same payload in the
    // given order. Sorting is left to the client, so a test can pass friends unsorted.
    void ServeFriends(std::vector<M::FriendState> friends) {
        M::FriendStates states;
        for (auto& f : friends) states.friendStates->push_back(std::move(f));
        hub.SetHandler(Hub::HubMethods::GetFriends, [payload = Hub::WritePayload(states)](const Hub::HubCall&) {
            return Halvrek::Testing::TestHubServer::Reply::Answer(payload);
        });
    }
};

} // namespace Halvrek::Client::Testing
