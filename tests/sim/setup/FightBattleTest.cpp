// A whole battle on the built-in content with the built-in state machines: each side plays its troop
// cards in front of its base and gives no order; the squads find each other, fight, and the battle
// ends by the mode's rules. Run on one participant under the 8-tick sync test, on two participants
// over the in-process transport, and a second time, with the same checksums every time.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/ApplyCardCommand.h"
#include "sim/rules/battle/commands/ClientReadyCommand.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/events/EventBodyMeleeHit.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/schema/start/RuntimePlayer.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/HandHelper.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/setup/BattleSession.h"
#include "tests/sim/rules/LoadedBattleContent.h"


namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

// Shared by both players and by all runs of Fight, since checksums can match only when the start
// data does.
constexpr const char* Deck = "knight,1,3,10;archer,1,2,0;spearman,1,2,0";
// 6000 ticks, which is 400 s at the 15 ticks per second that the play interval below counts with.
constexpr int32_t MaxTicks = 15 * 400;

struct FightOutcome {
    bool ended = false;
    BattleResultInfo result;
    int32_t endTick = 0;
    std::map<int32_t, uint64_t> checksums;  // verified tick -> checksum, of participant 0
    // Both flags start true and are cleared by the first finding, so without a second participant
    // this one changes only if the session itself reports a desync.
    bool participantsAgree = true;
    bool syncTestClean = true;
    std::set<int32_t> teamsWithDeadSquads;
    int32_t meleeHits = 0;
};

// syncTest: the session's sync-test depth; latency < 0: one participant with both players.
FightOutcome Fight(int32_t syncTest, int32_t latency) {
    RuntimeConfig config;
    config.Seed = 777;
    config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::WinPoints);
    config.MapSettings = DefaultContent::MapSettings;
    config.Cards = DefaultContent::Cards;
    config.Meta = DefaultContent::Meta;
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    config.AiSettings = DefaultContent::AISettings;
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    // One participant hosts both players in a single session. Two participants get a session each
    // with one local player, joined by the hub.
    const int32_t participants = latency < 0 ? 1 : 2;
    // Hub and transports are declared before the sessions so that they outlive them: locals are
    // destroyed in reverse order, and a session is given just a raw pointer to its transport.
    std::unique_ptr<SimKit::InProcessHub> hub;
    std::vector<std::unique_ptr<SimKit::InProcessTransport>> transports;
    std::vector<std::unique_ptr<SimKit::SimulationSession>> sessions;
    if (participants == 2) hub = std::make_unique<SimKit::InProcessHub>(2, latency);
    std::vector<std::map<int32_t, uint64_t>> sums(static_cast<size_t>(participants));
    for (int32_t p = 0; p < participants; ++p) {
        SimKit::SessionSettings settings;
        settings.SyncTestTicks = syncTest;
        if (participants == 2) {
            transports.push_back(hub->Connect(p));
            settings.LocalPlayers = {p};
            // The transport is owned through a unique_ptr, so its address stays the same when the
            // vector grows for the second participant.
            settings.Transport = transports.back().get();
        } else {
            settings.LocalPlayers = {0, 1};
        }
        sessions.push_back(SimKit::SimulationSession::Start(
            BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim), settings));
        auto& session = *sessions.back();
        // p is captured by value, as the loop variable is gone by the time the sessions step. Sums
        // are kept by tick, so runs that verify at a different pace can still be compared.
        session.SetChecksumCallback([&sums, p](int32_t tick, uint64_t checksum) { sums[static_cast<size_t>(p)][tick] = checksum; });
        for (const int32_t player : session.LocalPlayers()) {
            RuntimePlayer data;
            data.Name = "P" + std::to_string(player);
            data.LevelIndex = 1;
            data.DeckSlots = *DeckSlot::TryParseText(Deck, false);
            session.SetPlayerData(player, *RuntimePlayer::ToByteArray(data));
            session.SendCommand(player, std::make_unique<Commands::ClientReadyCommand>());
        }
    }
    FightOutcome out;
    // Ordered by index, then version, so a new squad that reuses an index gets its own entry and
    // does not overwrite the old squad's.
    std::map<EntityHandle, int32_t, decltype([](EntityHandle a, EntityHandle b) {
                 return a.Index != b.Index ? a.Index < b.Index : a.Version < b.Version;
             })>
        squadTeams;
    for (int32_t tick = 1; tick <= MaxTicks && !out.ended; ++tick) {
        // Every 2 s from tick 60 each player plays the next card of its deck near its own base.
        if (tick >= 60 && (tick - 60) % 30 == 0 && (tick - 60) / 30 < 7) {
            // Tick 60 gives 0, tick 90 gives 1 and tick 240 gives 6, the last one. n is both the
            // slot to play and the step along x.
            const int32_t n = (tick - 60) / 30;
            // A command is sent through the session where its player is local; with two
            // participants the other one has to get it over the transport.
            for (auto& session : sessions) {
                for (const int32_t player : session->LocalPlayers()) {
                    auto c = std::make_unique<Commands::ApplyCardCommand>();
                    c->SlotID = n;
                    c->HasTargetPosition = true;
                    // Runs from -9 to 9 in steps of 3. Player 1 gets the point opposite through
                    // the origin: for n = 0, player 0 plays at x = -9, z = -20 and player 1 at x =
                    // 9, z = 20.
                    const int32_t x = -9 + 3 * n;
                    c->TargetPosition = FixedVector3{FixedPoint::FromInt(player == 0 ? x : -x), FixedPoint::Zero,
                                                     FixedPoint::FromInt(player == 0 ? -20 : 20)};
                    session->SendCommand(player, std::move(c));
                }
            }
        }
        for (size_t p = 0; p < sessions.size(); ++p) {
            sessions[p]->Step();
            for (const SimKit::SessionEventPtr& e : sessions[p]->TakeEvents()) {
                // Events are taken from both sessions but recorded from participant 0 alone, so a
                // hit that both simulate is counted once.
                if (p != 0) continue;
                if (const auto* ended = e->As<EventOnBattleEnded>()) {
                    out.ended = true;
                    out.result = ended->result;
                    out.endTick = e->Tick();
                }
                if (e->As<EventBodyMeleeHit>() != nullptr) ++out.meleeHits;
            }
        }
        // Advances once per round, after both sessions have stepped.
        if (hub) hub->Advance();
        // The cast is there because Filter is called on a non-const Frame. This is the session's
        // own verified frame and not a copy, so the loop must only read from it.
        auto& frame = const_cast<SimKit::Frame&>(sessions[0]->VerifiedFrame());
        // Entries stay after a squad is gone, which is how the check after the loop can find the
        // dead ones and their team.
        for (const auto& s : frame.Filter<Squad, Team>()) squadTeams[s.Entity] = s.Get<Team>()->ID;
    }
    // A few more steps so the other participant verifies the last ticks too.
    for (int32_t i = 0; i < 20; ++i) {
        for (auto& session : sessions) session->Step();
        if (hub) hub->Advance();
    }
    const SimKit::Frame& last = sessions[0]->VerifiedFrame();
    // A squad seen in an earlier frame and missing from the last one counts as dead.
    for (const auto& [entity, team] : squadTeams)
        if (!last.Exists(entity)) out.teamsWithDeadSquads.insert(team);
    for (auto& session : sessions) {
        if (session->SyncTestResult().has_value()) out.syncTestClean = false;
        if (session->DesyncResult().has_value()) out.participantsAgree = false;
    }
    out.checksums = sums[0];
    // Participant 0 is the reference, so the loop starts at 1 and does nothing for a single
    // participant. A tick that just one side has verified is skipped and not counted as a
    // disagreement.
    for (size_t p = 1; p < sums.size(); ++p) {
        for (const auto& [tick, sum] : sums[p]) {
            const auto it = sums[0].find(tick);
            if (it != sums[0].end() && it->second != sum) out.participantsAgree = false;
        }
    }
    return out;
}

// The first fight sets the reference; a rerun and a fight over the transport are then held against
// it.
TEST(FightBattle, SquadsWithoutOrdersFightToTheModesEnd) {
    const FightOutcome a = Fight(8, -1);
    ASSERT_TRUE(a.ended) << "the battle did not end within " << MaxTicks << " ticks";
    EXPECT_NE(a.result.FinishType, BattleFinishType::Concede);
    EXPECT_NE(a.result.FinishType, BattleFinishType::Error);
    EXPECT_GT(a.meleeHits, 0);
    EXPECT_EQ(a.teamsWithDeadSquads, (std::set<int32_t>{0, 1})) << "squads died on both sides";
    EXPECT_TRUE(a.syncTestClean) << "the 8-tick sync test re-simulated a different frame";

    // The sync test is off this time, so equal checksums also show that re-simulating ticks does
    // not change the outcome.
    const FightOutcome again = Fight(0, -1);
    EXPECT_EQ(again.endTick, a.endTick);
    EXPECT_EQ(again.result.IdWinner, a.result.IdWinner);
    // Comparing the maps asks for the same set of ticks as well as the same sums.
    EXPECT_EQ(again.checksums, a.checksums) << "a rerun gives another checksum stream";

    const FightOutcome two = Fight(0, 8);
    EXPECT_TRUE(two.participantsAgree) << "two participants disagree";
    // endTick is the tick of the event itself, not the loop count, so it can match even when the
    // delayed run learns of the end in a later round.
    EXPECT_EQ(two.endTick, a.endTick);
    EXPECT_EQ(two.result.FinishType, a.result.FinishType);
    EXPECT_EQ(two.result.IdWinner, a.result.IdWinner);
    // Just the shared ticks are compared, as the delayed run may have verified up to a different
    // tick when it stops.
    for (const auto& [tick, sum] : two.checksums) {
        const auto it = a.checksums.find(tick);
        if (it != a.checksums.end()) {
            EXPECT_EQ(it->second, sum) << "tick " << tick;
        }
    }
}

// Endless deck: the squads march on the enemy's side and its towers pick them in reach and shoot.
TEST(FightBattle, TowersShootAtSquadsInReach) {
    RuntimeConfig config;
    config.Seed = 91;
    config.BattleSettings = DefaultContent::BattleSettingsFor(BattleMode::EndlessDeck);
    config.MapSettings = DefaultContent::MapSettings;
    config.Cards = DefaultContent::Cards;
    config.Meta = DefaultContent::Meta;
    config.PrototypeAssetRefs = DefaultContent::Prototypes;
    config.AiSettings = DefaultContent::AISettings;
    SimKit::SimulationConfig sim;
    sim.PlayerCount = 2;
    SimKit::SessionSettings settings;
    settings.LocalPlayers = {0, 1};
    settings.SyncTestTicks = 2;
    auto session = SimKit::SimulationSession::Start(
        BattleSession::CreateGame(*RuntimeConfig::ToByteArray(config), LoadedBattleContent(), sim), settings);
    ASSERT_NE(session, nullptr);
    for (const int32_t player : {0, 1}) {
        RuntimePlayer data;
        data.Name = "P" + std::to_string(player);
        data.LevelIndex = 1;
        data.DeckSlots = *DeckSlot::TryParseText("knight,8,2,;archer,8,2,", false);
        session->SetPlayerData(player, *RuntimePlayer::ToByteArray(data));
        session->SendCommand(player, std::make_unique<Commands::ClientReadyCommand>());
    }
    std::set<int32_t> shootingTeams;
    // One hit by a tower of either side is enough to stop; otherwise the loop gives up after 6000
    // ticks.
    for (int32_t tick = 1; tick <= 15 * 400 && shootingTeams.empty(); ++tick) {
        // The first tick to pass both tests is 90, since 60 is not a multiple of 45; 135 and 180
        // follow.
        if (tick >= 60 && tick % 45 == 0) {
            for (const int32_t player : {0, 1}) {
                auto& frame = const_cast<SimKit::Frame&>(session->VerifiedFrame());
                EntityHandle armyEntity;
                Army army;
                if (!ArmyHelper::TryGetArmy(frame, player, armyEntity, army)) continue;
                const VisibleArmySlots visible = HandHelper::GetVisibleArmySlots(frame, army);
                // front() below needs at least one entry, so a player with no visible card sits
                // out this round.
                if (visible.Entries().empty()) continue;
                auto c = std::make_unique<Commands::ApplyCardCommand>();
                c->SlotID = visible.Entries().front().first;
                session->SendCommand(player, std::move(c));
            }
        }
        session->Step();
        (void)session->TakeEvents();
        auto& frame = const_cast<SimKit::Frame&>(session->VerifiedFrame());
        for (const auto& t : frame.Filter<Tower, UnitAttack, Team>()) {
            // Read after each step and not once at the end, so a hit counts even if the flag is
            // cleared later.
            if (t.Get<UnitAttack>()->IsHit) shootingTeams.insert(t.Get<Team>()->ID);
        }
    }
    EXPECT_FALSE(shootingTeams.empty()) << "no tower landed a shot";
    EXPECT_FALSE(session->SyncTestResult().has_value());
}

}  // namespace
}  // namespace Halvrek::Systems::Test
