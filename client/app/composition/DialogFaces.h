#pragma once
// The what's-new dialog, the message box and the informer under the lobby's screen contracts, and the
// two lobby layers as the dialogs reach them. Each face keeps its screen's short name: a screen's
// template is found by its mediator's name.
#include <memory>
#include <string>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/conductor/LobbyScreens.h"
#include "client/ui/LobbyServices.h"
#include "client/ui/dialogs/Dialogs.h"
#include "client/ui/lobby/Informer.h"

namespace Halvrek::Client {

// The lobby layer: its top screen closes, its root canvas.
class LobbyLayerConductor final : public UI::ILobbyConductorUI {
public:
    explicit LobbyLayerConductor(std::shared_ptr<Lobby::LobbyConductorUI> conductor) : conductor_(std::move(conductor)) {}
    void ClosePanel() override { conductor_->ClosePanel(); }
    [[nodiscard]] Halvrek::UI::Canvas* UIRootCanvas() const override { return conductor_->UIRootCanvas(); }

private:
    std::shared_ptr<Lobby::LobbyConductorUI> conductor_;
};

// The lobby's overlay layer, where the informer opens.
class LobbyOverlayConductor final : public UI::ITopLobbyConductorUI {
public:
    explicit LobbyOverlayConductor(std::shared_ptr<Lobby::TopLobbyConductorUI> conductor) : conductor_(std::move(conductor)) {}
    void ClosePanel() override { conductor_->ClosePanel(); }
    [[nodiscard]] float WidthFactor() const override { return conductor_->WidthFactor(); }

private:
    std::shared_ptr<Lobby::TopLobbyConductorUI> conductor_;
};

namespace LobbyFaces {

class WhatsNewPanelMediatorUI final : public ::Halvrek::UI::Game::WhatsNewPanelMediatorUI, public Lobby::IWhatsNewPanel {
public:
    using ::Halvrek::UI::Game::WhatsNewPanelMediatorUI::WhatsNewPanelMediatorUI;
    void InitViewPanel(std::string header, std::string description, std::function<void()> buttonAction) override {
        ::Halvrek::UI::Game::WhatsNewPanelMediatorUI::InitViewPanel(header, description, std::move(buttonAction));
    }
};

// The lobby's configuration names the texts' keys: the header is the main text's, the message the description's.
class MessageBoxPanelMediatorUI final : public UI::Lobby::Panels::MessageBoxPanelMediatorUI, public Lobby::IMessageBoxPanel {
public:
    using UI::Lobby::Panels::MessageBoxPanelMediatorUI::MessageBoxPanelMediatorUI;
    void OverrideConfirmationPanel(const Lobby::ConfirmationConfig& config) override {
        UI::Lobby::Panels::MessageBoxPanelMediatorUI::OverrideConfirmationPanel(Config{false, false, config.header, config.message});
    }
};

class InformerLobbyPanelMediatorUI final : public UI::Lobby::Panels::Informer::InformerLobbyPanelMediatorUI,
                                           public Lobby::IInformerLobbyPanel {
public:
    using UI::Lobby::Panels::Informer::InformerLobbyPanelMediatorUI::InformerLobbyPanelMediatorUI;
    void UpdatePanel(const std::string& code, Mathf::Vector3 position) override {
        UI::Lobby::Panels::Informer::InformerLobbyPanelMediatorUI::UpdatePanel(code, position);
    }
};

} // namespace LobbyFaces
} // namespace Halvrek::Client
