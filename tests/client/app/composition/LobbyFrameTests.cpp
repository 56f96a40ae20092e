// The lobby scene's scope over the real lobby frame: its own UI factory and director, the layers, the
// pool, the templates, the providers and the warmer, each the one real instance of its contract; and
// the end of the scope.
#include <gtest/gtest.h>

#include <typeindex>

#include "client/app/composition/LobbyAdapters.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using Testing::LobbyFrameTest;

TEST_F(LobbyFrameTest, TheLobbysContractsResolveToTheirRealClassesOnceAndItsOwnUiServicesOnlyThere) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    auto& lobby = Lobby();
    auto& app = App();
    auto row = [](const char* service, auto resolve, std::type_index expected) { return Testing::Resolution(service, resolve, expected); };
    const std::vector<Testing::ResolutionRow> table{
        row("DirectorUI", [&] { return lobby.Resolve<UI::DirectorUI>(); }, typeid(UI::DirectorUI)),
        row("UIFactory", [&] { return lobby.Resolve<UI::UIFactory>(); }, typeid(UI::UIFactory)),
        row("LobbyConductorUI", [&] { return lobby.Resolve<Lobby::LobbyConductorUI>(); }, typeid(Lobby::LobbyConductorUI)),
        row("TopLobbyConductorUI", [&] { return lobby.Resolve<Lobby::TopLobbyConductorUI>(); }, typeid(Lobby::TopLobbyConductorUI)),
        row("UINotificationDirector", [&] { return lobby.Resolve<UI::UINotificationDirector>(); }, typeid(UI::UINotificationDirector)),
        row("LobbyPool", [&] { return lobby.Resolve<Halvrek::Lobby::LobbyPool>(); }, typeid(Halvrek::Lobby::LobbyPool)),
        row("LobbyUITemplatesProvider", [&] { return lobby.Resolve<Lobby::LobbyUITemplatesProvider>(); },
            typeid(Lobby::LobbyUITemplatesProvider)),
        row("LobbySettingsProvider", [&] { return lobby.Resolve<Lobby::LobbySettingsProvider>(); }, typeid(Lobby::LobbySettingsProvider)),
        row("LobbySpritesProvider", [&] { return lobby.Resolve<Lobby::LobbySpritesProvider>(); }, typeid(Lobby::LobbySpritesProvider)),
        row("LobbyResourceWarmer", [&] { return lobby.Resolve<Lobby::LobbyResourceWarmer>(); }, typeid(Lobby::LobbyResourceWarmer)),
        row("ITutorialDirector", [&] { return lobby.Resolve<Lobby::ITutorialDirector>(); }, typeid(LobbyTutorialState)),
        row("IDailyLoginRewards", [&] { return lobby.Resolve<Lobby::IDailyLoginRewards>(); }, typeid(LobbyDailyLogin)),
        row("IShopAvailability", [&] { return lobby.Resolve<Lobby::IShopAvailability>(); }, typeid(LobbyShopAvailability)),
        row("IReleaseVersionSource", [&] { return lobby.Resolve<Lobby::IReleaseVersionSource>(); }, typeid(LobbyReleaseVersion)),
        row("ILobbyBattleEntry", [&] { return lobby.Resolve<Lobby::ILobbyBattleEntry>(); }, typeid(LobbyBattleEntry)),
        row("application DirectorUI", [&] { return app.Resolve<UI::DirectorUI>(); }, typeid(UI::DirectorUI)),
        row("application UIFactory", [&] { return app.Resolve<UI::UIFactory>(); }, typeid(UI::UIFactory)),
    };
    Testing::ExpectRealAndSingle(table);
    EXPECT_NE(lobby.Resolve<UI::DirectorUI>(), app.Resolve<UI::DirectorUI>());
    EXPECT_NE(lobby.Resolve<UI::UIFactory>(), app.Resolve<UI::UIFactory>());
    // The lobby's warmer stands behind the application's proxy while the lobby is loaded.
    EXPECT_NE(app.Resolve<UI::Lobby::LobbyWarmerProxy>()->Warmer(), nullptr);
    // The layers sit in their order under the lobby's own object.
    EXPECT_EQ(lobby.Resolve<Lobby::LobbyConductorUI>()->UIRoot(), lobby.Resolve<LobbySceneObject>()->Root());
}

// The start scene's warm-up after the lobby loads reaches the lobby's warmers through the proxy;
// unloading disposes the layers and their screens, lets go of the proxy and clears the lobby's assets.
TEST_F(LobbyFrameTest, UnloadingTheLobbyDisposesItsServicesAndClearsItsAssets) {
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    auto& app = App();
    auto settings = Lobby().Resolve<Lobby::LobbySettingsProvider>();
    EXPECT_FALSE(settings->DatabaseLoaded());
    app.Resolve<ILobbyWarmerProxy>()->Warm();
    EXPECT_TRUE(settings->DatabaseLoaded());

    std::weak_ptr<Lobby::LobbyConductorUI> conductor = Conductor();
    std::weak_ptr<Halvrek::Lobby::LobbyPool> pool = Lobby().Resolve<Halvrek::Lobby::LobbyPool>();
    std::weak_ptr<UI::IMediatorUI> main = Conductor()->GetActivePanel();
    auto assets = app.Resolve<RemoteAssetProvider>();
    ASSERT_TRUE(assets->LoadAssetByKey("Boot/A", KeepObjectsType::KeepInMemory));
    ASSERT_FALSE(assets->LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).empty());
    settings.reset();

    client->UnloadScene();
    EXPECT_TRUE(conductor.expired());
    EXPECT_TRUE(pool.expired());
    EXPECT_TRUE(main.expired());
    EXPECT_TRUE(assets->LoadedAssetHandlers(KeepObjectsType::DestroyOnClear).empty());
    EXPECT_EQ(assets->LoadedAssetHandlers(KeepObjectsType::KeepInMemory).size(), 1u);
    EXPECT_EQ(app.Resolve<UI::Lobby::LobbyWarmerProxy>()->Warmer(), nullptr);
    app.Resolve<ILobbyWarmerProxy>()->Warm(); // no lobby: reaches nothing
    for (int i = 0; i < 5; ++i) Frame();
}

} // namespace
} // namespace Halvrek::Client
