// The friends service: invitations with their countdowns, avatar views, friend requests and counts.
#include "client/social/friends/FriendsDirector.h"

#include <gtest/gtest.h>

#include "client/connection/HubsDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using Reason = Messages::CancelFriendlyBattleReason;

// A scripted server whose coroutines return without waiting, so their tasks can be read without
// running a frame. An empty friends or invites optional plays the part of a failed call.
struct Hub final : IFriendsHub {
    Tasks::Task<std::optional<Messages::FriendStates>> GetFriends() override {
        ++friendCalls;
        co_return friends;
    }
    Tasks::Task<std::optional<Messages::FriendInvites>> GetFriendInvites() override { co_return invites; }
    Tasks::Task<Messages::FriendInviteResult> InviteFriend(std::string userId) override {
        // Keeping the ids lets a test tell a request refused by the director from one that the
        // server turned down.
        invited.push_back(userId);
        co_return inviteAnswer;
    }
    Tasks::Task<bool> RemoveFriend(std::string) override { co_return true; }
    Tasks::Task<void> AcceptFriend(std::string, bool) override { co_return; }
    Tasks::Task<bool> InviteFriendlyBattle(std::string, std::string, SharedLogic::PlayerData::CardsData::BattleMode, std::string,
                                           int32_t) override {
        co_return true;
    }
    // Declines and timeouts both arrive here, so the stored reason is what tells them apart.
    void CancelFriendlyBattle(const std::string& userId, Reason reason) override { cancels.emplace_back(userId, reason); }

    std::optional<Messages::FriendStates> friends;
    std::optional<Messages::FriendInvites> invites;
    Messages::FriendInviteResult inviteAnswer = Messages::FriendInviteResult::Success;
    std::vector<std::string> invited;
    std::vector<std::pair<std::string, Reason>> cancels;
    int friendCalls = 0;
};
struct Me final : IPlayerIdentity {
    std::string GetUserId() const override { return "ME"; }
};

Messages::FriendlyBattleInvite Invite(const std::string& from) {
    Messages::FriendlyBattleInvite i;
    i.sourceUserId = from;
    return i;
}

// The fixture runs a real director on a real hub and frame loop, with a scripted server behind it.
// Tests fire signals or call the director, advance the loop with RunSeconds, and then compare the
// server's records, the logs and the avatar views.
class FriendsDirectorTest : public ::testing::Test {
protected:
    FriendsDirectorTest() {
        // Signals are declared ahead of both the test's subscriptions and the director, since both
        // use this hub.
        hub.DeclareSignal<Client::Network::RequestFriendArrivedSignal>();
        hub.DeclareSignal<Client::Network::FriendlyBattleRequestArrivedSignal>();
        hub.DeclareSignal<Messages::CancelBattleInviteSignal>();
        hub.DeclareSignal<Messages::RevokeBattleInviteSignal>();
        hub.DeclareSignal<Client::ActiveQuestsUpdateSignal>();
        hub.DeclareSignal<FriendsCountChangedSignal>();
        hub.DeclareSignal<OpenFriendlyBattleNetworkPanelSignal>();
        // The returned subscription is kept in subs so that it lasts as long as the fixture. The
        // std::function names the signal type, because the generic lambda alone does not fix it.
        subs.push_back(hub.Subscribe<FriendsCountChangedSignal>(
            std::function<void(const FriendsCountChangedSignal&)>([this](const auto& s) { counts.push_back(s.count); })));
        subs.push_back(hub.Subscribe<OpenFriendlyBattleNetworkPanelSignal>(
            std::function<void(const OpenFriendlyBattleNetworkPanelSignal&)>([this](const auto& s) { opened.push_back(s.invite.sourceUserId.value_or("")); })));
        owned = std::make_unique<FriendsDirector>(server, hub, routines, me);
        // Three director events go into one log, so a test can check their order as well as their
        // presence. Reasons are logged as numbers: 1 is UserCancelled and 2 is InBattle.
        Director().OnUpdatePanel.Subscribe([this] { events.push_back("update"); });
        Director().OnFriendlyBattleCancelled.Subscribe([this](Reason r) { events.push_back("cancelled " + std::to_string(int(r))); });
        Director().OnFriendlyBattleRequest.Subscribe([this](const auto& i) { events.push_back("request " + i.sourceUserId.value_or("")); });
    }
    FriendsDirector& Director() { return *owned; }
    // Each call makes a new view in the world, with its own timer root and counter. These two are
    // not parented to the avatar object.
    ProfileAvatarTimerUI& View() {
        auto& v = world.CreateUIObject("Avatar").AddComponent<ProfileAvatarTimerUI>();
        v._timerRoot = &world.CreateUIObject("Timer");
        v._counter = &world.CreateUIObject("Counter").AddComponent<UI::Text>();
        return v;
    }
    void Arrive(const std::string& from) { hub.Fire(Client::Network::FriendlyBattleRequestArrivedSignal{Invite(from)}); }
    // Time moves in steps of 0.1 seconds. Adding 0.5 before the cast rounds to the nearest frame:
    // 20.1 gives 201.5 and so 201 frames, even if the product comes out slightly low.
    void RunSeconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 10 + 0.5); ++i) loop.RunFrame(0.1);
    }

    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "Application"};
    Tasks::StepRoutines routines{loop};
    Engine::World world{loop};
    Hub server;
    Me me;
    // The director is declared after the loop, hub, routines, server and identity it is built
    // from, so it is destroyed before them.
    std::unique_ptr<FriendsDirector> owned;
    std::vector<Signals::SignalSubscription> subs;
    std::vector<int32_t> counts;
    std::vector<std::string> opened, events;
};

TEST_F(FriendsDirectorTest, AnUnansweredInvitationTimesOutAfterThirtySeconds) {
    auto& waiting = View();
    // No one has invited the player yet, so the view waits under the global key. When ann's
    // invitation arrives, that entry is replaced by one under her id and the view starts to show
    // her countdown.
    Director().AddProfileTimerObserver(waiting, FriendsDirector::GlobalObserversKey);
    EXPECT_EQ(Director().EntryKeys(), std::vector<std::string>{FriendsDirector::GlobalObserversKey});
    EXPECT_FALSE(waiting._timerRoot->activeSelf());  // nothing counts down yet

    Arrive("ann");
    EXPECT_EQ(Director().EntryKeys(), std::vector<std::string>{"ann"});  // the waiting view follows the inviter
    EXPECT_TRUE(waiting._timerRoot->activeSelf());
    EXPECT_EQ(waiting._counter->text, "30");
    EXPECT_TRUE(Director().HaveBattleInviteFromUserId("ann"));
    EXPECT_EQ(events, std::vector<std::string>{"request ann"});
    RunSeconds(10);
    EXPECT_EQ(waiting._counter->text, "20");
    // With the ten seconds above this makes 30.1, one frame past the limit, so small rounding
    // errors in the summed steps cannot leave the countdown just short of its end.
    RunSeconds(20.1);
    EXPECT_EQ(server.cancels, (std::vector<std::pair<std::string, Reason>>{{"ann", Reason::TimeOut}}));
    EXPECT_FALSE(Director().HasActiveBattleInvites());
    EXPECT_FALSE(waiting._timerRoot->activeSelf());
    // A timeout tells the server and raises "update", but no "cancelled" event. A decline or a
    // cancellation from the server raises both.
    EXPECT_EQ(events, (std::vector<std::string>{"request ann", "update"}));
    EXPECT_TRUE(Director().EntryKeys().empty());
}

TEST_F(FriendsDirectorTest, ASecondInvitationFromTheSameInviterRestartsTheCountdown) {
    auto& view = View();
    Arrive("bob");
    // The view joins after the countdown has begun, and its timer must show at once without
    // waiting for another invitation.
    Director().AddProfileTimerObserver(view, "bob");
    EXPECT_TRUE(view._timerRoot->activeSelf());
    RunSeconds(20);
    Arrive("bob");
    // Both invitations stay in the list, although they share one inviter and one countdown.
    EXPECT_EQ(Director().ActiveBattlesInvites().size(), 2u);
    // About ten seconds were left before the second arrival. After one more frame the view has the
    // restarted value, and just under 30 seconds still reads as "30".
    RunSeconds(0.1);
    EXPECT_EQ(view._counter->text, "30");
    // This is 40.1 seconds after the first arrival but only 20.1 after the second, so about ten
    // seconds remain and the server must not have been called.
    RunSeconds(20);
    EXPECT_TRUE(server.cancels.empty());  // the first countdown would have ended by now
}

TEST_F(FriendsDirectorTest, DecliningAcceptingAndWithdrawing) {
    Arrive("ann");
    Arrive("bob");
    Arrive("cid");
    // Drops the three "request" entries, so the next comparison sees just what the decline raises.
    events.clear();
    Director().CancelFriendlyBattle(Invite("ann"));
    EXPECT_EQ(server.cancels.back(), (std::pair<std::string, Reason>{"ann", Reason::UserCancelled}));
    EXPECT_EQ(events, (std::vector<std::string>{"update", "cancelled 1"}));
    // Accepting asks for the network panel through a signal that carries the invitation, and sends
    // the server no cancellation. The invitation is closed too, as the empty list below shows.
    Director().AgreeFriendlyBattle(Invite("bob"));
    EXPECT_EQ(opened, std::vector<std::string>{"bob"});
    Messages::RevokeBattleInviteSignal revoke;
    revoke.requestUserId = "cid";
    hub.Fire(revoke);
    EXPECT_FALSE(Director().HasActiveBattleInvites());
    EXPECT_TRUE(Director().EntryKeys().empty());
    // Longer than a full countdown, so a timer left behind by the accepted or the withdrawn
    // invitation would add a second cancellation to ann's decline.
    RunSeconds(31);
    EXPECT_EQ(server.cancels.size(), 1u);  // no countdown left to time out
}

// Ann is invited five seconds before bob, so the two countdowns end at different times and the
// test can tell whose was stopped.
TEST_F(FriendsDirectorTest, TheServersCancellationEndsTheNamedInvitationAndItsCountdown) {
    auto& annView = View();
    auto& bobView = View();
    Arrive("ann");
    RunSeconds(5);
    Arrive("bob");
    Director().AddProfileTimerObserver(annView, "ann");
    Director().AddProfileTimerObserver(bobView, "bob");
    events.clear();
    hub.Fire(Messages::CancelBattleInviteSignal{std::string("ann"), Reason::InBattle});
    EXPECT_FALSE(annView._timerRoot->activeSelf());
    EXPECT_TRUE(bobView._timerRoot->activeSelf()) << "the newest invitation is not the one named";
    EXPECT_FALSE(Director().HaveBattleInviteFromUserId("ann"));
    EXPECT_TRUE(Director().HaveBattleInviteFromUserId("bob"));
    EXPECT_EQ(Director().EntryKeys(), std::vector<std::string>{"bob"});
    EXPECT_EQ(events, (std::vector<std::string>{"update", "cancelled 2"}));
    // Ann's thirty seconds would be over by now, while bob still has about 4.9 left. The next 5.1
    // seconds take bob past his own limit, so just his timeout reaches the server.
    RunSeconds(25.1);
    EXPECT_TRUE(server.cancels.empty()) << "ann's countdown stopped with her invitation";
    RunSeconds(5.1);
    EXPECT_EQ(server.cancels, (std::vector<std::pair<std::string, Reason>>{{"bob", Reason::TimeOut}}));

    // A cancellation that names no one ends the newest; one that names a stranger ends nothing.
    Arrive("cid");
    hub.Fire(Messages::CancelBattleInviteSignal{std::string("eve"), Reason::InBattle});
    EXPECT_TRUE(Director().HaveBattleInviteFromUserId("cid"));
    hub.Fire(Messages::CancelBattleInviteSignal{std::nullopt, Reason::InBattle});
    EXPECT_FALSE(Director().HasActiveBattleInvites());
    // The count stays at 1, which is bob's earlier timeout: ending cid's invitation without a name
    // must stop his countdown as well.
    RunSeconds(30.1);
    EXPECT_EQ(server.cancels.size(), 1u);
}

// These countdowns have no invitation behind them. StartNewTimerByUserId moves the waiting views
// to the friend's entry and starts it, and StopTimerByUserId ends it.
TEST_F(FriendsDirectorTest, TimersStartedAndStoppedByTheMatchmakingScreen) {
    auto& view = View();
    Director().AddProfileTimerObserver(view, FriendsDirector::GlobalObserversKey);
    Director().StartNewTimerByUserId("dan");  // the waiting views take the invited friend's id
    EXPECT_EQ(Director().EntryKeys(), std::vector<std::string>{"dan"});
    EXPECT_TRUE(Director().CountdownRuns("dan"));
    // With false the countdown stops but the entry and its views stay, which is why "dan" is still
    // listed below. With true, as in the last call, the entry goes as well.
    Director().StopTimerByUserId("dan", false);
    EXPECT_FALSE(Director().CountdownRuns("dan"));
    EXPECT_FALSE(view._timerRoot->activeSelf());
    RunSeconds(31);
    EXPECT_TRUE(server.cancels.empty());  // a countdown without invitation calls no one

    auto& other = View();
    Director().AddProfileTimerObserver(other, FriendsDirector::GlobalObserversKey);  // joins the last entry
    EXPECT_EQ(Director().EntryKeys(), std::vector<std::string>{"dan"});
    Director().StopTimerByUserId("", true);
    EXPECT_EQ(Director().EntryKeys(), std::vector<std::string>{"dan"});  // no global entry to fall back to
    Director().StopTimerByUserId("dan", true);
    EXPECT_TRUE(Director().EntryKeys().empty());
}

TEST_F(FriendsDirectorTest, ADestroyedViewIsDroppedAndNeverCalled) {
    auto& view = View();
    Arrive("ann");
    Director().AddProfileTimerObserver(view, "ann");
    // The director still has this view registered when its object goes. The countdown must run on
    // without it and time out once, as it would with no view at all.
    world.Destroy(view.gameObject());
    RunSeconds(31);  // the countdown meets the destroyed view every frame
    EXPECT_EQ(server.cancels.size(), 1u);
}

TEST_F(FriendsDirectorTest, FriendRequestsAreCheckedBeforeTheyAreSent) {
    struct Case {
        std::string id;
        Messages::FriendInviteResult answer;
        SendFriendInviteResult result;
        bool sent;
    };
    using R = Messages::FriendInviteResult;
    // The first two ids are refused by the director itself. The server is scripted to say Success
    // for them, so a request that slipped through would show up in the result as well as in the
    // invited list.
    const Case cases[] = {
        {"", R::Success, {R::NotExists, FriendsDirector::EmptyIdLocalizationKey}, false},
        {"ME", R::Success, {R::NotExists, FriendsDirector::YourIdLocalizationKey}, false},
        {"me", R::Success, {R::Success, ""}, true},  // the comparison is exact
        {"X1", R::AlreadySent, {R::AlreadySent, FriendsDirector::AlreadySentLocalizationKey}, true},
        {"X2", R::NotExists, {R::NotExists, FriendsDirector::NotFoundLocalizationKey}, true},
        {"X3", R::Unknown, {R::Unknown, FriendsDirector::UnknownErrorLocalizationKey}, true},
    };
    for (const auto& c : cases) {
        server.invited.clear();
        server.inviteAnswer = c.answer;
        auto task = Director().SendFriendInvite(c.id);
        // The scripted server answers without waiting, so the task must be complete before a frame
        // has run. The assertion stops the test before it reads a result that is not there.
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.GetResult(), c.result) << c.id;
        EXPECT_EQ(!server.invited.empty(), c.sent) << c.id;
    }
}

TEST_F(FriendsDirectorTest, CountsOfFriendsOnlineRequestsAndTheFriendCountSignal) {
    auto count = Director().CountFriendsOnline();
    EXPECT_EQ(count.GetResult(), 0);  // the call failed
    // The friend list call still fails at this point, so no count may be announced, not even a
    // zero.
    hub.Fire(Client::ActiveQuestsUpdateSignal{});
    EXPECT_TRUE(counts.empty());
    Messages::FriendStates states;
    for (bool online : {true, false, true}) {
        Messages::FriendState f;
        f.isOnline = online;
        states.friendStates->emplace_back(f);
    }
    server.friends = states;
    // Two of the three friends are online. The count signal below carries 3, because it counts
    // friends whether they are online or not.
    EXPECT_EQ(Director().CountFriendsOnline().GetResult(), 2);
    hub.Fire(Client::ActiveQuestsUpdateSignal{});
    // A successful removal announces the count again. The scripted list does not shrink, so the
    // second value is 3 as well.
    auto removed = Director().RemoveFriend("x");
    EXPECT_TRUE(removed.GetResult());
    EXPECT_EQ(counts, (std::vector<int32_t>{3, 3}));
    Messages::FriendInvites requests;
    requests.friendInvites.emplace();
    requests.friendInvites->emplace_back(Messages::FriendInvite{});
    server.invites = requests;
    EXPECT_EQ(Director().CountFriendInvites().GetResult(), 1);
}

}  // namespace
}  // namespace Halvrek::Testing
