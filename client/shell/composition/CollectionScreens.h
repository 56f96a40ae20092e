#pragma once
// The collection's screens in the lobby's screen table, and the services records they take: the
// collection screen with its confirmation dialog, the card details and the emoji panel.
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

void AddCollectionScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindCollectionScreens(DI::DiContainer& container);
void AddCardInfoScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindCardInfoScreen(DI::DiContainer& container);
void AddEmojiScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindEmojiScreen(DI::DiContainer& container);

} // namespace Halvrek::Client
