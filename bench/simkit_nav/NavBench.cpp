// Cost of the kit's navigation and physics steps on a battle-sized field.
// The content has no map yet, so the field is built here: 80 x 60 units in 4 x 4 cells with three
// walls, two armies of 100 agents each walking through each other to the far side.
// Figures: one SimNavigationSystem tick with 200 walking agents (with and without avoidance, the
// latter the baseline), the tick in which all 200 plan their paths across the field, the tick in which
// all 200 re-target a little ahead (formation slots), and one physics step with 200 ground line casts
// and 50 trigger spheres.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/RegisterComponents.h"
#include "platform/simkit/nav/SimNavComponents.h"
#include "platform/simkit/nav/SimNavigationSystem.h"
#include "platform/simkit/nav/SimPhysicsSystem.h"
#include "platform/simkit/nav/SimStaticColliders.h"

using namespace Halvrek::SimKit;

namespace {

constexpr int CellsX = 20, CellsZ = 15;
constexpr int64_t CellSize = 4;
constexpr SimNavMeshRef Field{SimAssetId(1)};
constexpr SimStaticCollidersRef Ground{SimAssetId(2)};

FixedPoint I(int64_t v) { return FixedPoint::FromInt(v); }

bool Blocked(int x, int z) {
    return (x == 6 && z >= 3 && z <= 9) || (x == 13 && z >= 5 && z <= 11) || (z == 7 && x >= 9 && x <= 11);
}

std::shared_ptr<AssetDatabase> Assets() {
    RegisterComponents<SimNavComponents>();
    SimNavMeshData data;
    data.MinAgentRadius = FixedPoint::FromRaw(32768);
    for (int z = 0; z <= CellsZ; ++z)
        for (int x = 0; x <= CellsX; ++x) data.Vertices.emplace_back(I(x * CellSize), I(0), I(z * CellSize));
    auto v = [](int x, int z) { return z * (CellsX + 1) + x; };
    for (int z = 0; z < CellsZ; ++z)
        for (int x = 0; x < CellsX; ++x)
            if (!Blocked(x, z)) data.Polygons.push_back({{v(x, z), v(x + 1, z), v(x + 1, z + 1), v(x, z + 1)}, 0});
    auto mesh = std::make_unique<SimNavMesh>(*SimNavMesh::Create(data));
    mesh->Id = Field.Id;
    auto db = std::make_shared<AssetDatabase>();
    db->Add(std::move(mesh));
    auto ground = std::make_unique<SimStaticColliders>();
    ground->Id = Ground.Id;
    SimStaticCollider box;
    box.Shape.Shape = SimColliderShape::Box;
    box.Shape.Center = {I(40), I(-1), I(30)};
    box.Shape.HalfExtents = {I(40), I(1), I(30)};
    box.Layer = 1;
    ground->Colliders.push_back(box);
    db->Add(std::move(ground));
    return db;
}

std::shared_ptr<SimulationContext> Context(bool physics) {
    std::vector<std::unique_ptr<SimulationSystem>> systems;
    if (physics) {
        systems.push_back(std::make_unique<SimPhysicsSystem>());
    } else {
        systems.push_back(std::make_unique<SimNavigationSystem>());
    }
    auto c = std::make_shared<SimulationContext>(std::move(systems));
    c->SetAssets(Assets());
    return c;
}

// Two armies of 100 on opposite sides, each agent heading for the mirrored spot.
Frame Armies(bool avoidance) {
    Frame frame(Context(false));
    for (int i = 0; i < 200; ++i) {
        const int team = i / 100, k = i % 100;
        const int64_t row = k / 10, col = k % 10;
        const FixedVector3 start{FixedPoint::FromRaw((team == 0 ? 2 : 60) * FixedPoint::OneRaw + col * 117000),
                                 I(0), FixedPoint::FromRaw(6 * FixedPoint::OneRaw + row * 330000)};
        const FixedVector3 goal{I(80) - start.X, I(0), start.Z};
        const EntityHandle e = frame.Create();
        frame.Add(e, EntityTransform{start, FixedQuaternion::Identity});
        frame.Add(e, SimSteering{I(3) + FixedPoint::FromRaw(k * 700), {}});
        SimAvoidance a;
        a.SetPriority(k % 100);
        a.Layer = team;
        a.Mask = avoidance ? 3 : 0;
        frame.Add(e, a);
        SimPathAgent agent;
        agent.AngularSpeed = I(360);
        agent.SetTarget(goal, Field);
        frame.Add(e, agent);
    }
    return frame;
}

void BM_NavigationTick200Walking(benchmark::State& state, bool avoidance) {
    Frame prepared = Armies(avoidance);
    for (int i = 0; i < 60; ++i) prepared.Simulate();  // paths planned, armies meeting mid-field
    for (auto _ : state) {
        state.PauseTiming();
        Frame f(prepared);
        state.ResumeTiming();
        f.Simulate();
        benchmark::DoNotOptimize(f.Number());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}

void BM_NavigationTick200PlanningPaths(benchmark::State& state) {
    Frame prepared = Armies(true);
    for (auto _ : state) {
        state.PauseTiming();
        Frame f(prepared);
        state.ResumeTiming();
        f.Simulate();
        benchmark::DoNotOptimize(f.Number());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}

// Units get a new formation-slot target every tick while their squad walks: all 200 re-target to a
// point close ahead and plan again in the measured tick.
void BM_NavigationTick200RetargetingNearby(benchmark::State& state) {
    Frame prepared = Armies(true);
    for (int i = 0; i < 60; ++i) prepared.Simulate();
    for (auto _ : state) {
        state.PauseTiming();
        Frame f(prepared);
        for (auto& a : f.Filter<EntityTransform, SimPathAgent>()) {
            const FixedVector3 p = a.Get<EntityTransform>()->Position;
            a.Get<SimPathAgent>()->SetTarget({p.X + FixedPoint::FromRaw(98304), p.Y, p.Z + FixedPoint::FromRaw(32768)}, Field);
        }
        state.ResumeTiming();
        f.Simulate();
        benchmark::DoNotOptimize(f.Number());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}

void BM_PhysicsStep200GroundCasts(benchmark::State& state) {
    Frame prepared(Context(true));
    SimPhysicsScene::SetStaticColliders(prepared, Ground);
    for (int i = 0; i < 250; ++i) {
        const EntityHandle e = prepared.Create();
        prepared.Add(e, EntityTransform{{I(i % 80), I(i < 200 ? 0 : 1), I(i % 60)}, FixedQuaternion::Identity});
        SimSphereCollider c;
        c.IsTrigger = i >= 200;
        prepared.Add(e, c);
    }
    for (auto _ : state) {
        state.PauseTiming();
        Frame f(prepared);
        f.SetNumber(f.Number() + 1);
        for (int i = 0; i < 200; ++i) {
            const FixedVector3 p{I(i % 80), I(10), I(i % 60)};
            (void)SimPhysicsScene::AddLineCast(f, p, p - FixedVector3{I(0), I(20), I(0)}, true, 1 << 1, true);
        }
        state.ResumeTiming();
        f.Update();
        benchmark::DoNotOptimize(f.Number());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}

}  // namespace

BENCHMARK_CAPTURE(BM_NavigationTick200Walking, WithAvoidance, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NavigationTick200Walking, BaselineNoAvoidance, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavigationTick200PlanningPaths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NavigationTick200RetargetingNearby)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep200GroundCasts)->Unit(benchmark::kMicrosecond);
