// The top layer's restart screen and the way back to the lobby.
#include <gtest/gtest.h>

#include "tests/client/ui/top/TopLayerRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

TEST_F(TopLayerRig, RestartScreenNotificationsAndTheWayBackToTheLobby) {
    top->OpenRestartGamePanel();
    EXPECT_NE(Top<Halvrek::UI::Common::RestartGameLoadingPanelMediatorUI>(), nullptr);
    top->OpenFriendlyBattleNotificationPanel({});
    top->OpenFriendRequestNotificationPanel({});
    EXPECT_EQ(TestNotificationMediator::shown, (std::vector<std::string>{"battle", "friend"}));
    rig.container.Hub()->Fire(Halvrek::UI::Common::ToLobbySignal{});
    EXPECT_NE(Top<Halvrek::UI::Common::LoadingBattlePanelMediatorUI>(), nullptr);
    EXPECT_EQ(top->PanelStates().size(), 4u); // every push lies on top of the others
    top->CloseAllPanels();
    EXPECT_TRUE(top->PanelStates().empty());
}

// The way back opens one loading screen: a second return while it is open starts no second lobby load.
TEST_F(TopLayerRig, ASecondWayBackWhileTheLoadingScreenIsOpenOpensNoOther) {
    auto loadingScreens = [&] {
        size_t n = 0;
        for (const auto& state : top->PanelStates())
            n += dynamic_cast<Halvrek::UI::Common::LoadingBattlePanelMediatorUI*>(state.panel.get()) != nullptr ? 1 : 0;
        return n;
    };
    rig.container.Hub()->Fire(Halvrek::UI::Common::ToLobbySignal{});
    top->OpenFriendRequestNotificationPanel({});
    rig.container.Hub()->Fire(Halvrek::UI::Common::ToLobbySignal{});
    EXPECT_EQ(loadingScreens(), 1u);
    top->CloseAllPanels();
    rig.container.Hub()->Fire(Halvrek::UI::Common::ToLobbySignal{});
    EXPECT_EQ(loadingScreens(), 1u);
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
