// The main screen's battle port takes the modes the variant notifications highlight: the running special
// event's mode once, after which that repetition counts as viewed in the preferences.
#include <gtest/gtest.h>

#include "client/hub/HubPayloads.h"
#include "client/lobby/main/MainLobbyServices.h"
#include "client/lobby/variants/BattleVariantsNotifications.h"
#include "client/meta/IKeyValueStore.h"
#include "client/services/SpecialEventsManager.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/model/random/RandomExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/shell/composition/FeastSettings.h"
#include "tests/client/shell/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using CardsMode = SharedLogic::PlayerData::CardsData::BattleMode;
using Testing::FeastSettings;
using Testing::LobbyFrameTest;

// The feast settings feed both the client and the model, so the event that the client looks up is
// described the same way on both sides. The hub holds the model's bytes before the player's model
// and the lobby load, and the battle port is then asked twice: the first take returns the mode and
// leaves a stored value, the second finds that value and returns nothing.
TEST_F(LobbyFrameTest, TheBattlePortHighlightsTheRunningSpecialEventsModeOnce) {
    auto settings = FeastSettings();
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model(*settings);
    // The load time is a fixed UTC date, not the clock's; the assertion on IsActive below stops
    // the test early if the feast is not running.
    model.loadTime = Wire::DateTime(2026, 1, 1, Wire::DateTimeKind::Utc);
    model.randomSeed = 11;
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(SharedLogic::MetaRandom(77));
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    const auto* feast = App().Resolve<SpecialEventsManager>()->TryGetSpecialEventInfo("feast");
    ASSERT_NE(feast, nullptr);
    ASSERT_TRUE(feast->IsActive());
    // The key joins the event's code with the current repetition's id, so it has to be built after
    // the lobby has loaded the event.
    const std::string viewed = Lobby::BattleVariantsNotificationController::ViewedKey("feast", feast->GetCurrentRepetitionId());
    auto prefs = App().Resolve<Meta::IKeyValueStore>();
    // Nothing is stored after the lobby load alone, so the value found later comes from the take.
    EXPECT_FALSE(prefs->GetString(viewed).has_value());

    auto battle = Lobby().Resolve<Lobby::IMainLobbyBattle>();
    EXPECT_EQ(battle->TakeBattleModesToHighlight(), std::vector<int32_t>{static_cast<int32_t>(CardsMode::KingOfTheHill)});
    EXPECT_TRUE(prefs->GetString(viewed).has_value());
    EXPECT_EQ(battle->TakeBattleModesToHighlight(), std::vector<int32_t>{});
}

} // namespace
} // namespace Halvrek::Client
