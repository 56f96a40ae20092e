// The template components on the way from the lobby into a battle and back: the terms panel, the
// matchmaking panel, the battle's loading, countdown, HUD and results screens and their parts.
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/progression/options/OptionsLobbyPanel.h"
#include "client/shell/composition/TemplateComponentTable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {
namespace W = ::Halvrek::UI;
} // namespace

void AddBattleTemplateComponents(UI::TemplateComponents& components) {
    using Privacy = Progression::PrivacyPolicyPanelViewUI;
    components.Add<Privacy>("PrivacyPolicyPanelViewUI").References("privacyButtons", &Privacy::privacyButtons, 3);
    components.Add<Progression::PrivacyPolicyButton>("PrivacyPolicyButton").Field("_action", &Progression::PrivacyPolicyButton::_action);

    // The matchmaking panel binds its parts by name; the player plates, arena card, advice carousel and
    // opponent timer have no widget components yet, so only their places are there.
    auto network = components.Add<Lobby::NetworkLobbyPanelViewUI>("NetworkLobbyPanelViewUI");
    network.Named<W::Button>("_backButton", "Button").Named<W::CanvasGroup>("_centerCanvasGroup", "CanvasGroup");
    for (const char* text : {"_minText", "_secText", "_networkStatusText", "_headerText"}) network.Named<W::Text>(text, "Text");
    for (const char* place : {"_timerRoot", "_opponetInfoGO", "_playerInfoUI", "_EnemyInfoUI", "_arenaUi", "_advicesCarousel", "_opponentTimer"})
        network.Named(place);
}

} // namespace Halvrek::Client
