// The lobby's bridge from the friends service's events to the notifications and the friends panel.
#include "client/social/friends/LobbyFriendsProvider.h"

#include <gtest/gtest.h>

#include "client/connection/HubsDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
namespace M = SharedLogic::Messages;

// Supplies the director with a server that has no friends or invitations and agrees to every
// request. The tests here drive the bridge with signals, so nothing is recorded.
struct NoHub final : IFriendsHub {
    Tasks::Task<std::optional<M::FriendStates>> GetFriends() override { co_return std::nullopt; }
    Tasks::Task<std::optional<M::FriendInvites>> GetFriendInvites() override { co_return std::nullopt; }
    Tasks::Task<M::FriendInviteResult> InviteFriend(std::string) override { co_return M::FriendInviteResult::Success; }
    Tasks::Task<bool> RemoveFriend(std::string) override { co_return true; }
    Tasks::Task<void> AcceptFriend(std::string, bool) override { co_return; }
    Tasks::Task<bool> InviteFriendlyBattle(std::string, std::string, SharedLogic::PlayerData::CardsData::BattleMode, std::string,
                                           int32_t) override {
        co_return true;
    }
    void CancelFriendlyBattle(const std::string&, M::CancelFriendlyBattleReason) override {}
};
struct Me final : IPlayerIdentity {
    std::string GetUserId() const override { return "ME"; }
};

// Plays both the screens and the banner they return, so opening, restarting and refreshing land in
// one log and their order can be compared.
struct Screens final : IFriendsBridgeScreens, IFriendNotificationPanel {
    // A null result means no banner is up, which makes the bridge open a new one instead of
    // restarting it.
    IFriendNotificationPanel* ActiveFriendNotification() override { return bannerShown ? this : nullptr; }
    bool HasActiveMatchmakingScreen() override { return matchmaking; }
    // Reports whether there was a panel to refresh, and logs only in that case.
    bool RefreshActiveFriendsPanel() override {
        if (friendsPanel) log.push_back("refresh");
        return friendsPanel;
    }
    // The id is read without a check, here and in the three methods below, so an invitation or
    // request fired by a test must carry one.
    void OpenFriendlyBattleNotificationPanel(const M::FriendlyBattleInvite& i) override { log.push_back("open battle " + *i.sourceUserId); }
    void OpenFriendRequestNotificationPanel(const M::FriendInvite& r) override { log.push_back("open request " + *r.requestUserId); }
    void RestartPanel(const M::FriendlyBattleInvite& i) override { log.push_back("restart battle " + *i.sourceUserId); }
    void RestartPanel(const M::FriendInvite& r) override { log.push_back("restart request " + *r.requestUserId); }
    bool bannerShown = false, matchmaking = false, friendsPanel = false;
    std::vector<std::string> log;
};

class LobbyFriendsProviderTest : public ::testing::Test {
protected:
    // Declares the signals before the director and the bridge are built on the hub. It is the same
    // set as in DeclareFriendsSignals, so the two lists need to be kept in step.
    LobbyFriendsProviderTest() {
        hub.DeclareSignal<Client::Network::RequestFriendArrivedSignal>();
        hub.DeclareSignal<Client::Network::FriendlyBattleRequestArrivedSignal>();
        hub.DeclareSignal<M::CancelBattleInviteSignal>();
        hub.DeclareSignal<M::RevokeBattleInviteSignal>();
        hub.DeclareSignal<Client::ActiveQuestsUpdateSignal>();
        hub.DeclareSignal<FriendsCountChangedSignal>();
        hub.DeclareSignal<OpenFriendlyBattleNetworkPanelSignal>();
        director = std::make_unique<FriendsDirector>(server, hub, routines, me);
        bridge = std::make_unique<LobbyFriendsProvider>(*director, screens, hub);
        bridge->Initialize();
    }
    // Enters at the signal hub, so the event passes through the real director before it reaches
    // the bridge. The tests check the log right after firing, without a frame, so they depend on
    // delivery within Fire.
    void Invite(const std::string& from) {
        M::FriendlyBattleInvite i;
        i.sourceUserId = from;
        hub.Fire(Client::Network::FriendlyBattleRequestArrivedSignal{i});
    }
    void Request(const std::string& from) {
        M::FriendInvite r;
        r.requestUserId = from;
        hub.Fire(Client::Network::RequestFriendArrivedSignal{r});
    }

    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "bridge"};
    Tasks::StepRoutines routines{loop};
    NoHub server;
    Me me;
    // The bridge refers to the director, the screens and the hub. Being declared last, it is
    // destroyed before all of them.
    std::unique_ptr<FriendsDirector> director;
    Screens screens;
    std::unique_ptr<LobbyFriendsProvider> bridge;
};

TEST_F(LobbyFriendsProviderTest, InvitationsOpenOrRestartTheBannerUnlessMatchmakingAndRefreshTheFriendsPanel) {
    struct Case {
        bool banner, matchmaking, panel;
        std::vector<std::string> log;
    };
    // Matchmaking only stops a new banner from opening: the third case logs nothing, while the
    // fourth still restarts the banner already up. The refresh depends on the friends panel alone
    // and comes after the banner's entry.
    const Case cases[] = {
        {false, false, false, {"open battle A"}},
        {true, false, false, {"restart battle A"}},
        {false, true, false, {}},
        {true, true, true, {"restart battle A", "refresh"}},
        {false, false, true, {"open battle A", "refresh"}},
    };
    // One bridge serves all the cases and the sender is always A, so a repeated invitation from
    // the same friend must be passed on each time.
    for (const Case& c : cases) {
        screens.bannerShown = c.banner;
        screens.matchmaking = c.matchmaking;
        screens.friendsPanel = c.panel;
        screens.log.clear();
        Invite("A");
        EXPECT_EQ(screens.log, c.log);
    }
}

TEST_F(LobbyFriendsProviderTest, RequestsNeverRefreshThePanelAndWithdrawalsDoUntilDisposed) {
    // The panel is reported as open from the start; otherwise the missing "refresh" entries for
    // the two requests would prove nothing.
    screens.friendsPanel = true;
    Request("R");
    // With the banner now up, the second request has to restart it, as an invitation would.
    screens.bannerShown = true;
    Request("S");
    EXPECT_EQ(screens.log, (std::vector<std::string>{"open request R", "restart request S"}));
    screens.log.clear();
    // No invitation from A was sent in this test, yet the withdrawal and the cancellation each
    // refresh the panel once.
    hub.Fire(M::RevokeBattleInviteSignal{std::string("A")});
    hub.Fire(M::CancelBattleInviteSignal{std::string("A"), M::CancelFriendlyBattleReason::TimeOut});
    EXPECT_EQ(screens.log, (std::vector<std::string>{"refresh", "refresh"}));
    // The banner and the friends panel are still reported as shown, so the silence that follows
    // comes from the disposal and not from the screens' state.
    bridge->Dispose();
    screens.log.clear();
    Invite("B");
    Request("C");
    hub.Fire(M::RevokeBattleInviteSignal{std::string("B")});
    EXPECT_TRUE(screens.log.empty());
}

}  // namespace
}  // namespace Halvrek::Testing
