#pragma once
// The squad debug overlay: per inspected squad a draggable window listing live values of the
// verified frame over three tabs, with a button that copies all tabs as text to the clipboard. It
// changes nothing in the battle.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/debug/SquadDebugData.h"
#include "client/battlefield/views/BattleSession.h"
#include "client/battlefield/views/TroopData.h"
#include "client/ui/ViewLink.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Debug {

// Asks the squad debug overlay to show one troop.
struct CheatShowSquadDebugUIViewSignal {
    std::shared_ptr<Troops::TroopData> troopData;
};

// One value row.
class SquadDebugDataPanel final : public Engine::Cloneable<SquadDebugDataPanel> {
public:
    static constexpr float RowHeight = 25;
    void SetData(const std::string& header, const std::string& data);
    UI::ViewLink<Halvrek::UI::Text> _nameText, _valueText;
};

// A titled, collapsible group of rows.
class SquadDebugDataGroup final : public Engine::Cloneable<SquadDebugDataGroup> {
public:
    static constexpr float HeaderHeight = 36;
    void SetHeader(const std::string& header);
    [[nodiscard]] Engine::Transform* DataRoot() const;
    [[nodiscard]] bool IsExpanded() const;
    // Shows or hides the rows and resizes through the size-change action.
    void Toggle();
    // 36 plus 25 per row while expanded.
    [[nodiscard]] float Height() const;
    void Resize();

    UI::ViewLink<Halvrek::UI::Text> _headerText;
    UI::ViewLink<Engine::Transform> _dataRoot;
    std::function<void()> onSizeChanged;
};

class SquadDebugUIView final : public Engine::Cloneable<SquadDebugUIView> {
public:
    static constexpr Mathf::Color ActiveTabColor{0.52f, 0.82f, 0.52f, 1};
    static constexpr Mathf::Color InactiveTabColor{0.52f, 0.52f, 0.52f, 1};

    void Init(const std::string& squadName, int32_t tabsCount, std::function<void()> onCloseClicked, std::function<void()> onCopyClicked);
    void UpdateData(const SquadViewEntries& entries);
    void SetActiveTab(int32_t tab);
    [[nodiscard]] int32_t ActiveTab() const { return activeTab; }
    // Destroys every row and group, then runs the close action.
    void Close();
    void OnDrag(Engine::Vector2 pointerDelta);
    // The sum of the visible rows' and the groups' heights.
    void ResizeWindow();

    [[nodiscard]] const std::vector<Engine::Ref<SquadDebugDataPanel>>& Rows() const { return rows; }
    [[nodiscard]] const std::vector<Engine::Ref<SquadDebugDataGroup>>& Groups() const { return groups; }
    [[nodiscard]] const std::vector<Engine::Ref<Halvrek::UI::Button>>& TabButtons() const { return tabButtons; }

    UI::ViewLink<Halvrek::UI::Text> _nameText;
    const Engine::GameObject* _dataPanelTemplate = nullptr;
    const Engine::GameObject* _dataGroupTemplate = nullptr;
    const Engine::GameObject* _tabButtonTemplate = nullptr;
    UI::ViewLink<Engine::Transform> _dataRoot, _tabsRoot;
    UI::ViewLink<Halvrek::UI::Button> _closeButton, _copyButton;

private:
    std::vector<Engine::Ref<Halvrek::UI::Button>> tabButtons;
    std::vector<Engine::Ref<SquadDebugDataPanel>> rows;
    std::vector<Engine::Ref<SquadDebugDataGroup>> groups;
    std::function<void()> closeAction, copyAction;
    int32_t activeTab = 0;
};

// The running battle's verified frame, none when no battle runs.
using VerifiedFrameSource = std::function<const SimKit::Frame*()>;
[[nodiscard]] VerifiedFrameSource SessionFrames(IBattleSession& session);

class SquadDebugUIController final : public DI::ITickable, public DI::IDisposable {
public:
    static constexpr const char* WindowTemplateKey = "SquadDebugUIView";

    // windowTemplate: the template loaded under WindowTemplateKey; uiRoot: the overlay's own UI root.
    SquadDebugUIController(Signals::SignalHub& signalBus, VerifiedFrameSource frames, const Engine::GameObject* windowTemplate,
                           Engine::Transform* uiRoot, std::vector<SquadTabFiller> tabFillers = DefaultTabFillers());

    void ShowTroopData(const std::shared_ptr<Troops::TroopData>& troopData);
    void Tick() override;
    void Dispose() override { subscription_.Dispose(); }
    // "Squad '<code>' debug data:" and each tab as "\n-tab<i>: " with its entries' texts.
    [[nodiscard]] std::string CopyText(SimKit::EntityHandle entity) const;
    void OnCopyDataClicked(SimKit::EntityHandle entity) const;
    [[nodiscard]] SquadDebugUIView* Window(SimKit::EntityHandle entity) const;
    [[nodiscard]] size_t WindowCount() const { return views.size(); }

private:
    struct OpenWindow {
        Engine::Ref<SquadDebugUIView> view;
        std::string code;
    };

    VerifiedFrameSource frames_;
    const Engine::GameObject* windowTemplate_;
    Engine::Ref<Engine::Transform> uiRoot_;
    std::vector<SquadTabFiller> tabFillers;
    std::map<SimKit::EntityHandle, OpenWindow> views;
    std::vector<SimKit::EntityHandle> entitiesToRemove;
    Signals::SignalSubscription subscription_;
};

}  // namespace Halvrek::Client::Battle::Debug
