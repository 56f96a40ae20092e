// The main screen's friends button from the product's own template: the screen fills it from the
// friends service, and its avatar countdown is registered with the service, which drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/client/app/composition/product/ProductContent.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/social/friends/FriendsDisplayUI.h"

namespace Halvrek::Client {
namespace {

struct ProductFriendsButtonTest : Testing::ProductTemplatesTest {};

TEST_F(ProductFriendsButtonTest, TheMainScreensFriendsButtonShowsTheServicesCountsAndHandsItsCountdownToTheService) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    auto* button = dynamic_cast<Social::FriendsDisplayUI*>(view->_friendsDisplayUi);
    ASSERT_NE(button, nullptr) << "the copy's friends button is the product's widget";
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), button->gameObject()), std::vector<std::string>{});
    ASSERT_NE(button->ProfileAvatarTimer(), nullptr);

    // The template's sample look (3 online, 2 requests) gives way to the service's counts: no friend is
    // online and no request waits, so the normal look hides the count, lowers the header and drops the badge.
    ASSERT_TRUE(FramesUntil([&] { return !button->_counterRoot->activeSelf(); }));
    EXPECT_EQ(button->_countOnlineText->text, "0");
    EXPECT_FALSE(button->_countOnlineText->gameObject().activeSelf());
    EXPECT_FALSE(button->_friendsOnlineText->gameObject().activeSelf());
    EXPECT_EQ(button->_friendsHeaderText->transform().localPosition().y, -1.0f);
    EXPECT_TRUE(button->_normalStateRoot->activeSelf());
    EXPECT_EQ(button->CurrentDisplayedInvites(), 0);

    // The button's countdown waits with the service's group for the next invitation.
    auto friends = Lobby().Resolve<Social::FriendsDirector>();
    const std::vector<std::string> keys = friends->EntryKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), Social::FriendsDirector::GlobalObserversKey), keys.end());
}

} // namespace
} // namespace Halvrek::Client
