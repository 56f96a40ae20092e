// The lobby's screens through the real conductor: the loading decision puts the main panel up, a
// press opens a screen over it and the lobby's navigation signal takes it back.
#include <gtest/gtest.h>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Testing::LobbyFrameTest;

// The loading panel decides on the next frame: a returning player with no battle to rejoin gets the
// main panel, which replaces the loading panel at the bottom of the lobby layer.
TEST_F(LobbyFrameTest, TheLobbyOpensOnItsMainPanelAfterTheLoadingPanel) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    EXPECT_EQ(Stack(), std::vector<std::string>{"Loading"});
    auto loading = Conductor()->GetActivePanel<Lobby::LoadingLobbyPanelMediatorUI>();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(MainPanelShown());
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    EXPECT_FALSE(loading->IsActive());
    auto main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    EXPECT_TRUE(main->IsActive());
    // Its view came from the lobby's template, kept until the lobby's assets are cleared.
    EXPECT_TRUE(App().Resolve<RemoteAssetProvider>()->LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).count("UI/MainLobbyPanel"));
}

// A press on the main panel opens a second screen over it; the lobby's navigation signal takes it back.
TEST_F(LobbyFrameTest, AScreenOpensOverTheMainPanelAndTheNavigationSignalClosesIt) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    auto main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickPlayerLevel);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "Popup"}));
    auto popup = Conductor()->GetActivePanel<Lobby::PopupLobbyPanelMediatorUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsActive());

    auto& hub = *Lobby().Hub();
    hub.Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Back});
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(main->IsActive());
    // Home keeps only the bottom screen.
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickPlayerLevel);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickPlayerLevel);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "Popup", "Popup"}));
    hub.Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
}

} // namespace
} // namespace Halvrek::Client
