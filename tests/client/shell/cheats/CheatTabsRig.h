#pragma once
// The cheat tabs' rig: a lobby hub that records the meta signals fired, and a model with the given battle
// statistics. One fixture for every file of the tabs' tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "client/services/MetaSignals.h"
#include "client/shell/cheats/CheatDirectors.h"
#include "client/shell/cheats/CheatTabs.h"
#include "meta/model/MetaModelForward.h"
#include "platform/engine/World.h"
#include "platform/tasks/Clocks.h"

namespace Halvrek::Client::Cheats::Testing {

// Compiled once, in CheatTabsRig.cpp.
SharedLogic::MetaModels::MetaModel ModelWith(int32_t battles, int32_t victories, int32_t draws, std::vector<std::pair<int32_t, int32_t>> strengths);

struct TabRig : ::testing::Test {
    Tasks::ManualRealtimeClock realtime;
    Tasks::ManualWallClock wall;
    Tasks::FrameLoop loop{realtime, wall};
    Engine::World world{loop};
    Signals::SignalHub hub{loop, "lobby"};
    std::shared_ptr<CommonCheatsDirector> director = std::make_shared<CommonCheatsDirector>();
    std::vector<std::string> fired;
    std::vector<Signals::SignalSubscription> subscriptions;
    struct Top final : ICheatTopUIConductor {
        void CloseTopPanel() override { ++closed; }
        int closed = 0;
    } top;

    template <class S>
    void Record(std::function<std::string(const S&)> describe) {
        hub.DeclareSignal<S>().OptionalSubscriber();
        subscriptions.push_back(hub.Subscribe<S>(std::function<void(const S&)>([this, describe](const S& s) { fired.push_back(describe(s)); })));
    }
    Engine::GameObject& Child(Engine::GameObject& parent, const char* name);
    template <class T>
    T& Widget(Engine::GameObject& parent, const char* name) {
        return Child(parent, name).AddComponent<T>();
    }
    // The columns and the row templates every tab is built with (compiled once, in CheatTabsRig.cpp).
    struct TabParts {
        Engine::Transform* leftRoot = nullptr;
        Engine::Transform* rightRoot = nullptr;
        InputDisplayUI* inputTemplate = nullptr;
        ButtonDisplayUI* buttonTemplate = nullptr;
        SliderDisplayUI* sliderTemplate = nullptr;
    };
    TabParts MakeTabParts(Engine::GameObject& object);
    template <class Tab>
    Tab& MakeTab() {
        auto& object = world.CreateUIObject("Tab");
        auto& tab = object.AddComponent<Tab>();
        tab.developmentBuild = true;
        const TabParts parts = MakeTabParts(object);
        tab._leftRoot = parts.leftRoot;
        tab._rightRoot = parts.rightRoot;
        tab._inputTemplate = parts.inputTemplate;
        tab._buttonTemplate = parts.buttonTemplate;
        tab._sliderTemplate = parts.sliderTemplate;
        return tab;
    }
    // "Label=value" of each row in a column.
    static std::vector<std::string> Rows(Engine::Transform& column);
};

}  // namespace Halvrek::Client::Cheats::Testing
