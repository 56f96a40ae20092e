// Squad gestures become squad-order commands: taps, double taps and drawn arrows, with the tutorial's
// restrictions; and the order efficiency of two squad cards.
#include <gtest/gtest.h>

#include "client/battle/input/OrderManager.h"
#include "platform/engine/Camera.h"
#include "platform/simkit/SimulationCommand.h"
#include "sim/rules/battle/commands/SetSquadOrderCommand.h"
#include "tests/client/battle/scene/BattleTestKit.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Troops::TroopType;

// A finger the test moves and releases by hand. Clearing touching before a Tick is how a drawn
// order is let go.
struct Finger final : IOrderFinger {
    [[nodiscard]] bool IsTouching() const override { return touching; }
    [[nodiscard]] Mathf::Vector3 LastScreenPosition() const override { return position; }
    bool touching = true;
    Mathf::Vector3 position;
};

// Plays both the scene and the marks for OrderManager and records the calls in order, so a test
// can compare the whole sequence.
struct Scene final : IOrderScene, IOrderMarks {
    void ShowOrderTrajectory(const Troops::TroopData&) override { calls.push_back("show-arrow"); }
    // The trajectory updates are left out of the record, which keeps the expected lists free of
    // how often the arrow is redrawn.
    void UpdateOrderTrajectory(const Troops::TroopData&, Mathf::Vector3) override {}
    void UpdateOrderTrajectory(const Troops::TroopData&, const Troops::TroopData&) override {}
    void HideOrderTrajectory(const Troops::TroopData&) override { calls.push_back("hide-arrow"); }
    void HideAlphaOrderTrajectory(const Troops::TroopData&) override { calls.push_back("fade-arrow"); }
    void ShowMapBorder(bool, bool, bool) override {}
    void ShowTapEffect(Mathf::Vector3) override { calls.push_back("tap"); }
    void ShowLockedInTutorial() override { calls.push_back("locked"); }
    void SelectTroop(const Troops::TroopData&, bool) override {}
    std::vector<std::string> calls;
};

// A small battle around the local team 0: its own squad at the origin, a second own squad 10 to
// the side and an enemy tower 10 ahead. The release points in the tests are chosen to fall on
// these or on free ground.
struct OrderRig {
    OrderRig() {
        DeclareBattleSignals(hub);
        world.screen.SetResolution(1000, 1000, true);
        BuildBattlefield(world);
        EXPECT_TRUE(session.Start());
        manager.SetLocalTeam(0);
        own = manager.AddTroop(ownView, "knight", 0, 1);
        other = manager.AddTroop(otherView, "archer", 0, 1);
        enemy = manager.AddTroop(enemyView, "tower", 1, 1);
        ownView.entity = {5, 1};
        enemyView.entity = {9, 2};
    }
    // The screen point over a ground point (the camera looks straight down at the origin).
    Mathf::Vector3 ScreenOf(Mathf::Vector3 world) { return this->world.MainCamera()->WorldToScreenPoint(world); }

    // The order of these members matters: later ones take references to earlier ones, so they are
    // built from top to bottom and torn down in reverse, with orders, which uses nearly all of
    // them, last.
    Tasks::FrameLoop loop;
    Signals::SignalHub hub{loop, "battle"};
    Engine::World world{loop};
    BattleField field{world, BattleField::Bounds{-20, 20, -30, 30}};
    ScriptedGame game;
    RunnerSession session{BuiltInAssets()};
    ScriptedMeta meta;
    ScriptedStatistics statistics;
    ScriptedCues cues;
    FrameWarmer warmer{loop};
    TempPrefs prefs;
    BattleInfoStore store{*prefs.store};
    BattleManager manager{{loop, hub, game, session, meta, statistics, cues, warmer, store}};
    FakeTroopView ownView{TroopType::Squad, {0, 0, 0}};
    FakeTroopView otherView{TroopType::Squad, {10, 0, 0}};
    FakeTroopView enemyView{TroopType::Tower, {0, 0, 10}};
    std::shared_ptr<Troops::TroopData> own, other, enemy;
    Scene scene;
    int ordersTold = 0;  // what the statistics hear
    // Each card has its own type and the types it counters. The knight (1) counters the rider (3),
    // and the archer and the bowman (2) counter the knight. The tower has no entry, so it compares
    // as neutral.
    OrderEfficiencyManager efficiency{std::make_shared<TableCardTypes>(std::map<std::string, SquadCardTypes>{
        {"knight", {1, {3}}}, {"archer", {2, {1}}}, {"rider", {3, {}}}, {"bowman", {2, {1}}}})};
    OrderManager orders{{session, manager, field, scene, scene, 1.5f, 2.0f, [this] { ++ordersTold; }, &efficiency}};
};

TEST(OrderManagerTest, GesturesBecomeOrdersOrNothing) {
    // One gesture with its expected outcome. For the taps releaseAt stays at the origin, where the
    // squad itself stands.
    struct Case {
        TypeAction gesture;
        Mathf::Vector3 releaseAt;  // world point under the finger at release
        int32_t sentOrders;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {TypeAction::Tap, {}, 1, {"tap"}},
        {TypeAction::DoubleTap, {}, 1, {"tap"}},
        {TypeAction::TapAndDraw, {1, 0, 1}, 0, {"show-arrow", "hide-arrow"}},    // nearer than 2.0 to the squad
        {TypeAction::TapAndDraw, {0, 0, 10}, 1, {"show-arrow", "fade-arrow"}},   // the enemy tower: attack
        {TypeAction::TapAndDraw, {10, 0, 0}, 1, {"show-arrow", "fade-arrow"}},   // another own squad: move
        {TypeAction::TapAndDraw, {0, 0, -6}, 1, {"show-arrow", "fade-arrow"}},   // a free point: move
    };
    for (const Case& c : cases) {
        // A fresh rig per case, so the order counts and recorded calls start from nothing.
        OrderRig rig;
        auto finger = std::make_shared<Finger>();
        finger->position = rig.ScreenOf(c.releaseAt);
        // Needed first: a squad that is not selected takes no orders.
        rig.orders.Select(rig.own, true);
        rig.orders.SetOrder(rig.own, c.gesture, finger);
        // Taps are settled inside SetOrder, while a drawn arrow stays pending until a Tick finds
        // the finger lifted.
        if (c.gesture == TypeAction::TapAndDraw) {
            EXPECT_TRUE(rig.orders.HasOrder());
            rig.orders.Tick();  // still drawing
            finger->touching = false;
            rig.orders.Tick();  // released
        }
        EXPECT_FALSE(rig.orders.HasOrder());
        // The manager's own count and the statistics callback must agree, and a cancelled arrow
        // must reach neither. Releasing at (1, 0, 1) is about 1.41 from the squad, so that arrow
        // is hidden at once instead of fading.
        EXPECT_EQ(rig.orders.OrdersSent(), c.sentOrders) << static_cast<int>(c.gesture) << " " << c.releaseAt.z;
        EXPECT_EQ(rig.ordersTold, c.sentOrders) << static_cast<int>(c.gesture) << " " << c.releaseAt.z;
        EXPECT_EQ(rig.scene.calls, c.calls) << static_cast<int>(c.gesture) << " " << c.releaseAt.z;
    }
}

TEST(OrderManagerTest, OnlyTheSelectedSquadTakesOrdersAndTheTutorialNarrowsThem) {
    OrderRig rig;
    auto finger = std::make_shared<Finger>();
    rig.orders.SetOrder(rig.own, TypeAction::Tap, finger);  // not selected
    EXPECT_EQ(rig.orders.OrdersSent(), 0);
    rig.orders.Select(rig.own, true);
    rig.orders.SetOrder(rig.own, TypeAction::Empty, finger);
    EXPECT_EQ(rig.orders.OrdersSent(), 0);

    rig.orders.StartTutorial(true);
    EXPECT_EQ(rig.orders.RadiusFindTroopMultiplier(), 2.0f);
    // A tutorial that has not named an order yet locks the squad, even though it is selected.
    EXPECT_TRUE(rig.orders.IsLocked(*rig.own));
    rig.orders.SetOrder(rig.own, TypeAction::Tap, finger);  // no tutorial order: refused, the tap effect still shows
    EXPECT_EQ(rig.orders.OrdersSent(), 0);
    // The list also shows that the two earlier refusals, for the unselected squad and the empty
    // gesture, left no mark on the screen.
    EXPECT_EQ(rig.scene.calls, (std::vector<std::string>{"locked", "tap"}));

    // Asks for a move of this squad to (0, 0, -20). That unlocks it and leaves the other squad
    // locked.
    rig.orders.SetTutorialTargetTroop({rig.own, OrderManager::OrderType::Movement, {0, 0, -20}, nullptr});
    EXPECT_FALSE(rig.orders.IsLocked(*rig.own));
    EXPECT_TRUE(rig.orders.IsLocked(*rig.other));
    // The release need not be exact: -12.5 is 7.5 from the wanted point and is accepted, while -11
    // is 9 away and is refused.
    for (const auto& [release, allowed] : std::vector<std::pair<Mathf::Vector3, bool>>{{{0, 0, -12.5f}, true}, {{0, 0, -11}, false}}) {
        // The rig is shared by both passes and the count keeps growing, so the difference is
        // checked.
        const int before = rig.orders.OrdersSent();
        // The finger was left lifted by the previous pass and has to touch again before a new
        // arrow is drawn.
        finger->touching = true;
        finger->position = rig.ScreenOf(release);
        rig.orders.SetOrder(rig.own, TypeAction::TapAndDraw, finger);
        finger->touching = false;
        rig.orders.Tick();
        EXPECT_EQ(rig.orders.OrdersSent() - before, allowed ? 1 : 0) << release.z;
    }
}

TEST(OrderManagerTest, AnArrowOverAnEnemyMarksItAsTheTargetAndShowsHowTheSquadFaresAgainstItUntilItLeaves) {
    OrderRig rig;
    FakeTroopView riderView{TroopType::Squad, {-10, 0, 0}};
    FakeTroopView bowmanView{TroopType::Squad, {0, 0, -10}};
    rig.manager.AddTroop(riderView, "rider", 1, 1);
    rig.manager.AddTroop(bowmanView, "bowman", 1, 1);
    auto finger = std::make_shared<Finger>();
    rig.orders.Select(rig.own, true);
    rig.orders.SetOrder(rig.own, TypeAction::TapAndDraw, finger);
    // The arrow passes over the rider, moves half a unit while still on it, then goes to the
    // bowman, the tower and free ground. The last stop is what takes the tower's marks away.
    for (const Mathf::Vector3 at : {Mathf::Vector3{-10, 0, 0}, {-10.5f, 0, 0}, {0, 0, -10}, {0, 0, 10}, {0, 0, -6}}) {
        finger->position = rig.ScreenOf(at);
        // The arrow's target is worked out in Tick, so each new finger position needs one of its
        // own.
        rig.orders.Tick();
    }
    // In these records "+1" stands for good, "+0" for bad and "+2" for neutral, with "-" for the
    // mark being taken off. Staying on the rider for two ticks must not add a second "+1".
    EXPECT_EQ(riderView.efficiencyMarks, (std::vector<std::string>{"+1", "-"}));     // countered by the knight, once
    EXPECT_EQ(bowmanView.efficiencyMarks, (std::vector<std::string>{"+0", "-"}));    // counters the knight
    EXPECT_EQ(rig.enemyView.efficiencyMarks, (std::vector<std::string>{"+2", "-"}));  // a tower: neither
    // Each troop under the arrow's end wears the target mark and its ring while the arrow stays on it.
    for (const FakeTroopView* view : {&riderView, &bowmanView, &rig.enemyView}) {
        EXPECT_EQ(view->banners, (std::vector<std::string>{"target", "-"}));
        EXPECT_EQ(view->selections, (std::vector<std::string>{"on", "off"}));
    }
    // Released over the bowman: the mark goes with the order.
    finger->position = rig.ScreenOf({0, 0, -10});
    // With the finger still down, this puts the mark back on the bowman. The release that follows
    // sends the order and clears it.
    rig.orders.Tick();
    finger->touching = false;
    rig.orders.Tick();
    EXPECT_EQ(bowmanView.efficiencyMarks, (std::vector<std::string>{"+0", "-", "+0", "-"}));
    // The target the order went to loses its mark, and its ring plays the target effect as it goes.
    EXPECT_EQ(bowmanView.banners, (std::vector<std::string>{"target", "-", "target", "-"}));
    // The first visit ends in a plain "off" because the arrow merely moved on. The effect belongs
    // to the troop that the order was sent against.
    EXPECT_EQ(bowmanView.selections, (std::vector<std::string>{"on", "off", "on", "off+effect"}));
    // The troops passed on the way were marked but got no order; the whole drag sends one.
    EXPECT_EQ(rig.orders.OrdersSent(), 1);
}

TEST(OrderEfficiencyTest, ACardIsGoodAgainstTheTypesItCountersAndBadAgainstItsCounters) {
    using E = OrderEfficiencyManager::EfficiencyType;
    // The first value is the card's own type and the list holds the types it counters.
    const OrderEfficiencyManager::SquadCardTypes spear{1, {3}};
    const OrderEfficiencyManager::SquadCardTypes horse{3, {2}};
    const OrderEfficiencyManager::SquadCardTypes archer{2, {}};
    EXPECT_EQ(OrderEfficiencyManager::GetEfficiency(spear, horse), E::Good);
    // The order of the arguments matters: the horse does not counter type 1, but the spear
    // counters type 3, so the same pair reads as bad from this side.
    EXPECT_EQ(OrderEfficiencyManager::GetEfficiency(horse, spear), E::Bad);
    EXPECT_EQ(OrderEfficiencyManager::GetEfficiency(horse, archer), E::Good);
    // Neither list holds the other card's type: the archer counters nothing and the spear counters
    // 3, not 2.
    EXPECT_EQ(OrderEfficiencyManager::GetEfficiency(archer, spear), E::Neutral);
    // A troop without card types, such as a tower, is neutral whatever it is compared with here.
    EXPECT_EQ(OrderEfficiencyManager::GetEfficiency(std::nullopt, spear), E::Neutral);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
