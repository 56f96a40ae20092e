// The top UI layer bound for real: its contracts, and the screens it opens for the application's
// services through the application's screen table.
#include <gtest/gtest.h>

#include "client/battle/screen/LoadingBattlePanel.h"
#include "client/connection/MetaModelDirector.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/top/TopUIConductor.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

namespace Top = ::Halvrek::UI::Common;
namespace Game = ::Halvrek::UI::Game;
using Halvrek::UI::TemplateSource;
using Halvrek::UI::TemplateStore;

using Testing::Child;
using Testing::LiveView;

// The built-in modal and restart screens, as the application ships them.
void AddBuiltInTopScreens(TemplateStore& templates) {
    templates.Add(TemplateStore::ModalPanel, TemplateSource::BuiltIn, [](Engine::GameObject& root) {
        auto& view = root.AddComponent<Game::ModalPanelViewUI>();
        view.rightButton.Set(view, &Child<Halvrek::UI::Button>(root, "Button"));
        view.headerText.Set(view, &Child<Halvrek::UI::Text>(root, "Header"));
        view.descriptionText.Set(view, &Child<Halvrek::UI::Text>(root, "Description"));
        view.rightButtonText.Set(view, &Child<Halvrek::UI::Text>(root, "Caption"));
    });
    templates.Add(TemplateStore::RestartGameLoadingPanel, TemplateSource::BuiltIn,
                  [](Engine::GameObject& root) { root.AddComponent<Top::RestartGameLoadingPanelViewUI>(); });
}

struct TopLayerTest : Testing::CompositionRig, ::testing::Test {
    static constexpr const char* StorePage = "https://store.example/halvrek";
    void SetUp() override {
        AddBuiltInTopScreens(templates);
        auto configuration = Configuration();
        configuration.storePageUrl = StorePage;
        // The battle loading screen is downloadable content; its template carries its view.
        configuration.engine.templateReader = [](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            const bool loading = asset.bytes == "LoadingBattlePanel";
            return [loading](Engine::GameObject& root) {
                if (loading) root.AddComponent<Battle::Screens::LoadingBattlePanelViewUI>();
            };
        };
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveGameSettings();
    }
    DI::DiContainer& App() { return client->Application(); }
    std::shared_ptr<Top::TopUIConductor> Layer() { return App().Resolve<Top::TopUIConductor>(); }
    template <class T>
    std::shared_ptr<T> Active() {
        std::shared_ptr<T> panel;
        Layer()->TryGetActivePanel(panel);
        return panel;
    }
};

TEST_F(TopLayerTest, EveryTopLayerContractIsTheOneRealConductor) {
    auto& app = App();
    auto row = [](const char* service, auto resolve) { return Testing::Resolution(service, resolve, typeid(Top::TopUIConductor)); };
    const std::vector<Testing::ResolutionRow> table{
        row("TopUIConductor", [&] { return app.Resolve<Top::TopUIConductor>(); }),
        row("ITopUIConductor", [&] { return app.Resolve<ITopUIConductor>(); }),
        row("IRestartGamePanel", [&] { return app.Resolve<IRestartGamePanel>(); }),
        row("Network::IConnectionErrorDialog", [&] { return app.Resolve<Network::IConnectionErrorDialog>(); }),
        row("Auth::IAuthTopUI", [&] { return app.Resolve<::Halvrek::Integrations::Auth::IAuthTopUI>(); }),
        row("ICheatTopUIConductor", [&] { return app.Resolve<ICheatTopUIConductor>(); }),
    };
    Testing::ExpectRealAndSingle(table);
    EXPECT_EQ(dynamic_cast<Top::TopUIConductor*>(app.Resolve<Network::IConnectionErrorDialog>().get()), Layer().get());
    // Its screens live under the application's own object, which outlasts every scene.
    auto* root = world.Find("ProjectContext");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->scene(), &world.persistentScene());
}

// The connection director's error shows the top layer's notice for that result; a second error while it
// stands shows nothing more; the press opens the store page and the soft restart puts its screen up.
TEST_F(TopLayerTest, AConnectionErrorOpensTheTopLayersNoticeAndThenTheRestart) {
    auto director = App().Resolve<IConnectionDirector>();
    auto dialog = App().Resolve<Network::IConnectionErrorDialog>();
    EXPECT_FALSE(dialog->IsConnectionErrorModelOpen());
    director->RestartGameAfterError(ServerCommunicationResult::WrongVersion);
    auto modal = Active<Game::ModalPanelMediatorUI>();
    ASSERT_NE(modal, nullptr);
    EXPECT_TRUE(dialog->IsConnectionErrorModelOpen());
    auto* view = LiveView<Game::ModalPanelViewUI>(world);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->headerText.Get(*view)->text, "UpdateRequired/Header");
    EXPECT_EQ(view->rightButtonText.Get(*view)->text, "GO");
    director->RestartGameAfterError(ServerCommunicationResult::ServerNotAvailable);
    EXPECT_EQ(Layer()->PanelStates().size(), 1u);

    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(world.device.openedUrls.empty()); // only after the press
    view->rightButton.Get(*view)->Press();
    ASSERT_TRUE(FramesUntil([&] { return Active<Top::RestartGameLoadingPanelMediatorUI>() != nullptr; }, 5));
    EXPECT_EQ(world.device.openedUrls, std::vector<std::string>{StorePage});
    EXPECT_FALSE(dialog->IsConnectionErrorModelOpen());
    EXPECT_EQ(Layer()->PanelStates().size(), 1u);
}

// The battle client's way back: the top layer puts the battle loading screen up, which loads the lobby,
// warms it through the application's proxy and then closes itself.
TEST_F(TopLayerTest, LeavingABattleShowsTheBattleLoadingScreenUntilTheLobbyHasLoaded) {
    auto assets = App().Resolve<RemoteAssetProvider>();
    auto initialised = assets->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
    auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel(); // the lobby opens on the hub's model
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    ASSERT_EQ(client->LoadedScene(), ClientComposition::Scene::None);

    App().Hub()->Fire(ToLobbySignal{});
    auto panel = Active<Top::LoadingBattlePanelMediatorUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Battle::Screens::LoadingBattlePanelMediatorUI>(panel), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return client->LoadedScene() == ClientComposition::Scene::Lobby && Layer()->PanelStates().empty(); }));
    EXPECT_TRUE(lobbyErrors.empty());
    EXPECT_TRUE(client->SceneScope()->Resolve<Lobby::LobbySettingsProvider>()->DatabaseLoaded());
}

} // namespace
} // namespace Halvrek::Client
