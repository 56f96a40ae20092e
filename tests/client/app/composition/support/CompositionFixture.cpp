/*
 * Steps that tests share for driving a composed client: they resolve services from its application
 * container, open a panel, load the model and ask whether the lobby is ready. SetUp registers the
 * restart panel's template and passes the finished configuration to Make. Loading the model gives
 * the settings first, then runs frames until the load ends.
 */
#include "tests/client/app/composition/CompositionFixture.h"

#include "client/connection/MetaModelDirector.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/top/TopUIConductor.h"

namespace Halvrek::Client::Testing {

std::shared_ptr<::Halvrek::UI::Common::TopUIConductor> CompositionTest::TopLayer() {
    return client->Application().Resolve<::Halvrek::UI::Common::TopUIConductor>();
}

void CompositionTest::RaiseTopScreen() {
    TopLayer()->OpenRestartGamePanel();
    ASSERT_EQ(TopLayer()->PanelStates().size(), 1u);
}

void CompositionTest::LoadModel() {
    GiveGameSettings();
    auto load = client->Application().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
}

bool CompositionTest::LobbyWarmed() {
    // The scene is compared first, so the lobby's provider is resolved only while the lobby is the
    // loaded scene.
    return client->LoadedScene() == ClientComposition::Scene::Lobby &&
           client->SceneScope()->Resolve<Lobby::LobbySettingsProvider>()->DatabaseLoaded();
}

void CompositionTest::SetUp() {
    templates.Add(Halvrek::UI::TemplateStore::RestartGameLoadingPanel, Halvrek::UI::TemplateSource::BuiltIn,
                  [](Engine::GameObject& root) { root.AddComponent<::Halvrek::UI::Common::RestartGameLoadingPanelViewUI>(); });
    auto configuration = Configuration();
    // The callback reads the fixture's screen at each call, so a test can change it after the
    // client is made.
    configuration.currentScreen = [this] { return screen; };
    Make(std::move(configuration));
}

} // namespace Halvrek::Client::Testing
