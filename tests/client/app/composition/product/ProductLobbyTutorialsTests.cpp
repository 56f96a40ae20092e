// The lobby tutorials shipped with the product: a player who has just finished the battle tutorial gets the
// open-chest tutorial when the lobby opens and the upgrade-card tutorial once it is over, each on the
// tutorial overlay of the product's template with its own description, and each completion reaches the hub.
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <string>
#include <vector>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/hub/HubPayloads.h"
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/quests/TutorialDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/tutorials/TutorialModel.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client {
namespace {

using Testing::ProductTemplatesTest;

struct ProductLobbyTutorialsTest : ProductTemplatesTest {
    // The built-in tutorial settings; the player's battle tutorial done, the lobby tutorials not yet.
    void ServeAfterTheBattleTutorial() {
        auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
        ASSERT_TRUE(loaded.Settings.has_value());
        auto settings = NewGameSettings();
        settings->Tutorial = loaded.Settings->Tutorial;
        App().Resolve<SettingsProvider>()->SetGameSettings(settings);
        SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*settings, true);
        auto entry = [](const char* code, bool completed) {
            SharedLogic::MetaModels::Tutorials::TutorialModel t;
            t.Code = code;
            t.IsCompleted = completed;
            return SharedLogic::Box<SharedLogic::MetaModels::Tutorials::TutorialModel>(t);
        };
        model.tutorials->BattleTutorials = std::vector{entry("first_battle", true)};
        model.tutorials->LobbyTutorials = std::vector{entry("open_chest", false), entry("upgrade_card", false)};
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    }
    // The shown descriptions of the overlay, by name.
    std::vector<std::string> ShownDescriptions(const Lobby::TutorialLobbyPanelViewUI& view) {
        std::vector<std::string> shown;
        if (view._stepDescriptionsRoot)
            for (Engine::Transform* d : view._stepDescriptionsRoot->children())
                if (d->gameObject().activeSelf()) shown.push_back(d->gameObject().name());
        return shown;
    }
};

TEST_F(ProductLobbyTutorialsTest, AfterTheBattleTutorialTheOpenChestThenTheUpgradeCardTutorialRunOnTheOverlay) {
    Testing::LoadProductEnglishTexts();
    ServeAfterTheBattleTutorial();
    auto director = App().Resolve<Tutorial::TutorialDirector>();
    ASSERT_NE(OpenMain(), nullptr);
    // The overlay opens with the main screen; its step starts a second later.
    std::vector<std::string> steps;
    auto started = Lobby().Hub()->Subscribe<StartStepLobbyTutorialSignal>([&](const StartStepLobbyTutorialSignal& s) { steps.push_back(s.Code); });
    size_t finished = 0;
    auto ended = Lobby().Hub()->Subscribe<FinishStepLobbyTutorialSignal>([&] { ++finished; });
    for (const char* code : {"open_chest", "upgrade_card"}) ASSERT_NE(director->GetTutorial(code), nullptr) << code << " has its scenario";

    struct Row {
        const char* tutorial;
        std::vector<std::string> description;
    };
    const Row rows[] = {{"open_chest", {"open_chest"}}, {"upgrade_card", {"upgrade_card"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tutorial);
        ASSERT_TRUE(FramesUntil([&] { return !steps.empty() && steps.back() == row.tutorial; }, 30)) << "the tutorial's step starts";
        auto* view = Shown<Lobby::TutorialLobbyPanelViewUI>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ShownDescriptions(*view), row.description) << "lobby tutorial overlay: the step's description";
        EXPECT_TRUE(director->IsLobbyInProgress);
        EXPECT_TRUE(director->GetTutorial(row.tutorial)->IsCompleted()) << "marked done when it starts";
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
        ASSERT_NE(view->_fadeGO, nullptr);
        EXPECT_TRUE(view->_fadeGO->activeSelf()) << "lobby tutorial overlay: darkening";
        ASSERT_TRUE(FramesUntil([&] { return view->_canvasGroup->alpha == 1.0f; }, 60));
        Engine::GameObject* tapArea = Lobby::FindDescendant(view->transform(), "_tapArea");
        ASSERT_NE(tapArea, nullptr);
        tapArea->GetComponent<Halvrek::UI::Button>()->Press();
        ASSERT_TRUE(FramesUntil([&] { return finished == steps.size(); }, 10)) << "the tap ends the step";
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"open_chest", "upgrade_card"}));
    EXPECT_TRUE(FramesUntil([&] { return !director->IsLobbyInProgress; }, 10)) << "no tutorial left to run";
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("CompleteLobbyTutorialMetaCommand"); })) << "the completions reach the hub";
}

} // namespace
} // namespace Halvrek::Client
