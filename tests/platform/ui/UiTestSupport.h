/*
 * Sets up an empty world on its own clocks for one test and makes UI objects in it.
 */
#pragma once
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"

namespace Halvrek::UI::Testing {

struct Rig {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    // Declared after the clocks and before the world, because members are built in this order from
    // references.
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Engine::GameObject& Ui(const char* name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& o = world.CreateUIObject(name);
        if (parent) o.transform().SetParent(&parent->transform());
        return o;
    }
    static Engine::RectTransform& RectOf(Engine::GameObject& o) { return static_cast<Engine::RectTransform&>(o.transform()); }
};

} // namespace Halvrek::UI::Testing
