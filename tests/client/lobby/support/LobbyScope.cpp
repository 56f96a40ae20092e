// The lobby scope's set-up and tear-down, compiled once for the lobby's test program.
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {

// Nothing is started yet: the factory and the director get their objects in FinishStart, so
// OpenConductor cannot be used straight after construction.
LobbyScope::LobbyScope() = default;

// Detached routines still waiting go before the loop they wait on.
LobbyScope::~LobbyScope() { Tasks::DestroyDetachedTasks(); }

// Has to run before FinishStart, which starts the container the hub is installed in. The returned
// reference lets the caller declare further signals first.
Signals::SignalHub& LobbyScope::InstallHub() {
    auto& hub = container.InstallSignalHub();
    hub.DeclareSignal<UI::UpdateActivePanelUISignal>().OptionalSubscriber();
    return hub;
}

void LobbyScope::FinishStart() {
    container.BindInstance(journal);
    // A failed ASSERT returns from this function and not from its caller, so the factory and
    // director below would stay unset.
    ASSERT_TRUE(container.Start().empty());
    templates.Add(Halvrek::UI::TemplateStore::UIRoot, Halvrek::UI::TemplateSource::BuiltIn, [](Engine::GameObject& root) {
        root.AddComponent<Halvrek::UI::Canvas>();
        root.AddComponent<Halvrek::UI::CanvasScaler>();
    });
    ASSERT_EQ(catalog.Initialize().kind, Engine::CatalogErrorKind::None);
    factory = std::make_unique<UI::UIFactory>(container, provider, templatesFactory, set.table);
    // The director is built on *factory, so the factory must come first.
    director = std::make_unique<UI::DirectorUI>(*factory, templatesFactory);
}

// The services keep plain pointers to model and release, so both must outlive the conductor.
std::shared_ptr<LobbyConductorUI> LobbyScope::OpenConductor(Services::IMetaModelFeed& model, IReleaseVersionSource& release) {
    LobbyConductorServices s;
    s.metaModelDirector = &model;
    s.settingsProvider = &release;
    s.screens = &set.screens;
    auto conductor = std::make_shared<LobbyConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
    conductor->OpenMainPanel();
    return conductor;
}

}  // namespace Halvrek::Client::Lobby::Testing
