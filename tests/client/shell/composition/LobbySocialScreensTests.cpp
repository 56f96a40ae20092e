// The lobby's friends screens over the real friends director, hub connection and game director: each
// opens from its press or conductor call, the friends panel lists what the hub peer serves, an invite
// sent from it reaches the hub peer, an invitation the hub peer pushes shows the invitation popup, and a
// friend request it pushes shows the friend banner on the application's top layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "client/hub/HubMessages.h"
#include "client/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/social/friends/FriendNotifications.h"
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"
#include "client/ui/top/TopUIConductor.h"
#include "wire/messages/friends/FriendInvite.h"
#include "tests/client/shell/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

namespace Hub = SharedLogic::Hub;
namespace M = SharedLogic::Messages;
using Social::FriendlyBattleRequestPopupPanelMediatorUI;
using Social::FriendsInvitesPanelMediatorUI;
using Social::FriendsPanelMediatorUI;

M::FriendState Friend(const std::string& id, bool online, int32_t trophies) {
    M::FriendState state;
    state.userId = id;
    state.isOnline = online;
    M::PlayerProfileData profile;
    profile.nickname = "nick-" + id;
    profile.trophyPoints = trophies;
    state.profileData = profile;
    return state;
}

M::FriendlyBattleInvite Invitation(const std::string& from) {
    M::FriendlyBattleInvite invite;
    invite.sourceUserId = from;
    invite.nickname = "nick-" + from;
    invite.avatarId = "2";
    invite.roomId = "room-" + from;
    invite.timeout = 30;
    return invite;
}

// The lobby rig with the friends screens' templates in its content.
struct LobbySocialScreensTest : Testing::LobbyFrameTest {
    static constexpr float BannerSeconds = 3;
    void SetUp() override {
        auto entries = Testing::ClientContent();
        for (const char* panel : {"FriendsPanel", "FriendsInvitesPanel", "FriendlyBattleRequestPopupPanel", "FriendlyNotificationPanel"})
            entries.push_back({std::string("UI/") + panel, std::string(panel) + ".bin", {}, panel});
        // The catalog is read when the asset provider starts: its index is replaced before.
        Testing::ContentFolder staged(entries);
        std::filesystem::copy(staged.root, folder.root,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        LobbyFrameTest::SetUp();
    }
    TemplatesProvider::TemplateReader Views() override {
        auto plain = Testing::LobbyViews();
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
    std::shared_ptr<Lobby::MainLobbyPanelMediatorUI> OpenMain() {
        LoadReturningPlayersModel();
        // Through the scene manager: the hub connection passes friend pushes on only outside a battle scene.
        auto load = scenes.LoadSceneAsync("Lobby");
        EXPECT_TRUE(FramesUntil([&] { return load->isDone() && client->SceneScope(); }));
        EXPECT_EQ(lobbyErrors, std::vector<std::string>{});
        EXPECT_TRUE(MainPanelShown());
        return Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    }
    void ServeFriends(std::vector<M::FriendState> friends) {
        M::FriendStates states;
        for (auto& f : friends) states.friendStates->push_back(std::move(f));
        hub.SetHandler(Hub::HubMethods::GetFriends, [payload = Hub::WritePayload(states)](const Hub::HubCall&) {
            return Halvrek::Testing::TestHubServer::Reply::Answer(payload);
        });
    }
    bool HubCalled(int32_t method, std::string_view containing) {
        for (const auto& call : hub.Calls())
            if (call.methodId == method &&
                std::search(call.argument.begin(), call.argument.end(), containing.begin(), containing.end()) != call.argument.end())
                return true;
        return false;
    }
    // The shown view of a screen (the templates' own copies are inactive).
    template <class View>
    View* Shown() {
        for (auto* object : world.Objects())
            if (auto* view = object->GetComponent<View>(); view && object->activeInHierarchy()) return view;
        return nullptr;
    }
};

template <class T>
bool OnTop(Lobby::LobbyConductorUI& conductor) {
    const auto& states = conductor.PanelStates();
    if (states.empty()) return false;
    auto* top = dynamic_cast<T*>(states.back().panel.get());
    return top && top->IsActive();
}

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
