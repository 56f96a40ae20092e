// The template components of the start scene's loading panels.
#include "client/app/composition/TemplateComponentTable.h"
#include "client/shell/startup/LoadingPanels.h"

namespace Halvrek::Client {

// Adds three component types to the caller's table, each under a text name, and ties part names to
// pointers to the members that hold those parts. No panel is built or touched here: the code hands
// over names and member pointers, and the table is the one output.
void AddStartTemplateComponents(UI::TemplateComponents& components) {
    components.Add<LoadingProgressPanel>("LoadingProgressPanel")
        .Reference("progressBar", &LoadingProgressPanel::_progressBar)
        .Reference("progressTransform", &LoadingProgressPanel::_progressTransform)
        .Reference("percentText", &LoadingProgressPanel::_loadingProgressPercentText)
        .Reference("stepText", &LoadingProgressPanel::_loadingProgressStepText)
        .Reference("adviceText", &LoadingProgressPanel::_adviceText)
        .Reference("playerInfoText", &LoadingProgressPanel::_playerInfoText);
    // "progressBar", "percentText" and "playerInfoText" appear in the loading panel's chain too.
    // Each chain belongs to its own component, so "percentText" means `_downloadingPercentText`
    // here.
    components.Add<DownloadContentPanel>("DownloadContentPanel")
        .Reference("progressBar", &DownloadContentPanel::_progressBar)
        .Reference("percentText", &DownloadContentPanel::_downloadingPercentText)
        .Reference("progressText", &DownloadContentPanel::_downloadingProgressText)
        .Reference("pendingText", &DownloadContentPanel::_pendingText)
        .Reference("playerInfoText", &DownloadContentPanel::_playerInfoText);
    components.Add<LoadingProgressDisplayer>("LoadingProgressDisplayer")
        .Reference("loadingProgressPanel", &LoadingProgressDisplayer::loadingProgressPanel)
        .Reference("downloadContentPanel", &LoadingProgressDisplayer::downloadContentPanel);
}

} // namespace Halvrek::Client
