#pragma once
// Battles against the computer through the whole application on the product's own templates: the
// fixture that starts them on two static decks, the player's finger on the HUD's cards and the replay
// that checks the same start and moves give the same checksums.
#include <gtest/gtest.h>

#include "DefaultBattle.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battlefield/views/TroopView.h"
#include "client/room/BattleSessionRunner.h"
#include "client/room/GameDirector.h"
#include "client/services/PlayerDecks.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/settings/SimAssetHolders.h"
#include "platform/engine/Camera.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasLayout.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/schema/start/RuntimeConfig.h"
#include "tests/client/app/composition/product/ProductContent.h"
#include "tests/client/app/composition/support/BattleHudRig.h"

namespace Halvrek::Client::Testing {

using Battle::Hud::HandCardUI;

struct ProductBattleTest : BattleHudRig, ::testing::Test {
    void SetUp() override {
        StageContent(ProductTemplatesContent());
        RestoreProductCardViews(resources);
        // The hand shows only cards the player owns.
        ServeOwnedCards(OwnedCards());
        auto configuration = BattleConfiguration();
        configuration.engine.templateReader = {};  // the product's reader over its own templates
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveSettings();
        ASSERT_TRUE(StartFlow());
    }
    // The game settings (and, for a player the hub serves otherwise, the model) before the flow starts.
    virtual void GiveSettings() { GiveBattleSettings(); }
    static std::vector<std::pair<std::string, int32_t>> OwnedCards() {
        return {{"knight", 6}, {"archer", 6}, {"trap", 4}, {"spearman", 6}, {"horseman", 6}};
    }

    // The battle location loads through the scene director, as the computer battle entry does, and a
    // training battle against the computer starts on the two decks ("code,grade,amount;...", the
    // battle start's static decks).
    void StartTrainingWith(const std::string& playerDeck, const std::string& computerDeck,
                           Systems::BattleMode mode = Systems::BattleMode::WinPoints) {
        StartAgainstComputerWith(playerDeck, computerDeck, GameType::Training, mode);
    }
    // The same battle as the play button's (no training: its quests count).
    void StartAgainstComputerWith(const std::string& playerDeck, const std::string& computerDeck, GameType type,
                                  Systems::BattleMode mode = Systems::BattleMode::WinPoints) {
        // The player's data carries the current deck, which must not be empty; the static deck replaces it.
        auto decks = client->Application().Resolve<PlayerDecks>();
        decks->ResetBattleModeToBattleVariant();
        decks->AddCardIntoCurrentDeck("knight", 1, "");
        auto game = client->Application().Resolve<GameDirector>();
        game->CurrentGameType = type;
        game->CurrentBattleMode = static_cast<Systems::BattleMode>(decks->CurrentBattleMode);
        ASSERT_TRUE(LoadBattleLocation());
        EXPECT_EQ(client->BattleSceneErrors(), std::vector<std::string>{});
        Systems::RuntimeConfig config = App::DefaultBattle::VsComputerConfig(mode);
        config.PlayerStaticDeck = playerDeck;
        config.BotStaticDeck = computerDeck;
        const auto bytes = Systems::RuntimeConfig::ToByteArray(config);
        ASSERT_TRUE(bytes.has_value());
        ASSERT_TRUE(client->Application().Resolve<BattleSessionRunner>()->StartAgainstComputer(*bytes));
    }

    // A training battle on the two decks, run until it runs, its checksums recorded into `running`: its
    // main panel (none when it never ran).
    Battle::Hud::MainBattlePanelViewUI* StartRunning(const std::string& playerDeck, const std::string& computerDeck,
                                                     Systems::BattleMode mode = Systems::BattleMode::WinPoints) {
        StartTrainingWith(playerDeck, computerDeck, mode);
        return RunUntilTheBattleRuns(running) ? MainView() : nullptr;
    }
    Played running;

    // The same start again (its seed too), the same moves, the same concede; its checksums.
    std::map<int32_t, uint64_t> Replay(const Played& first, const std::function<void()>& moves) {
        EXPECT_TRUE(RunUntil([&] { return !SessionRunning(); }, 100));
        client->Application().Resolve<GameDirector>()->CurrentGameType = GameType::Training;
        EXPECT_TRUE(LoadBattleLocation());
        if (!first.config) return {};
        EXPECT_TRUE(client->Application().Resolve<BattleSessionRunner>()->StartAgainstComputer(*first.config));
        Played again = PlayAndConcedeWith(moves);
        EXPECT_TRUE(again.ended);
        return again.checksums;
    }

    // The card's cost in the battle's own card settings.
    int32_t BattleMana(const std::string& code) {
        for (const auto& card : client->Application().Resolve<SettingsProvider>()->CardsSettingsAssets())
            if (card->Settings->Code == code) return card->Settings->Mana;
        ADD_FAILURE() << "no battle settings for " << code;
        return 0;
    }

    std::shared_ptr<Battle::BattleManager> Manager() { return client->SceneScope()->Resolve<Battle::BattleManager>(); }

    // The hand's card of that code, once shown.
    HandCardUI* HandCard(const std::string& code) {
        for (Engine::GameObject* object : world.Objects())
            if (auto* card = object->GetComponent<HandCardUI>(); card && object->activeInHierarchy() && card->Prototype().Code == code) return card;
        return nullptr;
    }

    // The first enemy squad of that code whose view has its banner.
    std::shared_ptr<Battle::Troops::TroopData> EnemySquad(const std::string& code) {
        for (const auto& troop : Manager()->Troops)
            if (troop && !troop->isLocalTeam && troop->IsSquad() && troop->code == code && troop->view != nullptr)
                if (auto* view = dynamic_cast<Battle::TroopView*>(troop->view); view && view->Banner()) return troop;
        return nullptr;
    }

    Engine::Vector2 ScreenOf(Mathf::Vector3 world) {
        const Engine::Vector3 p = this->world.MainCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // A finger pressed on the card, drawn over a few frames to the screen point and held there, as the
    // host's input hands a touch on: the engine's touches (which touch input follows) and the UI's event
    // system (which gives the press and the drags to the card under the finger, its canvases laid out as
    // a frame lays them out).
    void PressAndDrag(HandCardUI& card, Engine::Vector2 to) {
        Halvrek::UI::LayoutScreenCanvases(world);
        const Engine::Vector3 at = card.transform().position();
        const Engine::Vector2 from{at.x, at.y};
        world.input.touches = {Engine::Touch{0, from, {}}};
        events.PointerDown(0, from);
        Frame();
        Engine::Vector2 last = from;
        for (int i = 1; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4;
            const Engine::Vector2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            world.input.touches = {Engine::Touch{0, p, p - last}};
            events.PointerMove(0, p);
            last = p;
            Frame();
        }
        Frame();
        lifted = last;
    }
    // The finger lifted where it is: the card is played there.
    void Release() {
        world.input.touches.clear();
        events.PointerUp(0, lifted);
        Frame();
        Frame();
    }
    Halvrek::Input::EventSystem events{world};
    Engine::Vector2 lifted;
};

// The rerun's checksums agree with the first run's at every tick both verified, and they share most.
inline void ExpectSameChecksums(const std::map<int32_t, uint64_t>& first, const std::map<int32_t, uint64_t>& again) {
    size_t shared = 0;
    for (const auto& [tick, sum] : again) {
        const auto it = first.find(tick);
        if (it == first.end()) continue;
        ++shared;
        EXPECT_EQ(it->second, sum) << "tick " << tick;
    }
    EXPECT_GT(shared, std::min(first.size(), again.size()) / 2);
}

}  // namespace Halvrek::Client::Testing
