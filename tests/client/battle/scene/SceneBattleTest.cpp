// The battle scene's spine against a real battle: the event bridge, the ready handshake and the battle
// manager drive a session against the computer on the built-in content from the scene load to the
// shutdown after the end.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "sim/schema/frame/FrameGlobals.h"
#include "tests/client/battle/scene/BattleSceneRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

TEST(BattleSceneTest, ARealBattleRunsFromTheSceneLoadToTheShutdownAfterItsEnd) {
    BattleScene scene;
    const uint64_t first = PlayConcededBattle(scene, 30);

    // The four ready conditions came, then the simulation counted down and started the battle.
    EXPECT_EQ(scene.tracker->SentCount(), 1);
    EXPECT_TRUE(scene.tracker->AllSignalsReady());
    const std::vector<std::string> opening(scene.log.begin(), scene.log.begin() + 5);
    EXPECT_EQ(opening, (std::vector<std::string>{"player-init", "player-warmed", "enemy-warmed", "all-ready", "start"}));
    EXPECT_GT(scene.countdowns, 0);
    // The army views handed both starting decks over: the player's three cards, the computer's generated five.
    EXPECT_EQ(scene.warmer.warmed, (std::vector<size_t>{3, 5}));
    ASSERT_TRUE(scene.manager->FullLocalPlayerDeck.has_value());
    EXPECT_EQ((*scene.manager->FullLocalPlayerDeck)[0].Amount, 2);
    EXPECT_EQ(scene.statistics.enemyCosts.size(), 1u);

    // The local army's mana, hand and both armies' remaining cards reached the HUD's signals.
    ASSERT_FALSE(scene.mana.empty());
    for (size_t i = 1; i < scene.mana.size(); ++i) EXPECT_NE(scene.mana[i], scene.mana[i - 1]);
    ASSERT_FALSE(scene.slots.empty());
    for (const auto& hand : scene.slots)
        for (const ArmyViewSlot& slot : hand) EXPECT_TRUE(slot.CardCode == "knight" || slot.CardCode == "archer" || slot.CardCode == "fireball");
    const auto team = [&](int32_t id) {
        return std::any_of(scene.cardsLeft.begin(), scene.cardsLeft.end(), [&](const auto& c) { return c.first == id; });
    };
    EXPECT_TRUE(team(0));
    EXPECT_TRUE(team(1));

    // The battle timer came once per whole second, from 0 up.
    ASSERT_GE(scene.timers.size(), 4u);
    for (size_t i = 0; i < scene.timers.size(); ++i) EXPECT_EQ(scene.timers[i], static_cast<int32_t>(i));

    // The start: statistics, breadcrumb, jingle, cached player data, the location mark, the animals.
    EXPECT_EQ(scene.statistics.started, 1);
    ASSERT_EQ(scene.meta.breadcrumbs.size(), 1u);
    EXPECT_EQ(scene.meta.breadcrumbs[0],
              "location: meadow; battleMode: 1; gameType: FakeMultiplayer; playerDeck: knight,1,2,;archer,1,2,;fireball,1,1,; "
              "opponentDeck: knight,0,1,;banner-2,0,1,;poison,2,1,;guard-4,0,1,;fireball,2,1,.");
    EXPECT_EQ(scene.meta.cached, 1);
    EXPECT_EQ(scene.meta.resetLocations, (std::vector<std::string>{"meadow"}));

    // The conceding player lost: reward, result record, statistics and the finish signal.
    ASSERT_EQ(scene.finishes.size(), 1u);
    const FinishBattleSignal& finish = scene.finishes[0];
    EXPECT_FALSE(finish.LocalPlayerWin);
    EXPECT_EQ(finish.BattleResultInfo.FinishType, Systems::BattleFinishType::Concede);
    EXPECT_EQ(finish.BattleResultInfo.IdWinner, 1);
    EXPECT_EQ(finish.GameType, GameType::FakeMultiplayer);
    EXPECT_EQ(finish.BattleMode, Systems::BattleMode::WinPoints);
    EXPECT_EQ(scene.meta.applied, (std::vector<LocalPlayerBattleResult>{LocalPlayerBattleResult::Lose}));
    ASSERT_EQ(scene.meta.sent.size(), 1u);
    const auto& record = scene.meta.sent[0];
    EXPECT_EQ(record.winnerId, 1);
    EXPECT_EQ(record.battleId, "room-7");
    EXPECT_TRUE(record.vsBot);
    ASSERT_TRUE(record.players.has_value());
    ASSERT_EQ(record.players->size(), 2u);
    EXPECT_EQ((*record.players)[0]->teamId, 0);
    EXPECT_EQ((*record.players)[1]->teamId, 1);
    EXPECT_EQ(scene.statistics.finishedWin, (std::vector<bool>{false}));
    EXPECT_EQ(scene.meta.victoryChestsCreated, 0);
    EXPECT_EQ(scene.cues.calls, (std::vector<std::string>{"start-jingle", "animals", "camera-finish", "lose-jingle"}));

    // The saved record was replaced by the completed one without result data.
    const auto saved = scene.store.GetBattleStatus();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->battleStatus, BattleStatus::Completed);
    EXPECT_FALSE(saved->battleResultData.has_value());

    // Five seconds of engine time after the end the simulation is shut down.
    EXPECT_TRUE(scene.callbacks->ShutdownPending());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.Session() == nullptr; }, 15 * 6));
    EXPECT_EQ(scene.session->shutdowns, 1);

    // The same battle again gives the same frame.
    BattleScene again;
    EXPECT_EQ(PlayConcededBattle(again, 30), first);
}

// Drags the first card of the hand onto the battlefield at the screen point (by default the screen's
// middle, the map's centre) once the battle has run a few seconds; gives the verified checksum once the
// simulation has applied it.
uint64_t PlayFirstCard(BattleScene& scene, std::string& playedCode, Mathf::Vector3 screen = {500, 540, 0}) {
    scene.hub.Fire(BattleSceneLoadedSignal{});
    EXPECT_TRUE(scene.session->Start());
    EXPECT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    scene.handController->Initialize(scene.handView, {4, false, true});
    EXPECT_TRUE(scene.RunUntil([&] { return !scene.timers.empty() && scene.timers.back() >= 4; }));
    EXPECT_FALSE(scene.handController->VisibleSlots().empty());
    if (scene.handController->VisibleSlots().empty()) return 0;
    const HandSlotData& first = scene.handController->VisibleSlots()[0];
    playedCode = first.CardCode;
    const int32_t id = first.Indices.back();
    scene.pointers.position = screen;
    scene.handController->SelectSlot(id, 0, {first.CardCode, 0, first.CardCode == "fireball", 0, {}}, first.CardGrade);
    scene.handController->DragSlot(id);
    scene.handController->DragSlot(id);
    const std::vector<SimKit::EntityHandle> before = LocalSquads(scene);
    scene.handController->UnselectSlot(id);
    EXPECT_TRUE(scene.RunUntil([&] { return !scene.appliedCards.empty(); }, 30));
    // The new squad is sent where the drag ended.
    const Mathf::Vector3 aimed = scene.handController->LastTargetPosition();
    const std::optional<Mathf::Vector3> sentTo = NewSquadOrderTarget(scene, before);
    EXPECT_TRUE(sentTo.has_value());
    if (sentTo) {
        EXPECT_LT(Mathf::Vector3::Distance(*sentTo, aimed), 0.01f);
    }
    // The player's squad meets the computer's: troops die and leave the registry on the way.
    EXPECT_GT(RunCheckingTheRegistry(scene, 60), 0u);
    EXPECT_GT(scene.unitsDefeated, 0);
    return scene.Session() != nullptr ? scene.Session()->VerifiedFrame().CalculateChecksum() : 0;
}

TEST(BattleSceneTest, ACardDraggedOntoTheFieldIsPlayedThroughTheSimulation) {
    BattleScene scene;
    scene.world.screen.SetResolution(1000, 1080, true);
    std::string code;
    const uint64_t checksum = PlayFirstCard(scene, code);
    EXPECT_EQ(scene.cardsSent, 1);
    EXPECT_EQ(scene.appliedCards, (std::vector<std::string>{code}));
    // The played card was reported once, for the crash reports' breadcrumbs.
    EXPECT_EQ(scene.breadcrumbs, (std::vector<std::string>{code}));
    const Mathf::Vector3 aimed = scene.handController->LastTargetPosition();
    EXPECT_NEAR(aimed.x, 0, 1e-3f);
    EXPECT_NEAR(aimed.y, 0, 1e-3f);
    EXPECT_NEAR(aimed.z, 0, 1e-3f);
    int32_t selected = 0;
    EXPECT_FALSE(scene.handController->TryGetCurrentSlotID(selected));
    EXPECT_EQ(scene.handView.draggable, nullptr);

    BattleScene again;
    again.world.screen.SetResolution(1000, 1080, true);
    std::string againCode;
    EXPECT_EQ(PlayFirstCard(again, againCode), checksum);
    EXPECT_EQ(againCode, code);
}

TEST(BattleSceneTest, ACardDraggedAwayFromTheMiddleSendsItsSquadWhereTheDragEnded) {
    BattleScene scene;
    scene.world.screen.SetResolution(1000, 1080, true);
    std::string code;
    const Mathf::Vector3 screen{380, 640, 0};
    const uint64_t checksum = PlayFirstCard(scene, code, screen);
    EXPECT_EQ(scene.cardsSent, 1);
    Mathf::Vector3 ground;
    ASSERT_TRUE(scene.field.RaycastGroundScreen(screen, ground));
    bool onBorder = false;
    const Mathf::Vector3 expected = scene.field.ClampPoint(ground, onBorder);
    const Mathf::Vector3 aimed = scene.handController->LastTargetPosition();
    EXPECT_GT(std::abs(expected.x) + std::abs(expected.z), 1.0f);  // not the map's centre
    EXPECT_NEAR(aimed.x, expected.x, 1e-3f);
    EXPECT_NEAR(aimed.z, expected.z, 1e-3f);

    BattleScene again;
    again.world.screen.SetResolution(1000, 1080, true);
    std::string againCode;
    EXPECT_EQ(PlayFirstCard(again, againCode, screen), checksum);
}

TEST(BattleSceneTest, TheRecordSavedAtTheStartIsInProgressWithTheOpponentAsWinner) {
    BattleScene scene;
    scene.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(scene.session->Start());
    ASSERT_TRUE(scene.RunUntil([&] { return scene.manager->BattleState == Systems::BattleState::Running; }));
    const auto saved = scene.store.GetBattleStatus();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->battleStatus, BattleStatus::InProgress);
    EXPECT_EQ(saved->locationCode, "meadow");
    ASSERT_TRUE(saved->battleResultData.has_value());
    EXPECT_EQ(saved->battleResultData->winnerId, 1);
    EXPECT_EQ(saved->battleResultData->battleTimeLength, Wire::TimeSpan::FromSeconds(0));
    const uint64_t checksum = scene.Session()->VerifiedFrame().CalculateChecksum();

    BattleScene again;
    again.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(again.session->Start());
    ASSERT_TRUE(again.RunUntil([&] { return again.manager->BattleState == Systems::BattleState::Running; }));
    EXPECT_EQ(again.Session()->VerifiedFrame().CalculateChecksum(), checksum);
}

TEST(BattleSceneTest, ADeckThatIsNeverWarmedKeepsTheClientFromBecomingReady) {
    BattleScene scene;
    scene.warmer.frames = -1;
    scene.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(scene.session->Start());
    for (int i = 0; i < 15 * 4; ++i) scene.Frame();
    EXPECT_EQ(scene.tracker->SentCount(), 0);
    EXPECT_TRUE(scene.tracker->IsReady(2));
    EXPECT_TRUE(scene.tracker->IsReady(3));
    EXPECT_FALSE(scene.tracker->IsReady(0));
    EXPECT_EQ(scene.manager->BattleState, Systems::BattleState::Waiting);
    const auto& controller = scene.Session()->VerifiedFrame().Global<Systems::FrameGlobals>().BattleController;
    EXPECT_FALSE(static_cast<bool>(controller.AllClientsReady));
    const uint64_t checksum = scene.Session()->VerifiedFrame().CalculateChecksum();

    BattleScene again;
    again.warmer.frames = -1;
    again.hub.Fire(BattleSceneLoadedSignal{});
    ASSERT_TRUE(again.session->Start());
    for (int i = 0; i < 15 * 4; ++i) again.Frame();
    EXPECT_EQ(again.Session()->VerifiedFrame().CalculateChecksum(), checksum);
}

TEST(BattleSceneTest, ATutorialBattleWhoseSettingsLockTheHandLocksItAtOnce) {
    struct Case {
        GameType type;
        std::optional<bool> settingsLock;
        std::optional<bool> expected;
    };
    const Case cases[] = {
        {GameType::Tutorial, true, true},
        {GameType::Tutorial, false, std::nullopt},
        {GameType::Tutorial, std::nullopt, std::nullopt},
        {GameType::Training, true, std::nullopt},
    };
    for (const Case& c : cases) {
        Tasks::FrameLoop loop;
        Signals::SignalHub hub{loop, "battle"};
        DeclareBattleSignals(hub);
        ScriptedGame game;
        game.type = c.type;
        game.tutorial = "first";
        RunnerSession session(BuiltInAssets());
        SimEventDispatcher dispatcher;
        BattleSimulationUpdater updater(loop, session, dispatcher);
        ScriptedMeta meta;
        ScriptedStatistics statistics;
        ScriptedCues cues;
        FrameWarmer warmer(loop);
        TempPrefs prefs;
        BattleInfoStore store(*prefs.store);
        BattleManager manager({loop, hub, game, session, meta, statistics, cues, warmer, store});
        ScriptedPlayer player;
        NoSpells spells;
        HandLock hand;
        TutorialSettings tutorials;
        tutorials.lock = c.settingsLock;
        BattleSimulationCallbacks callbacks({loop, hub, manager, game, session, player, spells, hand, tutorials, dispatcher, updater});
        callbacks.Initialize();
        EXPECT_EQ(hand.locked, c.expected) << static_cast<int>(c.type);
        EXPECT_EQ(dispatcher.SubscriptionCount(), 14u);
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
