/*
 * Drives the scoring and assignment of a computer side's actions pass by pass, and checks which
 * squads hold which action and which order signals come out. The table builds a frame with the bot
 * systems and raises the initialization signal, after which the army carries its action list. Each
 * pass updates the scores and then the assignments; the resulting signals reach both the system
 * that writes squad blackboards and a recorder that appends to a list owned by the table. The
 * decay test needs no frame and updates a lone action directly.
 */
#include <gtest/gtest.h>

#include "platform/simkit/SignalOnlySystem.h"
#include "sim/ai/BotSystem.h"
#include "sim/ai/BotUtilityAISystem.h"
#include "sim/rules/settings/BotActionsPreset.h"
#include "sim/rules/settings/DefaultContent.h"
#include "sim/rules/squads/HFSMInitializerSystem.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/schema/components/OrderType.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadCancelSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetSoftOrder.h"
#include "tests/sim/ai/BotFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;

// The kind is "soft", "cancel", "cancel soft", or "order " followed by the numeric order type; for
// both cancellations the position stays at its default.
struct OrderSeen {
    std::string kind;
    EntityHandle squad;
    FixedVector3 position;
};

// It takes part as one of the frame's systems, so it hears the same signals as the blackboard
// setter, and it changes nothing in the frame.
class OrderRecorder : public SimKit::SignalOnlySystem, public ISignalSquadSetOrder, public ISignalSquadSetSoftOrder,
                      public ISignalSquadCancelOrder, public ISignalSquadCancelSoftOrder {
public:
    // Not owned, and used without a null check: it must be set before the first order signal is
    // raised.
    std::vector<OrderSeen>* seen = nullptr;
    void SquadSetOrder(SimKit::Frame&, int32_t, EntityHandle squad, int32_t idOrder, FixedVector3 position, EntityHandle) override {
        seen->push_back({"order " + std::to_string(idOrder), squad, position});
    }
    void SquadSetSoftOrder(SimKit::Frame&, EntityHandle squad, FixedVector3 position) override { seen->push_back({"soft", squad, position}); }
    void SquadCancelOrder(SimKit::Frame&, EntityHandle squad) override { seen->push_back({"cancel", squad, {}}); }
    void SquadCancelSoftOrder(SimKit::Frame&, EntityHandle squad) override { seen->push_back({"cancel soft", squad, {}}); }
};

// The computer on side 1 with the test preset: "hold" (soft, score 50, wants 2 of at most 4),
// "clear" (hard, score 80 while no opponent squad exists, 1 of 1), "never" (score 90, at most 0).
struct UtilityTable {
    // Declared before the frame, so it is destroyed after it and the recorder's pointer stays
    // valid for the frame's whole life.
    std::vector<OrderSeen> seen;
    StartDataInput input;
    std::unique_ptr<SimKit::Frame> frame;
    EntityHandle army;

    UtilityTable() {
        std::vector<std::unique_ptr<SimKit::SimulationSystem>> systems;
        systems.push_back(std::make_unique<HFSMInitializerSystem>());  // squads get their blackboards
        systems.push_back(std::make_unique<BotSystem>());
        systems.push_back(std::make_unique<BotUtilityAISystem>());
        systems.push_back(std::make_unique<SquadBlackboardSetterSystem>());  // orders land on the squads' boards
        auto recorder = std::make_unique<OrderRecorder>();
        // Wired up here because the next statement moves the recorder into the system list.
        recorder->seen = &seen;
        systems.push_back(std::move(recorder));
        RuntimeConfig config = BotConfig();
        config.AiSettings = DefaultContent::AISettings;
        frame = MakeBotFrame(config, 11, std::move(systems));
        // The frame gets the address of a member, which is why the destructor detaches it and the
        // table cannot be copied.
        frame->SetInput(&input);
        army = AddArmy(*frame, 1, "knight,1,1,");
        // The army is edited as a copy and written back, before the signal below builds the
        // actions from its preset. The mana multiplier starts at 1 so that a test can see the
        // preset's value replace it.
        Army a = frame->Get<Army>(army);
        a.AutoBattleBotActionsPreset = AssetRefBotActionsPreset{SimKit::SimAssetId{9810}};
        a.MultiplierAccumulationMana = FixedPoint::One;
        frame->Set(army, a);
        frame->Signals().Raise(&ISignalInitializeBotAgentAdjustPlayerLevel::InitializeBotAgentAdjustPlayerLevel, 1);
    }
    ~UtilityTable() { frame->SetInput(nullptr); }
    UtilityTable(const UtilityTable&) = delete;
    UtilityTable& operator=(const UtilityTable&) = delete;

    std::vector<BotAction> Actions() const {
        std::vector<BotAction> out;
        for (const BotAction& a : frame->ResolveList(frame->Get<BotArmy>(army).Actions())) out.push_back(a);
        return out;
    }
    // The index follows the preset's order: 0 is "hold", 1 is "clear", 2 is "never". The list is
    // read afresh from the frame on each call, so results from before a pass do not change with
    // it.
    std::vector<EntityHandle> Assigners(size_t action) const {
        std::vector<EntityHandle> out;
        for (const EntityHandle e : frame->ResolveList(Actions()[action].Assigners())) out.push_back(e);
        return out;
    }
    // Runs one pass without stepping the frame. Scores go first because the assignment compares
    // them; in the other order a squad would react to a change one pass late. Clearing the list
    // first leaves only this pass's signals in it.
    void Second() {
        seen.clear();
        BotActionScoreManager::Update(*frame, army, 1);
        BotActionAssignersManager::Update(*frame, army, 1);
    }
};

TEST(BotUtility, ThePresetsActionsAreBuiltForTheSideWithTheirPositionsMirrored) {
    UtilityTable t;
    const std::vector<BotAction> actions = t.Actions();
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].Position, At(10, 20)) << "authored for side 1";
    EXPECT_EQ(actions[0].TargetAssigners, 2);
    EXPECT_EQ(actions[2].TargetAssigners, 0) << "clamped to the maximum";
    EXPECT_EQ(t.frame->Get<BotArmy>(t.army).IdPreset, -1) << "the army's own preset";
    // 0.8 x 65536 = 52428.8, cut to the raw value 52428; the army started at 65536.
    EXPECT_EQ(t.frame->Get<Army>(t.army).MultiplierAccumulationMana.RawValue, 52428) << "the preset's 0.8";
    // Side 0 on a diagonal map: (10, 0, 20) acts at (-10, 0, -20).
    const auto* preset = t.frame->FindAsset<BotActionsPreset>(SimKit::SimAssetId{9810});
    // The constructor is called directly for side 0, so the mirroring is checked without a second
    // table.
    const std::vector<BotAction> mirrored = BotActionsConstructor::GetActions(*t.frame, 0, preset);
    EXPECT_EQ(mirrored[0].Position, At(-10, -20));
}

TEST(BotUtility, SquadsJoinTheBestActionOnePerSecondAndAreOrderedEverySecond) {
    UtilityTable t;
    // While this squad exists "clear" does not score, which leaves "hold" as the action to join.
    const EntityHandle enemy = AddSquad(*t.frame, 0, SpearmanCard, At(0, -20));
    const EntityHandle a = AddSquad(*t.frame, 1, KnightCard, At(0, 20));
    const EntityHandle b = AddSquad(*t.frame, 1, KnightCard, At(5, 20));
    t.Second();
    EXPECT_EQ(t.Assigners(0), (std::vector<EntityHandle>{a}));
    // The assigned squad gets the soft order to the point; the free one has no order to cancel.
    ASSERT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(t.seen[0].kind, "soft");
    EXPECT_EQ(t.seen[0].squad, a);
    EXPECT_EQ(t.seen[0].position, At(10, 20));
    // The second pass adds b and orders a again, giving two signals; a third pass adds nobody,
    // because "hold" already has the 2 it wants.
    t.Second();
    EXPECT_EQ(t.Assigners(0), (std::vector<EntityHandle>{a, b}));
    EXPECT_EQ(t.seen.size(), 2u) << "both re-ordered";
    t.Second();
    EXPECT_EQ(t.Assigners(0), (std::vector<EntityHandle>{a, b}));

    // With no opponent squad left "clear" (80) wakes up and takes the latest squad of "hold"; it is
    // a hard order to move there.
    t.frame->Destroy(enemy);
    // One pass is enough for b to leave "hold" and join "clear": 80 beats 50, and b was the last
    // to join.
    t.Second();
    EXPECT_EQ(t.Assigners(0), (std::vector<EntityHandle>{a}));
    EXPECT_EQ(t.Assigners(1), (std::vector<EntityHandle>{b}));
    bool moved = false;
    // Searches the whole list, since a is ordered in the same pass and the position of b's order
    // in the list is not part of the check.
    for (const OrderSeen& o : t.seen) moved = moved || (o.kind == "order 3" && o.squad == b && o.position == At(0, 5));
    EXPECT_TRUE(moved);
    // A third squad: every action is at its count, "never" may hold none, "clear" is full: "hold" takes it.
    const EntityHandle c = AddSquad(*t.frame, 1, KnightCard, At(-5, 20));
    t.Second();
    t.Second();
    EXPECT_EQ(t.Assigners(0), (std::vector<EntityHandle>{a, c}));
    // "never" has the highest score, 90, yet its maximum of 0 must keep it empty on every pass.
    t.Second();
    EXPECT_TRUE(t.Assigners(2).empty());
}

TEST(BotUtility, AFreeSquadLosesOnlyTheOrdersItHolds) {
    // A cancellation also clears the squad's attack target, so a free squad without orders must be
    // left alone: cancelled every second, it would never keep a target long enough to strike.
    struct Case {
        bool hard;
        bool soft;
        std::vector<std::string> cancels;
    };
    // The lists are compared in order, so a squad holding both kinds must lose the soft order
    // before the hard one.
    const std::vector<Case> cases{{false, false, {}}, {true, false, {"cancel"}}, {false, true, {"cancel soft"}},
                                  {true, true, {"cancel soft", "cancel"}}};
    for (const Case& c : cases) {
        // A new table for each case keeps orders and assignments from carrying over into the next.
        UtilityTable t;
        AddSquad(*t.frame, 1, KnightCard, At(0, 20));  // joins "hold" on the first pass; the next stays free
        const EntityHandle free = AddSquad(*t.frame, 1, KnightCard, At(5, 20));
        // Orders are given through signals so that they land on the squad's blackboard. The
        // recorder hears them too, but the pass below clears its list before it starts.
        if (c.hard)
            t.frame->Signals().Raise(&ISignalSquadSetOrder::SquadSetOrder, 1, free, static_cast<int32_t>(OrderType::Movement), At(0, 0),
                                     EntityHandle{});
        if (c.soft) t.frame->Signals().Raise(&ISignalSquadSetSoftOrder::SquadSetSoftOrder, free, At(0, 0));
        t.Second();
        std::vector<std::string> cancels;
        for (const OrderSeen& o : t.seen) {
            // Takes every kind recorded for the free squad, so a new order given to it would fail
            // the comparison as well.
            if (o.squad == free) cancels.push_back(o.kind);
        }
        EXPECT_EQ(cancels, c.cancels) << "hard " << c.hard << " soft " << c.soft;
    }
}

// The accumulated value grows by velocity x elapsed time and is subtracted from the score. Once
// stops at the target: 2 + 2 = 4 is held at 3, giving 47. Loop starts over at 0 instead of keeping
// the excess: the same 4 becomes 0, giving 50. None leaves both untouched.
TEST(BotUtility, ScoresDecayWhileAnActionStaysActive) {
    struct Case {
        BotScoreOverTimeType type;
        int64_t valueBefore;
        int64_t valueAfter;
        int64_t score;  // from 50
    };
    // Target 3, 1 a second, 2 s elapsed.
    for (const Case c : {Case{BotScoreOverTimeType::None, 0, 0, 50}, Case{BotScoreOverTimeType::Once, 0, 2, 48},
                         Case{BotScoreOverTimeType::Once, 3, 3, 47}, Case{BotScoreOverTimeType::Once, 2, 3, 47},
                         Case{BotScoreOverTimeType::Loop, 0, 2, 48}, Case{BotScoreOverTimeType::Loop, 2, 0, 50}}) {
        BotAction action;
        action.ScoreOverTimeType = c.type;
        action.ScoreOverTimeTargetValue = FixedPoint::FromInt(3);
        action.ScoreOverTimeVelocity = FixedPoint::One;
        action.ScoreOverTimeValue = FixedPoint::FromInt(c.valueBefore);
        // Set anew for each case, because the update lowers the score it finds in the action.
        action.Score = FixedPoint::FromInt(50);
        BotActionScoreManager::UpdateScoreOverTimeAction(action, FixedPoint::FromInt(2));
        EXPECT_EQ(action.ScoreOverTimeValue, FixedPoint::FromInt(c.valueAfter)) << static_cast<int>(c.type) << " " << c.valueBefore;
        EXPECT_EQ(action.Score, FixedPoint::FromInt(c.score)) << static_cast<int>(c.type) << " " << c.valueBefore;
    }
}

TEST(BotUtility, RemovingTheComputerPlayerCancelsItsSquadsOrders) {
    UtilityTable t;
    const EntityHandle a = AddSquad(*t.frame, 1, KnightCard, At(0, 20));
    t.Second();
    // Drops the order given by the pass, so that only what the removal raises is counted.
    t.seen.clear();
    t.frame->Signals().Raise(&ISignalRemoveBotAgent::RemoveBotAgent, 1);
    // With no opponent squad it held the hard order of "clear", and no soft one.
    ASSERT_EQ(t.seen.size(), 1u);
    EXPECT_EQ(t.seen[0].kind, "cancel");
    EXPECT_EQ(t.seen[0].squad, a);
    // The signal alone is not enough: the squad's blackboard must have lost the order, and the
    // army its bot component.
    EXPECT_FALSE(SquadBlackboardSetterSystem::SquadHasOrder(*t.frame, a));
    EXPECT_FALSE(t.frame->Has<BotArmy>(t.army));
}

}  // namespace
}  // namespace Halvrek::Systems::Test
