/*
 * Drives the matchmaking screen through frames, raised events and button presses, then checks its
 * texts, the panel stack and a log of calls. SetUp opens the main and network panels; a fixture
 * test then calls Make, which builds the view tree by name and puts the mediator over it. Game,
 * Player and Services stand behind the mediator's interfaces: a test sets their fields or raises
 * their Handlers. Game and Services write into one shared log, which keeps the order of calls
 * across both, while the plates, the ring and the arena card keep records of their own.
 */
#include <gtest/gtest.h>

#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using Lines = std::vector<std::string>;
using SharedLogic::Messages::CancelFriendlyBattleReason;

// A small event whose handlers sit in numbered slots; a subscription lasts as long as the token
// that Add returns. The tokens point back at this object, so it has to stay at its address and
// outlive them.
template <class... Args>
struct Handlers {
    std::vector<std::function<void(Args...)>> list;
    std::shared_ptr<void> Add(std::function<void(Args...)> h) {
        list.push_back(std::move(h));
        const size_t index = list.size() - 1;
        // The token holds a null pointer, yet a shared_ptr built with a deleter runs it when the
        // last owner lets go. The deleter empties the slot instead of erasing it: with three
        // handlers, erasing slot 0 would shift the others, and the token for slot 2 would then
        // write past the end.
        return std::shared_ptr<void>(nullptr, [this, index](void*) { list[index] = nullptr; });
    }
    void Raise(Args... args) {
        // Handlers run from a copy, because one may subscribe or drop its token while it runs and
        // so change the list under the loop. A handler dropped during a raise is still called in
        // that raise if its turn has not come; the next raise skips its empty slot.
        auto copy = list;
        for (auto& h : copy)
            if (h) h(args...);
    }
};

struct Game final : IMatchmakingGame {
    LobbyGameType type = LobbyGameType::Multiplayer;
    // cancellable is the answer given when the screen asks, while cancellability below is the
    // event that pushes a change. The two are not linked: setting the field raises nothing, and
    // raising the event leaves the field as it was.
    bool searching = true, cancellable = false;
    Lines* calls = nullptr;
    Handlers<const OpponentInfo&> enemy;
    Handlers<bool> cancellability;
    Handlers<> joinFailed;
    LobbyGameType CurrentGameType() const override { return type; }
    int32_t CurrentBattleMode() const override { return 2; }
    bool IsSearchMatch() const override { return searching; }
    bool CanCancelMatchSearch() const override { return cancellable; }
    // Records the request and nothing more: searching and cancellable keep their values, so a test
    // that needs them changed does it itself.
    void CancelMatchSearch() override { calls->push_back("CancelMatchSearch"); }
    std::shared_ptr<void> SubscribeEnemyInfo(std::function<void(const OpponentInfo&)> h) override { return enemy.Add(std::move(h)); }
    std::shared_ptr<void> SubscribeCancellability(std::function<void(bool)> h) override { return cancellability.Add(std::move(h)); }
    std::shared_ptr<void> SubscribeJoinRoomFailed(std::function<void()> h) override { return joinFailed.Add(std::move(h)); }
};

// Fixed answers, with fastStart the one a test can change. The level 5 and rank5 are also what the
// timeout test expects on the friend's plate, whose profile there sets neither.
struct Player final : IMatchmakingPlayer {
    bool fastStart = false;
    int32_t Trophies() const override { return 320; }
    std::string Name() const override { return "Ana"; }
    int32_t IdAvatar() const override { return 3; }
    int32_t Level() const override { return 5; }
    std::string RankKey() const override { return "rank5"; }
    int32_t CurrentArenaLevel() const override { return 1; }
    std::string CurrentArenaSprite() const override { return "arena2"; }
    int32_t CurrentSimulationBattleMode() const override { return 1; }
    bool CanFastStartBattle() const override { return fastStart; }
};

struct Services final : IMatchmakingServices {
    Lines* calls = nullptr;
    bool reachable = true;
    Handlers<CancelFriendlyBattleReason> friendlyCancelled;
    void PlayNetworkPanelMusic() override { calls->push_back("music network"); }
    void PlayBackgroundSound() override { calls->push_back("music lobby"); }
    void StopBackgroundSound() override { calls->push_back("music stop"); }
    void PlayNetworkOpponentFound() override { calls->push_back("sound found"); }
    // The body reads reachable when it runs and awaits nothing, so the flag has to be set before
    // the screen makes its check.
    Tasks::Task<bool> CheckServerAvailability() override { co_return reachable; }
    void OpenInfoModal(const std::string& h, const std::string& i, const std::string& b) override {
        calls->push_back("info " + h + "|" + i + "|" + b);
    }
    void RevokeFriendlyBattle(const std::string& id) override { calls->push_back("revoke " + id); }
    void StartNewTimerByUserId(const std::string& id) override { calls->push_back("timer start " + id); }
    // The suffix tells the two kinds of stop apart in the log: "timer stop f-1" against "timer
    // stop f-1 forget".
    void StopTimerByUserId(const std::string& id, bool forget) override { calls->push_back("timer stop " + id + (forget ? " forget" : "")); }
    void AddProfileTimerObserver(IProfileAvatarTimer& ring, const std::string& id) override {
        rings.push_back(&ring);
        calls->push_back("ring on " + id);
    }
    void RemoveProfileTimerObserver(IProfileAvatarTimer& ring, const std::string& id) override {
        // The word is "own" when the ring is the one added last, and "other" for a different ring
        // or when none was added. The empty check comes first because back() needs an element.
        // Removing leaves the entry in rings, so a test can still see what was attached.
        calls->push_back(std::string(!rings.empty() && &ring == rings.back() ? "own" : "other") + " ring off " + id);
    }
    std::vector<IProfileAvatarTimer*> rings;
    std::shared_ptr<void> SubscribeFriendlyBattleCancelled(std::function<void(CancelFriendlyBattleReason)> h) override {
        return friendlyCancelled.Add(std::move(h));
    }
};

// Has its own log, so a test can check or clear one plate alone. Setup flattens its arguments into
// one line: rating 400, nick Bo, avatar 11, level 7 and rank7 give "Bo 400 a11 l7 rank7".
struct Plate final : Engine::Cloneable<Plate>, IPlayerDataPlate {
    Lines calls;
    void Setup(int32_t rating, const std::string& nick, int32_t avatar, int32_t level, const std::string& rank) override {
        calls.push_back(nick + " " + std::to_string(rating) + " a" + std::to_string(avatar) + " l" + std::to_string(level) + " " + rank);
    }
    void SetupStartFriendlyInvite() override { calls.push_back("invite sent"); }
    void SetupSuccessFriendlyInvite() override { calls.push_back("invite success"); }
    void SetupUnsuccessFriendlyInvite(CancelFriendlyBattleReason r) override {
        // The reason is written as its enum number, so TimeOut is expected as "invite failed 3".
        calls.push_back("invite failed " + std::to_string(static_cast<int>(r)));
    }
};
// Counts the resets instead of keeping a flag, so one more reset is visible even when the look was
// normal already.
struct Ring final : Engine::Cloneable<Ring>, IProfileAvatarTimer {
    int normalLooks = 0;
    void SetupNormalState() override { ++normalLooks; }
};
struct Arena final : Engine::Cloneable<Arena>, IArenaCard {
    std::string shown;
    void UpdateNetworkArena(const std::string& mode, int32_t arena, const std::string& sprite, LobbyGameType type) override {
        shown = mode + " " + std::to_string(arena) + " " + sprite + " " + std::to_string(static_cast<int>(type));
    }
};

// Members are destroyed in reverse order of declaration: the screen first, then the conductor,
// then held and release, to which the conductor was given pointers, then the doubles with their
// Handlers, and last the log they write to. New members have to fit into that order.
struct MatchmakingRig : ::testing::Test, LobbyScope {
    Lines calls;
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Services> services = std::make_shared<Services>();
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    Engine::GameObject* root = nullptr;
    std::shared_ptr<Lobby::NetworkLobbyPanelMediatorUI> screen;
    // Make reads this, so it has to be set before that call.
    bool withRing = false;

    void SetUp() override {
        Start<MatchSearchFailSignal>();
        Hub().DeclareSignalWithId<bool>("OnApplicationFocus").OptionalSubscriber();
        game->calls = services->calls = &calls;
        LobbyConductorServices s;
        s.metaModelDirector = &held;
        s.settingsProvider = &release;
        s.screens = &set.screens;
        conductor = std::make_shared<LobbyConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
        // The main panel is opened first so that it stays beneath. The stack then holds 2, and a
        // close that took nothing or too much would leave 2 or 0 instead of 1.
        conductor->OpenMainPanel();
        conductor->OpenNetworkPanel();  // the recording double holds the screen's place in the stack
    }
    Engine::GameObject& Child(const std::string& name) {
        auto& child = rig.world.CreateUIObject(name);
        child.transform().SetParent(&root->transform());
        return child;
    }
    // root is set before the first Child, which parents to it, and the named children exist before
    // the view is added and bound. The tests look objects up by these names, so a spelling such as
    // _opponetInfoGO has to match in both places. Show is left to the test, which may want to
    // change state first.
    Lobby::NetworkLobbyPanelMediatorUI& Make() {
        root = &rig.world.CreateUIObject("NetworkLobbyPanel");
        Child("_playerInfoUI").AddComponent<Plate>();
        Child("_EnemyInfoUI").AddComponent<Plate>();
        auto& back = Child("_backButton");
        back.AddComponent<Halvrek::UI::Button>();
        back.AddComponent<Halvrek::UI::CanvasGroup>();
        for (const char* t : {"_minText", "_secText", "_networkStatusText", "_headerText"}) Child(t).AddComponent<Halvrek::UI::Text>();
        Child("_timerRoot");
        Child("_opponetInfoGO");
        Child("_arenaUi").AddComponent<Arena>();
        Child("_FadeCanvasGroup").AddComponent<Halvrek::UI::CanvasGroup>();
        Child("_centerCanvasGroup").AddComponent<Halvrek::UI::CanvasGroup>();
        if (withRing) Child("_opponentTimer").AddComponent<Ring>();
        auto& view = root->AddComponent<NetworkLobbyPanelViewUI>();
        view.Bind();
        screen = std::make_shared<Lobby::NetworkLobbyPanelMediatorUI>(view, HubRef(), conductor, game, player, services);
        screen->Initialize();
        return *screen;
    }
    // Needs Make first, and a name to which Make gave a Text component.
    [[nodiscard]] std::string Text(const char* name) const {
        return FindDescendant(root->transform(), name)->GetComponent<Halvrek::UI::Text>()->text;
    }
    Plate& Enemy() { return *FindDescendant(root->transform(), "_EnemyInfoUI")->GetComponent<Plate>(); }
    Halvrek::UI::Button& Back() { return *FindDescendant(root->transform(), "_backButton")->GetComponent<Halvrek::UI::Button>(); }
    [[nodiscard]] size_t StackSize() const { return conductor->PanelStates().size(); }
};

// The cases sit on the edges: 9 to 10, where the padding zero goes away, and 59 to 60, where the
// seconds carry into a minute.
TEST(NetworkLobbyTimer, ElapsedMinutesHaveNoLeadingZeroAndSecondsTwoDigits) {
    const std::pair<int, std::pair<std::string, std::string>> cases[] = {
        {9, {"0", "09"}}, {10, {"0", "10"}}, {59, {"0", "59"}}, {60, {"1", "00"}}, {61, {"1", "01"}}, {0, {"0", "00"}}};
    for (const auto& [t, text] : cases) EXPECT_EQ(Lobby::NetworkLobbyPanelMediatorUI::ElapsedText(t), text) << t;
}

TEST(NetworkLobbyStatus, DotsRunThreeToNoneAndBack) {
    std::string seen;
    // Taking off the 4 letters of "Wait" leaves the number of dots. Steps 0 to 3 give 3, 2, 1, 0
    // and steps 4 to 6 climb back to 3, so the pattern repeats every 6 steps.
    for (int step = 0; step < 10; ++step)
        seen += std::to_string(NetworkLobbyPanelViewUI::DotsText("Wait", step).size() - 4);
    EXPECT_EQ(seen, "3210123210");
}

TEST_F(MatchmakingRig, TheSearchCountsTimeAndOffersCancelOnceAllowed) {
    Make();
    screen->Show();
    EXPECT_EQ(FindDescendant(root->transform(), "_arenaUi")->GetComponent<Arena>()->shown, "BattleMode/WinPoints/Name 2 arena2 1");
    EXPECT_FALSE(FindDescendant(root->transform(), "_opponetInfoGO")->activeSelf());
    EXPECT_EQ(Text("_minText"), "0");
    EXPECT_EQ(Text("_secText"), "00");
    EXPECT_FALSE(Back().interactable);
    // A frame is a tenth of a second here, and the frame counts in the later tests are read the
    // same way.
    rig.Frames(10);  // one second
    EXPECT_EQ(Text("_secText"), "01");
    EXPECT_EQ(Text("_headerText"), "");
    // No event is raised with this, so the button and the header can change only because the
    // screen asks again on a later frame.
    game->cancellable = true;
    rig.Frame();
    EXPECT_TRUE(Back().interactable);
    EXPECT_EQ(Text("_headerText"), "LookingForAnOpponent");
    game->cancellability.Raise(false);
    EXPECT_FALSE(Back().interactable);
    game->cancellability.Raise(true);
    Back().Press();
    EXPECT_EQ(calls, (Lines{"music network", "CancelMatchSearch", "music lobby"}));  // no revoke outside a friendly battle
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(MatchmakingRig, AFailedServerCheckLeavesNoTimerNorBackButton) {
    services->reachable = false;
    Make();
    screen->Show();
    game->cancellable = true;
    // Twelve frames are 1.2 seconds, enough for a running timer to show "01". The empty text means
    // that not even the starting "00" was written.
    rig.Frames(12);
    EXPECT_EQ(Text("_secText"), "");
    EXPECT_FALSE(Back().interactable);
}

TEST_F(MatchmakingRig, TheOpponentIsRevealedOnceAndTheTimerStops) {
    Make();
    screen->Show();
    game->cancellable = true;
    rig.Frames(3);
    OpponentInfo opponent{"u-2", "Bo", "rank7", 11, 400, 7};
    game->enemy.Raise(opponent);
    game->enemy.Raise(opponent);  // the screen reacts once
    EXPECT_EQ(Enemy().calls, (Lines{"Bo 400 a11 l7 rank7"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound found"), 1);
    EXPECT_FALSE(Back().interactable);
    // The search had run for 0.3 seconds when the opponent came. A timer still going would reach
    // 3.2 after the next 29 frames, and the text would differ.
    const std::string stopped = Text("_secText");
    rig.Frames(29);
    EXPECT_EQ(Text("_secText"), stopped);
    EXPECT_FALSE(FindDescendant(root->transform(), "_opponetInfoGO")->activeSelf());
    rig.Frames(2);  // 3 s after: the plate shows and the fade begins
    EXPECT_TRUE(FindDescendant(root->transform(), "_opponetInfoGO")->activeSelf());
    rig.Frames(6);
    EXPECT_FLOAT_EQ(FindDescendant(root->transform(), "_FadeCanvasGroup")->GetComponent<Halvrek::UI::CanvasGroup>()->alpha, 0);
}

TEST_F(MatchmakingRig, AFriendlyBattleSentWithThirtySecondsGivesUpAfterThirtyFiveAndRevokes) {
    game->type = LobbyGameType::Friendly;
    Make();
    SharedLogic::Messages::PlayerProfileData friendProfile;
    friendProfile.userId = "f-1";
    friendProfile.nickname = "Cy";
    friendProfile.avatar = "12";
    friendProfile.trophyPoints = 250;
    screen->SetSearchTimeout(30);
    screen->SetFriendlyBattlePanel(friendProfile);
    EXPECT_EQ(Enemy().calls, (Lines{"Cy 250 a12 l5 rank5", "invite sent"}));
    EXPECT_EQ(Text("_headerText"), "Friends/FriendlyBattle");
    EXPECT_FALSE(FindDescendant(root->transform(), "_timerRoot")->activeSelf());
    screen->Show();
    rig.Frames(20);  // two seconds before cancelling is allowed: the timeout has not started
    game->cancellable = true;
    rig.Frame();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "timer start f-1"), calls.end());
    // The count starts at the frame that first allowed cancelling: 345 frames more are 34.5
    // seconds and the next ten make 35.5, either side of 30 + 5. Had it started at Show, 366
    // frames or 36.6 seconds would have passed by now and the revoke would already be logged.
    rig.Frames(345);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "revoke f-1"), 0);
    rig.Frames(10);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "revoke f-1"), 1);
    EXPECT_EQ(StackSize(), 1u);
}

// The friend's invitation countdown is shown on the screen's own ring: attached when the invitation is
// sent, detached and back to its normal look when the screen closes.
TEST_F(MatchmakingRig, AFriendlyBattleShowsItsCountdownOnTheScreensOwnRing) {
    game->type = LobbyGameType::Friendly;
    withRing = true;
    Make();
    auto* ring = FindDescendant(root->transform(), "_opponentTimer")->GetComponent<Ring>();
    ASSERT_NE(ring, nullptr);
    SharedLogic::Messages::PlayerProfileData friendProfile;
    friendProfile.userId = "f-1";
    screen->SetFriendlyBattlePanel(friendProfile);
    ASSERT_EQ(services->rings, std::vector<IProfileAvatarTimer*>{ring});
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ring on f-1"), calls.end());
    // Opening the screen may have reset the ring already, so the check asks for one reset more
    // than this and not for a total of one.
    const int looks = ring->normalLooks;
    screen->ClosePanel();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "own ring off f-1"), calls.end());
    EXPECT_EQ(ring->normalLooks, looks + 1);
}

TEST_F(MatchmakingRig, AFriendlyCancelClosesAfterTwoAndAHalfSecondsAndTellsTheFriendsScreen) {
    game->type = LobbyGameType::Friendly;
    Make();
    screen->SetFriendlyBattlePanel(OpenFriendlyBattleNetworkPanelSignal{});
    // Drops what opening wrote to the plate, so an empty log below means that the cancel itself
    // wrote nothing.
    Enemy().calls.clear();
    services->friendlyCancelled.Raise(CancelFriendlyBattleReason::InBattle);
    EXPECT_TRUE(Enemy().calls.empty());  // InBattle leaves the plate as it was
    EXPECT_EQ(calls.back(), "CancelMatchSearch");
    // 24 frames are 2.4 seconds and two more make 2.6, so the checks stand on either side of the
    // delay.
    rig.Frames(24);
    EXPECT_EQ(StackSize(), 2u);
    rig.Frames(2);
    EXPECT_EQ(StackSize(), 1u);

    // The friends panel now lies beneath, ready to be uncovered by the close. The same screen
    // object is used again without a new Make, so its subscription to the cancel has to survive
    // the first close.
    conductor->OpenFriendsPanel(std::nullopt);
    conductor->OpenNetworkPanel();
    services->friendlyCancelled.Raise(CancelFriendlyBattleReason::TimeOut);
    EXPECT_EQ(Enemy().calls, (Lines{"invite failed 3"}));
    journal->Take();
    rig.Frames(26);
    EXPECT_NE(std::find(journal->lines.begin(), journal->lines.end(), "Friends.ShowBattleCancelledNotification(3)"),
              journal->lines.end());
}

TEST_F(MatchmakingRig, FocusLossCancelsOnlyASearchAndAFailedJoinExplains) {
    // Show is not called in this test, so the focus and failed-join subscriptions have to be in
    // place once Initialize has run.
    Make();
    game->searching = false;
    Hub().FireId<bool>("OnApplicationFocus", false);
    EXPECT_EQ(StackSize(), 2u);
    game->searching = true;
    Hub().FireId<bool>("OnApplicationFocus", true);
    EXPECT_EQ(StackSize(), 2u);
    Hub().FireId<bool>("OnApplicationFocus", false);
    EXPECT_EQ(StackSize(), 1u);
    EXPECT_EQ(calls.back(), "music lobby");

    conductor->OpenNetworkPanel();
    game->joinFailed.Raise();
    EXPECT_EQ(StackSize(), 1u);
    // The dialog is the last entry, so no music or cancel call may follow it.
    EXPECT_EQ(calls.back(), "info FriendlyBattle/Matchmaking|FriendlyBattle/Matchmaking/RoomAlreadyNotExists|OK");
}

// Both conditions are set before Make, so the screen finds them from its first step. The check is
// on the button's whole object being inactive, which goes further than the interactable flag of
// the other tests.
TEST_F(MatchmakingRig, TheFastStartTutorialHidesTheBackButtonForGood) {
    game->type = LobbyGameType::Tutorial;
    player->fastStart = true;
    Make();
    screen->Show();
    EXPECT_FALSE(Back().gameObject().activeSelf());
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
