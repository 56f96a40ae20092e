#pragma once
// The lobby's screen groups registered apart from the lobby's own screens: declared here without the
// screens' headers, so that the lobby's screen installer stays light.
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
