// The battle manager's registry queries, result record, card experience and saved record, over
// scripted ports (no simulation runs here).
#include <gtest/gtest.h>

#include "BattleTestKit.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Troops::TroopType;

// Drives a real BattleManager over scripted ports and reads the effects back from the fakes. The
// tests call the manager directly, then look at its registry, at signals caught on the hub, at
// what the scripted meta was sent and at the record in the store. Members are declared in
// dependency order: the hub and the warmer need the loop, the store needs the preferences, and the
// manager comes last because it takes references to the others. The final test uses the store
// alone and checks its JSON in both directions.
struct ManagerFixture {
    ManagerFixture() { DeclareBattleSignals(hub); }
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "battle"};
    ScriptedGame game;
    RunnerSession session{nullptr};
    ScriptedMeta meta;
    ScriptedStatistics statistics;
    ScriptedCues cues;
    FrameWarmer warmer{loop};
    TempPrefs prefs;
    BattleInfoStore store{*prefs.store};
    BattleManager manager{{loop, hub, game, session, meta, statistics, cues, warmer, store}};
};

TEST(BattleManagerTest, TroopAtPointTakesTheNearestQualifyingTroopBelowTheRadius) {
    ManagerFixture f;
    f.manager.SetLocalTeam(0);
    // Distances from the origin, in order of declaration: 3, 1, 1, 0.5, 0.2, 1.5 and 2. The cases
    // below pick their radii around these.
    FakeTroopView ownFar(TroopType::Squad, {3, 0, 0});
    FakeTroopView ownNear(TroopType::Squad, {1, 0, 0});
    FakeTroopView ownTie(TroopType::Squad, {-1, 0, 0});
    FakeTroopView ownBerserk(TroopType::Squad, {0.5f, 0, 0}, true, true);
    FakeTroopView enemyHidden(TroopType::Squad, {0.2f, 0, 0}, false);
    FakeTroopView enemyTower(TroopType::Tower, {0, 0, 1.5f});
    FakeTroopView enemyAtRadius(TroopType::Squad, {0, 0, 2});
    f.manager.AddTroop(ownFar, "knight", 0, 1);
    // Registered before ownTie, which lies at the same distance of 1. This order decides the first
    // case, so swapping the two calls would change its result.
    f.manager.AddTroop(ownNear, "knight", 0, 1);
    f.manager.AddTroop(ownTie, "archer", 0, 1);
    f.manager.AddTroop(ownBerserk, "knight", 0, 1);
    f.manager.AddTroop(enemyHidden, "archer", 1, 1);
    f.manager.AddTroop(enemyTower, "tower", 1, 1);
    f.manager.AddTroop(enemyAtRadius, "knight", 1, 1);

    struct Case {
        bool isAlly;
        float radius;
        bool onlySquad;
        const Troops::ITroopView* expected;
    };
    // In the first case the own squads at 3, 1 and 1 are within 5, and the berserk one at 0.5 is
    // left out because it no longer counts as an ally. In the last case it still counts as a
    // squad, so a squad-only search finds it.
    const Case cases[] = {
        {true, 5, true, &ownNear},          // the tie at 1 goes to the one registered first
        {true, 1, true, nullptr},           // exactly at the radius is not found
        {false, 5, true, &ownBerserk},      // a berserk own squad counts as an opponent
        {false, 0.4f, false, nullptr},      // the hidden enemy is not found
        {false, 2, false, &ownBerserk},     // the berserk squad is nearer than the tower
        {false, 2, true, &ownBerserk},
    };
    for (const Case& c : cases) {
        const auto found = f.manager.GetTroopAtPoint(c.isAlly, {0, 0, 0}, c.radius, c.onlySquad);
        // A search that finds nothing is turned into a null view, so hits and misses go through
        // the same comparison.
        EXPECT_EQ(found ? found->view : nullptr, c.expected) << c.isAlly << " " << c.radius;
    }
    // With the berserk squad gone the tower is the nearest opponent; a squad-only search skips it
    // and the squad exactly at the radius.
    f.manager.RemoveTroop(ownBerserk);
    // The tower is 1.5 away and inside the radius. The hidden enemy at 0.2 is nearer but is passed
    // over.
    EXPECT_EQ(f.manager.GetTroopAtPoint(false, {0, 0, 0}, 2, false)->view, &enemyTower);
    EXPECT_EQ(f.manager.GetTroopAtPoint(false, {0, 0, 0}, 2, true), nullptr);
    bool isAlly = false;
    // This overload takes no side: it searches both teams and reports the side of the troop it
    // found through isAlly. From here the tower is 0.1 away and the enemy squad 0.6.
    EXPECT_EQ(f.manager.GetTroopAtPoint({0, 0, 1.4f}, 1, false, isAlly)->view, &enemyTower);
    EXPECT_FALSE(isAlly);
    // ownNear is 0.1 away. The hidden enemy is also within the radius, at about 0.8, but can't be
    // found.
    EXPECT_EQ(f.manager.GetTroopAtPoint({1, 0, 0.1f}, 1, false, isAlly)->view, &ownNear);
    EXPECT_TRUE(isAlly);
}

TEST(BattleManagerTest, RemovingABuildingTellsTheSceneAndQueriesFollowTheRegistry) {
    ManagerFixture f;
    // Team 1 is local here, so the squad is the player's own and both buildings belong to the
    // opponent.
    f.manager.SetLocalTeam(1);
    std::vector<OnBuildingDestroyedSignal> destroyed;
    // The callback writes into destroyed, which is declared first and so outlives the subscription
    // handle.
    auto sub = f.hub.Subscribe<OnBuildingDestroyedSignal>([&](const OnBuildingDestroyedSignal& s) { destroyed.push_back(s); });
    FakeTroopView portal(TroopType::Portal, {0, 0, 5});
    FakeTroopView tower(TroopType::Tower, {0, 0, 6});
    FakeTroopView squad(TroopType::Squad, {1, 0, 0});
    squad.entity = {12, 3};
    f.manager.AddTroop(portal, "portal", 0, 0);
    f.manager.AddTroop(tower, "tower", 0, 0);
    const auto record = f.manager.AddTroop(squad, "knight", 1, 2);
    EXPECT_TRUE(record->isLocalTeam);
    EXPECT_EQ(f.manager.GetSquadByEntityRef({12, 3}), record);
    // The index matches but the second number does not, so the lookup by reference gives nothing.
    // The lookup by index alone still finds the squad.
    EXPECT_EQ(f.manager.GetSquadByEntityRef({12, 4}), nullptr);
    EXPECT_EQ(f.manager.GetSquadByEntityIndex(12), record);
    std::shared_ptr<Troops::TroopData> found;
    EXPECT_TRUE(f.manager.TryGetTroopByCode(1, {12, 3}, found));
    // The entity exists, but on team 1: the team has to match as well.
    EXPECT_FALSE(f.manager.TryGetTroopByCode(0, {12, 3}, found));
    EXPECT_TRUE(f.manager.TryGetPortal(0, found));
    EXPECT_EQ(found->view, &portal);
    // The flag changes after registration, so GetBuildings must ask the view at the time of the
    // call. It returns the portal alone although the tower still has its record.
    tower.exists = false;
    EXPECT_EQ(f.manager.GetBuildings(0).size(), 1u);

    f.manager.RemoveTroop(squad);
    f.manager.RemoveTroop(tower);
    f.manager.RemoveTroop(tower);  // no record any more: nothing
    // Three removals give one signal: the squad is not a building, and the second call for the
    // tower finds no record. The tower is announced even though its view no longer exists.
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].TroopType, TroopType::Tower);
    EXPECT_EQ(destroyed[0].TroopIdTeam, 0);
    // Of the three registered troops only the portal is left.
    EXPECT_EQ(f.manager.Troops.size(), 1u);
}

TEST(BattleManagerTest, OutcomesFollowTheWinnerAndTheGameType) {
    struct Case {
        GameType type;
        int32_t idWinner;
        bool win;
        size_t resultRecords;
        int32_t localTrophyChange;
        int32_t opponentTrophyChange;
        bool savesRecord;
        int victoryChests;
    };
    // A winner of 2 is neither team, hence the draw, and the reward's 30 still goes to the local
    // player. A friendly battle sends a result without trophies and creates a chest but saves no
    // record; training does neither of the first two and creates no chest.
    const Case cases[] = {
        {GameType::FakeMultiplayer, 0, true, 1, 30, -20, true, 1},  // the reward's trophy change
        {GameType::Multiplayer, 2, false, 1, 30, 0, true, 0},       // a draw
        {GameType::Friendly, 0, true, 1, 0, 0, false, 1},
        {GameType::Training, 0, true, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so sent results, chests and the stored record start from
        // nothing.
        ManagerFixture f;
        f.game.type = c.type;
        f.meta.reward.RaitingReward = 30;
        std::vector<FinishBattleSignal> finishes;
        auto sub = f.hub.Subscribe<FinishBattleSignal>([&](const FinishBattleSignal& s) { finishes.push_back(s); });
        // Slots are separated by semicolons and their fields by commas. The third field returns
        // below as the slot amount, 2 for the knight, and the archer's last field is left empty.
        const auto deck = *Systems::DeckSlot::TryParseText("knight,1,2,10;archer,0,1,", false);
        f.manager.FullLocalPlayerDeck = deck;
        f.manager.FullEnemyDeck = deck;
        Systems::BattleResultInfo result;
        result.FinishType = Systems::BattleFinishType::Points;
        result.IdWinner = c.idWinner;
        Systems::BattleStatisticsInfo statistics;
        statistics.BattleMode = Systems::BattleMode::WinPoints;
        statistics.Duration = 95;
        f.manager.OnBattleEnded(result, statistics);

        const auto label = static_cast<int>(c.type);
        ASSERT_EQ(finishes.size(), 1u) << label;
        EXPECT_EQ(finishes[0].LocalPlayerWin, c.win) << label;
        EXPECT_EQ(finishes[0].GameType, c.type) << label;
        EXPECT_EQ(f.manager.BattleState, Systems::BattleState::Ended) << label;
        // Must stop the test on a mismatch, because the block below reads sent[0].
        ASSERT_EQ(f.meta.sent.size(), c.resultRecords) << label;
        if (c.resultRecords == 1) {
            const auto& players = *f.meta.sent[0].players;
            EXPECT_EQ(players[0]->trophyGained, c.localTrophyChange) << label;
            // The local player's trophies are reported without this battle's change: a rating of
            // 1000 with a change of 30 is sent as 970. The opponent's rating goes out as it is,
            // even when a loss is recorded beside it.
            EXPECT_EQ(players[0]->trophy, f.game.local.Rating - c.localTrophyChange) << label;
            EXPECT_EQ(players[0]->avatar, "7") << label;
            EXPECT_EQ(players[1]->trophyGained, c.opponentTrophyChange) << label;
            EXPECT_EQ(players[1]->trophy, f.game.enemy.Rating) << label;
            EXPECT_EQ(f.meta.sent[0].battleTimeLength, Wire::TimeSpan::FromSeconds(95)) << label;
            ASSERT_EQ(players[0]->selectedCards->size(), 2u);
            EXPECT_EQ((*players[0]->selectedCards)[0]->cardSlotAmount, 2);
            EXPECT_EQ((*players[0]->selectedCards)[1]->cardCode, "archer");
        }
        // Saving does not follow from sending: the friendly case sends one result and leaves the
        // store empty.
        EXPECT_EQ(f.store.GetBattleStatus().has_value(), c.savesRecord) << label;
        EXPECT_EQ(f.meta.victoryChestsCreated, c.victoryChests) << label;
    }
}

TEST(BattleManagerTest, ABattleThatDidNotStartCorrectlyOnlyFinishes) {
    ManagerFixture f;
    f.manager.FullLocalPlayerDeck = std::vector<Systems::DeckSlot>{};
    f.manager.FullEnemyDeck = std::vector<Systems::DeckSlot>{};
    std::vector<FinishBattleSignal> finishes;
    auto sub = f.hub.Subscribe<FinishBattleSignal>([&](const FinishBattleSignal& s) { finishes.push_back(s); });
    Systems::BattleResultInfo result = Systems::BattleResultInfo::Undecided();
    result.BattleNotStartedCorrectly = SimKit::FrameBool(true);
    f.manager.OnBattleEnded(result, {});
    ASSERT_EQ(finishes.size(), 1u);
    // Nobody won, yet the signal reports a local win, and its game type is None instead of the
    // fixture's type. Listeners can't take this flag alone as a real victory.
    EXPECT_TRUE(finishes[0].LocalPlayerWin);
    EXPECT_EQ(finishes[0].GameType, GameType::None);
    // The state does not move to Ended on this path, and the checks below show that no reward,
    // result, statistics or saved record is produced either.
    EXPECT_EQ(f.manager.BattleState, Systems::BattleState::Waiting);
    EXPECT_TRUE(f.meta.applied.empty());
    EXPECT_TRUE(f.meta.sent.empty());
    EXPECT_TRUE(f.statistics.finishedWin.empty());
    EXPECT_FALSE(f.store.GetBattleStatus().has_value());
}

TEST(BattleManagerTest, CardExperienceIsAppliedForTheLocalTeamOfRatedGamesAndTheFirstGainIsKept) {
    ManagerFixture f;
    // Asset 103 has a code but no experience entry below, and asset 104 has no code at all. Both
    // must be skipped.
    f.meta.codesByAsset = {{101, "knight"}, {102, "archer"}, {103, "unknown"}};
    f.meta.experience = {{"knight", 100}, {"archer", 5}};
    // Raw values carry 16 fractional bits: 3 * 65536 is 3.0 and 65536 / 2 is 0.5. Asset 101
    // appears twice on purpose.
    const std::vector<CardExperienceEntry> entries = {
        {101, SimKit::FixedPoint::FromRaw(3 * 65536)}, {102, SimKit::FixedPoint::FromRaw(65536 / 2)},
        {103, SimKit::FixedPoint::FromRaw(65536)},     {104, SimKit::FixedPoint::FromRaw(65536)},
        {101, SimKit::FixedPoint::FromRaw(65536)}};
    f.manager.SetCardsExperience(1, entries);  // the opponent's list
    EXPECT_TRUE(f.meta.experienceSignals.empty());
    f.manager.SetCardsExperience(0, entries);
    // Five entries leave three signals: knight, archer and knight again. The repeated knight is
    // signalled a second time, not merged into the first.
    ASSERT_EQ(f.meta.experienceSignals.size(), 3u);
    EXPECT_EQ(f.meta.experienceSignals[0], (std::pair<std::string, float>{"knight", 3.0f}));
    EXPECT_EQ(f.meta.experienceSignals[1], (std::pair<std::string, float>{"archer", 0.5f}));
    EXPECT_EQ(f.meta.experienceSignals[2].first, "knight");
    // Changed after the list was applied. The knight's answer stays at 10, so the gain was kept at
    // that time and is not worked out again on request.
    f.meta.experiencePerSignal = 99;
    EXPECT_EQ(f.manager.GetCardExperience("knight"), 10);
    EXPECT_EQ(f.manager.GetCardExperience("fireball"), 0);

    // Same entries and same team as the accepted call above. Only the game type differs, and it is
    // enough to suppress the signals.
    ManagerFixture training;
    training.game.type = GameType::Training;
    training.meta.codesByAsset = f.meta.codesByAsset;
    training.meta.experience = {{"knight", 100}};
    training.manager.SetCardsExperience(0, entries);
    EXPECT_TRUE(training.meta.experienceSignals.empty());
}

TEST(BattleManagerTest, ResultsNameTheLocalTeamsOutcome) {
    ManagerFixture f;
    struct Case {
        int32_t localTeam, idWinner;
        LocalPlayerBattleResult local, opponent;
    };
    const Case cases[] = {{0, 0, LocalPlayerBattleResult::Win, LocalPlayerBattleResult::Lose},
                          {1, 0, LocalPlayerBattleResult::Lose, LocalPlayerBattleResult::Win},
                          {1, 2, LocalPlayerBattleResult::Draw, LocalPlayerBattleResult::Draw},
                          {0, 1, LocalPlayerBattleResult::Lose, LocalPlayerBattleResult::Win}};
    // One manager serves all cases, so both results must be worked out from the current team and
    // winner and not remembered from an earlier call.
    for (const Case& c : cases) {
        f.manager.SetLocalTeam(c.localTeam);
        f.manager.ResultInfo.IdWinner = c.idWinner;
        EXPECT_EQ(f.manager.GetLocalPlayerBattleResult(), c.local);
        EXPECT_EQ(f.manager.GetOpponentPlayerBattleResult(), c.opponent);
    }
    // The last case left team 0 as the local one. The arguments go by team, team 0 first, so "a"
    // is the local player's card here and the enemy's once team 1 is local.
    f.manager.SetMostEffectiveCards("a", "b");
    EXPECT_EQ(f.manager.LocalPlayerMostEffectiveCard, "a");
    EXPECT_EQ(f.manager.EnemyMostEffectiveCard, "b");
    f.manager.SetLocalTeam(1);
    f.manager.SetMostEffectiveCards("a", "b");
    EXPECT_EQ(f.manager.LocalPlayerMostEffectiveCard, "b");
    EXPECT_EQ(f.manager.EnemyMostEffectiveCard, "a");
}

TEST(BattleInfoStoreTest, TheRecordReadsBackUnchangedAndBadTextReadsAsNone) {
    TempPrefs prefs;
    BattleInfoStore store(*prefs.store);
    EXPECT_FALSE(store.GetBattleStatus().has_value());

    BattleInfo record;
    record.battleStatus = BattleStatus::InProgress;
    record.battleMode = RewardBattleMode::KingOfTheHill;
    record.locationCode = "meadow";
    SharedLogic::Messages::BattleResultData data;
    data.battleId = "room-1";
    data.battleMode = 4;
    data.timeStamp = *Wire::DateTime::TryCreate(2026, 12, 28, 1, 2, 3, 456, Wire::DateTimeKind::Utc);
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, so hours, minutes and seconds all have to
    // survive the round trip.
    data.battleTimeLength = Wire::TimeSpan::FromSeconds(3725);
    data.winnerId = 1;
    SharedLogic::Messages::PlayerBattleData p;
    p.teamId = 0;
    p.userId = "u";
    p.armyCost = 16.5f;
    SharedLogic::Messages::CardBattleInfo card;
    card.cardCode = "knight";
    card.cardSlotAmount = 2;
    card.grade = 1;
    p.selectedCards = std::vector<SharedLogic::Box<SharedLogic::Messages::CardBattleInfo>>{card};
    data.players = std::vector<SharedLogic::Box<SharedLogic::Messages::PlayerBattleData>>{p};
    data.vsBot = true;
    record.battleResultData = data;
    store.SaveBattleInfo(record);

    const auto back = store.GetBattleStatus();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->battleStatus, record.battleStatus);
    EXPECT_EQ(back->battleMode, record.battleMode);
    EXPECT_EQ(back->locationCode, record.locationCode);
    ASSERT_TRUE(back->battleResultData.has_value());
    EXPECT_EQ(*back->battleResultData, data);
    EXPECT_EQ(back->battleResultData->timeStamp.Kind(), Wire::DateTimeKind::Utc);
    // Field names in declaration order; a missing record is null.
    const std::string text = BattleInfoStore::ToJson(BattleInfo{BattleStatus::Completed, RewardBattleMode::WinPoints, "x", std::nullopt});
    // Enums are written as numbers, so renumbering their values would change the meaning of
    // records already saved.
    EXPECT_EQ(text, R"({"battleStatus":1,"battleMode":1,"locationCode":"x","battleResultData":null})");

    // Three ways to be unreadable: text that is not JSON, a complete record whose status number is
    // not accepted, and a record with fields missing. Each gives no record instead of a partly
    // filled one.
    for (const char* bad : {"not json", R"({"battleStatus":5,"battleMode":1,"locationCode":"x","battleResultData":null})",
                            R"({"battleStatus":0})"}) {
        prefs.store->SetString(BattleInfoStore::BattleInfoKey, bad);
        EXPECT_FALSE(store.GetBattleStatus().has_value()) << bad;
    }
    // The last bad text is still stored at this point. Resetting removes the key itself, whether
    // or not its value could be read.
    store.ResetBattleStatus();
    EXPECT_FALSE(prefs.store->HasKey(BattleInfoStore::BattleInfoKey));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
