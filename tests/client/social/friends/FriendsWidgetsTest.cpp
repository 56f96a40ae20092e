// The lobby's friends button and the invitation countdown ring.
#include "client/social/friends/FriendsDisplayUI.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Social;

// Wires both widgets by hand with the parts their methods write to. The tests call those methods
// directly and read the parts back, without running a frame.
class FriendsWidgetsTest : public ::testing::Test {
protected:
    FriendsWidgetsTest() {
        auto& root = world.CreateUIObject("Friends");
        button = &root.AddComponent<FriendsDisplayUI>();
        button->_backgroundImage = &world.CreateUIObject("Bg").AddComponent<UI::Image>();
        button->_friendsHeaderText = &world.CreateUIObject("Header").AddComponent<UI::Text>();
        button->_countOnlineText = &world.CreateUIObject("Count").AddComponent<UI::Text>();
        button->_friendsOnlineText = &world.CreateUIObject("Online").AddComponent<UI::Text>();
        button->_normalStateRoot = &world.CreateUIObject("Normal");
        button->_inviteReceivedStateRoot = &world.CreateUIObject("Invite");
        button->_profileAvatarImage = &world.CreateUIObject("Avatar").AddComponent<UI::Image>();
        button->_counterRoot = &world.CreateUIObject("Badge");
        button->_counterText = &world.CreateUIObject("BadgeText").AddComponent<UI::Text>();
        // Each look has its own sprite name, so an expectation can tell exactly which one was
        // applied.
        button->_normalStateBackground = "normal";
        button->_normalStateBackgroundPressed = "normalPressed";
        button->_inviteReceivedStateBackground = "invite";
        button->_inviteReceivedStateBackgroundPressed = "invitePressed";
        auto& ring = world.CreateUIObject("Ring");
        timer = &ring.AddComponent<ProfileAvatarTimerUI>();
        timer->_profileAvatar = &world.CreateUIObject("RingAvatar").AddComponent<UI::Image>();
        timer->_timerRoot = &world.CreateUIObject("TimerRoot");
        timer->_circleFillImage = &world.CreateUIObject("Fill").AddComponent<UI::Image>();
        timer->_fillHandler = &world.CreateUIObject("Handler").transform();
        timer->_handlerEdgeImage = &world.CreateUIObject("Edge").transform();
        timer->_swords = &world.CreateUIObject("Swords");
        timer->_counter = &world.CreateUIObject("Counter").AddComponent<UI::Text>();
    }
    Tasks::FrameLoop loop;
    // The world is built on the loop, so the loop has to be declared first; it is then also
    // destroyed last.
    Engine::World world{loop};
    FriendsDisplayUI* button = nullptr;
    ProfileAvatarTimerUI* timer = nullptr;
};

TEST_F(FriendsWidgetsTest, TheButtonsLooksAndBadge) {
    struct Case {
        int32_t online;
        float headerY;
        bool shown;
    };
    // With nobody online the header sits at -1 and both online texts are hidden, though the count
    // is still written as "0". Running the case with one friend second also proves that the hidden
    // texts come back and the header moves to 5.
    for (const Case& c : {Case{0, -1, false}, Case{1, 5, true}}) {
        button->SetupFriendNormalState(c.online);
        EXPECT_EQ(button->_countOnlineText->text, std::to_string(c.online));
        EXPECT_EQ(button->_friendsHeaderText->transform().localPosition().y, c.headerY);
        EXPECT_EQ(button->_countOnlineText->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(button->_friendsOnlineText->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(button->_backgroundImage->sprite, "normal");
        EXPECT_EQ(button->pressedSprite, "normalPressed");
        EXPECT_TRUE(button->_normalStateRoot->activeSelf());
    }
    // Follows the normal state on the same button, so the checks show that the normal root is
    // switched off as well as the invite root switched on.
    button->SetupFriendInviteReceivedState("avatar7");
    EXPECT_EQ(button->_profileAvatarImage->sprite, "avatar7");
    EXPECT_FALSE(button->_normalStateRoot->activeSelf());
    EXPECT_TRUE(button->_inviteReceivedStateRoot->activeSelf());
    EXPECT_EQ(button->pressedSprite, "invitePressed");

    // Starting from 4 makes the zero check meaningful: the stored number has to change, not just
    // happen to be 0.
    button->currentDisplayedInvites = 4;
    button->UpdateInvitesCounter(0);
    EXPECT_EQ(button->CurrentDisplayedInvites(), 0);
    EXPECT_FALSE(button->_counterRoot->activeSelf());
    // The badge was hidden by the zero just before, so this also covers bringing it back.
    button->UpdateInvitesCounter(3);
    EXPECT_TRUE(button->_counterRoot->activeSelf());
    EXPECT_EQ(button->_counterText->text, "3");
}

TEST_F(FriendsWidgetsTest, TheRingFillsTurnsAndCounts) {
    // The format has to be set before the fill, because FillCircleValue also writes the counter
    // text.
    timer->_fromat = ProfileAvatarTimerUI::CounterFormat::Time;
    // 15 of 30 fills half the ring, turns the handle half a circle and reads "0:15", so the text
    // shows the first argument and not the share.
    timer->FillCircleValue(15, 30);
    EXPECT_FLOAT_EQ(timer->_circleFillImage->fillAmount, 0.5f);
    EXPECT_NEAR(timer->_fillHandler->localEulerAngles().z, 180, 1e-3);  // -180 degrees, the same turn
    EXPECT_EQ(timer->_counter->text, "0:15");
    struct Case {
        ProfileAvatarTimerUI::CounterFormat format;
        float value;
        std::string text;
    };
    // Counter rounds halves to the even number: 12.5 gives 12 and 13.5 gives 14, where rounding up
    // would give 13 for the first. Time drops the fraction instead, so 59.5 stays "0:59" and does
    // not become "1:00", and 75 splits into 1 minute and 15 seconds. The value 7, forced in by the
    // cast, checks that an unsupported format gives a fixed text and not an empty one.
    const Case cases[] = {{ProfileAvatarTimerUI::CounterFormat::Counter, 12.5f, "12"},
                          {ProfileAvatarTimerUI::CounterFormat::Counter, 13.5f, "14"},
                          {ProfileAvatarTimerUI::CounterFormat::Counter, 59.5f, "60"},
                          {ProfileAvatarTimerUI::CounterFormat::Time, 27.9f, "0:27"},
                          {ProfileAvatarTimerUI::CounterFormat::Time, 75, "1:15"},
                          {ProfileAvatarTimerUI::CounterFormat::Time, 59.5f, "0:59"},
                          {static_cast<ProfileAvatarTimerUI::CounterFormat>(7), 1, "NOT SUPPORT FORMAT"}};
    for (const auto& c : cases) {
        timer->_fromat = c.format;
        // The value is added to the failure message, as the cases share one line.
        EXPECT_EQ(timer->GetTimeByFormat(c.value), c.text) << c.value;
    }
    // Showing the timer also tints the avatar, so the second call has to restore the normal colour
    // as well as hide the timer.
    timer->Setup(true, false);
    EXPECT_TRUE(timer->_timerRoot->activeSelf());
    EXPECT_FALSE(timer->_swords->activeSelf());
    EXPECT_EQ(timer->_profileAvatar->color, timer->_timerAvatarColor);
    timer->Setup(false, true);
    EXPECT_FALSE(timer->_timerRoot->activeSelf());
    EXPECT_EQ(timer->_profileAvatar->color, timer->_normalAvatarColor);
}

}  // namespace
}  // namespace Halvrek::Testing
