// The main screen's battle port takes the modes the variant notifications highlight: the running special
// event's mode once, after which that repetition counts as viewed in the preferences; and it shows the
// notification that applies on the main screen's banner.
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
#include "tests/client/app/composition/FeastSettings.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace {

using CardsMode = SharedLogic::PlayerData::CardsData::BattleMode;
using Testing::FeastSettings;
using Testing::LobbyFrameTest;

TEST_F(LobbyFrameTest, TheBattlePortHighlightsTheRunningSpecialEventsModeOnce) {
    auto settings = FeastSettings();
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*settings, false);
    model.loadTime = Wire::DateTime(2026, 1, 1, Wire::DateTimeKind::Utc);
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
    const auto* feast = App().Resolve<SpecialEventsManager>()->TryGetSpecialEventInfo("feast");
    ASSERT_NE(feast, nullptr);
    ASSERT_TRUE(feast->IsActive());
    const std::string viewed = Lobby::BattleVariantsNotificationController::ViewedKey("feast", feast->GetCurrentRepetitionId());
    auto prefs = App().Resolve<Meta::IKeyValueStore>();
    EXPECT_FALSE(prefs->GetString(viewed).has_value());

    auto battle = Lobby().Resolve<Lobby::IMainLobbyBattle>();
    EXPECT_EQ(battle->TakeBattleModesToHighlight(), std::vector<int32_t>{static_cast<int32_t>(CardsMode::KingOfTheHill)});
    EXPECT_TRUE(prefs->GetString(viewed).has_value());
    EXPECT_EQ(battle->TakeBattleModesToHighlight(), std::vector<int32_t>{});
}

// The banner by the battle-mode button announces the special event not looked at yet; pressing the
// button (taking the highlights) marks it viewed and hides the banner.
TEST_F(LobbyFrameTest, TheBattlePortShowsTheNewSpecialEventOnTheBanner) {
    auto settings = FeastSettings();
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model = CompositionRig::NewPlayerModel(*settings, false);
    model.loadTime = Wire::DateTime(2026, 1, 1, Wire::DateTimeKind::Utc);
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    LoadReturningPlayersModel();
    ASSERT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});

    Engine::World& world = *App().Resolve<Engine::World>();
    Engine::GameObject& object = world.CreateUIObject("banner");
    auto part = [&](const char* name) -> Engine::GameObject& {
        Engine::GameObject& child = world.CreateUIObject(name);
        child.transform().SetParent(&object.transform());
        return child;
    };
    auto& banner = object.AddComponent<Lobby::BattleVariantsNotificationViewUI>();
    banner._root = &part("root");
    banner._root->SetActive(false);
    banner._textRoot = &part("textRoot");
    banner._timerRoot = &part("timerRoot");
    banner._text = &part("text").AddComponent<Halvrek::UI::Text>();

    auto battle = Lobby().Resolve<Lobby::IMainLobbyBattle>();
    battle->UpdateVariantNotification(banner);
    EXPECT_TRUE(banner._root->activeSelf());
    EXPECT_TRUE(banner._textRoot->activeSelf());
    EXPECT_FALSE(banner._timerRoot->activeSelf());
    EXPECT_EQ(banner._text->text, "BattleVariantNotification/NewSpecialEventActive");
    EXPECT_EQ(battle->TakeBattleModesToHighlight(), std::vector<int32_t>{static_cast<int32_t>(CardsMode::KingOfTheHill)});
    EXPECT_FALSE(banner._root->activeSelf());
    // Viewed now: the new-event message does not come back.
    battle->UpdateVariantNotification(banner);
    EXPECT_FALSE(banner._root->activeSelf() && banner._textRoot->activeSelf());
}

} // namespace
} // namespace Halvrek::Client
