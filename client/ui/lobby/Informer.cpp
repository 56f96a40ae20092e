/*
 * Shows small help bubbles in the lobby. A button fires a signal with its code and position, and
 * UpdatePanel takes the same two values to pick, place, fill and lay out a bubble. The view keeps
 * a list of bubbles by code and shows those that match, while the mediator works out the position
 * and the text. Bubbles that depend on the battle mode get their text at each update; the others
 * keep what they have.
 */
#include "client/ui/lobby/Informer.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::UI::Lobby::Panels::Informer {

// Only a plain pointer is kept, so the hub must outlive the button's use of it. Without a hub in
// the container, signalBus is left unchanged.
void InformerLobbyButtonUI::InjectDependencies(DI::DiContainer& container) {
    if (auto hub = container.TryResolve<Signals::SignalHub>()) signalBus = hub.get();
}
void InformerLobbyButtonUI::Start() {
    if (auto* button = gameObject().GetComponent<Halvrek::UI::Button>()) button->onClick.AddListener([this] { OnClickInformer(); });
}
void InformerLobbyButtonUI::OnClickInformer() {
    // The position is read at the press, so a button that has moved since Start still reports
    // where it is now.
    if (signalBus) signalBus->Fire(OpenInformerPanelSignal{_code, transform().position()});
}

void InformerViewUI::SetText(const std::string& label, const std::string& description) {
    if (auto* text = _labelText.Get(*this)) text->text = label;
    if (auto* text = _descriptionText.Get(*this)) text->text = description;
}
void InformerViewUI::RebuildLayout() {
    if (auto* rect = Transform()) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void InformerLobbyPanelViewUI::Start() {
    if (auto* button = _closeButton.Get(*this)) button->onClick.AddListener([this] { OnClickCloseButton(); });
}

// Goes through the whole list even after a match, because the other bubbles must be hidden. If two
// entries share a code, both bubbles show and the first entry is returned. The pointer leads into
// _informerViews and holds until that list changes. An unknown code hides every bubble and gives
// false.
bool InformerLobbyPanelViewUI::TryShowInformer(const std::string& code, const InformerView*& currentInformer) {
    currentInformer = nullptr;
    for (const auto& informer : _informerViews) {
        auto* bubble = informer._view.Get(*this);
        const bool match = informer._code == code;
        if (bubble) bubble->gameObject().SetActive(match);
        if (match && !currentInformer) currentInformer = &informer;
    }
    return currentInformer != nullptr;
}

// Writes the position of each matching bubble to the log; it returns nothing.
void InformerLobbyPanelViewUI::GetPopupPosition(const std::string& code) {
    for (const auto& informer : _informerViews)
        if (informer._code == code)
            if (auto* bubble = informer._view.Get(*this)) {
                const auto p = bubble->transform().position();
                Log::EngineLog::Info("Popup position " + code + " = (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                                     std::to_string(p.z) + ")");
            }
}

void InformerLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) view->OnClickClose.AddListener([this] { Close(); });
}

// Converts only for a canvas drawn through a camera; otherwise the position comes back unchanged.
// x and y are the camera's screen point.
Engine::Vector3 InformerLobbyPanelMediatorUI::GetInformerPositionFor3DUnit(Engine::Vector3 position) const {
    auto* canvas = lobbyConductorUI ? lobbyConductorUI->UIRootCanvas() : nullptr;
    if (!canvas || canvas->renderMode != Halvrek::UI::RenderMode::ScreenSpaceCamera || !canvas->worldCamera) return position;
    const Engine::Camera& camera = *canvas->worldCamera;
    const Engine::Vector3 screen = camera.WorldToScreenPoint(position);
    // Replaces the point's own depth with the distance from camera to canvas: a camera at z -10
    // and a canvas at z 90, with equal x and y, give 100.
    const float depth = Engine::Vector3::Distance(canvas->transform().position(), camera.transform().position());
    return {screen.x, screen.y, depth};
}

// Tries the text for the dependency first, then the general one. For code "Deck" and key "Duel"
// the label is looked up as "Informers/Lobby/Deck/Duel/Label", then "Informers/Lobby/Deck/Label";
// if both are missing it is empty.
std::string InformerLobbyPanelMediatorUI::Localize(const std::string& code, const std::string& dependencyKey, bool isLabel) {
    const std::string part = isLabel ? "Label" : "Description";
    auto& table = LocalizationTable::Current();
    if (auto text = table.Text("Informers/Lobby/" + code + "/" + dependencyKey + "/" + part)) return *text;
    return table.Text("Informers/Lobby/" + code + "/" + part).value_or(std::string());
}

void InformerLobbyPanelMediatorUI::UpdatePanel(const std::string& code, Engine::Vector3 position) {
    auto* view = View.Get();
    if (!view) return;
    const Engine::Vector3 at = GetInformerPositionFor3DUnit(position);
    const InformerView* current = nullptr;
    if (!view->TryShowInformer(code, current)) return;
    auto* bubble = current->_view.Get(*view);
    if (!bubble) return;
    const float factor = conductorUI ? conductorUI->WidthFactor() : 1.0f;
    // The offset shrinks as the width factor grows: 30 at factor 1.5 moves the bubble by 20.
    // Without a conductor the factor is 1 and the offset applies in full.
    bubble->transform().SetPosition(at + current->_offsetPosition / factor);
    if (current->_type == DependencyType::BattleMode && playerDecks) {
        const std::string key(SharedLogic::PlayerData::CardsData::EnumName(playerDecks->CurrentBattleMode()));
        bubble->SetText(Localize(code, key, true), Localize(code, key, false));
    }
    // Comes after SetText so that the layout is measured with the new text.
    bubble->RebuildLayout();
}

} // namespace Halvrek::Client::UI::Lobby::Panels::Informer
