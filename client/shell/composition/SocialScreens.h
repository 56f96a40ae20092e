#pragma once
// The lobby's social and profile screens, registered by the lobby's screen installer.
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

// The friends panel, the friend requests panel and the friendly-battle invitation popup, with their ports.
void AddSocialScreens(DI::DiContainer& container, UI::ScreenTable& table, Lobby::LobbyScreens& screens);
// The profile, the avatar change and the leaderboard; each screen makes its own ports.
void AddProfileScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);

} // namespace Halvrek::Client
