/*
 * Drives the start scene's loading display from hub signals. The displayer subscribes to progress
 * records, player identity and stage changes; a stage change selects the one visible panel, and
 * the other signals and the frame update go to that panel alone. Until the first stage signal
 * there is no current panel, so whatever arrives earlier is dropped rather than kept for later.
 * Panels turn records into localised texts and bar values and tolerate missing widgets.
 */
#include "client/shell/startup/LoadingPanels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/NumberText.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client {

namespace Text = Extensions::StringExtensions;

namespace {

// The names complete the "LoadingScreen/Step_" localisation keys, so changing one here changes the
// key looked up. The final return covers a value outside the enum.
const char* StepName(LoadingStep step) {
    switch (step) {
    case LoadingStep::ConnectingToServer: return "ConnectingToServer";
    case LoadingStep::LoadingGameData: return "LoadingGameData";
    case LoadingStep::LoadingLobby: return "LoadingLobby";
    }
    return "ConnectingToServer";
}

void SetText(UI::Text* widget, std::string text) {
    if (widget) widget->text = std::move(text);
}

void SetBar(UI::Slider* bar, float value) {
    if (bar) bar->SetValueWithoutNotify(value);
}

template <class W>
void Show(W* widget, bool visible) {
    if (widget) widget->gameObject().SetActive(visible);
}

// Rises from 0 to length, falls back to 0, and repeats.
double PingPong(double t, double length) {
    // For t from zero up, m runs from 0 to just under twice the length. With length 2, t = 3 gives
    // m = 3 and a result of 1, on the way back down.
    const double m = std::fmod(t, length * 2);
    return length - std::abs(m - length);
}

} // namespace

std::string PlayerInfoText(const StartSceneLogPlayerInfoSignal& data) { return data.Text.empty() ? std::string() : "Id: " + data.Text; }

void LoadingProgressPanel::OnDataChanged(const StartSceneLoadingDataSignal& data) {
    SetText(_loadingProgressStepText, Text::Localize(std::string("LoadingScreen/Step_") + StepName(data.LoadingStep)));
    // The floor keeps a sliver of the bar visible: 0 percent draws 0.03 and 50 percent draws 0.5.
    // The text below still shows the true percentage.
    SetBar(_progressBar, std::max(data.ProgressPercent / 100.0f, MinimumBarValue));
    SetText(_loadingProgressPercentText, NumberText(data.ProgressPercent) + "%");
}

void LoadingProgressPanel::OnLogPlayerInfo(const StartSceneLogPlayerInfoSignal& data) { SetText(_playerInfoText, PlayerInfoText(data)); }

void LoadingProgressPanel::UpdateAdvice() {
    // Called each frame, so an unready table only postpones the choice to a later frame.
    if (adviceDisplayed || !LocalizationTable::Current().IsReady()) return;
    const int32_t n = Mathf::EngineRandom::Range(0, AdviceCount);
    SetText(_adviceText, Text::Localize("Advice/" + NumberText(n)));
    // Set even when there is no advice widget, so the choice is made once per panel and later
    // frames return early.
    adviceDisplayed = true;
}

void LoadingProgressPanel::UpdateProgress() {
    if (!_progressTransform) return;
    const Tasks::FrameLoop& loop = world().loop();
    // The sine's size peaks at 1 and drops to 0 every pi seconds, so the spinner slows to a stop
    // and speeds up again without reversing. At the peak, a frame of 0.02 s turns it 180 * 0.02 =
    // 3.6 degrees.
    const double p = PingPong(loop.Time(), 2 * std::numbers::pi);
    const float turn = SpinnerSpeed * static_cast<float>(std::abs(std::sin(p))) * loop.DeltaTime();
    _progressTransform->SetLocalEulerAngles(_progressTransform->localEulerAngles() - Engine::Vector3::Forward() * turn);
}

void DownloadContentPanel::SetActive(bool enable) {
    gameObject().SetActive(enable);
    if (!enable) return;
    // Default records overwrite whatever an earlier showing left in the widgets. The empty
    // identity makes PlayerInfoText return an empty line.
    OnDataChanged(StartSceneLoadingDataSignal{});
    OnLogPlayerInfo(StartSceneLogPlayerInfoSignal{});
}

void DownloadContentPanel::OnDataChanged(const StartSceneLoadingDataSignal& data) {
    // The waiting text and the bar with its progress line exclude each other. The values below are
    // written even while hidden, so they are current when the wait ends.
    Show(_downloadingProgressText, !data.Pending);
    Show(_progressBar, !data.Pending);
    Show(_pendingText, data.Pending);
    SetBar(_progressBar, data.ProgressPercent / 100.0f);
    SetText(_downloadingPercentText, NumberText(data.ProgressPercent) + "%");
    // With 12 of 80 MB loaded at speed 3, the line reads "... (12 MB / 80 MB) | 3 ...", with the
    // words and units taken from the localisation table.
    SetText(_downloadingProgressText,
            LocalizationTable::Format("{0} ({1} {2} / {3} {4}) | {5} {6}",
                                      {Text::Localize("DownloadingUpdate"), NumberText(data.DownloadedContentMB), Text::Localize("MB"),
                                       NumberText(data.ContentSizeMB), Text::Localize("MB"), NumberText(data.DownloadingSpeedMB),
                                       Text::Localize("MBS")}));
}

void DownloadContentPanel::OnLogPlayerInfo(const StartSceneLogPlayerInfoSignal& data) { SetText(_playerInfoText, PlayerInfoText(data)); }

void LoadingMetaSettingsPanel::SetProgress(float progress, const std::string& message) {
    SetBar(_progressBar, progress);
    SetText(_downloadingPercentText, NumberText(progress * 100.0f) + "%");
    SetText(_messageText, message);
}

void LoadingProgressDisplayer::InjectDependencies(DI::DiContainer& container) {
    if (Signals::SignalHub* hub = container.Hub()) ResolveDependency(*hub);
}

// The panel pointers are copied into the map now, so they must already be set, and remapped in a
// cloned displayer. The callbacks capture this object, so it must stay in place while its
// subscriptions are live.
void LoadingProgressDisplayer::ResolveDependency(Signals::SignalHub& hub) {
    panelPerStage.clear();
    panelPerStage[LoadingStage::Loading] = loadingProgressPanel;
    panelPerStage[LoadingStage::DownloadingContent] = downloadContentPanel;
    dataSubscription_ = hub.Subscribe<StartSceneLoadingDataSignal>([this](const StartSceneLoadingDataSignal& d) { OnDataChanged(d); });
    playerInfoSubscription_ =
        hub.Subscribe<StartSceneLogPlayerInfoSignal>([this](const StartSceneLogPlayerInfoSignal& d) { OnLogPlayerInfo(d); });
    stageSubscription_ = hub.SubscribeId<LoadingStage>("LoadingStage", [this](const LoadingStage& s) { OnLoadingStageChanged(s); });
}

void LoadingProgressDisplayer::Update() {
    if (currentLoadingPanel) currentLoadingPanel->ProcessUpdate();
}

void LoadingProgressDisplayer::OnDataChanged(const StartSceneLoadingDataSignal& data) {
    if (currentLoadingPanel) currentLoadingPanel->OnDataChanged(data);
}

void LoadingProgressDisplayer::OnLogPlayerInfo(const StartSceneLogPlayerInfoSignal& data) {
    if (currentLoadingPanel) currentLoadingPanel->OnLogPlayerInfo(data);
}

void LoadingProgressDisplayer::OnLoadingStageChanged(LoadingStage stage) {
    // Every panel is hidden first, including the current one. Repeating the DownloadingContent
    // stage therefore hides and reshows its panel, which clears its figures and identity line.
    for (auto& [s, panel] : panelPerStage)
        if (panel) panel->SetActive(false);
    auto it = panelPerStage.find(stage);
    // A stage without a panel leaves the pointer null: nothing is shown, and records are ignored
    // until a stage with a panel arrives.
    currentLoadingPanel = it == panelPerStage.end() ? nullptr : it->second;
    if (currentLoadingPanel) currentLoadingPanel->SetActive(true);
    activePanelSetted = true;
}

} // namespace Halvrek::Client
