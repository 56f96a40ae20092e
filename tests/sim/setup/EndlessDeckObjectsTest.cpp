/*
 * Checks that an endless-deck battle gives each side a portal and two towers at the places the map
 * names, with health, level and attack that fit the player's level. EndlessBattle starts a local
 * session in its constructor, sends player data and ready commands, and steps well past the start
 * of the battle; the test then reads the verified frame. Buildings turns that frame into a list
 * sorted by entity index, and the test matches it by position against the map asset, so creation
 * order is checked too. A second battle from the same setup must reach the same tick with the same
 * checksum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/simkit/SimulationSession.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/MapSettings.h"
#include "sim/schema/components/Attack.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/BuildingZone.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/frame/events/EventOnBattleStarted.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/LoadedBattleContent.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// Asset ids written out by value, so the test notices when the built-in buildings get another card
// or attack.
constexpr int64_t PortalCardId = 1202;
constexpr int64_t TowerCardId = 1201;
constexpr int64_t TowerAttackId = 2009;

struct BattleSetup {
    int32_t players = 2;                  // 1: against the computer
    std::vector<int32_t> levelIndexes;    // per present player
    // The second case sets this with a grade of 5 and still expects level 9 on both sides, so the
    // grade does not become the buildings' level.
    bool sameGrade = false;
    int32_t gradeAllCards = 0;
};

// A local endless-deck battle on the built-in content: start data, both ready, the countdown, then
// some running ticks. Every frame is verified and re-simulated by the session's sync test.
struct EndlessBattle {
    // Runs the battle up to the point of the checks, so a finished object already holds the frame
    // to inspect. levelIndexes must have an entry for each present player, as it is read by player
    // number.
    explicit EndlessBattle(const BattleSetup& s) {
        RuntimeConfig config;
        config.Seed = 77;
        config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::EndlessDeck);
        config.MapSettings = DefaultContent::MapSettings;
        config.Cards = DefaultContent::Cards;
        config.Meta = DefaultContent::Meta;
        config.PrototypeAssetRefs = DefaultContent::Prototypes;
        config.UseSameGradeAllCards = s.sameGrade;
        config.GradeAllCards = s.gradeAllCards;
        SimKit::SimulationConfig sim;
        sim.PlayerCount = s.players;
        sim.DeltaTime = FixedPoint::FromRaw(2048);
        SimKit::SessionSettings settings;
        // The list is rebuilt from the player count: with one player it is {0}, and side 1 is left
        // to the computer.
        settings.LocalPlayers.clear();
        for (int32_t p = 0; p < s.players; ++p) settings.LocalPlayers.push_back(p);
        settings.SyncTestTicks = 4;
        session = SimKit::SimulationSession::Start(
            BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim), settings);
        // EXPECT, because gtest's ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_NE(session, nullptr);
        for (int32_t p = 0; p < s.players; ++p) {
            RuntimePlayer player;
            player.Name = "P" + std::to_string(p);
            player.LevelIndex = s.levelIndexes[static_cast<size_t>(p)];
            player.DeckSlots = *DeckSlot::TryParseText("knight,8,2,;archer,8,2,", false);
            session->SetPlayerData(p, *RuntimePlayer::ToByteArray(player));
            session->SendCommand(p, std::make_unique<Commands::ClientReadyCommand>());
        }
        // Stops at the step that brings the start event, or after 400 steps. Without the event
        // startedTick stays -1, which the test's first assertion on it reports.
        for (int32_t i = 0; i < 400 && startedTick < 0; ++i) Step();
        for (int32_t i = 0; i < 200; ++i) Step();
    }

    // Events are taken after each step, so the waiting loop in the constructor sees the start
    // before it tests startedTick again.
    void Step() {
        session->Step();
        for (const SimKit::SessionEventPtr& e : session->TakeEvents()) {
            if (e->Id() == EventOnBattleStarted::ID) startedTick = e->Tick();
            if (e->As<EventOnBattleEnded>() != nullptr) ++ended;
        }
    }

    std::unique_ptr<SimKit::SimulationSession> session;
    int32_t startedTick = -1;
    int32_t ended = 0;
};

struct Building {
    EntityHandle entity;
    bool portal = false;
};

// Portals and towers in creation order (entity index).
std::vector<Building> Buildings(Frame& frame) {
    std::vector<Building> out;
    // Squads carry a Troop as well, so it is the Portal or Tower component that makes an entity
    // count as a building here.
    for (auto& f : frame.Filter<Troop, Team>()) {
        const bool portal = frame.Has<Portal>(f.Entity);
        if (portal || frame.Has<Tower>(f.Entity)) out.push_back({f.Entity, portal});
    }
    // The test finds a building by its place in this list, so the order must not depend on how the
    // filter walks the entities.
    std::sort(out.begin(), out.end(), [](const Building& a, const Building& b) { return a.entity.Index < b.entity.Index; });
    return out;
}

// A failed ASSERT leaves just this helper; the caller goes on with its next check. Positions and
// rotations are compared exactly, with no tolerance.
void ExpectAt(Frame& frame, EntityHandle e, const MapSettings::PointWithRotation& point) {
    const auto* transform = frame.TryGetPointer<SimKit::EntityTransform>(e);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->Position, point._position);
    // The map stores angles while the transform holds a quaternion, so the expected value is
    // converted first.
    const SimKit::FixedVector3 r = point._rotation;
    EXPECT_EQ(transform->Rotation, SimKit::FixedQuaternion::Euler(r.X, r.Y, r.Z));
}

// The points must match the map in number and order, and of each point just the position is
// compared. The count is asserted first, which keeps the index into points within range.
void ExpectSpawnPoints(Frame& frame, EntityHandle e, LaneType lane, const std::vector<MapSettings::PointWithRotation>& points) {
    const auto* holder = frame.TryGetPointer<SpawnHolder>(e);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Lane, lane);
    auto list = frame.ResolveList(holder->Points());
    ASSERT_EQ(list.Count(), static_cast<int32_t>(points.size()));
    for (int32_t i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Get(i).Position, points[static_cast<size_t>(i)]._position);
}

TEST(EndlessDeckObjects, EachSidesPortalAndTowersStandAtTheirLevelAndTheBattleRuns) {
    // The arrays are indexed by team. level is the IdGrade expected on the building, not a place
    // in the health lists: in the first case -1 and 8 stay as they are, while portal health comes
    // from the two ends of the list, 2000 and 2662.
    struct Case {
        const char* name;
        BattleSetup setup;
        int32_t level[2];
        int64_t portalHealth[2];
        int64_t towerHealth[2];
    };
    // Health per level: portal 2000, 2200, 2420, 2662; tower 800, 880, 968, 1065.
    const Case cases[] = {
        {"a negative level takes the first entry, a long one the last", {2, {-1, 8}}, {-1, 8}, {2000, 2662}, {800, 1065}},
        {"one grade for all cards: level 9 whatever the grade", {2, {1, 2}, true, 5}, {9, 9}, {2662, 2662}, {1065, 1065}},
        {"the computer plays at the player's level", {1, {2}}, {2, 2}, {2420, 2420}, {968, 968}},
    };
    // Expected places come from the same map asset the battle uses, so moving a building in the
    // content does not break the test. The health values above are fixed numbers and must follow a
    // change of content.
    const auto* map = LoadedBattleContent()->Find<MapSettings>(DefaultContent::MapSettings);
    ASSERT_NE(map, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndlessBattle first(c.setup);
        EndlessBattle second(c.setup);
        ASSERT_GE(first.startedTick, 0);
        EXPECT_EQ(first.ended, 0) << "both portals stand: the battle goes on";
        // Checksums can be compared only at the same tick, so that is asserted first.
        ASSERT_EQ(first.session->VerifiedTick(), second.session->VerifiedTick());
        EXPECT_EQ(first.session->VerifiedFrame().CalculateChecksum(), second.session->VerifiedFrame().CalculateChecksum());
        EXPECT_FALSE(first.session->SyncTestResult().has_value()) << "a re-simulated tick gives the same frame";

        // A copy, because the helpers take a non-const Frame.
        Frame frame = first.session->VerifiedFrame();
        const std::vector<Building> buildings = Buildings(frame);
        // Team 0's portal, its towers in map order, then team 1's.
        ASSERT_EQ(buildings.size(), 6u);
        for (int32_t team = 0; team < 2; ++team) {
            SCOPED_TRACE(team);
            const MapSettings::TeamData data = map->GetTeamData(team);
            ASSERT_EQ(data.Towers.size(), 2u);
            for (size_t k = 0; k < 3; ++k) {
                // Three buildings per team, portal first: team 1 with k = 2 gives 1 * 3 + 2 = 5,
                // the last entry.
                const Building& b = buildings[static_cast<size_t>(team) * 3 + k];
                const bool portal = k == 0;
                EXPECT_EQ(b.portal, portal);
                const Troop* troop = frame.TryGetPointer<Troop>(b.entity);
                const Team* t = frame.TryGetPointer<Team>(b.entity);
                const Body* body = frame.TryGetPointer<Body>(b.entity);
                ASSERT_TRUE(troop != nullptr && t != nullptr && body != nullptr);
                EXPECT_EQ(t->ID, team);
                EXPECT_EQ(t->TroopIndex, b.entity.Index);
                EXPECT_EQ(troop->IdGrade, c.level[team]);
                EXPECT_EQ(troop->Type, TroopType::Single);
                EXPECT_EQ(troop->Settings.Id.Value, portal ? PortalCardId : TowerCardId);
                EXPECT_EQ(troop->Radius, FixedPoint::One);
                EXPECT_TRUE(troop->IsVisible);
                EXPECT_FALSE(troop->IsCombat) << "buildings never keep an army alive";
                const int64_t health = portal ? c.portalHealth[team] : c.towerHealth[team];
                EXPECT_EQ(body->MaxHealth, FixedPoint::FromInt(static_cast<int32_t>(health)));
                EXPECT_EQ(body->CurrentHealth, body->MaxHealth);
                EXPECT_EQ(body->Radius, FixedPoint::One);
                EXPECT_EQ(body->Armor, FixedPoint::Zero);
                const auto* memory = frame.TryGetPointer<TroopMemory>(b.entity);
                ASSERT_NE(memory, nullptr);
                // An empty list and a list that was not created are different things: this asks
                // for a valid list, the next check for no entries in it.
                EXPECT_TRUE(frame.ResolveList(memory->Attackers()).IsValid());
                EXPECT_EQ(frame.ResolveList(memory->Attackers()).Count(), 0);
                if (portal) {
                    ExpectAt(frame, b.entity, data.Portal.Point);
                    ExpectSpawnPoints(frame, b.entity, LaneType::None, data.Portal.SpawnPoints);
                    auto zones = frame.ResolveList(frame.TryGetPointer<SpawnHolder>(b.entity)->Zones());
                    ASSERT_EQ(zones.Count(), static_cast<int32_t>(data.Portal.Zones.size()));
                    // The count above covers the whole list, the contents just the first zone, so
                    // the map needs at least one zone for each portal.
                    const MapSettings::BuildingZones& z = data.Portal.Zones[0];
                    EXPECT_EQ(zones.Get(0), (BuildingZone{z.Lane, z.BaseZone.XBorder, z.BaseZone.ZBorder}));
                } else {
                    // k = 0 is the portal, so the tower at k = 1 is the first one in the map data.
                    const MapSettings::TowerBuildingData& td = data.Towers[k - 1];
                    ExpectAt(frame, b.entity, td.Point);
                    ExpectSpawnPoints(frame, b.entity, td.Lane, td.SpawnPoints);
                    const UnitAttack* attack = frame.TryGetPointer<UnitAttack>(b.entity);
                    ASSERT_NE(attack, nullptr);
                    auto attacks = frame.ResolveList(attack->Attacks());
                    ASSERT_EQ(attacks.Count(), 1);
                    EXPECT_EQ(attacks.Get(0).AttackSettings.Id.Value, TowerAttackId);
                    auto damage = frame.ResolveList(attack->DamageMultipliers());
                    ASSERT_EQ(damage.Count(), 1);
                    // The expected value comes from the same helper for the expected level; the
                    // raw values below pin its numbers for levels 8 and 9.
                    EXPECT_EQ(damage.Get(0), GradeHelper::GetBuildingGradeMultiplier(c.level[team]));
                    if (c.level[team] == 8) {
                        EXPECT_EQ(damage.Get(0).RawValue, 65536);
                    }
                    // One tenth above level 8: 65536 * 1.1 = 72089.6, cut to 72089.
                    if (c.level[team] == 9) {
                        EXPECT_EQ(damage.Get(0).RawValue, 72089);
                    }
                    EXPECT_EQ(frame.ResolveList(attack->RangeMaxDistanceMultipliers()).Count(), 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace Halvrek::Systems::Test
