#pragma once
// The composition rig with the lobby's first screens in its templates, signed in, with the asset
// catalog started, for the lobby scope's tests.
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client::Lobby {
class MainLobbyPanelMediatorUI;
}  // namespace Halvrek::Client::Lobby

namespace Halvrek::Client::Testing {

// The loading, main and popup panels' templates carry their views.
TemplatesProvider::TemplateReader LobbyViews();

struct LobbyFrameTest : CompositionRig, ::testing::Test {
    void SetUp() override;
    // The templates' views; a test may give the panels more of their widgets.
    virtual TemplatesProvider::TemplateReader Views() { return LobbyViews(); }
    DI::DiContainer& App() { return client->Application(); }
    DI::DiContainer& Lobby() { return *client->SceneScope(); }
    std::shared_ptr<Lobby::LobbyConductorUI> Conductor() { return Lobby().Resolve<Lobby::LobbyConductorUI>(); }
    // The hub's model of a player who has seen the terms of use, as a returning player's is.
    void LoadReturningPlayersModel();
    // The loaded lobby once its loading decision has put the main panel up.
    bool MainPanelShown();
    // The screens of the lobby layer, bottom first: "Loading", "Main", "Popup" or "other".
    std::vector<std::string> Stack();
    // The returning player's lobby loaded with its main panel up; that panel.
    std::shared_ptr<Lobby::MainLobbyPanelMediatorUI> OpenMain();
    // The shown view of a screen (the templates' own copies are inactive).
    template <class View>
    View* Shown() {
        return LiveView<View>(world);
    }
};

// Whether the conductor's top panel is of the type and active.
template <class T>
bool OnTop(UI::ConductorUI& conductor) {
    const auto& states = conductor.PanelStates();
    if (states.empty()) return false;
    auto* top = dynamic_cast<T*>(states.back().panel.get());
    return top && top->IsActive();
}

} // namespace Halvrek::Client::Testing
