// The friend banner's visible-time routine may close the banner (and so destroy its view) from inside
// itself: a banner without a popup object finishes at once after its visible time, and the routine
// must return before its frame goes.
#include "client/social/friends/FriendNotifications.h"

#include <gtest/gtest.h>

#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Testing {
namespace {

using Client::Social::FriendlyNotificationPanelViewUI;

TEST(FriendBannerSelfCloseTest, TheRoutineThatDestroysItsBannerReturnsFirst) {
    Client::Testing::LoopRig rig;
    int closed = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto& root = rig.world.CreateUIObject("Banner");
        auto& banner = root.AddComponent<FriendlyNotificationPanelViewUI>();
        banner._visibleTime = 0.25f;
        banner.ShowFriendNotification([&] {
            ++closed;
            rig.world.Destroy(root);
        });
        rig.Frames(2);
        EXPECT_EQ(closed, round);
        rig.Frames(2);
        EXPECT_EQ(closed, round + 1);
        EXPECT_EQ(rig.world.Find("Banner"), nullptr);
    }
}

} // namespace
} // namespace Halvrek::Testing
