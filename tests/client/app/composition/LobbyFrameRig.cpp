// The lobby tests' rig: here so that the lobby screens' headers are compiled once for it.
#include "tests/client/app/composition/LobbyFrameRig.h"

#include "client/connection/MetaModelDirector.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "meta/model/commands/CommandArguments.h"

namespace Halvrek::Client::Testing {

// Works in two stages: the outer function reads the kind from the asset's bytes, and the returned
// one adds the matching view to a root object. A root of another kind is left as it is, which lets
// other fixtures wrap this reader and add their own kinds.
TemplatesProvider::TemplateReader LobbyViews() {
    return [](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
        const std::string kind = asset.bytes;
        return [kind](Engine::GameObject& root) {
            if (kind == "LoadingLobbyPanel") root.AddComponent<Lobby::LoadingLobbyPanelViewUI>();
            if (kind == "MainLobbyPanel") root.AddComponent<Lobby::MainLobbyPanelViewUI>();
            if (kind == "PopupLobbyPanel") root.AddComponent<Lobby::PopupLobbyPanelViewUI>();
        };
    };
}

// The reader goes into the configuration before Make consumes it. Sign-in, game settings and
// remote assets follow, but no player model: a test loads that itself before opening the lobby.
void LobbyFrameTest::SetUp() {
    auto configuration = Configuration();
    configuration.engine.templateReader = Views();
    Make(std::move(configuration));
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    GiveGameSettings();
    auto assets = App().Resolve<RemoteAssetProvider>();
    auto initialised = assets->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
}

void LobbyFrameTest::LoadReturningPlayersModel() {
    auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    // The result is read only once the load has completed, as && stops at a timeout. A failed
    // ASSERT leaves just this method, so the signal below is not fired but the calling test runs
    // on.
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    App().Resolve<Services::IMetaSignalPort>()->FireMetaSignal("NoticeTermsOfUseViewedMetaSignal", {});
}

bool LobbyFrameTest::MainPanelShown() {
    return FramesUntil([&] { return Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>() != nullptr; });
}

// Gives the panels in the conductor's own order, so a collection opened over the main panel reads
// {"Main", "other"}. A null panel also comes out as "other", since every cast of it yields null.
std::vector<std::string> LobbyFrameTest::Stack() {
    std::vector<std::string> names;
    for (const auto& state : Conductor()->PanelStates()) {
        UI::IMediatorUI* panel = state.panel.get();
        names.push_back(dynamic_cast<Lobby::MainLobbyPanelMediatorUI*>(panel)      ? "Main"
                        : dynamic_cast<Lobby::LoadingLobbyPanelMediatorUI*>(panel) ? "Loading"
                        : dynamic_cast<Lobby::PopupLobbyPanelMediatorUI*>(panel)   ? "Popup"
                                                                                    : "other");
    }
    return names;
}

std::shared_ptr<Lobby::MainLobbyPanelMediatorUI> LobbyFrameTest::OpenMain() {
    LoadReturningPlayersModel();
    // EXPECT is used here because ASSERT needs a void function. After a failure the method still
    // returns, and the pointer may then be null.
    EXPECT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    EXPECT_TRUE(MainPanelShown());
    return Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
}

} // namespace Halvrek::Client::Testing
