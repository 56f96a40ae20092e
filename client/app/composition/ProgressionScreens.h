#pragma once
// The lobby's progression screens (quests, the war pass and its level-skip confirmation, the trophy
// road) and their ports.
#include <memory>

#include "platform/di/DiContainer.h"

namespace Halvrek::Engine {
class TweenManager;
}

namespace Halvrek::Client {
namespace Progression {
class IBackgroundAudio;
}
namespace UI {
class ScreenTable;
}
namespace Lobby {
class LobbyScreens;
}

void AddProgressionScreens(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void BindProgressionPorts(DI::DiContainer& container);
void AddTrophyRoadScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens);
void AddWarPassScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens);

// The scope's tweens, or a manager of the screen's own on the frame loop when the scope has none.
std::shared_ptr<Engine::TweenManager> TweensOf(DI::DiContainer& c);
// Each screen gets its own view of the music: other screens may take the same port of their own.
std::shared_ptr<Progression::IBackgroundAudio> PanelMusic(DI::DiContainer& c);

} // namespace Halvrek::Client
