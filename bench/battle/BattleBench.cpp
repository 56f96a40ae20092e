// The whole battle on the built-in content (win-points mode, the meadow map, both players' default
// decks, as `halvrek battle` sets it up): ticks per second and the multiple of real time (15 ticks
// = 1 s) with the default session settings (checksum of every verified tick), with the 8-tick sync
// test, and as one of two participants over the in-process transport with 4 and 8 ticks of
// latency (every step predicts that far and re-simulates it when the late input comes). Each runs
// once with the squads standing and once with every squad ordered to walk to the other side and
// back. The label shows the goal each figure is held to. The same battle with 16 and 32 squads a side
// (checksum off) shows how the cost of a tick grows with the number of units; the pieces of a tick
// (checksum, copy, snapshot, the navigation step) are measured alone on a busy frame. At the end the
// run prints every figure beside its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DefaultBattle.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/InProcessTransport.h"
#include "platform/simkit/SimHash.h"
#include "platform/simkit/SimLog.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/simkit/nav/SimNavigationSystem.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "sim/rules/battle/commands/PlayerCommands.h"
#include "sim/rules/battle/commands/SetSquadOrderCommand.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/events/EventOnBattleEnded.h"
#include "sim/rules/settings/BattleSettings.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/setup/BattleSession.h"

namespace {

using namespace Halvrek;
using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::SimulationSession;

constexpr double TicksPerSecond = 15.0;
constexpr int32_t DefaultSquads = 8;
constexpr int32_t FirstCardTick = 60;  // after the countdown
constexpr int32_t CardEvery = 90;
constexpr int32_t WalkLegTicks = 300;  // then every squad is sent back

// Both players' decks: as many knight cards as squads a side (16 copies a slot at most), then two archers.
std::string DeckFor(int32_t squads) {
    std::string deck;
    for (int32_t left = squads; left > 0; left -= 16) deck += "knight,1," + std::to_string(std::min(left, 16)) + ",10;";
    return deck + "archer,1,2,0";
}

// The built-in content with the hand opened up for the size battles: every card of the deck in hand,
// mana for a knight card every card interval and a battle long enough to bring every squad onto the
// field (with the default hand of four shuffled cards most cards asked for are not in hand, and the
// battle ends before 32 cards).
std::shared_ptr<const SimKit::AssetDatabase> CrowdAssets() {
    std::string error;
    std::shared_ptr<const SimKit::AssetDatabase> assets = App::DefaultBattle::Assets(error);
    if (assets == nullptr) {
        std::fprintf(stderr, "content: %s\n", error.c_str());
        return assets;
    }
    // This database is the bench's own (loaded for it alone), so changing it touches no other battle.
    auto* settings = const_cast<Systems::BattleSettings*>(
        assets->Find<Systems::BattleSettings>(Systems::DefaultContent::BattleSettingsFor(App::DefaultBattle::Mode)));
    if (settings == nullptr) std::fprintf(stderr, "content: no battle settings for the size battles\n");
    if (settings != nullptr) {
        settings->Container.Hand.ManaOnStart = 10;
        settings->Container.Hand.MaxMana = 10;
        settings->Container.Hand.ManaVelocity = SimKit::FixedPoint::FromInt(1);
        settings->Container.Hand.ManaBoostVelocity = SimKit::FixedPoint::FromInt(1);
        settings->Container.Hand.NumberDisplayedSlots = 64;  // every card of the deck in hand
        settings->Container.Hand.ShuffleOnStart = false;
        settings->Container.Main.Time = 3600;
        settings->Container.WinPoints.TargetWinPoints = SimKit::FixedPoint::FromInt(1000000);
    }
    return assets;
}

// The size battles' content with mana for every card at once, so a fight starts with every squad.
std::shared_ptr<const SimKit::AssetDatabase> FightAssets() {
    std::shared_ptr<const SimKit::AssetDatabase> assets = CrowdAssets();
    if (assets == nullptr) return assets;
    auto* settings = const_cast<Systems::BattleSettings*>(
        assets->Find<Systems::BattleSettings>(Systems::DefaultContent::BattleSettingsFor(App::DefaultBattle::Mode)));
    if (settings != nullptr) {
        settings->Container.Hand.ManaOnStart = 1000;
        settings->Container.Hand.MaxMana = 1000;
    }
    return assets;
}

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
    int32_t squadsPerSide = DefaultSquads;
    // Keep each step's events until the next step, as a client that reads them a frame later does.
    bool keepEvents = false;
    std::vector<SimKit::SessionEventPtr> held;

    // crowd: the size battles' content (CrowdAssets), else the built-in content as it is; fight: every
    // card played on one tick (FightAssets), so no squad meets the other side before the rest are out.
    Battle(int32_t syncTest, int32_t latency, bool walk, int32_t squads = DefaultSquads, bool checksums = true, bool crowd = false,
           bool fight = false)
        : walking(walk), squadsPerSide(squads) {
        SimKit::SimLog::SetEnabled(std::getenv("BENCH_LOG") != nullptr);
        std::string error;
        static const std::shared_ptr<const SimKit::AssetDatabase> builtIn = App::DefaultBattle::Assets(error);
        if (builtIn == nullptr) std::fprintf(stderr, "content: %s\n", error.c_str());
        static const std::shared_ptr<const SimKit::AssetDatabase> crowdAssets = CrowdAssets();
        static const std::shared_ptr<const SimKit::AssetDatabase> fightAssets = FightAssets();
        const std::shared_ptr<const SimKit::AssetDatabase>& assets = fight ? fightAssets : crowd ? crowdAssets : builtIn;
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
            if (!checksums) settings.ChecksumInterval = 0;
            if (participants == 2) {
                settings.LocalPlayers = {p};
                settings.Transport = part.transport.get();
            } else {
                settings.LocalPlayers = {0, 1};
            }
            part.session = SimulationSession::Start(
                Systems::BattleSession::CreateGame(config, assets, App::DefaultBattle::Simulation()), settings);
            for (int32_t player : part.session->LocalPlayers()) {
                Systems::RuntimePlayer data = App::DefaultBattle::Player(player, DeckFor(squadsPerSide));
                part.session->SetPlayerData(player, *Systems::RuntimePlayer::ToByteArray(data));
                part.session->SendCommand(player, std::make_unique<Commands::ClientReadyCommand>());
            }
        }
        if (fight) {
            for (int32_t i = 1; i <= FirstCardTick + 30; ++i) {
                if (i == FirstCardTick)
                    for (int32_t n = 0; n < squadsPerSide; ++n) PlayCard(n);
                Step();
            }
            return;
        }
        const int32_t warmUpTicks = FirstCardTick + CardEvery * squadsPerSide + 30;
        for (int32_t i = 1; i <= warmUpTicks; ++i) {
            if (i >= FirstCardTick && (i - FirstCardTick) % CardEvery == 0 && (i - FirstCardTick) / CardEvery < squadsPerSide)
                PlayCard((i - FirstCardTick) / CardEvery);
            Step();
        }
        if (walking) Send();
    }

    // Card n of each local player (every copy of a card has its own slot id), squads side by side in
    // rows of eight in front of the player's base; a card the army has no mana for yet is refused.
    void PlayCard(int32_t n) {
        for (Participant& part : parts) {
            for (int32_t player : part.session->LocalPlayers()) {
                auto c = std::make_unique<Commands::ApplyCardCommand>();
                c->SlotID = n;
                c->HasTargetPosition = true;
                const int32_t x = -14 + 4 * (n % 8);
                const int32_t z = 10 + 4 * (n / 8);
                c->TargetPosition = FixedVector3{FixedPoint::FromInt(player == 0 ? x : -x), FixedPoint::Zero,
                                                 FixedPoint::FromInt(player == 0 ? -z : z)};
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

    // Every squad of each local player to attack an enemy squad: the n-th squad of a side (in frame
    // order) the n-th of the other, so both sides close in and fight at every size.
    void Attack() {
        for (Participant& part : parts) {
            auto& f = const_cast<SimKit::Frame&>(part.session->VerifiedFrame());
            std::array<std::vector<EntityHandle>, 2> squads;
            for (const auto& s : f.Filter<Systems::Squad, Systems::Team>()) {
                const int32_t side = s.Get<Systems::Team>()->ID;
                if (side == 0 || side == 1) squads[static_cast<size_t>(side)].push_back(s.Entity);
            }
            if (squads[0].empty() || squads[1].empty()) continue;
            for (int32_t side : part.session->LocalPlayers()) {
                if (side != 0 && side != 1) continue;
                const auto& own = squads[static_cast<size_t>(side)];
                const auto& enemy = squads[static_cast<size_t>(1 - side)];
                for (size_t n = 0; n < own.size(); ++n) {
                    auto c = std::make_unique<Commands::SetSquadOrderCommand>();
                    c->SquadEntity = own[n];
                    c->IdOrder = static_cast<int32_t>(Systems::OrderType::Attack);
                    c->TargetSquadEntity = enemy[n % enemy.size()];
                    part.session->SendCommand(side, std::move(c));
                }
            }
        }
    }

    void Step() {
        for (Participant& part : parts) {
            part.session->Step();
            std::vector<SimKit::SessionEventPtr> events = part.session->TakeEvents();
            for (const SimKit::SessionEventPtr& e : events) {
                if (e->As<Systems::EventOnBattleEnded>() != nullptr) ended = true;
            }
            if (keepEvents) held = std::move(events);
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
    [[nodiscard]] int32_t Alive() const {
        auto& f = const_cast<SimKit::Frame&>(parts[0].session->VerifiedFrame());
        int32_t alive = 0;
        for (const auto& b : f.Filter<Systems::Body>()) alive += b.Get<Systems::Body>()->IsAlive() ? 1 : 0;
        return alive;
    }
};

void Label(benchmark::State& state, double goal) {
    char label[64];
    if (goal > 0) {
        std::snprintf(label, sizeof label, "goal >= %.0fx real time", goal);
    } else {
        std::snprintf(label, sizeof label, "no goal of its own");
    }
    state.SetLabel(label);
}

void Run(benchmark::State& state, int32_t syncTest, int32_t latency, bool walk, double goal, int32_t squads = DefaultSquads,
         bool checksums = true, bool crowd = false) {
    auto battle = std::make_unique<Battle>(syncTest, latency, walk, squads, checksums, crowd);
    const int32_t squadCount = battle->Squads();
    const int32_t entities = battle->parts[0].session->VerifiedFrame().EntityCount();
    double unitTicks = 0;
    for (auto _ : state) {
        battle->Step();
        unitTicks += battle->Units();
        if (battle->ended) {
            // A battle that ended costs nothing per tick: start another one outside the clock.
            state.PauseTiming();
            battle = std::make_unique<Battle>(syncTest, latency, walk, squads, checksums, crowd);
            state.ResumeTiming();
        }
    }
    // One iteration steps every participant once: the figure is the rate of one participant.
    const double participants = static_cast<double>(battle->parts.size());
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * participants, benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(state.iterations()) * participants / TicksPerSecond,
                                                       benchmark::Counter::kIsRate);
    state.counters["squads"] = squadCount;
    state.counters["entities"] = entities;
    state.counters["units"] = battle->Units();
    // Units alive on an average measured tick, for the cost per unit.
    state.counters["mean_units"] = state.iterations() > 0 ? unitTicks / static_cast<double>(state.iterations()) : 0;
    Label(state, goal);
}

void BM_BattleDefault(benchmark::State& state) { Run(state, 0, -1, state.range(0) != 0, 2000); }
// The default session for a caller that keeps one step's events until the next.
void BM_BattleDefaultKeepingEvents(benchmark::State& state) {
    auto battle = std::make_unique<Battle>(0, -1, true);
    battle->keepEvents = true;
    for (auto _ : state) {
        battle->Step();
        if (battle->ended) {
            state.PauseTiming();
            battle = std::make_unique<Battle>(0, -1, true);
            battle->keepEvents = true;
            state.ResumeTiming();
        }
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / TicksPerSecond, benchmark::Counter::kIsRate);
    Label(state, 2000);
}
void BM_BattleSyncTest8(benchmark::State& state) { Run(state, 8, -1, state.range(0) != 0, 250); }
void BM_BattleTwoParticipantsLatency(benchmark::State& state) {
    Run(state, 0, static_cast<int32_t>(state.range(0)), state.range(1) != 0, state.range(0) >= 8 ? 400 : 0);
}
// Squads a side, both players local, every squad walking (they meet and fight), checksum off.
void BM_BattleSquads(benchmark::State& state) { Run(state, 0, -1, true, 0, static_cast<int32_t>(state.range(0)), false, true); }

// A fight: squads a side, both players local, every squad ordered to attack one of the other side's,
// checksum off. Each battle is measured over its first FightTicks after the order (both sides close in
// and fight; units die), then another starts outside the clock.
constexpr int32_t FightTicks = 300;
void BM_BattleFight(benchmark::State& state) {
    const auto squads = static_cast<int32_t>(state.range(0));
    auto start = [squads] {
        auto b = std::make_unique<Battle>(0, -1, false, squads, false, true, true);
        b->Attack();
        return b;
    };
    auto battle = start();
    const int32_t squadCount = battle->Squads();
    double unitTicks = 0;
    double startAlive = battle->Alive();
    double endAlive = 0;
    int32_t fought = 0;
    int32_t fights = 0;
    for (auto _ : state) {
        battle->Step();
        unitTicks += battle->Units();
        if (++fought == FightTicks || battle->ended) {
            state.PauseTiming();
            if (fights++ == 0) endAlive = battle->Alive();
            battle = start();
            fought = 0;
            state.ResumeTiming();
        }
    }
    if (fights == 0) endAlive = battle->Alive();
    state.counters["squads"] = squadCount;
    state.counters["mean_units"] = state.iterations() > 0 ? unitTicks / static_cast<double>(state.iterations()) : 0;
    // Units alive when the fight starts and after the first one measured: the fight kills.
    state.counters["alive_start"] = startAlive;
    state.counters["alive_end"] = endAlive;
    state.SetLabel(squads == 32 ? "goal <= 250 us/tick" : "cost per unit flat");
}

// The busiest frame measured: the walking battle 60 ticks on (squads moving and fighting).
const SimKit::Frame& BusyFrame(Battle& battle) {
    for (int32_t i = 0; i < 60; ++i) battle.Step();
    return battle.parts[0].session->VerifiedFrame();
}

// Pieces of a default tick measured alone on the walking battle's frame: its checksum and its copy.
void BM_BattleFrameChecksum(benchmark::State& state) {
    Battle battle(0, -1, true);
    const SimKit::Frame& frame = BusyFrame(battle);
    for (auto _ : state) benchmark::DoNotOptimize(frame.CalculateChecksum());
}
void BM_BattleFrameCopy(benchmark::State& state) {
    Battle battle(0, -1, true);
    const SimKit::Frame& frame = BusyFrame(battle);
    SimKit::Frame copy = frame;
    for (auto _ : state) {
        copy = frame;
        benchmark::ClobberMemory();
    }
}
void BM_BattleSnapshotWrite(benchmark::State& state) {
    Battle battle(0, -1, true);
    const SimKit::Frame& frame = BusyFrame(battle);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> snapshot = frame.Snapshot();
        bytes = snapshot.size();
        benchmark::DoNotOptimize(snapshot.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // A digest of the bytes (FNV-1a, low 32 bits), to compare the snapshot of two builds.
    const std::vector<uint8_t> snapshot = frame.Snapshot();
    state.counters["bytes_fnv32"] = static_cast<double>(static_cast<uint32_t>(
        SimKit::Fnv1a64(std::string_view(reinterpret_cast<const char*>(snapshot.data()), snapshot.size()))));
}
void BM_BattleSnapshotRestore(benchmark::State& state) {
    Battle battle(0, -1, true);
    const SimKit::Frame& frame = BusyFrame(battle);
    const std::vector<uint8_t> snapshot = frame.Snapshot();
    SimKit::Frame copy = frame;
    bool ok = true;
    for (auto _ : state) ok = copy.RestoreSnapshot(snapshot) && ok;
    if (!ok || copy.CalculateChecksum() != frame.CalculateChecksum()) state.SkipWithError("restored frame differs");
}
// The navigation step alone on the frame of the 2x32 walking battle, on a fresh copy each time.
void BM_BattleNavigationStep(benchmark::State& state) {
    Battle battle(0, -1, true, static_cast<int32_t>(state.range(0)), false, true);
    for (int32_t i = 0; i < 30; ++i) battle.Step();
    const SimKit::Frame& frame = battle.parts[0].session->VerifiedFrame();
    const int32_t index = frame.Context().Systems().IndexOf<SimKit::SimNavigationSystem>();
    SimKit::SimulationSystem& navigation = frame.Context().Systems().At(index);
    int32_t walking = 0;
    for (auto& f : const_cast<SimKit::Frame&>(frame).Filter<SimKit::SimPathAgent>())
        walking += f.Get<SimKit::SimPathAgent>()->Active ? 1 : 0;
    // A new copy each time (not an assignment, which keeps the copy's caches): the step meets the
    // frame as the battle's own tick does, not the answers of its own previous run.
    std::optional<SimKit::Frame> copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy.reset();
        copy.emplace(frame);
        state.ResumeTiming();
        navigation.Schedule(*copy);
    }
    state.counters["walking_agents"] = walking;
}

// ---- the table: every figure beside its goal ----

class Collector : public benchmark::ConsoleReporter {
public:
    // With --benchmark_repetitions the table shows each figure's median over the repetitions.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") medians_[r.run_name.str()] = r;
            } else {
                results_[r.benchmark_name()] = r;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    [[nodiscard]] const Run* Find(const std::string& name) const {
        if (const auto m = medians_.find(name); m != medians_.end()) return &m->second;
        const auto it = results_.find(name);
        return it == results_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Run> results_;
    std::map<std::string, Run> medians_;
};

// CPU time, as the rate counters use (a shared machine stretches the wall-clock time).
double Micros(const benchmark::BenchmarkReporter::Run& r) {
    const double perIteration = r.GetAdjustedCPUTime();  // in r.time_unit
    switch (r.time_unit) {
        case benchmark::kNanosecond: return perIteration / 1000.0;
        case benchmark::kMicrosecond: return perIteration;
        case benchmark::kMillisecond: return perIteration * 1000.0;
        case benchmark::kSecond: return perIteration * 1e6;
    }
    return perIteration;
}

double Counter(const benchmark::BenchmarkReporter::Run& r, const char* name) {
    const auto it = r.counters.find(name);
    return it == r.counters.end() ? 0 : it->second.value;
}

void PrintTable(const Collector& c) {
    using Run = benchmark::BenchmarkReporter::Run;
    std::printf("\n%-62s %-28s %-24s %s\n", "measure", "now", "goal", "");
    // met: 1 met, 0 not met, -1 a figure without a goal of its own.
    auto line = [](const char* what, const std::string& now, const std::string& goal, int met) {
        std::printf("%-62s %-28s %-24s %s\n", what, now.c_str(), goal.c_str(), met < 0 ? "" : met > 0 ? "met" : "NOT MET");
    };
    auto fmt = [](const char* f, double a, double b = 0) {
        char text[64];
        std::snprintf(text, sizeof text, f, a, b);
        return std::string(text);
    };
    auto realTime = [&](const char* what, const char* name, double goal) {
        const Run* r = c.Find(name);
        if (r == nullptr) return;
        const double x = Counter(*r, "x_real_time");
        line(what, fmt("%.0fx real time, %.0f us/tick", x, Micros(*r)), fmt(">= %.0fx", goal), x >= goal);
    };
    realTime("default session (both local, checksum every tick), walking", "BM_BattleDefault/walking:1", 2000);
    realTime("default session, standing", "BM_BattleDefault/walking:0", 2000);
    realTime("default session, walking, caller keeps a step's events", "BM_BattleDefaultKeepingEvents", 2000);
    realTime("8-tick sync test, walking", "BM_BattleSyncTest8/walking:1", 250);
    realTime("two participants, 8 ticks latency, per participant, walking", "BM_BattleTwoParticipantsLatency/latency:8/walking:1", 400);
    const Run* s8 = c.Find("BM_BattleSquads/squads:8");
    const Run* s16 = c.Find("BM_BattleSquads/squads:16");
    const Run* s32 = c.Find("BM_BattleSquads/squads:32");
    // Units are bodies: the dead keep theirs (and their colliders) until the battle ends.
    auto perUnit = [&](const Run* r) { return Micros(*r) / std::max(1.0, Counter(*r, "mean_units")); };
    if (s8 != nullptr && s16 != nullptr) {
        line("2x16 squads walking, checksum off", fmt("%.0f us/tick, %.0f units", Micros(*s16), Counter(*s16, "mean_units")), "no goal of its own", -1);
    }
    if (s32 != nullptr) {
        line("2x32 squads walking, checksum off", fmt("%.0f us/tick, %.0f units", Micros(*s32), Counter(*s32, "mean_units")),
             "no goal of its own (walking)", -1);
    }
    if (s8 != nullptr && s32 != nullptr) {
        const double ratio = perUnit(s32) / perUnit(s8);
        line("walking: cost per unit 2x32 / 2x8", fmt("%.2f", ratio) + fmt(" (%.2f / %.2f us)", perUnit(s32), perUnit(s8)),
             "no goal of its own (walking)", -1);
    }
    const Run* f8 = c.Find("BM_BattleFight/squads:8");
    const Run* f16 = c.Find("BM_BattleFight/squads:16");
    const Run* f32 = c.Find("BM_BattleFight/squads:32");
    auto fight = [&](const char* what, const Run* r) {
        line(what, fmt("%.0f us/tick, %.0f units", Micros(*r), Counter(*r, "mean_units")) + fmt(", %.2f us/unit", perUnit(r)),
             "no goal of its own", -1);
    };
    // The cost per unit of a size against the smallest fight's: flat means within a fifth of it.
    auto flat = [&](const char* what, const Run* r) {
        const double ratio = perUnit(r) / perUnit(f8);
        line(what, fmt("%.0f us/tick, %.0f units", Micros(*r), Counter(*r, "mean_units")) +
             fmt(", %.2f us/unit = %.2f of 2x8", perUnit(r), ratio), "per unit flat (<= 1.2)", ratio <= 1.2);
    };
    if (f8 != nullptr) fight("fighting 2x8, checksum off (the per-unit reference)", f8);
    if (f16 != nullptr) {
        if (f8 != nullptr) {
            flat("fighting 2x16, checksum off", f16);
        } else {
            fight("fighting 2x16, checksum off", f16);
        }
    }
    if (f32 != nullptr) {
        line("fighting 2x32, checksum off", fmt("%.0f us/tick, %.0f units", Micros(*f32), Counter(*f32, "mean_units")) +
             fmt(", %.2f us/unit", perUnit(f32)), "<= 250 us/tick", Micros(*f32) <= 250);
    }
    if (f8 != nullptr && f32 != nullptr) {
        const double ratio = perUnit(f32) / perUnit(f8);
        line("fighting: cost per unit 2x32 / 2x8", fmt("%.2f", ratio), "flat (<= 1.2)", ratio <= 1.2);
    }
    if (const Run* n = c.Find("BM_BattleNavigationStep/squads:32")) {
        line("navigation step in the 2x32 battle", fmt("%.0f us, %.0f walking agents", Micros(*n), Counter(*n, "walking_agents")),
             "<= 100 us (200 agents)", Micros(*n) <= 100);
    }
    const Run* sum = c.Find("BM_BattleFrameChecksum");
    const Run* copy = c.Find("BM_BattleFrameCopy");
    if (sum != nullptr && copy != nullptr) {
        const double ratio = Micros(*sum) / Micros(*copy);
        line("frame checksum / copy of the same frame", fmt("%.1f / %.1f us", Micros(*sum), Micros(*copy)) + fmt(" = %.2f", ratio),
             "<= 1.5", ratio <= 1.5);
    }
    const Run* w = c.Find("BM_BattleSnapshotWrite");
    const Run* r = c.Find("BM_BattleSnapshotRestore");
    if (w != nullptr && r != nullptr) {
        line("snapshot write / restore of the busy frame", fmt("%.0f / %.0f us", Micros(*w), Micros(*r)) + fmt(" (%.0f bytes)", Counter(*w, "bytes")),
             "<= 50 us each", Micros(*w) <= 50 && Micros(*r) <= 50);
    }
}

}  // namespace

BENCHMARK(BM_BattleFrameChecksum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrameCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSnapshotWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSnapshotRestore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleNavigationStep)->ArgName("squads")->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDefault)->ArgName("walking")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleDefaultKeepingEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSyncTest8)->ArgName("walking")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleTwoParticipantsLatency)
    ->ArgNames({"latency", "walking"})
    ->ArgsProduct({{4, 8}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleSquads)->ArgName("squads")->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFight)->ArgName("squads")->Arg(8)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    PrintTable(collector);
    benchmark::Shutdown();
    return 0;
}
