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

// The options screen and the privacy-policy popup (LobbyInstallerOptions.cpp).
void AddOptionsScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindOptionsPorts(DI::DiContainer& container);
// The matchmaking screen, the informer, the message box and the what's-new dialog (LobbyInstallerMatchmaking.cpp).
void AddMatchmakingScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindMatchmakingPorts(DI::DiContainer& container);

} // namespace Halvrek::Client
