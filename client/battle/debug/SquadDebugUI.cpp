/*
 * Opens one debug window per squad entity on a signal and refills it on every tick. The
 * controller's map from entity to window is what ticking, closing and copying share. A tick runs
 * only the filler of a window's active tab and passes the entries to the view, which reuses its
 * rows and groups and creates or destroys just the difference. Copying runs the fillers of all
 * tabs instead, whichever one is active.
 */
#include "client/battle/debug/SquadDebugUI.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationSession.h"

namespace Halvrek::Client::Battle::Debug {

namespace {
void SetHeight(Engine::Component& owner, float height) {
    // A plain transform has no size to set, so it is left as it is.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&owner.transform())) rect->SetSizeWithCurrentAnchors(false, height);
}
}  // namespace

void SquadDebugDataPanel::SetData(const std::string& header, const std::string& data) {
    if (auto* t = _nameText.Get(*this)) t->text = header;
    if (auto* t = _valueText.Get(*this)) t->text = data;
}

void SquadDebugDataGroup::SetHeader(const std::string& header) {
    if (auto* t = _headerText.Get(*this)) t->text = header;
}

Engine::Transform* SquadDebugDataGroup::DataRoot() const {
    Engine::Transform* root = _dataRoot.Get(*this);
    // Without a linked data root the rows sit directly under the group, which then counts as
    // expanded and cannot be collapsed.
    return root ? root : &transform();
}

bool SquadDebugDataGroup::IsExpanded() const {
    Engine::Transform* root = _dataRoot.Get(*this);
    return !root || root->gameObject().activeSelf();
}

void SquadDebugDataGroup::Toggle() {
    if (Engine::Transform* root = _dataRoot.Get(*this)) root->gameObject().SetActive(!root->gameObject().activeSelf());
    // The group takes its new height first, then the window recounts its rows, in which the ones
    // just hidden no longer figure.
    Resize();
    if (onSizeChanged) onSizeChanged();
}

float SquadDebugDataGroup::Height() const {
    if (!IsExpanded()) return HeaderHeight;
    size_t rows = 0;
    // Rows already destroyed but still listed as children must not add height. Three live rows
    // give 36 + 3 * 25 = 111 while expanded, and 36 when collapsed.
    for (const Engine::Transform* child : DataRoot()->children())
        if (!child->gameObject().IsDestroyed() && child->gameObject().GetComponent<SquadDebugDataPanel>()) ++rows;
    return HeaderHeight + SquadDebugDataPanel::RowHeight * static_cast<float>(rows);
}

void SquadDebugDataGroup::Resize() { SetHeight(*this, Height()); }

// Meant to run once per window: each call adds further listeners and tab buttons.
void SquadDebugUIView::Init(const std::string& squadName, int32_t tabsCount, std::function<void()> onCloseClicked,
                            std::function<void()> onCopyClicked) {
    if (auto* t = _nameText.Get(*this)) t->text = squadName;
    closeAction = std::move(onCloseClicked);
    copyAction = std::move(onCopyClicked);
    if (auto* close = _closeButton.Get(*this)) close->onClick.AddListener([this] { Close(); });
    if (auto* copy = _copyButton.Get(*this)) copy->onClick.AddListener([this] {
        if (copyAction) copyAction();
    });
    Engine::Transform* tabsRoot = _tabsRoot.Get(*this);
    for (int32_t i = 0; i < tabsCount && _tabButtonTemplate; ++i) {
        Engine::GameObject& tab = world().Instantiate(*_tabButtonTemplate, tabsRoot ? tabsRoot : &transform());
        auto* button = tab.GetComponent<Halvrek::UI::Button>();
        if (!button) continue;
        // The tab number is captured by value, since the loop variable is gone by the time of a
        // click.
        button->onClick.AddListener([this, i] { SetActiveTab(i); });
        tabButtons.emplace_back(button);
    }
    SetActiveTab(0);
}

void SquadDebugUIView::SetActiveTab(int32_t tab) {
    // Only the number and the button colours change here; the rows follow when the controller's
    // next tick reads ActiveTab.
    activeTab = tab;
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        Halvrek::UI::Button* button = tabButtons[i].Get();
        if (!button) continue;
        if (auto* image = button->gameObject().GetComponent<Halvrek::UI::Image>())
            image->color = static_cast<int32_t>(i) == tab ? ActiveTabColor : InactiveTabColor;
    }
}

void SquadDebugUIView::UpdateData(const SquadViewEntries& entries) {
    // The needs are counted before anything is created. Three units with two values each need 6
    // rows and 3 groups; going on to a tab of two plain values then destroys 4 rows and all 3
    // groups.
    size_t rowCount = 0, groupCount = 0;
    for (const auto& entry : entries) {
        rowCount += static_cast<size_t>(entry->GetDataCount());
        groupCount += entry->IsGroup() ? 1 : 0;
    }
    Engine::Transform* dataRoot = _dataRoot.Get(*this);
    if (!dataRoot) dataRoot = &transform();
    // References whose objects are gone are dropped first, because the code below dereferences the
    // remaining ones unchecked.
    std::erase_if(rows, [](const Engine::Ref<SquadDebugDataPanel>& r) { return r.Get() == nullptr; });
    std::erase_if(groups, [](const Engine::Ref<SquadDebugDataGroup>& g) { return g.Get() == nullptr; });
    // Rows go back under the data root first, so a group destroyed below does not take them along.
    for (auto& r : rows) r->transform().SetParent(dataRoot);
    while (groups.size() < groupCount && _dataGroupTemplate) {
        auto* group = world().Instantiate(*_dataGroupTemplate, dataRoot).GetComponent<SquadDebugDataGroup>();
        if (!group) break;
        // Toggling a group changes how many rows are visible, so the window has to be resized with
        // it.
        group->onSizeChanged = [this] { ResizeWindow(); };
        groups.emplace_back(group);
    }
    while (groups.size() > groupCount) {
        world().Destroy(groups.back()->gameObject());
        groups.pop_back();
    }
    while (rows.size() < rowCount && _dataPanelTemplate) {
        auto* row = world().Instantiate(*_dataPanelTemplate, dataRoot).GetComponent<SquadDebugDataPanel>();
        if (!row) break;
        rows.emplace_back(row);
    }
    while (rows.size() > rowCount) {
        world().Destroy(rows.back()->gameObject());
        rows.pop_back();
    }
    // Plain and grouped entries draw on the same row cursor, so rows are handed out in entry
    // order. If a template is missing, the bounds checks below end the filling early.
    size_t row = 0, group = 0;
    for (const auto& entry : entries) {
        if (!entry->IsGroup()) {
            if (row >= rows.size()) break;
            // The cast relies on IsGroup alone to tell the two entry classes apart; a further
            // entry class would need its own branch.
            const auto& plain = static_cast<const SquadViewData&>(*entry);
            rows[row]->transform().SetParent(dataRoot);
            rows[row++]->SetData(plain.header, plain.data);
            continue;
        }
        if (group >= groups.size()) break;
        const auto& titled = static_cast<const SquadViewGroupData&>(*entry);
        SquadDebugDataGroup& target = *groups[group++].Get();
        target.SetHeader(titled.groupName);
        for (const SquadViewData& data : titled.data) {
            if (row >= rows.size()) break;
            rows[row]->transform().SetParent(target.DataRoot());
            rows[row++]->SetData(data.header, data.data);
        }
    }
    // Group heights are counted from their children, so this has to wait until the rows have been
    // moved to their parents.
    for (auto& g : groups) g->Resize();
    ResizeWindow();
}

void SquadDebugUIView::ResizeWindow() {
    float height = 0;
    for (const auto& r : rows) {
        const SquadDebugDataPanel* row = r.Get();
        // Rows in a collapsed group are inactive in the hierarchy and add nothing, while their
        // header still counts. Six rows in three groups make 6 * 25 + 3 * 36 = 258; collapsing a
        // group of two rows leaves 208.
        if (row && row->gameObject().activeInHierarchy()) height += SquadDebugDataPanel::RowHeight;
    }
    height += SquadDebugDataGroup::HeaderHeight * static_cast<float>(groups.size());
    SetHeight(*this, height);
}

void SquadDebugUIView::Close() {
    for (auto& r : rows)
        if (auto* row = r.Get()) world().Destroy(row->gameObject());
    for (auto& g : groups)
        if (auto* group = g.Get()) world().Destroy(group->gameObject());
    rows.clear();
    groups.clear();
    if (closeAction) {
        // The action is moved to a local because the controller's one destroys this very window;
        // the running callable then does not depend on the member.
        auto action = std::move(closeAction);
        action();
    }
}

void SquadDebugUIView::OnDrag(Engine::Vector2 pointerDelta) {
    const Engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + pointerDelta.x, p.y + pointerDelta.y, p.z});
}

VerifiedFrameSource SessionFrames(IBattleSession& session) {
    // The session is held by reference and must outlive the returned source. It is asked anew on
    // each call, so a battle starting or ending is noticed.
    return [&session]() -> const SimKit::Frame* {
        SimKit::SimulationSession* game = session.RunningSession();
        return game ? &game->VerifiedFrame() : nullptr;
    };
}

SquadDebugUIController::SquadDebugUIController(Signals::SignalHub& signalBus, VerifiedFrameSource frames,
                                               const Engine::GameObject* windowTemplate, Engine::Transform* uiRoot,
                                               std::vector<SquadTabFiller> tabFillers)
    : frames_(std::move(frames)), windowTemplate_(windowTemplate), uiRoot_(uiRoot), tabFillers(std::move(tabFillers)) {
    // The handler captures this controller; Dispose ends the subscription.
    subscription_ = signalBus.Subscribe<CheatShowSquadDebugUIViewSignal>(
        [this](const CheatShowSquadDebugUIViewSignal& signal) { ShowTroopData(signal.troopData); });
}

void SquadDebugUIController::ShowTroopData(const std::shared_ptr<Troops::TroopData>& troopData) {
    if (!troopData || !troopData->view || !windowTemplate_) return;
    const SimKit::EntityHandle entity = troopData->view->Entity();
    // An entity has at most one window, so a repeated request for it changes nothing.
    if (entity.IsNone() || views.count(entity)) return;
    Engine::Transform* root = uiRoot_.Get();
    if (!root) return;
    Engine::GameObject& object = root->gameObject().world().Instantiate(*windowTemplate_, root);
    auto* view = object.GetComponent<SquadDebugUIView>();
    if (!view) {
        object.world().Destroy(object);
        return;
    }
    views[entity] = OpenWindow{view, troopData->code};
    view->Init(
        troopData->code, static_cast<int32_t>(tabFillers.size()),
        [this, entity] {
            // The entry is looked up by entity at the time of the click, since a tick may already
            // have removed it.
            auto it = views.find(entity);
            if (it == views.end()) return;
            if (SquadDebugUIView* v = it->second.view.Get()) v->world().Destroy(v->gameObject());
            views.erase(it);
        },
        [this, entity] { OnCopyDataClicked(entity); });
}

void SquadDebugUIController::Tick() {
    const SimKit::Frame* verified = frames_ ? frames_() : nullptr;
    // With no battle running, the windows stay open and keep their last values.
    if (!verified) return;
    const SimKit::Frame& frame = *verified;
    entitiesToRemove.clear();
    for (auto& [entity, window] : views) {
        SquadDebugUIView* view = window.view.Get();
        if (!view || !frame.Exists(entity)) {
            // Erasing here would invalidate the iterator of the running loop, so the entity is
            // only noted and removed afterwards.
            entitiesToRemove.push_back(entity);
            continue;
        }
        const auto tab = static_cast<size_t>(view->ActiveTab());
        // A negative tab number becomes a huge unsigned value and is skipped here as well.
        if (tab >= tabFillers.size()) continue;
        SquadViewEntries entries;
        tabFillers[tab](frame, entity, entries);
        view->UpdateData(entries);
    }
    for (const SimKit::EntityHandle entity : entitiesToRemove) {
        auto it = views.find(entity);
        if (it == views.end()) continue;
        SquadDebugUIView* view = it->second.view.Get();
        // The entry goes before Close is called, so the close action does not destroy the window a
        // second time; the view pointer was read out beforehand.
        views.erase(it);
        if (view) {
            view->Close();  // its action finds nothing left to forget
            view->world().Destroy(view->gameObject());
        }
    }
    entitiesToRemove.clear();
}

SquadDebugUIView* SquadDebugUIController::Window(SimKit::EntityHandle entity) const {
    auto it = views.find(entity);
    return it == views.end() ? nullptr : it->second.view.Get();
}

std::string SquadDebugUIController::CopyText(SimKit::EntityHandle entity) const {
    auto it = views.find(entity);
    // An entity without a window gets an empty code between the quotes.
    const std::string code = it == views.end() ? std::string() : it->second.code;
    std::string text = "Squad '" + code + "' debug data:";
    const SimKit::Frame* frame = frames_ ? frames_() : nullptr;
    for (size_t i = 0; i < tabFillers.size(); ++i) {
        text += "\n-tab" + std::to_string(i) + ": ";
        // Without a frame the text still lists every tab heading, with nothing after it.
        if (!frame) continue;
        SquadViewEntries entries;
        tabFillers[i](*frame, entity, entries);
        for (const auto& entry : entries) text += entry->ToText();
    }
    return text;
}

void SquadDebugUIController::OnCopyDataClicked(SimKit::EntityHandle entity) const {
    Engine::Transform* root = uiRoot_.Get();
    // The clipboard is reached through the UI root's world, so nothing is copied once that root is
    // gone.
    if (root) root->gameObject().world().device.clipboard = CopyText(entity);
}

}  // namespace Halvrek::Client::Battle::Debug
