#pragma once
// The lobby informer popup: tapping an informer button opens a speech bubble chosen by code on the
// lobby's overlay layer, placed beside the button and, for battle-mode informers, filled with the
// texts of the player's current battle mode.
#include <memory>
#include <string>
#include <vector>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/LobbyServices.h"
#include "client/ui/MediatorUI.h"
#include "client/ui/ViewLink.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::UI::Lobby::Panels::Informer {

struct OpenInformerPanelSignal {
    std::string Code;
    Engine::Vector3 Position;
};

enum class DependencyType : int32_t { Common = 0, BattleMode = 1 };

// The battle mode the player's decks are set to.
class IPlayerDecksBattleMode {
public:
    virtual ~IPlayerDecksBattleMode() = default;
    [[nodiscard]] virtual SharedLogic::PlayerData::CardsData::BattleMode CurrentBattleMode() const = 0;
};

class InformerLobbyButtonUI final : public Engine::Behaviour<InformerLobbyButtonUI>, public IInjectable {
public:
    std::string _code;
    InformerLobbyButtonUI() = default;
    InformerLobbyButtonUI(const InformerLobbyButtonUI& other) : Behaviour(other), _code(other._code), signalBus(other.signalBus) {}
    void InjectDependencies(DI::DiContainer& container) override;
    void SetSignalHub(Signals::SignalHub& hub) { signalBus = &hub; }
    // Bound to the button on its own object.
    void Start() override;
    void OnClickInformer();

private:
    Signals::SignalHub* signalBus = nullptr;
};

class InformerViewUI final : public Engine::Cloneable<InformerViewUI> {
public:
    ViewLink<Halvrek::UI::Text> _labelText, _descriptionText;
    [[nodiscard]] Engine::RectTransform* Transform() const { return dynamic_cast<Engine::RectTransform*>(&transform()); }
    void SetText(const std::string& label, const std::string& description);
    void RebuildLayout();
    void SetPosition(Engine::Vector3 position) { transform().SetPosition(position); }
};

struct InformerView {
    std::string _code;
    DependencyType _type = DependencyType::Common;
    ViewLink<InformerViewUI> _view;
    Engine::Vector3 _offsetPosition;
};

class InformerLobbyPanelViewUI final : public Engine::Cloneable<InformerLobbyPanelViewUI, BaseViewUI> {
public:
    std::vector<InformerView> _informerViews;
    // The popup's close control: a tap anywhere off the bubble.
    ViewLink<Halvrek::UI::Button> _closeButton;
    ViewEvent<> OnClickClose;

    void Start() override;

    void OnClickCloseButton() { OnClickClose.Invoke(); }
    // Shows every bubble of the code and hides the others; the first shown is the current one.
    bool TryShowInformer(const std::string& code, const InformerView*& currentInformer);
    // Authoring aids: write the bubbles' positions to the engine log.
    void GetPopupPosition(const std::string& code);
    void GetPlayerDeckPopupPosition() { GetPopupPosition("player-deck-informer"); }
    void GetModeSelectorPopupPosition() { GetPopupPosition("mode-selector-informer"); }
    void GetCardExperienceInfoPopupPosition() { GetPopupPosition("card-experience-info"); }
};

class InformerLobbyPanelMediatorUI : public BaseMediatorUI<InformerLobbyPanelViewUI> {
public:
    InformerLobbyPanelMediatorUI(InformerLobbyPanelViewUI& view, std::shared_ptr<ITopLobbyConductorUI> conductorUI,
                                 std::shared_ptr<ILobbyConductorUI> lobbyConductorUI, std::shared_ptr<IPlayerDecksBattleMode> playerDecks,
                                 std::shared_ptr<Signals::SignalHub> signalBus)
        : BaseMediatorUI(view), conductorUI(std::move(conductorUI)), lobbyConductorUI(std::move(lobbyConductorUI)),
          playerDecks(std::move(playerDecks)), signalBus(std::move(signalBus)) {}
    void Initialize() override;
    void UpdatePanel(const std::string& code, Engine::Vector3 position);
    void Close() {
        if (conductorUI) conductorUI->ClosePanel();
    }
    // "Informers/Lobby/<code>/<key>/<part>", else "Informers/Lobby/<code>/<part>", else empty.
    [[nodiscard]] static std::string Localize(const std::string& code, const std::string& dependencyKey, bool isLabel);

private:
    [[nodiscard]] Engine::Vector3 GetInformerPositionFor3DUnit(Engine::Vector3 position) const;
    std::shared_ptr<ITopLobbyConductorUI> conductorUI;
    std::shared_ptr<ILobbyConductorUI> lobbyConductorUI;
    std::shared_ptr<IPlayerDecksBattleMode> playerDecks;
    std::shared_ptr<Signals::SignalHub> signalBus;
};

} // namespace Halvrek::Client::UI::Lobby::Panels::Informer
