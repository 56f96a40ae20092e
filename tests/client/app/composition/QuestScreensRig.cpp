// The quests and war pass screens' rig: here so that the screens' headers are compiled once for it.
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/QuestScreensRig.h"

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/startup/StartSceneServices.h"

namespace Halvrek::Client::Testing {

// The order matters: content is staged and the template reader set before the client is made, and
// the settings and the hub's model are in place before the model loads and the lobby opens. A
// failed ASSERT ends the set-up there, and the test body is then not run.
void QuestScreensTest::SetUp() {
    auto entries = ClientContentWith({"QuestLobbyPanel", "ConfirmationLobbyPanel", "WarPassItemUI", "WarPassRepeatableItemUI"});
    // The text "QuestTile" is the kind that the template reader below matches to add a
    // QuestItemUI.
    entries.push_back({"UI/Quest/Default", "QuestTile.bin", {}, "QuestTile"});
    StageContent(entries);
    auto configuration = Configuration();
    // Wraps the lobby's own reader: its builder runs first on the root, then the view for the
    // asset's kind is added. The builder and the kind are captured by value because the returned
    // function can run after the asset reference has gone.
    configuration.engine.templateReader = [lobby = LobbyViews()](const Asset& asset) {
        auto panels = lobby(asset);
        const std::string kind = asset.bytes;
        return std::function<void(Engine::GameObject&)>([panels, kind](Engine::GameObject& root) {
            panels(root);
            if (kind == "QuestLobbyPanel") root.AddComponent<Progression::QuestLobbyPanelViewUI>();
            if (kind == "QuestTile") root.AddComponent<Progression::QuestItemUI>();
            if (kind == "ConfirmationLobbyPanel") root.AddComponent<WarPass::ConfirmationLobbyPanelViewUI>();
            if (kind == "WarPassLobbyPanel") root.AddComponent<WarPass::WarPassLobbyPanelViewUI>();
            if (kind == "WarPassItemUI") root.AddComponent<WarPass::WarPassItemUI>();
            if (kind == "WarPassRepeatableItemUI") root.AddComponent<WarPass::WarPassRepeatableItemUI>();
        });
    };
    Make(std::move(configuration));
    ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
    standing = MakeQuestScreensStanding(NewGameSettings());
    // The provider gets the same settings object the model was built from, so quest codes and the
    // season id agree on both sides.
    App().Resolve<SettingsProvider>()->SetGameSettings(standing.settings);
    auto initialised = App().Resolve<RemoteAssetProvider>()->Initialize();
    ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
    hub.SetModelBytes(standing.model);
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    ASSERT_TRUE(MainPanelShown());
    // The start scene's warm-up reaches the lobby's warmers (the reward factory's item pools) first.
    App().Resolve<ILobbyWarmerProxy>()->Warm();
}

Progression::QuestLobbyPanelViewUI* QuestScreensTest::QuestsView() {
    std::vector<Progression::QuestLobbyPanelViewUI*> views;
    // Views are gathered from the lobby's root down, so a duplicate gives null rather than an
    // arbitrary pick.
    Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
    return views.size() == 1 ? views.front() : nullptr;
}

std::shared_ptr<Progression::QuestLobbyPanelMediatorUI> QuestScreensTest::OpenQuests() {
    // No frames are run between the request and the read below, so the caller gets whatever
    // matching panel is active right after the call.
    Conductor()->OpenQuestPanel(std::nullopt);
    return Conductor()->GetActivePanel<Progression::QuestLobbyPanelMediatorUI>();
}

} // namespace Halvrek::Client::Testing
