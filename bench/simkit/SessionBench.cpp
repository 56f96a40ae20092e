// Session costs on the toy battle of the session tests: ticks per second with every frame verified
// (no rollback), and with an 8-tick rollback on every tick, once as the sync test (roll back, re-run,
// compare checksums) and once as a prediction whose remote input always arrives 8 ticks late. The
// rollback runs report their rate as a ratio to the no-rollback run measured in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/simkit/InputMessage.h"
#include "tests/platform/simkit/SessionToySchema.h"

namespace {
using namespace Halvrek::SimKit;
using namespace SessionToy;

// Player 1's input, always `late` ticks behind this participant's clock, with no command.
class LatePeer : public ICommandTransport {
public:
    explicit LatePeer(int32_t late) : late_(late) {}
    void Send(const std::vector<uint8_t>&) override { ++sent_; }
    void Receive(std::vector<TransportMessage>& out) override {
        while (next_ <= sent_ - late_) {
            std::vector<uint8_t> bytes;
            std::string error;
            const CommandRegistry none;
            if (InputMessage::Encode(next_, false, nullptr, nullptr, none, bytes, error))
                out.push_back({1, bytes});
            ++next_;
        }
    }

private:
    int32_t late_;
    int32_t sent_ = 0;
    int32_t next_ = 1;
};

struct Setup {
    std::unique_ptr<LatePeer> peer;
    std::unique_ptr<SimulationSession> session;
    Script scripts[2] = {Script(1, 0), Script(2, 1)};
};

Setup Make(int32_t syncTest, int32_t latePeer) {
    SimLog::SetEnabled(false);
    Setup s;
    SessionSettings settings;
    settings.SyncTestTicks = syncTest;
    if (latePeer > 0) {
        s.peer = std::make_unique<LatePeer>(latePeer);
        settings.Transport = s.peer.get();
        settings.LocalPlayers = {0};
    } else {
        settings.LocalPlayers = {0, 1};
    }
    s.session = SimulationSession::Start(MakeGame(), settings);
    return s;
}

void StepOnce(Setup& s) {
    for (int32_t p : s.session->LocalPlayers()) {
        if (auto c = s.scripts[p].Next(s.session->VerifiedFrame())) s.session->SendCommand(p, std::move(c));
    }
    s.session->Step();
    benchmark::DoNotOptimize(s.session->TakeEvents());
}

double& BaselineRate() {
    static double rate = 0;
    return rate;
}

// Ticks per second of the no-rollback session, measured once if the benchmark filter skipped it.
double Baseline() {
    if (BaselineRate() > 0) return BaselineRate();
    Setup s = Make(0, 0);
    for (int i = 0; i < 200; ++i) StepOnce(s);
    const auto start = std::chrono::steady_clock::now();
    constexpr int n = 3000;
    for (int i = 0; i < n; ++i) StepOnce(s);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    BaselineRate() = n / seconds;
    return BaselineRate();
}

void Run(benchmark::State& state, int32_t syncTest, int32_t latePeer, bool isBaseline) {
    Setup s = Make(syncTest, latePeer);
    for (int i = 0; i < 200; ++i) StepOnce(s);
    const auto start = std::chrono::steady_clock::now();
    int64_t steps = 0;
    for (auto _ : state) {
        StepOnce(s);
        ++steps;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = static_cast<double>(steps) / seconds;
    state.counters["ticks_per_s"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["entities"] = s.session->VerifiedFrame().EntityCount();
    if (isBaseline) {
        BaselineRate() = rate;
    } else {
        state.counters["vs_no_rollback"] = rate / Baseline();
        state.counters["resimulated_per_tick"] = latePeer > 0 ? latePeer : syncTest;
    }
    if (s.session->SyncTestResult()) state.SkipWithError("sync test found a mismatch");
}

void BM_SessionNoRollback(benchmark::State& state) {
    Run(state, 0, 0, true);
}
void BM_SessionSyncTest8(benchmark::State& state) {
    Run(state, 8, 0, false);
}
void BM_SessionPredicted8LateTicks(benchmark::State& state) {
    Run(state, 0, 8, false);
}

BENCHMARK(BM_SessionNoRollback)->MinTime(0.5);
BENCHMARK(BM_SessionSyncTest8)->MinTime(0.5);
BENCHMARK(BM_SessionPredicted8LateTicks)->MinTime(0.5);

}  // namespace
