// A battle against the computer that is not training, on the built-in quest table: the new player's
// first daily quests hold the flag quest, a flag the player takes moves it on in the player's model, and
// the results show it by its English text.
#include <algorithm>

#include "client/battle/results/BattleResultStatsUI.h"
#include "client/hub/HubPayloads.h"
#include "client/services/MetaModelHolder.h"
#include "client/shell/contracts/ClientSignals.h"
#include "meta/model/MetaModel.h"
#include "meta/model/quests/QuestStates.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/signals/SignalHub.h"
#include "platform/ui/Widgets.h"
#include "tests/client/app/composition/product/ProductBattleRig.h"
#include "tests/client/app/composition/support/BattleRoomSettings.h"
#include "tests/client/hub/support/TestHubServer.h"

namespace Halvrek::Client::Testing {
namespace {

constexpr const char* FlagQuest = "daily_flags";

// The rig's battle settings with the built-in quest table, and a player for whom quests are open: the
// client hands out the first quests itself, as it does for anyone who reaches them.
struct ProductQuestBattleTest : ProductBattleTest {
    void GiveSettings() override {
        LoadProductEnglishTexts();
        auto settings = NewGameSettings();
        AddOpenBattleLocation(*settings, Location);
        auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
        ASSERT_TRUE(builtIn.Settings.has_value());
        settings->QuestsSettings = builtIn.Settings->QuestsSettings;
        // A day on the clock checks the day's auto battles too.
        settings->AutoBattleSettings = builtIn.Settings->AutoBattleSettings;
        client->Application().Resolve<SettingsProvider>()->SetGameSettings(settings);
        SharedLogic::MetaModels::MetaModel model(*settings);
        model.randomSeed = 11;
        model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
        SetOwnedCards(model, OwnedCards());
        model.questsModel->questsEnabled = true;
        // The hub's time of the load, from which the client's clock runs.
        model.loadTime = Wire::DateTime(2026, 6, 1, Wire::DateTimeKind::Utc);
        hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    }
    SharedLogic::Quests::FlagCaptureQuestState* FlagQuestState() {
        auto* model = client->Application().Resolve<IMetaModelHolder>()->CurrentMetaModel();
        return model && model->questsModel.HasValue() ? model->questsModel->GetQuestState<SharedLogic::Quests::FlagCaptureQuestState>(FlagQuest)
                                                      : nullptr;
    }
};

TEST_F(ProductQuestBattleTest, AFlagThePlayerTakesMovesTheFlagQuestOnAndTheResultsShowIt) {
    // The first daily quests of the built-in table, handed out when the model came.
    const auto* before = FlagQuestState();
    ASSERT_NE(before, nullptr) << "the new player's daily quests lack " << FlagQuest;
    EXPECT_EQ(before->FlagsCaptured, 0);

    StartAgainstComputerWith("knight,0,2;archer,0,2", "knight,0,1", GameType::FakeMultiplayer);
    ASSERT_TRUE(RunUntilTheBattleRuns(running));
    auto* hud = MainView();
    ASSERT_NE(hud, nullptr);
    auto* hand = hud->HandView();
    ASSERT_NE(hand, nullptr);
    std::vector<OnFlagCapturedSignal> captures;
    const auto captured = client->Application().Resolve<Signals::SignalHub>()->Subscribe<OnFlagCapturedSignal>(
        [&](const OnFlagCapturedSignal& s) { captures.push_back(s); });
    const auto taken = [&] {
        return std::count_if(captures.begin(), captures.end(), [](const OnFlagCapturedSignal& s) { return s.ownerId == s.localPlayerId; });
    };
    // The player's squads go down just ahead of the flag nearest the player's edge, inside its reach.
    RunUntil([&] {
        for (const char* code : {"knight", "archer"})
            if (HandCard(code) && hand->ManaInt() >= BattleMana(code)) {
                PressAndDrag(*HandCard(code), ScreenOf({0, 0, -12}));
                Release();
            }
        return taken() > 0 || Manager()->BattleState != Systems::BattleState::Running;
    }, 90 * 60);
    const auto flags = taken();
    ASSERT_GT(flags, 0) << "the player took no flag";

    // Given up, the battle's results list the quest by its text, its bar filled to the flags taken.
    hud->OnClickBattleMainPanelAction.Invoke(Battle::Hud::BattleMainPanelButtonAction::ConfirmConcede);
    const std::string progress = std::to_string(flags) + "/5";
    const Battle::ResultsQuestStateHandlerUI* shown = nullptr;
    RunUntil([&] {
        for (Engine::GameObject* o : world.Objects())
            if (auto* item = o->GetComponent<Battle::ResultsQuestStateHandlerUI>(); item && o->activeInHierarchy() && item->QuestCode() == FlagQuest)
                shown = item;
        const Halvrek::UI::Text* bar = shown ? shown->_cardsProgressText.Get(*shown) : nullptr;
        return bar != nullptr && bar->text == progress;
    }, 20 * 60);
    ASSERT_NE(shown, nullptr) << "the results show no flag quest";
    const Halvrek::UI::Text* name = shown->_nameQuestText.Get(*shown);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, "Capture 5 flags");
    const Halvrek::UI::Text* bar = shown->_cardsProgressText.Get(*shown);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text, progress);

    // Back in the lobby the player's model counts them.
    ASSERT_TRUE(LeaveByTheResults());
    const auto* after = FlagQuestState();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->FlagsCaptured, flags);
}

}  // namespace
}  // namespace Halvrek::Client::Testing
