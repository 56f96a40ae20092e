// The whole battle on the built-in content (win-points mode, the meadow map, both players' default
// decks, as `halvrek battle` sets it up): ticks per second and the multiple of real time (15 ticks
// = 1 s) with the default session settings (checksum of every verified tick), with the 8-tick sync
// test, and as one of two participants over the in-process transport with 4 and 8 ticks of
// latency (every step predicts that far and re-simulates it when the late input comes). Each runs
// once with the squads standing and once with every squad ordered to walk to the other side and
// back. The label shows the goal each figure is held to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DefaultBattle.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/PlayerCommands.h"
#include "sim/rules/battle/commands/SetSquadOrderCommand.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/setup/BattleSession.h"

namespace {

using namespace Halvrek;
using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::SimulationSession;

constexpr double TicksPerSecond = 15.0;
constexpr int32_t SquadsPerSide = 8;
constexpr const char* Deck = "knight,1,8,10;archer,1,2,0";
constexpr int32_t FirstCardTick = 60;  // after the countdown
constexpr int32_t CardEvery = 90;
constexpr int32_t WarmUpTicks = FirstCardTick + CardEvery * SquadsPerSide + 30;
constexpr int32_t WalkLegTicks = 300;  // then every squad is sent back

struct Participant {
    std::unique_ptr<SimKit::InProcessTransport> transport;
    std::unique_ptr<SimulationSession> session;
};

struct Battle {
    std::unique_ptr<SimKit::InProcessHub> hub;
    std::vector<Participant> parts;
    bool walking = false;
    bool outward = true;
    bool ended = false;
    int32_t ticks = 0;

    Battle(int32_t syncTest, int32_t latency, bool walk) : walking(walk) {
        SimKit::SimLog::SetEnabled(std::getenv("BENCH_LOG") != nullptr);
        std::string error;
        static const std::shared_ptr<const SimKit::AssetDatabase> assets = App::DefaultBattle::Assets(error);
        if (assets == nullptr) std::fprintf(stderr, "content: %s\n", error.c_str());
        const std::vector<uint8_t> config = *Systems::RuntimeConfig::ToByteArray(App::DefaultBattle::Config(), &error);
        const int32_t participants = latency < 0 ? 1 : 2;
        parts.resize(static_cast<size_t>(participants));
        if (participants == 2) {
            hub = std::make_unique<SimKit::InProcessHub>(2, latency);
            for (int32_t p = 0; p < 2; ++p) parts[static_cast<size_t>(p)].transport = hub->Connect(p);
        }
        for (int32_t p = 0; p < participants; ++p) {
            Participant& part = parts[static_cast<size_t>(p)];
            SimKit::SessionSettings settings;
            settings.SyncTestTicks = syncTest;
            if (participants == 2) {
                settings.LocalPlayers = {p};
                settings.Transport = part.transport.get();
            } else {
                settings.LocalPlayers = {0, 1};
            }
            part.session = SimulationSession::Start(
                Systems::BattleSession::CreateGame(config, assets, App::DefaultBattle::Simulation()), settings);
            for (int32_t player : part.session->LocalPlayers()) {
                Systems::RuntimePlayer data = App::DefaultBattle::Player(player, Deck);
                part.session->SetPlayerData(player, *Systems::RuntimePlayer::ToByteArray(data));
                part.session->SendCommand(player, std::make_unique<Commands::ClientReadyCommand>());
            }
        }
        for (int32_t i = 1; i <= WarmUpTicks; ++i) {
            if (i >= FirstCardTick && (i - FirstCardTick) % CardEvery == 0 && (i - FirstCardTick) / CardEvery < SquadsPerSide)
                PlayCard((i - FirstCardTick) / CardEvery);
            Step();
        }
        if (walking) Send();
    }

    // Card n of each local player (every copy of a card has its own slot id), squads side by side in
    // front of the player's base; a card the army has no mana for yet is refused.
    void PlayCard(int32_t n) {
        for (Participant& part : parts) {
            for (int32_t player : part.session->LocalPlayers()) {
                auto c = std::make_unique<Commands::ApplyCardCommand>();
                c->SlotID = n;
                c->HasTargetPosition = true;
                const int32_t x = -14 + 4 * n;
                c->TargetPosition = FixedVector3{FixedPoint::FromInt(player == 0 ? x : -x), FixedPoint::Zero,
                                                 FixedPoint::FromInt(player == 0 ? -10 : 10)};
                part.session->SendCommand(player, std::move(c));
            }
        }
    }

    // Every squad of each local player to the other side of the map (or back).
    void Send() {
        for (Participant& part : parts) {
            const SimKit::Frame& frame = part.session->VerifiedFrame();
            auto& f = const_cast<SimKit::Frame&>(frame);
            for (const auto& s : f.Filter<Systems::Squad, Systems::Team>()) {
                const int32_t side = s.Get<Systems::Team>()->ID;
                const auto& local = part.session->LocalPlayers();
                if (std::find(local.begin(), local.end(), side) == local.end()) continue;
                auto c = std::make_unique<Commands::SetSquadOrderCommand>();
                c->SquadEntity = s.Entity;
                c->IdOrder = static_cast<int32_t>(Systems::OrderType::Movement);
                const int32_t z = (side == 0) == outward ? 25 : -25;
                c->TargetPosition = FixedVector3{FixedPoint::Zero, FixedPoint::Zero, FixedPoint::FromInt(z)};
                part.session->SendCommand(side, std::move(c));
            }
        }
        outward = !outward;
    }

    void Step() {
        for (Participant& part : parts) {
            part.session->Step();
            for (const SimKit::SessionEventPtr& e : part.session->TakeEvents()) {
                if (e->As<Systems::EventOnBattleEnded>() != nullptr) ended = true;
            }
        }
        if (hub) hub->Advance();
        ++ticks;
        if (walking && ticks % WalkLegTicks == 0) Send();
    }

    [[nodiscard]] int32_t Squads() const {
        auto& f = const_cast<SimKit::Frame&>(parts[0].session->VerifiedFrame());
        return f.ComponentCount<Systems::Squad>();
    }
    [[nodiscard]] int32_t Units() const {
        auto& f = const_cast<SimKit::Frame&>(parts[0].session->VerifiedFrame());
        return f.ComponentCount<Systems::Body>();
    }
};

void Run(benchmark::State& state, int32_t syncTest, int32_t latency, bool walk, double goal) {
    auto battle = std::make_unique<Battle>(syncTest, latency, walk);
    const int32_t squads = battle->Squads();
    const int32_t entities = battle->parts[0].session->VerifiedFrame().EntityCount();
    for (auto _ : state) {
        battle->Step();
        if (battle->ended) {
            // A battle that ended costs nothing per tick: start another one outside the clock.
            state.PauseTiming();
            battle = std::make_unique<Battle>(syncTest, latency, walk);
            state.ResumeTiming();
        }
    }
    // One iteration steps every participant once: the figure is the rate of one participant.
    const double participants = static_cast<double>(battle->parts.size());
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * participants, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(state.iterations()) * participants / TicksPerSecond,
                                                       benchmark::Counter::kIsRate);
    state.counters["squads"] = squads;
    state.counters["entities"] = entities;
    state.counters["units"] = battle->Units();
    char label[64];
    if (goal > 0) {
        std::snprintf(label, sizeof label, "goal >= %.0fx real time", goal);
    } else {
        std::snprintf(label, sizeof label, "no goal of its own");
    }
    state.SetLabel(label);
}

void BM_BattleDefault(benchmark::State& state) { Run(state, 0, -1, state.range(0) != 0, 5000); }
void BM_BattleSyncTest8(benchmark::State& state) { Run(state, 8, -1, state.range(0) != 0, 500); }
void BM_BattleTwoParticipantsLatency(benchmark::State& state) {
    Run(state, 0, static_cast<int32_t>(state.range(0)), state.range(1) != 0, state.range(0) >= 8 ? 1000 : 0);
}

// Pieces of a default tick measured alone on the walking battle's frame: its checksum and its copy.
void BM_BattleFrameChecksum(benchmark::State& state) {
    Battle battle(0, -1, true);
    for (int32_t i = 0; i < 60; ++i) battle.Step();
    const SimKit::Frame& frame = battle.parts[0].session->VerifiedFrame();
    for (auto _ : state) benchmark::DoNotOptimize(frame.CalculateChecksum());
}
void BM_BattleFrameCopy(benchmark::State& state) {
    Battle battle(0, -1, true);
    for (int32_t i = 0; i < 60; ++i) battle.Step();
    const SimKit::Frame& frame = battle.parts[0].session->VerifiedFrame();
    SimKit::Frame copy = frame;
    for (auto _ : state) {
        copy = frame;
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_BattleFrameChecksum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDefault)->ArgName("walking")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSyncTest8)->ArgName("walking")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleTwoParticipantsLatency)
    ->ArgNames({"latency", "walking"})
    ->ArgsProduct({{4, 8}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
