// The quests screen and the war pass's level-skip confirmation over the real quest director, war pass
// and meta commands: each opens from its conductor call or press, the quests screen shows the model's
// quests with their state, and claiming a finished quest hands its tokens to the model's season.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/quests/QuestDirector.h"
#include "client/quests/WarPassSystem.h"
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/composition/LobbyAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "tests/client/shell/composition/LobbyFrameRig.h"
#include "tests/client/shell/composition/QuestScreensFixture.h"

namespace Halvrek::Client {
namespace {

using Progression::QuestItemUI;
using Progression::QuestLobbyPanelMediatorUI;
using Progression::QuestLobbyPanelViewUI;
using Testing::QuestScreensStanding;

// The lobby rig with the quests screen's, its tile's and the confirmation's templates in its content,
// and the hub serving the quest model.
struct LobbyQuestScreensTest : Testing::LobbyFrameTest {
    void SetUp() override {
        auto entries = Testing::ClientContent();
        for (const char* panel : {"QuestLobbyPanel", "ConfirmationLobbyPanel"})
            entries.push_back({std::string("UI/") + panel, std::string(panel) + ".bin", {}, panel});
        entries.push_back({"UI/Quest/Default", "QuestTile.bin", {}, "QuestTile"});
        // The catalog is read when the asset provider starts: its index is replaced before.
        Testing::ContentFolder staged(entries);
        std::filesystem::copy(staged.root, folder.root,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        auto configuration = Configuration();
        configuration.engine.templateReader = [lobby = Testing::LobbyViews()](const Asset& asset) {
            auto panels = lobby(asset);
            const std::string kind = asset.bytes;
            return std::function<void(Engine::GameObject&)>([panels, kind](Engine::GameObject& root) {
                panels(root);
                if (kind == "QuestLobbyPanel") root.AddComponent<QuestLobbyPanelViewUI>();
                if (kind == "QuestTile") root.AddComponent<QuestItemUI>();
                if (kind == "ConfirmationLobbyPanel") root.AddComponent<WarPass::ConfirmationLobbyPanelViewUI>();
            });
        };
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        standing = Testing::MakeQuestScreensStanding(NewGameSettings());
        App().Resolve<SettingsProvider>()->SetGameSettings(standing.settings);
        auto initialised = App().Resolve<RemoteAssetProvider>()->Initialize();
        ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
        hub.SetModelBytes(standing.model);
        LoadReturningPlayersModel();
        ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
        ASSERT_TRUE(MainPanelShown());
    }
    QuestLobbyPanelViewUI* QuestsView() {
        std::vector<QuestLobbyPanelViewUI*> views;
        Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
        return views.size() == 1 ? views.front() : nullptr;
    }
    std::shared_ptr<QuestLobbyPanelMediatorUI> OpenQuests() {
        Conductor()->OpenQuestPanel(std::nullopt);
        return Conductor()->GetActivePanel<QuestLobbyPanelMediatorUI>();
    }
    QuestScreensStanding standing;
};

template <class T>
bool OnTop(Lobby::LobbyConductorUI& conductor) {
    const auto& states = conductor.PanelStates();
    if (states.empty()) return false;
    auto* top = dynamic_cast<T*>(states.back().panel.get());
    return top && top->IsActive();
}

// The quests screen hides the main panel; the confirmation opens on top of it. Home leaves the main panel.
TEST_F(LobbyQuestScreensTest, EachScreenOpensFromItsCallOrPress) {
    struct Row {
        const char* screen;
        std::function<void(Lobby::MainLobbyPanelMediatorUI&, Lobby::LobbyConductorUI&)> open;
        std::function<bool(Lobby::LobbyConductorUI&)> shown;
        bool mainShown;
    };
    const std::vector<Row> rows = {
        // New quests wait, so the war-pass button leads to the quests.
        {"quests from the war-pass button", [](auto& main, auto&) { main.OnClickBattlePassButton(); }, OnTop<QuestLobbyPanelMediatorUI>,
         false},
        {"quests", [](auto&, auto& conductor) { conductor.OpenQuestPanel(std::string("daily-gold")); }, OnTop<QuestLobbyPanelMediatorUI>,
         false},
        {"level-skip confirmation", [](auto&, auto& conductor) { conductor.OpenConfirmationPanel(); },
         OnTop<WarPass::ConfirmationLobbyPanelMediatorUI>, true},
    };
    auto main = Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    ASSERT_NE(main, nullptr);
    auto conductor = Conductor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        row.open(*main, *conductor);
        EXPECT_TRUE(row.shown(*conductor));
        EXPECT_EQ(Stack().size(), 2u);
        EXPECT_EQ(main->IsActive(), row.mainShown);
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// The daily section holds one tile per quest of the model, in the model's order: the half-done quest
// as in progress, the finished one as claimable and bouncing.
TEST_F(LobbyQuestScreensTest, TheQuestsScreenShowsTheModelsQuestsAndTheirState) {
    ASSERT_NE(OpenQuests(), nullptr);
    auto* view = QuestsView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->dailyQuestItems.size(), 2u);
    const QuestItemUI* play = view->dailyQuestItems.at("daily-play");
    const QuestItemUI* gold = view->dailyQuestItems.at("daily-gold");
    EXPECT_EQ(play->QuestCode, "daily-play");
    EXPECT_EQ(play->State(), QuestItemUI::QuestItemState::Base);
    EXPECT_FALSE(play->Bounces());
    EXPECT_EQ(gold->State(), QuestItemUI::QuestItemState::ClaimReward);
    EXPECT_TRUE(gold->Bounces());
    EXPECT_TRUE(view->seasonQuestItems.empty());
    EXPECT_TRUE(view->plannedDailyQuestItems.empty());
}

// A tap on the finished quest claims it through the real director: its tokens reach the model's season,
// the quest leaves the model and its tile leaves the screen; a tap on the unfinished one claims nothing.
TEST_F(LobbyQuestScreensTest, ClaimingAFinishedQuestHandsItsTokensToTheModel) {
    auto panel = OpenQuests();
    ASSERT_NE(panel, nullptr);
    auto* view = QuestsView();
    ASSERT_NE(view, nullptr);
    auto warPass = App().Resolve<WarPass::WarPassSystem>();
    auto director = App().Resolve<Quests::QuestDirector>();
    ASSERT_EQ(warPass->Tokens(), QuestScreensStanding::SeasonTokens);

    panel->OnClickQuestItem(*view->dailyQuestItems.at("daily-play"));
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::SeasonTokens);
    std::shared_ptr<Quests::BaseQuestData> data;
    EXPECT_TRUE(director->TryGetQuestData("daily-play", data));

    panel->OnClickQuestItem(*view->dailyQuestItems.at("daily-gold"));
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::SeasonTokens + QuestScreensStanding::GoldQuestTokens);
    EXPECT_FALSE(director->TryGetQuestData("daily-gold", data));
    EXPECT_EQ(view->dailyQuestItems.count("daily-gold"), 0u);
    EXPECT_EQ(view->dailyQuestItems.count("daily-play"), 1u);
}

// Buying on the level-skip confirmation runs the real purchase: the season's tokens rise to the next
// level, its price leaves the gems and the confirmation closes; with the last level reached, nothing is
// bought a second time.
TEST_F(LobbyQuestScreensTest, ConfirmingTheLevelSkipBuysTheNextLevel) {
    auto warPass = App().Resolve<WarPass::WarPassSystem>();
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    ASSERT_EQ(resources->Gems(), QuestScreensStanding::Gems);
    Conductor()->OpenConfirmationPanel();
    auto confirmation = Conductor()->GetActivePanel<WarPass::ConfirmationLobbyPanelMediatorUI>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->OnAction(WarPass::ConfirmationAction::OnClickBuy);
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::NextLevelTokens);
    EXPECT_EQ(resources->Gems(), QuestScreensStanding::Gems - QuestScreensStanding::SkipPrice);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});

    Conductor()->OpenConfirmationPanel();
    confirmation = Conductor()->GetActivePanel<WarPass::ConfirmationLobbyPanelMediatorUI>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->OnAction(WarPass::ConfirmationAction::OnClickBuy);
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::NextLevelTokens);
    EXPECT_EQ(resources->Gems(), QuestScreensStanding::Gems - QuestScreensStanding::SkipPrice);
}

} // namespace
} // namespace Halvrek::Client
