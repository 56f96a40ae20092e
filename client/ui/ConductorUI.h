#pragma once
// One UI layer: a UI root with its sort order and the stack of screens open on it. Every screen is
// opened, hidden, restored and closed through the conductor of its layer. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/contracts/ClientSignals.h"
#include "client/ui/UIFactory.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/Canvas.h"

namespace Halvrek::Client::UI {

enum class GameStateEventType : int32_t { OpenPanel = 0, Scene = 1, BattleInfo = 2, CardApplied = 3 };

// The crash-report breadcrumb log.
class IGameStateDirector {
public:
    virtual ~IGameStateDirector() = default;
    virtual void SendEvent(GameStateEventType type, std::string_view text) = 0;
};

// Re-shows the top screen of every layer; fired by the cheats and the lobby tutorial, below the screens.
using Client::UpdateActivePanelUISignal;

struct PanelState {
    std::shared_ptr<IMediatorUI> panel;
    // Per entry below this one when it was pushed, bottom first: whether it was active then.
    std::vector<bool> previousStates;
};

class ConductorUI {
public:
    ConductorUI(DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop);
    virtual ~ConductorUI() = default;
    ConductorUI(const ConductorUI&) = delete;
    ConductorUI& operator=(const ConductorUI&) = delete;

    [[nodiscard]] Engine::Transform* UIRoot() const { return uiRoot_; }
    [[nodiscard]] Halvrek::UI::Canvas* UIRootCanvas() const { return uiRootCanvas_; }
    [[nodiscard]] Halvrek::UI::CanvasScaler* UIRootCanvasScaler() const { return uiRootCanvasScaler_; }
    // Scene units times a factor give the root's units.
    [[nodiscard]] float WidthFactor() const;
    [[nodiscard]] float HeightFactor() const;

    // The end of the layer's scope: its screens are disposed and let go (they hold their conductor).
    virtual void Dispose() {
        DisposeActivePanels();
        panelStates_.clear();
        ReleaseClosed(*closed_);
    }
    [[nodiscard]] virtual KeepObjectsType GetViewMemoryType() const { return KeepObjectsType::DestroyOnClear; }

    template <class T>
    using Init = std::function<void(T&)>;

    template <class T>
    std::shared_ptr<T> OpenPanelOnTop(Init<T> initPanel = {}) {
        return OpenPanel<T>(false, std::move(initPanel));
    }
    template <class T>
    std::shared_ptr<T> OpenPanelHideAll(Init<T> initPanel = {}) {
        return OpenPanel<T>(true, std::move(initPanel));
    }
    template <class T>
    std::shared_ptr<T> OpenPanel(bool closeAllPreviousPanels, Init<T> initPanel = {}) {
        const std::string name = TemplatesProvider::TypeName<T>();
        gameStateDirector_->SendEvent(GameStateEventType::OpenPanel, name);
        const double started = loop_->RealtimeSinceStartup();
        std::shared_ptr<T> panel;
        if (!TryGetPanel<T>(panel)) return nullptr;
        Push(panel, closeAllPreviousPanels);
        if (initPanel) initPanel(*panel);
        ShowNew(*panel);
        LogOpeningTime(name, loop_->RealtimeSinceStartup() - started);
        return panel;
    }
    template <class T>
    std::shared_ptr<T> OpenPanelInsteadTop(Init<T> initPanel = {}) {
        std::shared_ptr<T> panel;
        if (!TryGetPanel<T>(panel)) return nullptr;
        ReplaceTop(panel);
        if (initPanel) initPanel(*panel);
        ShowNew(*panel);
        return panel;
    }
    // A free screen outside the stack, owned by the caller.
    template <class T>
    std::shared_ptr<T> OpenPanel(Init<T> initPanel = {}) {
        gameStateDirector_->SendEvent(GameStateEventType::OpenPanel, Wire::DottedTypeName(typeid(T)));
        std::shared_ptr<T> panel;
        if (!TryGetPanel<T>(panel)) return nullptr;
        if (initPanel) initPanel(*panel);
        ShowNew(*panel);
        return panel;
    }

    void ClosePanel();
    // The lowest entry holding this very mediator.
    void ClosePanel(const std::shared_ptr<IMediatorUI>& panelToClose);
    void ClosePanel(size_t index);
    void CloseAllExcept(size_t amount);
    void CloseAllPanels() { CloseAllExcept(0); }
    void DeactivateAllPanels();
    void ClosePeekPanel();

    [[nodiscard]] std::shared_ptr<IMediatorUI> GetActivePanel() const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> GetActivePanel() const {
        for (auto it = panelStates_.rbegin(); it != panelStates_.rend(); ++it)
            if (it->panel && it->panel->IsActive())
                if (auto typed = std::dynamic_pointer_cast<T>(it->panel)) return typed;
        return nullptr;
    }
    template <class T>
    bool TryGetActivePanel(std::shared_ptr<T>& panel) const {
        panel = GetActivePanel<T>();
        return panel != nullptr;
    }
    template <class T>
    bool TryGetPanel(std::shared_ptr<T>& mediator) {
        return directorUI_->TryGetPanel<T>(uiRoot_, mediator, GetViewMemoryType());
    }

    void DisposeActivePanels();
    [[nodiscard]] const std::vector<PanelState>& PanelStates() const { return panelStates_; }

private:
    void Push(std::shared_ptr<IMediatorUI> panel, bool closeAllPreviousPanels);
    void ReplaceTop(std::shared_ptr<IMediatorUI> panel);
    static void ShowNew(IMediatorUI& panel) {
        panel.Show();
        panel.SetActive(true);
    }
    static void LogOpeningTime(const std::string& name, double seconds);
    // A closed screen may be closing itself from its own routine: the layer holds it until the next frame
    // or its own end, whichever comes first, so that nothing outside the layer keeps it.
    void KeepClosed(std::shared_ptr<IMediatorUI> panel);
    static void ReleaseClosed(std::vector<std::shared_ptr<IMediatorUI>>& closed);

    DirectorUI* directorUI_;
    IGameStateDirector* gameStateDirector_;
    Tasks::FrameLoop* loop_;
    Engine::Transform* uiRoot_;
    Halvrek::UI::Canvas* uiRootCanvas_ = nullptr;
    Engine::Transform* uiRootRect_ = nullptr;
    Halvrek::UI::CanvasScaler* uiRootCanvasScaler_ = nullptr;
    std::vector<PanelState> panelStates_;
    std::shared_ptr<std::vector<std::shared_ptr<IMediatorUI>>> closed_ =
        std::make_shared<std::vector<std::shared_ptr<IMediatorUI>>>();
    Signals::SignalSubscription updateSubscription_;
};

// The lobby's notification layer, drawn above the lobby layer.
class UINotificationDirector : public ConductorUI {
public:
    static constexpr int SortOrder = 50;
    UINotificationDirector(DirectorUI& directorUI, Engine::Transform* sceneRoot, ConductorUI& lobbyConductorUI,
                           Signals::SignalHub& signalBus, IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop);

private:
    // Kept for the layer it sits above; nothing reads it yet.
    [[maybe_unused]] ConductorUI* lobbyConductor_;
};

} // namespace Halvrek::Client::UI
