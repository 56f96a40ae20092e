#pragma once
// A lobby scope in a test: every screen the lobby names is a recording double (LobbyScreenSet.h)
// whose calls go into a journal; the conductors run on a hand-driven loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "client/ui/UIFactory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "tests/client/lobby/LobbyScreenSet.h"
#include "tests/client/shell/assets/ContentFixture.h"

namespace Halvrek::Client::Lobby::Testing {

struct BreadcrumbLog final : UI::IGameStateDirector {
    void SendEvent(UI::GameStateEventType, std::string_view) override {}
};

// The scope: templates, factory, director and the application hub.
struct LobbyScope {
    Client::Testing::LoopRig rig;
    LobbyScreenSet set;
    Client::Testing::ContentFolder folder{set.Content()};
    DI::DiContainer container{rig.loop, "Lobby"};
    Halvrek::UI::TemplateStore templates{rig.world};
    TemplatesFactory templatesFactory{container, rig.world, templates};
    Engine::ContentCatalog catalog{rig.loop, folder.root};
    RemoteAssetProvider assets{rig.loop, catalog, rig.scenes};
    TemplatesProvider provider{rig.loop, assets, templates, [](const Asset& asset) {
                                   return [bytes = asset.bytes](Engine::GameObject& root) {
                                       if (bytes == "view") root.AddComponent<ScreenView>();
                                   };
                               }};
    std::unique_ptr<UI::UIFactory> factory;
    std::unique_ptr<UI::DirectorUI> director;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    BreadcrumbLog breadcrumbs;
    Engine::GameObject& sceneRoot = rig.world.CreateGameObject("SceneRoot");

    // Built and torn down in the lobby's test-support library: the members' set-up is compiled once.
    LobbyScope();
    ~LobbyScope();
    LobbyScope(const LobbyScope&) = delete;
    LobbyScope& operator=(const LobbyScope&) = delete;

    template <class... Signals>
    void Start() {
        auto& hub = InstallHub();
        (hub.DeclareSignal<Signals>().OptionalSubscriber(), ...);
        FinishStart();
    }
    [[nodiscard]] Signals::SignalHub& Hub() { return *container.Hub(); }
    // A conductor over the director, the screen set and the given model and release, its main panel open.
    [[nodiscard]] std::shared_ptr<LobbyConductorUI> OpenConductor(Services::IMetaModelFeed& model, IReleaseVersionSource& release);
    // The hub as the mediators take it (not owned).
    [[nodiscard]] std::shared_ptr<Signals::SignalHub> HubRef() { return {std::shared_ptr<void>(), container.Hub()}; }

private:
    // The hub with the panels' signal declared; then the container, the root template, the catalog,
    // the factory and the director.
    Signals::SignalHub& InstallHub();
    void FinishStart();
};

}  // namespace Halvrek::Client::Lobby::Testing
