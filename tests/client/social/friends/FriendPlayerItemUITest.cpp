// The friend list row: its three layouts, the activity texts and the last-online ticker.
#include "client/social/friends/FriendPlayerItemUI.h"

#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "client/ui/common/LocalizationHelper.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;
using Status = SharedLogic::Messages::PlayerGameStatus;

// The fixture builds one row with its texts, image and button roots, and keeps pointers to the
// parts that the tests read. Tests fill a FriendData record, pass it to Setup and then look at
// those parts.
class FriendPlayerItemUITest : public ::testing::Test {
protected:
    FriendPlayerItemUITest() {
        auto& table = Client::LocalizationTable::Current();
        // Each key maps to itself in angle brackets, so "Friends/Online" shows as
        // "<Friends/Online>". An assertion then tells which key was chosen, and a key shown
        // without lookup would lack the brackets.
        for (const char* key : {"Friends/Online", "Friends/Offline", "Friends/InBattle", "Friends/InLobby", "Friends/CallsToBattle"})
            table.SetText(key, std::string("<") + key + ">");
        table.SetText("BattleHistory/Ago", "ago");
        table.SetText("LevelShort", "Lv");
        auto& root = rig.world.CreateUIObject("FriendItemUI");
        row = &root.AddComponent<FriendPlayerItemUI>();
        auto text = [&](const char* name) {
            auto& o = rig.world.CreateUIObject(name);
            o.transform().SetParent(&root.transform());
            return &o.AddComponent<UI::Text>();
        };
        auto object = [&](const char* name) {
            auto& o = rig.world.CreateUIObject(name);
            o.transform().SetParent(&root.transform());
            return &o;
        };
        name = text("Name");
        activity = text("Activity");
        status = text("Status");
        row->_nickNameText.Set(*row, name);
        row->_activityText.Set(*row, activity);
        row->_statusText.Set(*row, status);
        row->_levelText.Set(*row, text("Level"));
        row->_trophyText.Set(*row, text("Trophies"));
        auto* bgObject = object("Bg");
        background = &bgObject->AddComponent<UI::Image>();
        row->_contentBackground.Set(*row, background);
        // The two sprite names differ, so a single comparison on the background tells which layout
        // Setup has picked.
        row->_defaultContentBackground = "default";
        row->_inviteReceivedBackground = "invited";
        frame = object("Frame");
        row->_frame.Set(*row, frame);
        battle = object("Battle");
        row->_activeBattleButtonRoot.Set(*row, battle);
        accept = object("Accept");
        row->_acceptButtonRoot.Set(*row, accept);
        row->_rejectButtonRoot.Set(*row, object("Reject"));
        row->_offlineTextSettings._color = {0.5f, 0.5f, 0.5f, 1};
        // The row takes the time from the fixture's member instead of the system clock, which
        // makes the "last seen" age exact. The lambda reads now at each call.
        row->SetClock([this] { return now; });
    }
    // The table outlives this fixture, so it is emptied here to keep these texts out of other
    // tests.
    ~FriendPlayerItemUITest() override { Client::LocalizationTable::Current().Clear(); }

    // Builds a complete record for F1. The age in seconds becomes ticks at 10000000 to the second:
    // 90 seconds ago is now minus 900000000 ticks. The default of 0 means last played right now.
    std::shared_ptr<FriendData> Friend(Status s, bool online, int64_t lastSecondsAgo = 0) {
        auto data = std::make_shared<FriendData>();
        data->UserId = "F1";
        SharedLogic::Messages::FriendState state;
        state.userId = "F1";
        state.isOnline = online;
        state.gameStatus = s;
        state.lastTimePlayed = Wire::DateTime(now.Ticks() - lastSecondsAgo * 10000000);
        SharedLogic::Messages::PlayerProfileData profile;
        profile.nickname = "Nick";
        profile.trophyPoints = 321;
        state.profileData = profile;
        data->FriendInfo = state;
        data->ExperienceLevel = 7;
        return data;
    }

    Client::Testing::LoopRig rig;
    Wire::DateTime now = Wire::DateTime(2026, 12, 28, 12, 0, 0);
    FriendPlayerItemUI* row = nullptr;
    UI::Text *name = nullptr, *activity = nullptr, *status = nullptr;
    UI::Image* background = nullptr;
    Engine::GameObject *frame = nullptr, *battle = nullptr, *accept = nullptr;
};

// One row is set up again for each case without a DeSetup in between, so a case also checks that
// the earlier state is overwritten: the battle button shown by the first must be hidden by the
// second.
TEST_F(FriendPlayerItemUITest, FriendLayoutsFollowTheStatusAndOpenInvitations) {
    struct Case {
        Status status;
        bool online;
        bool anyInvite;
        std::string activity, statusText;
        bool battleButton;
    };
    // The game status, not the online flag, picks the activity text: the last case is InLobby with
    // online false and still reads Online, but gets no battle button. A hidden game status reads
    // as in the lobby. Being in battle or having an open invitation also hides the button.
    const Case cases[] = {
        {Status::GameHidden, true, false, "<Friends/Online>", "<Friends/InLobby>", true},
        {Status::InBattle, true, false, "<Friends/Online>", "<Friends/InBattle>", false},
        {Status::InLobby, true, true, "<Friends/Online>", "<Friends/InLobby>", false},
        {Status::InLobby, false, false, "<Friends/Online>", "<Friends/InLobby>", false},
    };
    for (const Case& c : cases) {
        auto data = Friend(c.status, c.online);
        data->HasBattleInvite = c.anyInvite;
        row->Setup(data, nullptr);
        EXPECT_EQ(activity->text, c.activity);
        EXPECT_EQ(status->text, c.statusText);
        EXPECT_EQ(battle->activeSelf(), c.battleButton);
        EXPECT_EQ(name->text, "Nick");
        EXPECT_EQ(background->sprite, "default");
        // The ordinary layout sets the background height to 86, and the layout for a friend who
        // called the player sets 98, so Setup has to write the height in both.
        EXPECT_EQ(background->rectTransform()->sizeDelta.y, 86);
        EXPECT_FALSE(frame->activeSelf());
        // Setup also writes to the record: Root then points at the transform of the row that shows
        // it.
        EXPECT_EQ(data->Root, &row->transform());
    }
}

TEST_F(FriendPlayerItemUITest, AFriendWhoCalledThePlayerAndAFriendRequestHaveTheirOwnLayouts) {
    auto data = Friend(Status::InLobby, true);
    data->HasBattleInvite = true;
    // HasBattleInvite alone keeps the ordinary layout, as the table test shows. It is this second
    // flag that switches to the layout with the call text, frame and other background.
    data->ThisFriendRequestToBattle = true;
    row->Setup(data, nullptr);
    EXPECT_EQ(name->text, "Nick <Friends/CallsToBattle>");
    EXPECT_EQ(background->sprite, "invited");
    EXPECT_EQ(background->rectTransform()->sizeDelta.y, 98);
    EXPECT_EQ(background->pixelsPerUnitMultiplier, 2);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_FALSE(activity->gameObject().activeSelf());
    EXPECT_FALSE(status->gameObject().activeSelf());

    auto request = std::make_shared<FriendData>();
    // This flag makes the row read from FriendInvite; FriendInfo stays unset here. The same row
    // still carries the called layout from above, so Setup must turn the frame off again.
    request->IsInvitePanel = true;
    SharedLogic::Messages::FriendInvite invite;
    invite.isOnline = true;
    SharedLogic::Messages::PlayerProfileData profile;
    profile.nickname = "Asker";
    invite.profileData = profile;
    request->FriendInvite = invite;
    row->Setup(request, nullptr);
    EXPECT_EQ(name->text, "Asker");
    EXPECT_EQ(status->text, "<Friends/InLobby>");
    EXPECT_TRUE(accept->activeSelf());
    EXPECT_FALSE(frame->activeSelf());
}

// The expected text is built with the same GetTime helper, so the test checks the number of
// seconds and not how a duration is worded.
TEST_F(FriendPlayerItemUITest, AnOfflineFriendShowsTheTimeSinceLastSeenTickingEverySecond) {
    row->Setup(Friend(Status::Offline, false, 90), nullptr);
    EXPECT_EQ(activity->text, "<Friends/Offline>");
    EXPECT_EQ(activity->color.r, 0.5f);
    EXPECT_EQ(status->text, Client::UI::Localization::LocalizationHelper::GetTime(90) + " ago");
    // Ten frames make one second. The fixture's now does not move, so the step from 90 to 91 comes
    // from the row's own ticking and not from reading the clock again.
    rig.Frames(10);
    EXPECT_EQ(status->text, Client::UI::Localization::LocalizationHelper::GetTime(91) + " ago");
    // Deactivating the object must end the ticker, or it would go on writing to a row that is no
    // longer shown.
    row->gameObject().SetActive(false);
    EXPECT_FALSE(row->TickerRuns());
}

TEST_F(FriendPlayerItemUITest, ButtonsRaiseTheirActionWithTheRecordUntilDeSetup) {
    auto& buttonObject = rig.world.CreateUIObject("InviteButton");
    buttonObject.transform().SetParent(&row->transform());
    auto& button = buttonObject.AddComponent<UI::Button>();
    auto& playerButton = buttonObject.AddComponent<FriendPlayerButton>();
    playerButton._action = PlayerAction::OnClickInviteBattle;
    // Awake is called by hand after _action is set, and OnEnable after the button is in the row's
    // list, so that both calls find finished data.
    playerButton.Awake();
    // An empty reference is stored first and then set in place, so it is the element inside the
    // vector that gets bound to the row.
    row->_playerButtons.push_back({});
    row->_playerButtons.back().Set(*row, &playerButton);
    row->OnEnable();
    row->Setup(Friend(Status::InLobby, true), nullptr);
    std::vector<std::string> seen;
    row->OnClickPlayerAction.AddListener([&](PlayerAction a, const FriendData& d) {
        // The entry joins the action's number and the user id, so "1F1" means action 1 for friend
        // F1.
        seen.push_back(std::to_string(static_cast<int>(a)) + d.UserId);
    });
    button.Press();
    EXPECT_EQ(seen, std::vector<std::string>{"1F1"});
    // The test's listener stays attached, so a silent second press shows that the row itself stops
    // forwarding once its record is taken away.
    row->DeSetup();
    button.Press();
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
}  // namespace Halvrek::Testing
