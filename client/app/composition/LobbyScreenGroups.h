#pragma once
// The lobby's screen groups and binding groups, each defined in a file of its own: declared here
// without the screens' headers, so that the lobby's installer files stay light.
namespace Halvrek::DI {
class DiContainer;
}

namespace Halvrek::Client {
namespace UI {
class ScreenTable;
}
namespace Lobby {
class LobbyScreens;
}

// The lobby frame's conductors (LobbyInstallerConductors.cpp), then its pool, templates, providers and
// warmer, bound last in the frame (LobbyInstallerFrameAssets.cpp).
void BindLobbyConductors(DI::DiContainer& container);
void BindLobbyAssets(DI::DiContainer& container);
// The lobby's own panels: loading, main, popup and tutorial (LobbyInstallerPanels.cpp), and the main
// panel's services, bound after every port they take.
void AddLobbyPanels(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindMainLobbyServices(DI::DiContainer& container);
// The tutorial reward, community invitation, incomplete-army popout and battle history screens, and
// the ports they take in the lobby scope (LobbyInstallerPopups.cpp, LobbyInstallerPopupPorts.cpp).
void AddPopupScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindPopupPorts(DI::DiContainer& container);
// The chest opening screen: a new view and mediator for each opening, over the reward factory's ports.
void AddChestScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
// The collection screen with its confirmation dialog, the card details and the emoji panel (LobbyInstallerCollection.cpp,
// LobbyInstallerCardInfo.cpp, LobbyInstallerEmoji.cpp).
void AddCollectionScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindCollectionScreens(DI::DiContainer& container);
void AddCardInfoScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindCardInfoScreen(DI::DiContainer& container);
void AddEmojiScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindEmojiScreen(DI::DiContainer& container);
// The shop screen and its purchase confirmation, with their ports.
void AddShopScreens(DI::DiContainer& container, UI::ScreenTable& table, Lobby::LobbyScreens& screens);
// The daily login rewards panel and the consolation prize panel, each made with its own ports.
void AddRewardScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
// The main panel's model events, rewarded ads and reward animations.
void BindMainPanelRewards(DI::DiContainer& container);
// The friends panel, the friend requests panel and the friendly-battle invitation popup, with their ports.
void AddSocialScreens(DI::DiContainer& container, UI::ScreenTable& table, Lobby::LobbyScreens& screens);
// The profile, the avatar change and the leaderboard; each screen makes its own ports.
void AddProfileScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
// The options screen and the privacy-policy popup (LobbyInstallerOptions.cpp).
void AddOptionsScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindOptionsPorts(DI::DiContainer& container);
// The matchmaking screen, the informer, the message box and the what's-new dialog (LobbyInstallerMatchmaking.cpp).
void AddMatchmakingScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindMatchmakingPorts(DI::DiContainer& container);

} // namespace Halvrek::Client
