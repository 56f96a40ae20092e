// The lobby tutorials shipped with the product: a player who has just finished the battle tutorial gets the
// open-chest tutorial when the lobby opens and the upgrade-card tutorial once it is over. Each step shows its
// description on the overlay of the product's template, lifts the element the screen's links name above the
// darkening with the hand on it, keeps the rest of the screen from touches, and goes on when the player
// answers it on the real screen; each completion reaches the hub.
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <string>
#include <vector>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/collection/CollectionCardUI.h"
#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/hub/HubPayloads.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/tutorial/TutorialLobbyPanel.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/quests/TutorialDirector.h"
#include "client/quests/ui/TutorialLockerUI.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"
#include "meta/model/tutorials/TutorialModel.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/tutorials/BattleTutorialSettings.h"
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
    // The same while the battle tutorial is still to be played, from the battle button rather than at once.
    void ServeBeforeTheBattleTutorialOnPlay() {
        auto loaded = SharedLogic::Settings::BuiltInGameSettings::Load();
        ASSERT_TRUE(loaded.Settings.has_value());
        auto settings = NewGameSettings();
        settings->Tutorial = loaded.Settings->Tutorial;
        for (auto& battle : *settings->Tutorial->BattleTutorials) battle->StartType = SharedLogic::Tutorials::BattleTutorialStartType::PressPlay;
        App().Resolve<SettingsProvider>()->SetGameSettings(settings);
        SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*settings, true);
        SharedLogic::MetaModels::Tutorials::TutorialModel battle;
        battle.Code = "first_battle";
        model.tutorials->BattleTutorials = std::vector{SharedLogic::Box<SharedLogic::MetaModels::Tutorials::TutorialModel>(battle)};
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    }
    static bool IsBelow(const Engine::Transform& part, const Engine::Transform& root) {
        for (const Engine::Transform* t = &part; t; t = t->parent())
            if (t == &root) return true;
        return false;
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

// What a step shows and how the player answers it: the overlay's description, the element lifted above the
// darkening with the tapping hand on it, and the touches the overlay keeps from the rest of the screen.
enum class Answer { PressElement, TapCard, TapOverlay };
struct StepRow {
    const char* tutorial;
    const char* step;
    const char* lifted;  // the highlighted element's object, none for a bubble alone
    bool faded;
    Answer answer;
};

TEST_F(ProductLobbyTutorialsTest, AfterTheBattleTutorialTheOpenChestThenTheUpgradeCardTutorialWalkTheirStepsOnTheScreens) {
    Testing::LoadProductEnglishTexts();
    ServeAfterTheBattleTutorial();
    auto director = App().Resolve<Tutorial::TutorialDirector>();
    ASSERT_NE(OpenMain(), nullptr);
    std::vector<std::string> steps;
    auto started = Lobby().Hub()->Subscribe<StartStepLobbyTutorialSignal>([&](const StartStepLobbyTutorialSignal& s) { steps.push_back(s.Code); });
    size_t finished = 0;
    auto ended = Lobby().Hub()->Subscribe<FinishStepLobbyTutorialSignal>([&] { ++finished; });
    for (const char* code : {"open_chest", "upgrade_card"}) ASSERT_NE(director->GetTutorial(code), nullptr) << code << " has its scenario";

    const StepRow rows[] = {
        {"open_chest", "open_chest", "DailyLoginButton", true, Answer::PressElement},
        {"open_chest", "open_chest_days", nullptr, false, Answer::TapOverlay},
        {"upgrade_card", "upgrade_card", "CollectionButton", true, Answer::PressElement},
        {"upgrade_card", "upgrade_card_select", "CollectionCardUI", true, Answer::TapCard},
        {"upgrade_card", "upgrade_card_upgrade", "Upgrade", true, Answer::PressElement},
    };
    std::string tutorial;
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.step);
        if (tutorial != row.tutorial && !tutorial.empty()) {
            // The daily rewards the first tutorial opened are closed; the main screen's update starts the next.
            ASSERT_TRUE(FramesUntil([&] { return !director->IsLobbyInProgress; }, 10)) << "the tutorial is over";
            auto* rewards = Shown<Progression::DailyLoginRewardsPanelViewUI>();
            ASSERT_NE(rewards, nullptr) << "the daily rewards the first tutorial opened";
            Engine::GameObject* close = Lobby::FindDescendant(rewards->transform(), "CloseButton");
            ASSERT_TRUE(close && close->GetComponent<Halvrek::UI::Button>()->Press());
        }
        tutorial = row.tutorial;
        ASSERT_TRUE(FramesUntil([&] { return !steps.empty() && steps.back() == row.step; }, 30)) << "the step starts";
        auto* view = Shown<Lobby::TutorialLobbyPanelViewUI>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ShownDescriptions(*view), std::vector<std::string>{row.step}) << "lobby tutorial overlay: the step's description";
        EXPECT_TRUE(director->IsLobbyInProgress);
        EXPECT_TRUE(director->GetTutorial(row.tutorial)->IsCompleted()) << "marked done when it starts";
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
        ASSERT_NE(view->_fadeGO, nullptr);
        EXPECT_EQ(view->_fadeGO->activeSelf(), row.faded) << "lobby tutorial overlay: darkening";
        EXPECT_TRUE(view->_canvasGroup->blocksRaycasts) << "lobby tutorial overlay: the rest of the screen locked";
        ASSERT_TRUE(FramesUntil([&] { return view->_canvasGroup->alpha == 1.0f; }, 60));
        Engine::Transform* element = nullptr;
        if (row.lifted) {
            ASSERT_EQ(view->activeItems.size(), 1u) << "lobby tutorial overlay: the step's element";
            element = view->activeItems[0].transform;
            std::string name = element->gameObject().name();
            if (name.ends_with("(Clone)")) name.resize(name.size() - 7);  // a tile made from its template
            EXPECT_EQ(name, row.lifted);
            EXPECT_TRUE(IsBelow(*element, *view->_activeElementsRoot)) << "lifted above the darkening";
            ASSERT_NE(view->_handTap, nullptr);
            EXPECT_TRUE(view->_handTap->activeInHierarchy()) << "lobby tutorial overlay: the tapping hand";
            const auto at = element->position(), hand = view->_handTap->transform().position();
            EXPECT_NEAR(hand.x, at.x, 0.5f);
            EXPECT_NEAR(hand.y, at.y, 0.5f);
        } else {
            EXPECT_TRUE(view->activeItems.empty());
            EXPECT_FALSE(view->_handTap && view->_handTap->activeInHierarchy());
        }
        const size_t before = finished;
        switch (row.answer) {
            case Answer::PressElement: {
                auto* button = element->gameObject().GetComponent<Halvrek::UI::Button>();
                ASSERT_TRUE(button && button->Press());
                break;
            }
            case Answer::TapCard: {
                auto* card = element->gameObject().GetComponent<Collection::CollectionCardUI>();
                ASSERT_NE(card, nullptr);
                EXPECT_EQ(card->Code(), "knight");
                card->OnPointerDownHandler({});
                card->OnPointerUpHandler();
                break;
            }
            case Answer::TapOverlay: {
                Engine::GameObject* tapArea = Lobby::FindDescendant(view->transform(), "_tapArea");
                ASSERT_TRUE(tapArea && tapArea->GetComponent<Halvrek::UI::Button>()->Press());
                break;
            }
        }
        ASSERT_TRUE(FramesUntil([&] { return finished > before; }, 10)) << "the answer ends the step";
        if (element) {
            EXPECT_FALSE(IsBelow(*element, view->transform())) << "the element back on its screen";
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"open_chest", "open_chest_days", "upgrade_card", "upgrade_card_select", "upgrade_card_upgrade"}));
    EXPECT_TRUE(FramesUntil([&] { return !director->IsLobbyInProgress; }, 10)) << "no tutorial left to run";
    EXPECT_TRUE(FramesUntil([&] { return HubApproved("CompleteLobbyTutorialMetaCommand"); })) << "the completions reach the hub";
}

// The main screen's lockers keep the shop, the leaderboard and the friends closed while the battle tutorial
// is still to be played; a player past it has them open (the test above).
TEST_F(ProductLobbyTutorialsTest, TheMainScreensLockersCloseItsButtonsUntilTheBattleTutorialIsDone) {
    Testing::LoadProductEnglishTexts();
    ServeBeforeTheBattleTutorialOnPlay();
    auto director = App().Resolve<Tutorial::TutorialDirector>();
    ASSERT_NE(OpenMain(), nullptr);
    ASSERT_TRUE(director->IsBattleInProgress());
    auto* main = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(main, nullptr);
    for (const char* name : {"ShopButton", "LeaderboardButton", "FriendsButton"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* button = Lobby::FindDescendant(main->transform(), name);
        ASSERT_NE(button, nullptr);
        auto* locker = button->GetComponent<Tutorial::LobbyTutorialLockerUI>();
        ASSERT_NE(locker, nullptr) << "main screen: the button's locker";
        EXPECT_TRUE(locker->IsLocked());
        EXPECT_FALSE(button->GetComponent<Halvrek::UI::Button>()->interactable) << "main screen: closed during the battle tutorial";
    }
    Engine::GameObject* play = Lobby::FindDescendant(main->transform(), "_playButton");
    ASSERT_TRUE(play && play->GetComponent<Halvrek::UI::Button>()->interactable) << "the battle button stays open";
}

// While the battle tutorial is still to be played the decks stay as they are: the collection's deck menu
// says so on the screen's toast in the shipped words, not with their key.
TEST_F(ProductLobbyTutorialsTest, TheDecksLockedByTheBattleTutorialSayItInTheShippedWords) {
    Testing::LoadProductEnglishTexts();
    ServeBeforeTheBattleTutorialOnPlay();
    ASSERT_NE(OpenMain(), nullptr);
    ASSERT_TRUE(App().Resolve<Tutorial::TutorialDirector>()->IsBattleInProgress());
    Conductor()->OpenCollectPanel(std::nullopt, -1, std::nullopt);
    Frame();
    auto* view = Shown<Collection::CollectionLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    Engine::GameObject* menu = Lobby::FindDescendant(view->transform(), "Menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->GetComponent<Halvrek::UI::Button>()->Press());
    ASSERT_NE(view->_notificationText, nullptr);
    const auto words = LocalizationTable::Current().Text("LockedInBattleTutorial");
    ASSERT_TRUE(words.has_value());
    EXPECT_NE(*words, "LockedInBattleTutorial");
    EXPECT_EQ(view->_notificationText->text, *words);
}

} // namespace
} // namespace Halvrek::Client
