/*
 * Forwards the lobby tutorial's overlay, analytics and entry calls to the services behind them,
 * converting event ids, parameters and start types on the way.
 */
#include "client/app/composition/LobbyTutorialAdapters.h"

#include "client/integrations/analytics/AnalyticsDirector.h"
#include "client/lobby/conductor/LobbyConductorUI.h"

namespace Halvrek::Client {

void LobbyTutorialOverlay::OpenTutorialPanel() { top_->OpenTutorialPanel(); }
void LobbyTutorialOverlay::CloseTutorialPanel() { top_->CloseTutorialPanel(); }

void TutorialAnalytics::Send(int32_t event, const std::map<std::string, std::string>& parameters) {
    Integrations::Analytics::AnalyticParameters data;
    for (const auto& [name, value] : parameters) data.Set(name, value);
    analytics_->SendEvent(static_cast<AnalyticEvents>(event), data);
}

void LobbyTutorialEntry::CheckStartTutorialIfNeeded(Lobby::LobbyTutorialStartType startType) {
    // The two enums are matched by name instead of cast, so their numeric values need not agree.
    // Any start type other than MainPanelUpdate becomes Fast.
    director_->CheckStartTutorialIfNeeded(startType == Lobby::LobbyTutorialStartType::MainPanelUpdate
                                              ? LobbyTutorialStartType::MainPanelUpdate
                                              : LobbyTutorialStartType::Fast);
}

} // namespace Halvrek::Client
