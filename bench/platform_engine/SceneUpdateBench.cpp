// One frame of a scene of 10,000 objects, each with a behaviour that turns and moves its transform,
// next to the same scene with plain-state components only (the cost of walking the objects) and an empty frame.
#include <benchmark/benchmark.h>

#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"

namespace {

using namespace Halvrek;

class Spinner : public Engine::Behaviour<Spinner> {
public:
    float speed = 90;
    void Update() override {
        const float dt = world().loop().DeltaTime();
        transform().Rotate({0, speed * dt, 0});
        Engine::Vector3 p = transform().localPosition();
        p.x += dt;
        transform().SetLocalPosition(p);
    }
    void LateUpdate() override { facing_ = transform().forward(); }

private:
    Engine::Vector3 facing_;
};

class PlainState : public Engine::Cloneable<PlainState> {
public:
    int value = 0;
};

struct Scene {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Scene(int objects, bool behaviours) {
        Engine::GameObject* parent = nullptr;
        for (int i = 0; i < objects; ++i) {
            Engine::GameObject& o = world.CreateGameObject("Unit");
            // Groups of ten under one root, as UI rows and unit views nest.
            if (i % 10 == 0) parent = &o;
            else o.transform().SetParent(&parent->transform());
            if (behaviours) o.AddComponent<Spinner>();
            else o.AddComponent<PlainState>();
        }
        loop.RunFrame(1.0 / 60); // Start hooks out of the way
    }
};

void BM_EmptyWorldFrame(benchmark::State& state) {
    Scene scene(0, false);
    for (auto _ : state) scene.loop.RunFrame(1.0 / 60);
}
BENCHMARK(BM_EmptyWorldFrame);

void BM_SceneFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) scene.loop.RunFrame(1.0 / 60);
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneFrame)->Args({10000, 1})->Args({10000, 0})->Unit(benchmark::kMicrosecond);

} // namespace
