#pragma once
// A headless results screen: the loop, the hub with the signals the screens fire, and helpers that add
// a widget below a view and link it.
#include <gtest/gtest.h>

#include <string>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/World.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Battle::Testing {

struct ResultsRig {
    ResultsRig() {
        hub.DeclareSignal<CloseResultsBattlePanelSignal>().OptionalSubscriber();
        hub.DeclareSignal<OnBattleResultsPanelLoadedSignal>().OptionalSubscriber();
        hub.DeclareSignal<ToLobbySignal>().OptionalSubscriber();
        toLobby = hub.Subscribe<ToLobbySignal>(std::function<void()>([this] { ++toLobbyCount; }));
        loaded = hub.Subscribe<OnBattleResultsPanelLoadedSignal>(std::function<void()>([this] { ++loadedCount; }));
        LocalizationTable::Current().Clear();
    }
    ~ResultsRig() { LocalizationTable::Current().Clear(); }

    // A child object under the parent carrying a component of the type (the object itself for GameObject).
    template <class T>
    T& Child(Engine::Transform& parent, const std::string& name) {
        Engine::GameObject& object = world.CreateUIObject(name);
        object.transform().SetParent(&parent);
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return object;
        } else if constexpr (std::is_same_v<T, Engine::RectTransform> || std::is_same_v<T, Engine::Transform>) {
            return static_cast<T&>(object.transform());
        } else {
            return object.AddComponent<T>();
        }
    }
    // A child linked from the owner.
    template <class T>
    T& Linked(const Engine::Component& owner, UI::ViewLink<T>& link, const std::string& name) {
        T& target = Child<T>(owner.transform(), name);
        EXPECT_TRUE(link.Set(owner, &target));
        return target;
    }
    void RunFor(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) loop.RunFrame(step);
    }

    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "results"};
    Engine::World world{loop};
    int toLobbyCount = 0, loadedCount = 0;
    Signals::SignalSubscription toLobby, loaded;
};

}  // namespace Halvrek::Client::Battle::Testing
