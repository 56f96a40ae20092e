#pragma once
// The lobby's shop and reward screens, for the lobby installer: declared apart from their ports' headers.
namespace Halvrek::DI {
class DiContainer;
}
namespace Halvrek::Client::UI {
class ScreenTable;
}
namespace Halvrek::Client::Lobby {
class LobbyScreens;
}

namespace Halvrek::Client {

// The shop screen and its purchase confirmation in the lobby's screen table, with their ports.
void AddShopScreens(DI::DiContainer& container, UI::ScreenTable& table, Lobby::LobbyScreens& screens);
// The daily login rewards panel and the consolation prize panel, each made with its own ports.
void AddRewardScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
// The main panel's model events, rewarded ads and reward animations.
void BindMainPanelRewards(DI::DiContainer& container);

} // namespace Halvrek::Client
