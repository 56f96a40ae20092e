#pragma once
// The start scene's loading panels: a download panel while the preload content arrives and a progress
// panel for the rest of the sequence, and the displayer that shows the panel of the current stage and
// passes progress records, the player's identity and the frame hook on to it. The start scene makes them
// from the built-in "UI/StartLoadingPanel" template: a copy's references point into the copy.
#include <map>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/util/ShellSignals.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

class ILoadingPanel {
public:
    virtual ~ILoadingPanel() = default;
    virtual void SetActive(bool enable) = 0;
    // Once per frame while the panel is the active one.
    virtual void ProcessUpdate() = 0;
    virtual void OnDataChanged(const StartSceneLoadingDataSignal& data) = 0;
    virtual void OnLogPlayerInfo(const StartSceneLogPlayerInfoSignal& data) = 0;
};

// The identity line: "Id: " and the text; an empty text clears it.
[[nodiscard]] std::string PlayerInfoText(const StartSceneLogPlayerInfoSignal& data);

class LoadingProgressPanel final : public Engine::Behaviour<LoadingProgressPanel>, public ILoadingPanel {
public:
    static constexpr float MinimumBarValue = 0.03f;
    static constexpr int AdviceCount = 6;
    static constexpr float SpinnerSpeed = 180.0f; // degrees per second at the swing's peak

    ::Halvrek::UI::Slider* _progressBar = nullptr;
    Engine::Transform* _progressTransform = nullptr;
    ::Halvrek::UI::Text* _loadingProgressPercentText = nullptr;
    ::Halvrek::UI::Text* _loadingProgressStepText = nullptr;
    ::Halvrek::UI::Text* _adviceText = nullptr;
    ::Halvrek::UI::Text* _playerInfoText = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(_progressBar, _progressTransform, _loadingProgressPercentText, _loadingProgressStepText, _adviceText, _playerInfoText);
    }
    void SetActive(bool enable) override { gameObject().SetActive(enable); }
    void ProcessUpdate() override {
        UpdateAdvice();
        UpdateProgress();
    }
    void OnDataChanged(const StartSceneLoadingDataSignal& data) override;
    void OnLogPlayerInfo(const StartSceneLogPlayerInfoSignal& data) override;
    // Once the localisation table is ready: one of the six advice texts, chosen at random, for good.
    void UpdateAdvice();
    // Turns the spinner about its forward axis at a speed that swings between 0 and 180 degrees a second.
    void UpdateProgress();

    [[nodiscard]] bool AdviceDisplayed() const { return adviceDisplayed; }

private:
    bool adviceDisplayed = false;
};

class DownloadContentPanel final : public Engine::Behaviour<DownloadContentPanel>, public ILoadingPanel {
public:
    ::Halvrek::UI::Slider* _progressBar = nullptr;
    ::Halvrek::UI::Text* _downloadingPercentText = nullptr;
    ::Halvrek::UI::Text* _downloadingProgressText = nullptr;
    ::Halvrek::UI::Text* _pendingText = nullptr;
    ::Halvrek::UI::Text* _playerInfoText = nullptr;

    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(_progressBar, _downloadingPercentText, _downloadingProgressText, _pendingText, _playerInfoText);
    }
    // When shown, starts from a fresh record and no identity: the device's identifier is not shown.
    void SetActive(bool enable) override;
    void ProcessUpdate() override {}
    void OnDataChanged(const StartSceneLoadingDataSignal& data) override;
    void OnLogPlayerInfo(const StartSceneLogPlayerInfoSignal& data) override;
};

// Authored in the start scene; nothing in the loading sequence drives it.
class LoadingMetaSettingsPanel final : public Engine::Behaviour<LoadingMetaSettingsPanel> {
public:
    ::Halvrek::UI::Slider* _progressBar = nullptr;
    ::Halvrek::UI::Text* _downloadingPercentText = nullptr;
    ::Halvrek::UI::Text* _messageText = nullptr;

    void SetActive(bool enable) { gameObject().SetActive(enable); }
    void SetProgress(float progress, const std::string& message);
};

class LoadingProgressDisplayer final : public Engine::Behaviour<LoadingProgressDisplayer>, public IInjectable {
public:
    LoadingProgressPanel* loadingProgressPanel = nullptr;
    DownloadContentPanel* downloadContentPanel = nullptr;

    LoadingProgressDisplayer() = default;
    LoadingProgressDisplayer(LoadingProgressPanel* loading, DownloadContentPanel* download)
        : loadingProgressPanel(loading), downloadContentPanel(download) {}
    // A copy keeps the authored panel references, not the subscriptions.
    LoadingProgressDisplayer(const LoadingProgressDisplayer& other)
        : Behaviour(other), loadingProgressPanel(other.loadingProgressPanel), downloadContentPanel(other.downloadContentPanel) {}
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(loadingProgressPanel, downloadContentPanel); }

    void InjectDependencies(DI::DiContainer& container) override;
    void ResolveDependency(Signals::SignalHub& hub);

    void Update() override;
    void OnDataChanged(const StartSceneLoadingDataSignal& data);
    void OnLogPlayerInfo(const StartSceneLogPlayerInfoSignal& data);
    void OnLoadingStageChanged(LoadingStage stage);

    [[nodiscard]] ILoadingPanel* CurrentLoadingPanel() const { return currentLoadingPanel; }

private:
    std::map<LoadingStage, ILoadingPanel*> panelPerStage;
    ILoadingPanel* currentLoadingPanel = nullptr;
    bool activePanelSetted = false;
    Signals::SignalSubscription dataSubscription_, playerInfoSubscription_, stageSubscription_;
};

} // namespace Halvrek::Client
