#pragma once
// A live world with the battle pool and a template store, driven frame by frame on a manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "client/battle/assets/BattlePool.h"
#include "client/battlefield/views/ChildRef.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TemplateStore.h"

namespace Halvrek::Effects::Testing {

struct EffectsRig : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Engine::SceneManager scenes{world};
    DI::DiContainer container{loop, "BattleContext"};
    UI::TemplateStore templates{world};
    Client::TemplatesFactory factory{container, world, templates};
    std::shared_ptr<Client::Battle::BattlePool> pool;

    void SetUp() override {
        container.InstallSignalHub();
        ASSERT_TRUE(container.Start().empty());
        templates.Add(UI::TemplateStore::UIRoot, UI::TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<UI::CanvasScaler>(); });
        pool = Client::BaseSceneObjectsPool::Create<Client::Battle::BattlePool>(factory);
    }

    void Frame(double seconds = 0.05) {
        realtime.AdvanceSeconds(seconds);
        loop.RunFrame(seconds);
    }
    // Frames of the given length until at least the given game time has passed.
    void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    // A 3D template under the key whose root carries T (its pool key set), built further by build.
    template <class T>
    T& Template(const std::string& key, const std::function<void(Engine::GameObject&, T&)>& build = {}) {
        templates.Add(
            key, UI::TemplateSource::Downloadable,
            [&](Engine::GameObject& root) {
                T& component = root.AddComponent<T>();
                component._key = key;
                if (build) build(root, component);
            },
            false);
        return *templates.Get(key)->GetComponent<T>();
    }

    // A child with a particle system of the given start lifetime range (min == max: a constant).
    static Engine::ParticleSystem& AddParticles(Engine::GameObject& root, float lifetimeMin, float lifetimeMax) {
        Engine::GameObject& child = root.world().CreateGameObject("particles");
        child.transform().SetParent(&root.transform());
        auto& system = child.AddComponent<Engine::ParticleSystem>();
        if (lifetimeMin == lifetimeMax) {
            system.startLifetime.constant = lifetimeMin;
        } else {
            system.startLifetime.mode = Engine::MinMaxCurve::Mode::TwoConstants;
            system.startLifetime.constantMin = lifetimeMin;
            system.startLifetime.constantMax = lifetimeMax;
        }
        return system;
    }
    template <class T>
    static Client::Battle::ChildRef<T> Ref(Engine::GameObject& root, T& target) {
        return Client::Battle::ChildRef<T>::To(root, target);
    }
};

}  // namespace Halvrek::Effects::Testing
