// Frame costs: filtered iteration, copy, checksum and signal dispatch, each next to a baseline of
// the same work done on plain memory in the same run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/RegisterComponents.h"
#include "platform/simkit/SimulationSystem.h"

namespace {
using namespace Halvrek::SimKit;

// Measures the frame's main costs on made-up components and sets plain-memory versions beside
// them. MakeContext registers the component types and builds a context with a chosen number of
// receivers, Populate fills a frame made from it, and PerItem turns the run time into seconds per
// item. A benchmark and its baseline use the same counter names, so their figures compare
// directly. Changes to the components or to Populate must be carried over to the baselines by
// hand.
struct BenchTransform {
    FixedVector3 Position;
    FixedPoint Rotation;
    static constexpr auto Fields = FieldTable{&BenchTransform::Position, &BenchTransform::Rotation};
};
// The multipliers live in a list held by the frame and the component stores just a pointer to it,
// so copies and checksums also have data outside the component arrays to deal with.
struct BenchMotor {
    FixedVector3 Velocity;
    FrameListPtr<FixedPoint> SpeedMultipliers;
    int32_t Flags = 0;
    static constexpr auto Fields = FieldTable{&BenchMotor::Velocity, &BenchMotor::SpeedMultipliers, &BenchMotor::Flags};
};
struct BenchBody {
    FixedPoint Health;
    FixedPoint Armor;
    EntityHandle LastDamager;
    static constexpr auto Fields = FieldTable{&BenchBody::Health, &BenchBody::Armor, &BenchBody::LastDamager};
};
struct BenchGlobals {
    int32_t Tick = 0;
    FrameRandom Rng;
    static constexpr auto Fields = FieldTable{&BenchGlobals::Tick, &BenchGlobals::Rng};
};

// The interface that a raise is addressed to. Raise is given a pointer to this method and the
// arguments after the frame.
class ISignalBenchPing {
public:
    virtual ~ISignalBenchPing() = default;
    virtual void Ping(Frame& f, EntityHandle target, int32_t value) = 0;
};

class PingSystem : public SignalOnlySystem, public ISignalBenchPing {
public:
    // Adding to a global gives each call a visible effect: one raise of value 1 to 100 receivers
    // moves Tick by 100. The target is ignored, so the work in the receiver stays tiny and
    // dispatch dominates.
    void Ping(Frame& f, EntityHandle, int32_t value) override { f.Global<BenchGlobals>().Tick += value; }
};

// The frame benchmarks pass 0, as they run no systems; signal dispatch passes 100. Logging is
// switched off for the whole process, and registration is repeated on each call, before any frame
// exists that needs the types.
std::shared_ptr<SimulationContext> MakeContext(int systems) {
    SimLog::SetEnabled(false);
    RegisterComponents<ComponentTypeList<BenchTransform, BenchMotor, BenchBody>>();
    std::vector<std::unique_ptr<SimulationSystem>> list;
    for (int i = 0; i < systems; ++i) list.push_back(std::make_unique<PingSystem>());
    auto ctx = std::make_shared<SimulationContext>(std::move(list), SimulationConfig{65536, FixedPoint::One, 2});
    ctx->SetGlobals<BenchGlobals>();
    return ctx;
}

// The frame's context must come from MakeContext, which registers the three types. Entity i stands
// at (i, 0, -i), carries all three components and owns a list of two multipliers.
void Populate(Frame& f, int entities) {
    for (int i = 0; i < entities; ++i) {
        const EntityHandle e = f.Create();
        f.Add(e, BenchTransform{{FixedPoint::FromInt(i), FixedPoint::Zero, FixedPoint::FromInt(-i)}, FixedPoint::One});
        BenchMotor m{{FixedPoint::One, FixedPoint::Zero, FixedPoint::One}, {}, i};
        auto list = f.AllocateList<FixedPoint>(2);
        list.Add(FixedPoint::One);
        list.Add(FixedPoint::FromRaw(70000));
        // Set before Add, so that the component enters the frame with its list already attached.
        m.SpeedMultipliers = list.Ptr();
        f.Add(e, m);
        f.Add(e, BenchBody{FixedPoint::FromInt(100), FixedPoint::FromInt(2), {}});
    }
}

// The flags multiply items by the iterations, divide by the time and then invert, which leaves
// seconds per item. If one iteration over 10,000 entities took 50 microseconds, the counter would
// read 5 nanoseconds.
void PerItem(benchmark::State& state, int64_t items, const char* name) {
    state.counters[name] = benchmark::Counter(static_cast<double>(items),
                                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// ---- filtered iteration over 10,000 entities with 3 components ----

void BM_FilterIteration_10000x3(benchmark::State& state) {
    Frame f(MakeContext(0));
    Populate(f, 10000);
    for (auto _ : state) {
        for (auto& it : f.Filter<BenchTransform, BenchMotor, BenchBody>()) {
            BenchTransform* t = it.Get<BenchTransform>();
            t->Position += it.Get<BenchMotor>()->Velocity;
            // Reading the third component keeps its lookup in the measurement; without a use the
            // compiler could drop it.
            benchmark::DoNotOptimize(it.Get<BenchBody>()->Health);
        }
        benchmark::ClobberMemory();
    }
    PerItem(state, 10000, "s_per_entity");
}
BENCHMARK(BM_FilterIteration_10000x3);

// The same addition and read over three parallel arrays, with no entities, filter or lookup by
// type, so the difference to the benchmark above is what the frame adds.
void BM_Baseline_PlainArrays_10000x3(benchmark::State& state) {
    std::vector<BenchTransform> t(10000);
    std::vector<BenchMotor> m(10000);
    std::vector<BenchBody> b(10000);
    for (auto _ : state) {
        for (size_t i = 0; i < t.size(); ++i) {
            t[i].Position += m[i].Velocity;
            benchmark::DoNotOptimize(b[i].Health);
        }
        benchmark::ClobberMemory();
    }
    PerItem(state, 10000, "s_per_entity");
}
BENCHMARK(BM_Baseline_PlainArrays_10000x3);

// ---- copy and checksum of a frame with 2,000 entities ----

void BM_FrameCopy_2000(benchmark::State& state) {
    Frame f(MakeContext(0));
    Populate(f, 2000);
    // An untimed first copy, so the first timed assignment already finds a target of the right
    // size.
    Frame target = f;
    for (auto _ : state) {
        target = f;  // what a session does every tick: reuses the target's buffers
        benchmark::DoNotOptimize(target.EntityCount());
    }
    PerItem(state, 1, "s_per_copy");
}
BENCHMARK(BM_FrameCopy_2000);

void BM_FrameCopyConstruct_2000(benchmark::State& state) {
    Frame f(MakeContext(0));
    Populate(f, 2000);
    for (auto _ : state) {
        // Unlike the assignment above, each iteration builds a new frame and destroys it at the
        // end of the body, so both are in the figure.
        Frame copy = f;
        benchmark::DoNotOptimize(copy.EntityCount());
    }
    PerItem(state, 1, "s_per_copy");
}
BENCHMARK(BM_FrameCopyConstruct_2000);

void BM_FrameChecksum_2000(benchmark::State& state) {
    Frame f(MakeContext(0));
    Populate(f, 2000);
    for (auto _ : state) benchmark::DoNotOptimize(f.CalculateChecksum());
    PerItem(state, 1, "s_per_checksum");
}
BENCHMARK(BM_FrameChecksum_2000);

void BM_FrameSnapshot_2000(benchmark::State& state) {
    Frame f(MakeContext(0));
    Populate(f, 2000);
    size_t bytes = 0;
    for (auto _ : state) {
        auto s = f.Snapshot();
        // The frame doesn't change between iterations, so the size from the last one stands for
        // all.
        bytes = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    PerItem(state, 1, "s_per_snapshot");
}
BENCHMARK(BM_FrameSnapshot_2000);

// Baseline: copying the same component bytes as one flat block.
void BM_Baseline_Memcpy_2000Entities(benchmark::State& state) {
    // The last term is the two list entries that Populate allocates for each entity; a longer list
    // there needs the same factor here. The frame's own bookkeeping is not counted.
    const size_t bytes = 2000 * (sizeof(BenchTransform) + sizeof(BenchMotor) + sizeof(BenchBody) + 2 * sizeof(FixedPoint));
    std::vector<std::byte> a(bytes, std::byte{1});
    std::vector<std::byte> b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    PerItem(state, 1, "s_per_copy");
}
BENCHMARK(BM_Baseline_Memcpy_2000Entities);

// ---- signal dispatch to 100 systems ----

void BM_SignalDispatch_100Systems(benchmark::State& state) {
    Frame f(MakeContext(100));
    const EntityHandle e = f.Create();
    // One raise reaches all 100 systems. The counters below give the same time twice, so 1
    // microsecond per raise reads as 10 nanoseconds per receiver.
    for (auto _ : state) f.Signals().Raise(&ISignalBenchPing::Ping, e, 1);
    benchmark::DoNotOptimize(f.Global<BenchGlobals>().Tick);
    PerItem(state, 1, "s_per_raise");
    PerItem(state, 100, "s_per_receiver");
}
BENCHMARK(BM_SignalDispatch_100Systems);

// Baseline: the same 100 virtual calls through a plain array of interface pointers.
void BM_Baseline_VirtualCalls_100(benchmark::State& state) {
    // A context without systems: the receivers here are called directly and are unknown to the
    // frame, which just supplies the global they add to.
    auto ctx = MakeContext(0);
    Frame f(ctx);
    std::vector<std::unique_ptr<PingSystem>> systems;
    std::vector<ISignalBenchPing*> targets;
    for (int i = 0; i < 100; ++i) {
        systems.push_back(std::make_unique<PingSystem>());
        // Growing the owning vector moves the unique_ptrs but not the objects, so these pointers
        // stay valid while systems lives.
        targets.push_back(systems.back().get());
    }
    const EntityHandle e = f.Create();
    for (auto _ : state) {
        for (ISignalBenchPing* t : targets) t->Ping(f, e, 1);
    }
    benchmark::DoNotOptimize(f.Global<BenchGlobals>().Tick);
    PerItem(state, 1, "s_per_raise");
    PerItem(state, 100, "s_per_receiver");
}
BENCHMARK(BM_Baseline_VirtualCalls_100);

}  // namespace
