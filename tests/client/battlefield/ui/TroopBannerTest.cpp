// The troop banner: side colours and numbers, order and reload marks with their timings, the hidden
// mark, selection, fading, and the on-screen report that drives the off-screen indicators.
#include "client/battlefield/ui/TroopBanner.h"

#include <gtest/gtest.h>

#include "tests/client/battlefield/ui/BannerFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Runs once for the local side, team 0, and once for the opponent, so each side-dependent colour,
// sprite and font is checked in both forms. The selection overlay must start fully transparent.
TEST(TroopBannerTest, SetUpInTheSidesColoursWithGradeHealthAndIcon) {
    for (const int32_t team : {0, 1}) {
        BannerRig rig;
        TroopBanner& banner = rig.Make(team);
        const bool local = team == 0;
        EXPECT_EQ(rig.ImageOf(banner, "Pin/Main").color, local ? (Mathf::Color{0, 0, 1, 1}) : (Mathf::Color{1, 0, 0, 1}));
        EXPECT_FLOAT_EQ(rig.ImageOf(banner, "Pin/Selected").color.a, 0);
        EXPECT_EQ(rig.ImageOf(banner, "Shield/Bg").sprite, local ? "shield-blue" : "shield-red");
        EXPECT_FLOAT_EQ(rig.ImageOf(banner, "Shield/Damage").color.a, 0.3f);
        EXPECT_EQ(rig.ImageOf(banner, "Shield/Type").sprite, "icon-bow");
        EXPECT_EQ(rig.TextOf(banner, "Shield/Level"), "3");  // grade + 1
        EXPECT_EQ(rig.TextOf(banner, "Shield/HpText"), "120");
        EXPECT_EQ(rig.Part(banner, "Shield/Level").GetComponent<UI::Text>()->material, local ? "font-blue" : "font-red");
        EXPECT_EQ(banner.transform().position(), (Mathf::Vector3{0, 2, 0}));  // the troop's position + offset
    }
}

TEST(TroopBannerTest, TheHealthBarRunsBetweenItsShortestAndFullWidth) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    // Looks the bar up anew on every call, so it reads the width after the latest update. The cast
    // is unchecked and holds only while the part has a RectTransform.
    auto width = [&] { return static_cast<Engine::RectTransform&>(rig.Part(banner, "Shield/Hp").transform()).sizeDelta.x; };
    EXPECT_FLOAT_EQ(width(), 80);
    banner.UpdateHealth(0, 0);
    EXPECT_FLOAT_EQ(width(), 8);
    // The width runs in a straight line from 8 to 80: 8 + 0.5 * (80 - 8) = 44. Empty health keeps
    // 8 and not zero, and the text takes the second argument as it is.
    banner.UpdateHealth(0.5f, 60);
    EXPECT_FLOAT_EQ(width(), 44);
    EXPECT_EQ(rig.TextOf(banner, "Shield/HpText"), "60");
    banner.UpdateIdGrade(0);
    EXPECT_EQ(rig.TextOf(banner, "Shield/Level"), "1");
}

TEST(TroopBannerTest, TheOrderShowsForTwoSecondsThenFadesAndTheReloadMarkHidesIt) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    // An order mark blocks the hidden mark for as long as it shows, so the steps below depend on
    // each other's timing and cannot be reordered.
    banner.SetOrder(TroopBanner::Movement);
    Engine::GameObject& order = rig.Part(banner, "Shield/Order");
    EXPECT_TRUE(order.activeSelf());
    EXPECT_EQ(rig.ImageOf(banner, "Shield/Order/Icon").sprite, "flag");
    EXPECT_FALSE(banner.CanShowHiddenSquadStatus());
    rig.troopView.visible = false;  // the squad hides while the order shows: no hidden mark yet
    rig.Run(1.0);
    EXPECT_FALSE(rig.Part(banner, "Shield/Hidden").activeSelf());
    // That makes 2.5 s since the order: the two seconds it stays plus the time to fade out.
    rig.Run(1.5);
    EXPECT_TRUE(banner.CanShowHiddenSquadStatus());
    EXPECT_FLOAT_EQ(order.GetComponent<UI::CanvasGroup>()->alpha, 0);
    // Gives the banner a whole frame in which the order is already gone, so the check does not
    // depend on which of the two it updates first.
    rig.Frame();
    EXPECT_TRUE(rig.Part(banner, "Shield/Hidden").activeSelf());
    rig.troopView.visible = true;
    banner.SetOrder(TroopBanner::Attack);
    EXPECT_EQ(rig.ImageOf(banner, "Shield/Order/Icon").sprite, "sword");
    rig.Frame();
    EXPECT_FALSE(rig.Part(banner, "Shield/Hidden").activeSelf());
    // Reloading takes the place of the order mark at the next frame. When it ends, the order stays
    // off, because only SetOrder switches it on.
    rig.troopView.reload = true;
    rig.Frame();
    EXPECT_TRUE(rig.Part(banner, "Shield/Reload").activeSelf());
    EXPECT_FALSE(order.activeSelf());
    rig.troopView.reload = false;
    rig.Frame();
    EXPECT_FALSE(rig.Part(banner, "Shield/Reload").activeSelf());
    EXPECT_FALSE(order.activeSelf());  // back only with the next order change
    // Defence has a mark of its own, so the common order object must stay off while it shows.
    banner.SetOrder(TroopBanner::Defense);
    EXPECT_TRUE(rig.Part(banner, "Shield/Defence").activeSelf());
    EXPECT_FALSE(order.activeSelf());
}

TEST(TroopBannerTest, OpponentBannersShowNoOrders) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(1);
    // Both orders are tried because they use different objects, and neither may show on an
    // opponent's banner.
    banner.SetOrder(TroopBanner::Defense);
    banner.SetOrder(TroopBanner::Movement);
    EXPECT_FALSE(rig.Part(banner, "Shield/Order").activeSelf());
    EXPECT_FALSE(rig.Part(banner, "Shield/Defence").activeSelf());
}

TEST(TroopBannerTest, SelectionFadeAndEfficiency) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    auto& animation = *banner.gameObject().GetComponent<Engine::Animation>();
    banner.Select(true, true);
    EXPECT_EQ(animation.playingClip(), "Banner");
    EXPECT_TRUE(rig.Part(banner, "Shield/Target").activeSelf());
    // Lets the clip run out first. If the repeated call below started it again, the animation
    // would be playing, which is how the test tells that equal values are ignored.
    rig.Run(2.0);
    EXPECT_FALSE(animation.isPlaying());
    banner.Select(true, true);  // the same values: nothing
    EXPECT_FALSE(animation.isPlaying());
    banner.Select(false, false);
    EXPECT_EQ(animation.playingClip(), "BannerReverse");
    EXPECT_FALSE(rig.Part(banner, "Shield/Target").activeSelf());
    struct Fade {
        bool selected, fading;
        float alpha;
    };
    // Only a banner that is not selected dims to 0.5 while fading is on. Selection keeps it at
    // full strength, and with fading off both states stay at 1.
    for (const Fade f : {Fade{false, false, 1}, Fade{true, false, 1}, Fade{true, true, 1}, Fade{false, true, 0.5f}}) {
        // The flag is set directly, without Select, so no animation is started and only the target
        // alpha is under test.
        banner.IsSelected = f.selected;
        banner.SetFade(f.fading);
        EXPECT_FLOAT_EQ(banner.TargetAlpha(), f.alpha);
    }
    struct Mark {
        bool status;
        int32_t type;
        bool shown;
        const char* sprite;
    };
    // The mark needs both a true status and a type other than neutral. The neutral row follows one
    // that was shown, so it also proves that the mark is taken away again. The sprite is compared
    // only for marks that show.
    for (const Mark m : {Mark{true, TroopBanner::Good, true, "good"}, Mark{true, TroopBanner::Bad, true, "bad"},
                         Mark{true, TroopBanner::Neutral, false, ""}, Mark{false, TroopBanner::Good, false, ""}}) {
        banner.ShowEfficiencyOrder(m.status, m.type);
        EXPECT_EQ(rig.Part(banner, "Shield/Efficiency").activeSelf(), m.shown);
        if (m.shown) {
            EXPECT_EQ(rig.ImageOf(banner, "Shield/Efficiency").sprite, m.sprite);
        }
    }
}

TEST(TroopBannerTest, AHiddenTroopsBannerFadesAtTwoPerSecond) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    auto& group = *banner.gameObject().GetComponent<UI::CanvasGroup>();
    rig.troopView.visible = false;
    // At two per second, 0.1 s takes 0.2 off the alpha, leaving 0.8. The floor of 0.5 is reached
    // after 0.25 s, and the further second below shows that it goes no lower.
    rig.Frame(0.1);
    EXPECT_NEAR(group.alpha, 0.8f, 1e-5);
    rig.Run(1.0);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
}

TEST(TroopBannerTest, ReportsEveryFrameWhetherItsShieldIsOnScreen) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    rig.Run(0.15);
    EXPECT_EQ(rig.sight, (std::vector<std::string>{"in", "in", "in"}));
    rig.sight.clear();
    rig.troopView.position = {500, 0, 0};
    // Both the present and the target position are moved, so the banner is off screen at once and
    // does not travel there over several frames.
    banner.SetPosition(rig.troopView.position);
    banner.SetTargetPosition(rig.troopView.position);
    rig.Run(0.15);
    EXPECT_EQ(rig.sight, (std::vector<std::string>{"out", "out", "out"}));
    rig.sight.clear();
    // Switching the banner off reports "in" although it stands off screen, and does so without a
    // frame. A listener is thus told to drop its indicator even when the banner will send no more
    // reports.
    banner.gameObject().SetActive(false);
    EXPECT_EQ(rig.sight, (std::vector<std::string>{"in"}));
}

TEST(TroopBannerTest, DuringAPauseTheSelectionAnimationRunsOnRealTime) {
    BannerRig rig;
    TroopBanner& banner = rig.Make(0);
    auto& animation = *banner.gameObject().GetComponent<Engine::Animation>();
    banner.Select(true, false);
    rig.loop.SetTimeScale(0);
    rig.Frame(0.1);  // the scale takes effect from this frame
    // Read after the first frame with the scale at zero. From here game time stands still, so the
    // 0.2 s gained by the clip can come only from real time.
    const float before = animation.time();
    rig.Frame(0.2);
    EXPECT_NEAR(animation.time() - before, 0.2f, 1e-4);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
