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
    Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
        auto& c = world.CreateUIObject(name);
        c.transform().SetParent(&parent.transform());
        return c;
    }
    template <class T>
    T& Widget(Engine::GameObject& parent, const char* name) {
        return Child(parent, name).AddComponent<T>();
    }
    template <class Tab>
    Tab& MakeTab() {
        auto& object = world.CreateUIObject("Tab");
        auto& tab = object.AddComponent<Tab>();
        tab.developmentBuild = true;
        tab._leftRoot = &Child(object, "Left").transform();
        tab._rightRoot = &Child(object, "Right").transform();
        auto& input = Child(object, "InputRow");
        input.AddComponent<UI::InputField>();
        input.AddComponent<UI::Button>();
        Widget<UI::Text>(input, "Label");
        tab._inputTemplate = &input.AddComponent<InputDisplayUI>();
        auto& button = Child(object, "ButtonRow");
        button.AddComponent<UI::Button>();
        Widget<UI::Text>(button, "Label");
        tab._buttonTemplate = &button.AddComponent<ButtonDisplayUI>();
        auto& slider = Child(object, "SliderRow");
        slider.AddComponent<UI::Slider>();
        Widget<UI::Text>(slider, "Label");
        Widget<UI::Text>(slider, "Value");
        tab._sliderTemplate = &slider.AddComponent<SliderDisplayUI>();
        return tab;
    }
    // "Label=value" of each row in a column.
    static std::vector<std::string> Rows(Engine::Transform& column) {
        std::vector<std::string> rows;
        for (auto* row : column.children()) {
            if (row->gameObject().IsDestroyed()) continue;
            std::string label = row->Find("Label")->gameObject().GetComponent<UI::Text>()->text;
            if (auto* input = row->gameObject().GetComponent<UI::InputField>()) label += "=" + input->text();
            rows.push_back(label);
        }
        return rows;
    }
};

}  // namespace Halvrek::Client::Cheats::Testing
