/*
 * Runs a stack of screens whose last entry is the top. Each entry carries the active flags of
 * those below it, taken when it was pushed, so that closing it can bring back what was visible
 * before. Closing hides and disposes a screen, then restores the flags and shows the new top.
 * Closed mediators first go to a holding list that a posted callback empties, so one that closes
 * itself is not destroyed in the middle of its own call.
 */
#include "client/ui/ConductorUI.h"

#include <sstream>
#include <utility>

#include "client/shell/util/Logger.h"

namespace Halvrek::Client::UI {

ConductorUI::ConductorUI(DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                         IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop)
    : directorUI_(&directorUI), gameStateDirector_(&gameStateDirector), loop_(&loop),
      uiRoot_(directorUI.CreateUIRoot(sceneRoot)) {
    if (uiRoot_) {
        uiRootRect_ = uiRoot_;
        uiRootCanvas_ = uiRoot_->gameObject().GetComponent<Halvrek::UI::Canvas>();
        uiRootCanvasScaler_ = uiRoot_->gameObject().GetComponent<Halvrek::UI::CanvasScaler>();
    }
    // Only calls Show on the top entry; its active flag is not touched.
    updateSubscription_ = signalBus.Subscribe<UpdateActivePanelUISignal>(std::function<void()>([this] {
        if (!panelStates_.empty() && panelStates_.back().panel) panelStates_.back().panel->Show();
    }));
}

// The inverse of the root's scale: at a local scale of 0.5 the factor is 2, so 100 scene units
// become 200 root units. Needs a root with a non-zero scale.
float ConductorUI::WidthFactor() const { return 1.0f / uiRootRect_->localScale().x; }
float ConductorUI::HeightFactor() const { return 1.0f / uiRootRect_->localScale().y; }

void ConductorUI::Push(std::shared_ptr<IMediatorUI> panel, bool closeAllPreviousPanels) {
    if (!panelStates_.empty() && panelStates_.back().panel) panelStates_.back().panel->Hide();
    PanelState state{std::move(panel), {}};
    state.previousStates.reserve(panelStates_.size());
    // The flags must be taken before DeactivateAllPanels below, or they would all be false.
    // Example: with A inactive and B active, pushing C stores {false, true}; even if B is then
    // turned off, closing C turns it on again and leaves A off.
    for (const PanelState& below : panelStates_) state.previousStates.push_back(below.panel && below.panel->IsActive());
    panelStates_.push_back(std::move(state));
    if (closeAllPreviousPanels) DeactivateAllPanels();
}

// The entry keeps its previousStates, so the new screen inherits the old one's snapshot and
// closing it restores the same screens below.
void ConductorUI::ReplaceTop(std::shared_ptr<IMediatorUI> panel) {
    if (panelStates_.empty()) return; // shown, but not entered in the stack
    PanelState& top = panelStates_.back();
    if (top.panel) {
        top.panel->Hide();
        top.panel->Dispose();
    }
    KeepClosed(std::exchange(top.panel, std::move(panel)));
}

void ConductorUI::KeepClosed(std::shared_ptr<IMediatorUI> panel) {
    if (!panel) return;
    // Only the first screen put into an empty list posts a release; later ones share it. The weak
    // pointer turns the callback into a no-op when the conductor is gone by then.
    if (closed_->empty())
        loop_->Post([held = std::weak_ptr<std::vector<std::shared_ptr<IMediatorUI>>>(closed_)] {
            if (auto closed = held.lock()) ReleaseClosed(*closed);
        });
    closed_->push_back(std::move(panel));
}

void ConductorUI::ReleaseClosed(std::vector<std::shared_ptr<IMediatorUI>>& closed) {
    // A screen let go here may close another one: that one waits for the next pass.
    auto released = std::move(closed);
    // The screens are destroyed with the local vector at the return, when the shared list is
    // already empty, so a destructor that closes another screen can add to it and post a new
    // release.
    closed.clear();
}

void ConductorUI::LogOpeningTime(const std::string& name, double seconds) {
    std::ostringstream text;
    text << name << " - panel opening time " << seconds;
    Logger::LogPool(text.str());
}

void ConductorUI::ClosePanel() {
    if (!panelStates_.empty()) ClosePanel(panelStates_.size() - 1);
}

// A mediator that is not in the stack changes nothing.
void ConductorUI::ClosePanel(const std::shared_ptr<IMediatorUI>& panelToClose) {
    for (size_t i = 0; i < panelStates_.size(); ++i)
        if (panelStates_[i].panel == panelToClose) {
            ClosePanel(i);
            return;
        }
}

void ConductorUI::ClosePanel(size_t index) {
    if (index >= panelStates_.size()) return;
    // Moving the entry out leaves a null panel in its slot, so a nested ClosePanel for the same
    // mediator finds no match while Hide and Dispose run.
    PanelState closed = std::move(panelStates_[index]);
    if (closed.panel) {
        closed.panel->Hide();
        closed.panel->SetActive(false);
        closed.panel->Dispose();
    }
    KeepClosed(closed.panel);
    panelStates_.erase(panelStates_.begin() + static_cast<std::ptrdiff_t>(index));
    if (panelStates_.empty()) return;
    if (index < panelStates_.size()) {
        // A screen below the top closed itself: the top stays as it is. The snapshots above drop its flag,
        // so each still holds one flag per entry below it, and the entry directly above takes over the
        // closed one's snapshot of the entries below, as if it had been pushed without it.
        for (size_t i = index; i < panelStates_.size(); ++i) {
            // Example: closing B in A, B, C, D uses index 1. C's {a, b} becomes {a} and is
            // overwritten with B's own flag for A; D's {a, b, c} becomes {a, c} and keeps its
            // values.
            auto& flags = panelStates_[i].previousStates;
            if (index < flags.size()) flags.erase(flags.begin() + static_cast<std::ptrdiff_t>(index));
            if (i == index)
                for (size_t f = 0; f < flags.size() && f < closed.previousStates.size(); ++f) flags[f] = closed.previousStates[f];
        }
        return;
    }
    const size_t restore = std::min(closed.previousStates.size(), panelStates_.size());
    for (size_t i = 0; i < restore; ++i) {
        IMediatorUI* below = panelStates_[i].panel.get();
        if (!below) continue;
        below->SetActive(closed.previousStates[i]);
        // Only the entry directly under the closed one is shown, and that happens even if its
        // restored flag is false.
        if (i + 1 == closed.previousStates.size()) below->Show();
    }
}

// Keeps the lowest `amount` entries: with four open and an amount of 1, the upper three go. When
// the count already equals the amount nothing is closed, but the top is still hidden and shown
// again.
void ConductorUI::CloseAllExcept(size_t amount) {
    if (panelStates_.empty() || panelStates_.size() < amount) return;
    if (panelStates_.back().panel) panelStates_.back().panel->Hide();
    while (panelStates_.size() > amount) {
        std::shared_ptr<IMediatorUI> top = std::move(panelStates_.back().panel);
        // Popped before it is disposed, so code run by Dispose sees a stack without this screen.
        panelStates_.pop_back();
        if (top) {
            top->SetActive(false);
            top->Dispose();
        }
        KeepClosed(std::move(top));
    }
    if (panelStates_.empty()) return;
    PanelState& top = panelStates_.back();
    // The flags come from the surviving top's own snapshot; those of the closed entries are
    // dropped.
    const size_t restore = std::min(top.previousStates.size(), panelStates_.size());
    for (size_t i = 0; i < restore; ++i)
        if (panelStates_[i].panel) panelStates_[i].panel->SetActive(top.previousStates[i]);
    if (top.panel) {
        // A snapshot has no flag for its own entry, and a later push may have deactivated this
        // one, so it is turned on explicitly.
        top.panel->SetActive(true);
        top.panel->Show();
    }
}

void ConductorUI::DeactivateAllPanels() {
    if (panelStates_.size() < 2) return;
    for (size_t i = 0; i + 1 < panelStates_.size(); ++i)
        if (panelStates_[i].panel) panelStates_[i].panel->SetActive(false);
}

// Deactivates the entry just below the top without removing or disposing it. The top's snapshot is
// unchanged, so closing the top can make it active again.
void ConductorUI::ClosePeekPanel() {
    if (panelStates_.size() < 2) return;
    if (auto& below = panelStates_[panelStates_.size() - 2].panel) below->SetActive(false);
}

std::shared_ptr<IMediatorUI> ConductorUI::GetActivePanel() const {
    return panelStates_.empty() ? nullptr : panelStates_.back().panel;
}

// The entries stay in the stack with their views destroyed, so the caller has to clear it
// afterwards, as the conductor's Dispose does.
void ConductorUI::DisposeActivePanels() {
    for (const PanelState& state : panelStates_)
        if (state.panel) state.panel->Dispose();
}

UINotificationDirector::UINotificationDirector(DirectorUI& directorUI, Engine::Transform* sceneRoot,
                                               ConductorUI& lobbyConductorUI, Signals::SignalHub& signalBus,
                                               IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop)
    : ConductorUI(directorUI, sceneRoot, signalBus, gameStateDirector, loop), lobbyConductor_(&lobbyConductorUI) {
    if (UIRootCanvas()) UIRootCanvas()->sortingOrder = SortOrder;
}

} // namespace Halvrek::Client::UI
