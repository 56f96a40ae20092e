// The template components of the matchmaking screen: the search panel and its opponent carousel.
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/lobby/matchmaking/NetworkOpponentCarouselUI.h"
#include "client/shell/composition/TemplateComponentTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

void AddMatchmakingTemplateComponents(UI::TemplateComponents& components) {
    using namespace Lobby;
    namespace W = ::Halvrek::UI;
    // Its slots are the pictures of its children, found when it wakes.
    components.Add<NetworkOpponentCarouselUI>("NetworkOpponentCarouselUI");
    auto panel = components.Add<NetworkLobbyPanelViewUI>("NetworkLobbyPanelViewUI");
    panel.Named<W::Button>("_backButton", "Button").Named<W::CanvasGroup>("_backButton", "CanvasGroup");
    panel.Named<NetworkOpponentCarouselUI>("_carousel", "NetworkOpponentCarouselUI");
    for (const char* text : {"_minText", "_secText", "_networkStatusText", "_headerText"}) panel.Named<W::Text>(text, "Text");
    for (const char* object : {"_timerRoot", "_opponetInfoGO"}) panel.Named(object);
    panel.Named<W::CanvasGroup>("_FadeCanvasGroup", "CanvasGroup").Named<W::CanvasGroup>("_centerCanvasGroup", "CanvasGroup");
    // The places of the player plates, the advice carousel, the arena card and the opponent's timer: the
    // client has no widget components for them yet, so the view finds the objects and binds nothing there.
    for (const char* place : {"_playerInfoUI", "_EnemyInfoUI", "_advicesCarousel", "_arenaUi", "_opponentTimer"}) panel.Named(place);
}

} // namespace Halvrek::Client
