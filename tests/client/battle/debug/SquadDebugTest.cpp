// The squad debug overlay: the tab fillers over a battle frame, one window per squad, its rows and
// groups, tabs, sizes, copy, close and the end of the squad's entity.
#include <gtest/gtest.h>

#include "client/battle/debug/SquadDebugUI.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitAttack.h"
#include "tests/client/shell/assets/ContentFixture.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Client::Battle::Debug::Testing {
namespace {

using namespace Halvrek::Systems;
namespace HUI = Halvrek::UI;

// Exists() stays true whatever happens to the frame, so when a window closes after its entity is
// destroyed, the controller cannot have learnt it from this view.
struct EntityOnlyView final : Troops::ITroopView {
    SimKit::EntityHandle entity;
    Troops::TroopType GetTroopType() const override { return Troops::TroopType::Squad; }
    Mathf::Vector3 Position() const override { return {}; }
    bool IsVisible() const override { return true; }
    bool IsBerserk() const override { return false; }
    bool Exists() const override { return true; }
    SimKit::EntityHandle Entity() const override { return entity; }
    bool HasEntityBinding() const override { return true; }
};

// Declaration order matters: the hub and uiRoot are built from rig, so rig comes first, and the
// controller comes last so that it is destroyed while the hub, the frame and the world still
// exist.
struct DebugRig : ::testing::Test {
    Client::Testing::LoopRig rig;
    SimKit::Frame frame{SchemaTest::MakeBattleContext()};
    SimKit::EntityHandle squad;
    EntityOnlyView view;
    std::shared_ptr<Troops::TroopData> troop;
    Signals::SignalHub hub{rig.loop, "Battle"};
    Engine::GameObject& uiRoot = rig.world.CreateUIObject("SquadDebugRoot");
    Engine::GameObject* windowTemplate = nullptr;
    std::unique_ptr<SquadDebugUIController> controller;

    template <class T>
    T& Kid(Engine::GameObject& parent, const char* name) {
        auto& child = rig.world.CreateUIObject(name);
        child.transform().SetParent(&parent.transform());
        return child.AddComponent<T>();
    }
    Engine::GameObject& KidObject(Engine::GameObject& parent, const char* name) {
        auto& child = rig.world.CreateUIObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    void SetUp() override {
        squad = frame.Create();
        Troop t;
        t.IdGrade = 3;
        (void)frame.Add(squad, t);
        Squad s;
        s.LastIdOrder = 4;
        // There is room for four units but only two are added, and the tests expect unit 0 and
        // unit 1 alone, so the overlay has to follow the count and not the capacity.
        auto units = frame.AllocateList<SimKit::EntityHandle>(4);
        const SimKit::EntityHandle first = frame.Create(), second = frame.Create();
        units.Add(first);
        units.Add(second);
        s.UnitsPtr = units.Ptr();
        (void)frame.Add(squad, s);
        BotAI::StateMachineAgent agent;
        agent.CurrentState = 2;
        (void)frame.Add(squad, agent);
        SquadMotor motor;
        motor.IsStop = true;
        (void)frame.Add(squad, motor);
        Body alive;
        alive.CurrentHealth = SchemaTest::Fp(5);
        (void)frame.Add(first, alive);
        // Only the first unit gets a UnitAttack. The second therefore has no attacking row at all,
        // rather than one reading False, which is why the two units give three rows and not four.
        UnitAttack attacking;
        attacking.IsInAttackState = true;
        (void)frame.Add(first, attacking);
        (void)frame.Add(second, Body{});  // no health left
        view.entity = squad;
        troop = std::make_shared<Troops::TroopData>(view, "legion", 0, 0, 3);

        hub.DeclareSignal<CheatShowSquadDebugUIViewSignal>();
        BuildTemplates();
        // Show() is fired with no other call on the controller in between, so it has to listen
        // from its constructor on. windowTemplate is passed by value and would still be null here
        // if BuildTemplates had not run first.
        controller = std::make_unique<SquadDebugUIController>(hub, [this] { return &frame; }, windowTemplate, &uiRoot.transform());
    }
    void BuildTemplates() {
        auto& row = rig.world.CreateUIObject("RowTemplate");
        auto& panel = row.AddComponent<SquadDebugDataPanel>();
        panel._nameText.Set(panel, &Kid<HUI::Text>(row, "Name"));
        panel._valueText.Set(panel, &Kid<HUI::Text>(row, "Value"));
        auto& groupObject = rig.world.CreateUIObject("GroupTemplate");
        auto& group = groupObject.AddComponent<SquadDebugDataGroup>();
        group._headerText.Set(group, &Kid<HUI::Text>(groupObject, "Header"));
        group._dataRoot.Set(group, &KidObject(groupObject, "Data").transform());
        auto& tab = rig.world.CreateUIObject("TabTemplate");
        tab.AddComponent<HUI::Button>();
        tab.AddComponent<HUI::Image>();
        windowTemplate = &rig.world.CreateUIObject("WindowTemplate");
        auto& window = windowTemplate->AddComponent<SquadDebugUIView>();
        window._nameText.Set(window, &Kid<HUI::Text>(*windowTemplate, "Name"));
        window._dataRoot.Set(window, &KidObject(*windowTemplate, "Data").transform());
        window._tabsRoot.Set(window, &KidObject(*windowTemplate, "Tabs").transform());
        window._closeButton.Set(window, &Kid<HUI::Button>(*windowTemplate, "Close"));
        window._copyButton.Set(window, &Kid<HUI::Button>(*windowTemplate, "Copy"));
        window._dataPanelTemplate = &row;
        window._dataGroupTemplate = &groupObject;
        window._tabButtonTemplate = &tab;
    }
    void Show() { hub.Fire(CheatShowSquadDebugUIViewSignal{troop}); }
    // Casting to a reference makes a component without a RectTransform throw std::bad_cast, so the
    // test fails instead of reading a null pointer.
    [[nodiscard]] float Height(const Engine::Component& c) const {
        return dynamic_cast<const Engine::RectTransform&>(c.transform()).sizeDelta.y;
    }
    std::vector<std::string> RowTexts(SquadDebugUIView& w) const {
        std::vector<std::string> texts;
        for (const auto& r : w.Rows()) texts.push_back(r->_nameText.Get(*r.Get())->text + "=" + r->_valueText.Get(*r.Get())->text);
        return texts;
    }
};

// No Tick runs before the copy, so the text must be built from the frame and not from rows on
// display. It covers all three tabs though only the first is active, and a grouped tab gets a line
// for each unit under its own empty line.
TEST_F(DebugRig, TheCopiedTextListsEveryTabsEntries) {
    Show();
    EXPECT_EQ(controller->CopyText(squad),
              "Squad 'legion' debug data:"
              "\n-tab0: index: " + std::to_string(squad.Index) + "; idGrade: 3; "
              "\n-tab1: isAlive: True; order: 4; hfsm: 2; motor stopped: True; "
              "\n-tab2: \n--unit 0: isAlive: True; attacking: True; \n--unit 1: isAlive: False; ");
    SquadDebugUIView* window = controller->Window(squad);
    ASSERT_NE(window, nullptr);
    window->_copyButton.Get(*window)->Press();
    EXPECT_EQ(rig.world.device.clipboard, controller->CopyText(squad));
}

TEST_F(DebugRig, OneWindowPerSquadWithItsTabsRowsGroupsAndSizes) {
    Show();
    // The second signal for the same squad must find the open window and not add another.
    Show();
    ASSERT_EQ(controller->WindowCount(), 1u);
    SquadDebugUIView& window = *controller->Window(squad);
    EXPECT_EQ(window._nameText.Get(window)->text, "legion");
    ASSERT_EQ(window.TabButtons().size(), 3u);
    EXPECT_EQ(window.TabButtons()[0]->gameObject().GetComponent<HUI::Image>()->color, SquadDebugUIView::ActiveTabColor);
    EXPECT_EQ(window.TabButtons()[1]->gameObject().GetComponent<HUI::Image>()->color, SquadDebugUIView::InactiveTabColor);

    controller->Tick();
    EXPECT_EQ(RowTexts(window), (std::vector<std::string>{"index=" + std::to_string(squad.Index), "idGrade=3"}));
    EXPECT_FLOAT_EQ(Height(window), 50);

    window.TabButtons()[2]->Press();
    controller->Tick();
    ASSERT_EQ(window.Groups().size(), 2u);
    EXPECT_EQ(window.Rows().size(), 3u);
    EXPECT_EQ(window.Groups()[1]->_headerText.Get(*window.Groups()[1].Get())->text, "unit 1");
    // A group is its header of 36 plus 25 for each row, 86 for unit 0. The window sums the same
    // parts over both groups: 75 for three rows and 72 for two headers, 147 in all.
    EXPECT_FLOAT_EQ(Height(*window.Groups()[0].Get()), 36 + 2 * 25);
    EXPECT_FLOAT_EQ(Height(window), 3 * 25 + 2 * 36);
    window.Groups()[0]->Toggle();  // collapsed: its two rows count nothing
    // No Tick runs after the toggle, so Toggle itself has to bring both the group and its window
    // up to date: 147 less the two hidden rows of 25 leaves 97.
    EXPECT_FLOAT_EQ(Height(*window.Groups()[0].Get()), 36);
    EXPECT_FLOAT_EQ(Height(window), 25 + 2 * 36);

    // Moving from a grouped tab to a flat one must drop the old groups, otherwise their rows would
    // mix with the four listed here.
    window.TabButtons()[1]->Press();
    controller->Tick();
    EXPECT_TRUE(window.Groups().empty());
    EXPECT_EQ(RowTexts(window), (std::vector<std::string>{"isAlive=True", "order=4", "hfsm=2", "motor stopped=True"}));

    const Engine::Vector3 before = window.transform().localPosition();
    window.OnDrag({12, -5});
    EXPECT_EQ(window.transform().localPosition(), (Engine::Vector3{before.x + 12, before.y - 5, before.z}));
}

TEST_F(DebugRig, ClosingForgetsTheWindowAndAGoneEntityClosesIt) {
    Show();
    SquadDebugUIView* window = controller->Window(squad);
    // Closing takes effect without a Tick, and the controller must drop its entry, or the next
    // Show would find the closed window instead of opening one.
    window->_closeButton.Get(*window)->Press();
    EXPECT_EQ(controller->WindowCount(), 0u);
    Show();  // opens again
    ASSERT_EQ(controller->WindowCount(), 1u);
    // The window goes through a Tick with its squad alive first, so it is the loss of the entity,
    // noticed at the next Tick, that closes it.
    controller->Tick();
    (void)frame.Destroy(squad);
    controller->Tick();
    EXPECT_EQ(controller->WindowCount(), 0u);
    // Dispose has to end the listening: the signal is still declared and the hub alive, yet firing
    // it must open nothing.
    controller->Dispose();
    hub.Fire(CheatShowSquadDebugUIViewSignal{troop});
    EXPECT_EQ(controller->WindowCount(), 0u);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Debug::Testing
