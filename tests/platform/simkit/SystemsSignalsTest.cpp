// Systems, signals and component signals of the toy schema.
#include <gtest/gtest.h>

#include "ToySchema.h"

namespace Toy {
namespace {

using Strings = std::vector<std::string>;

// Gives each test a new Frame on MakeContext's four systems, with AuditSystem still off. The trace
// is one static vector shared by the whole process, so it is emptied here, and tests clear it
// again once their own setup has added entries. Logging is a global switch too, so TearDown turns
// it back on for tests outside this fixture.
class SystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimLog::SetEnabled(false);
        Trace().clear();
        frame = std::make_unique<Frame>(MakeContext());
    }
    void TearDown() override { SimLog::SetEnabled(true); }
    std::unique_ptr<Frame> frame;
};

TEST_F(SystemsTest, TicksEnabledSystemsInListOrderAndFiltersByAscendingIndex) {
    Frame& f = *frame;
    const EntityHandle a = f.Create();
    const EntityHandle b = f.Create();
    const EntityHandle c = f.Create();
    // Position goes to c (index 2) before a (index 0), so the expected "move 0", "move 2" cannot
    // come from insertion order.
    f.Add(c, Position{{}, FixedPoint::FromInt(3)});
    f.Add(a, Position{{}, FixedPoint::FromInt(1)});
    f.Add(b, Health{});  // no Position: not visited
    Trace().clear();
    f.Simulate();
    // DamageSystem is third in the list but signal-only, so a tick adds no entry for it.
    // AuditSystem starts disabled and shows up in the second tick, after SystemEnable.
    EXPECT_EQ(Trace(), (Strings{"clock", "move 0", "move 2"}));
    EXPECT_EQ(f.Number(), 1);
    EXPECT_EQ(f.Global<Globals>().Ticks, 1);
    EXPECT_EQ(f.Get<Position>(c).Value.X, FixedPoint::FromInt(3));

    ASSERT_TRUE(f.SystemEnable<AuditSystem>());
    Trace().clear();
    f.Simulate();
    EXPECT_EQ(Trace(), (Strings{"clock", "move 0", "move 2", "audit"}));
}

TEST_F(SystemsTest, StartStateAndEnableDisableCallbacks) {
    Frame& f = *frame;
    EXPECT_TRUE(f.SystemIsEnabledSelf<ClockSystem>());
    EXPECT_FALSE(f.SystemIsEnabledSelf<AuditSystem>());
    Trace().clear();
    f.SystemEnable<AuditSystem>();
    f.SystemEnable<AuditSystem>();  // already on: no second callback
    f.SystemDisable<AuditSystem>();
    EXPECT_EQ(Trace(), (Strings{"audit enabled", "audit disabled"}));
}

TEST_F(SystemsTest, DisabledSystemGetsNeitherUpdatesNorSignals) {
    Frame& f = *frame;
    const EntityHandle e = f.Create();
    f.Add(e, Health{});
    f.Add(e, Position{});
    f.SystemDisable<MoveSystem>();
    f.SystemDisable<DamageSystem>();
    f.SystemEnable<AuditSystem>();
    Trace().clear();
    // The trace prints RawValue, so raw 5 appears as "damage 5". With DamageSystem off nothing
    // increments Hits, which is why it is still 0 at the end.
    f.Signals().Raise(&ISignalTakeDamage::TakeDamage, e, Damage{FixedPoint::FromRaw(5), 0});
    f.Simulate();
    EXPECT_EQ(Trace(), (Strings{"audit damage 5", "clock", "audit"}));
    EXPECT_EQ(f.Get<Health>(e).Hits, 0);
}

TEST_F(SystemsTest, SignalsAreDepthFirstInListOrderWithCopiedArguments) {
    Frame& f = *frame;
    const EntityHandle e = f.Create();
    f.Add(e, Health{});
    f.SystemEnable<AuditSystem>();
    Trace().clear();
    // The depth 1 hit reaches DamageSystem first, which raises depth 2 to both receivers before it
    // returns. AuditSystem therefore hears 2 before 1, although 1 was raised first.
    f.Signals().Raise(&ISignalTakeDamage::TakeDamage, e, Damage{FixedPoint::FromRaw(7), 0});
    // DamageSystem (3) changes its copy to -65536 after tracing; AuditSystem (4) still sees 7.
    // The OnHit raised inside TakeDamage completes (depth 1 -> 2 at each receiver) before "damage done".
    EXPECT_EQ(Trace(), (Strings{"damage 7", "hit@damage 1", "hit@damage 2", "hit@audit 2", "hit@audit 1", "damage done",
                                "audit damage 7"}));
    EXPECT_EQ(f.Get<Health>(e).Hits, 1);
}

// A receiver that disables a later receiver mid-dispatch: the later one is skipped in the same dispatch.
class Disabler : public SignalOnlySystem, public ISignalOnHit {
public:
    void OnHit(Frame& f, EntityHandle, int32_t) override {
        Trace().push_back("disabler");
        f.SystemDisable<AuditSystem>();
    }
};

TEST(SystemsDispatch, TypeNotInTheListIsRefused) {
    Frame f(MakeContext());
    SimLog::SetEnabled(false);
    // MakeContext's list holds no Disabler, so enabling reports failure through its return value
    // and the query answers false as well.
    EXPECT_FALSE(f.SystemEnable<Disabler>());
    EXPECT_FALSE(f.SystemIsEnabledSelf<Disabler>());
    SimLog::SetEnabled(true);
}

TEST(SystemsDispatch, EnabledBitIsReadAtEveryStep) {
    SimLog::SetEnabled(false);
    // The context is built by hand because Disabler must stand before AuditSystem in the list.
    // Registration and SetGlobals repeat what MakeContext does.
    RegisterComponents<Components>();
    std::vector<std::unique_ptr<SimulationSystem>> systems;
    systems.push_back(std::make_unique<Disabler>());
    systems.push_back(std::make_unique<AuditSystem>());
    auto ctx = std::make_shared<SimulationContext>(std::move(systems));
    ctx->SetGlobals<Globals>();
    Frame f(ctx);
    f.SystemEnable<AuditSystem>();
    Trace().clear();
    // An empty handle will do, since neither receiver looks at its target. "audit disabled" comes
    // from the OnDisabled callback, which runs inside SystemDisable; a missed check of the enabled
    // bit would add "hit@audit 9" after it.
    f.Signals().Raise(&ISignalOnHit::OnHit, EntityHandle{}, 9);
    EXPECT_EQ(Trace(), (Strings{"disabler", "audit disabled"}));
    SimLog::SetEnabled(true);
}

// Parent/child: a child runs only while its parent is enabled too.
class Group : public FrameSystem {
public:
    // The child is handed over in the constructor, so it is already attached when the context
    // receives the group.
    Group() { AddChild(std::make_unique<AuditSystem>()); }
    void Update(Frame&) override { Trace().push_back("group"); }
};

TEST(SystemsDispatch, ChildOfDisabledParentIsSkipped) {
    RegisterComponents<Components>();
    std::vector<std::unique_ptr<SimulationSystem>> systems;
    systems.push_back(std::make_unique<Group>());
    auto ctx = std::make_shared<SimulationContext>(std::move(systems));
    ctx->SetGlobals<Globals>();
    Frame f(ctx);
    // One system was passed in but two are counted: the child gets its own slot, index 1, right
    // after its parent at index 0.
    ASSERT_EQ(ctx->Systems().Count(), 2);
    EXPECT_EQ(ctx->Systems().ParentOf(1), 0);
    f.SystemEnable<AuditSystem>();
    Trace().clear();
    f.Update();
    f.Signals().Raise(&ISignalOnHit::OnHit, EntityHandle{}, 1);
    // Disabling the parent leaves the child's own bit set, so the self query stays true while the
    // hierarchy query turns false. The child gets no OnDisabled call either: the expected trace
    // has no "audit disabled", and the second update and hit 2 add nothing.
    f.SystemDisable<Group>();
    EXPECT_TRUE(f.SystemIsEnabledSelf<AuditSystem>());
    EXPECT_FALSE(f.SystemIsEnabledInHierarchy<AuditSystem>());
    f.Update();
    f.Signals().Raise(&ISignalOnHit::OnHit, EntityHandle{}, 2);
    EXPECT_EQ(Trace(), (Strings{"group", "audit", "hit@audit 1"}));
}

TEST_F(SystemsTest, RemovalReactionsSeeTheDataBeforeTheHandlerClearsIt) {
    Frame& f = *frame;
    const EntityHandle e = f.Create();
    Trace().clear();
    // Health{} carries no list. DamageSystem::OnAdded allocates one during Add, which is why
    // Attackers resolves to a valid list below.
    ASSERT_TRUE(f.Add(e, Health{}));
    Health* h = f.GetPointer<Health>(e);
    ASSERT_NE(h, nullptr);
    FrameList<EntityHandle> attackers = f.ResolveList(h->Attackers);
    ASSERT_TRUE(attackers.IsValid());
    attackers.Add(EntityHandle{5, 1});
    // The reference is taken before the removal because Health::OnRemoved resets the component's
    // handle, and afterwards the list is reached through this copy.
    const FrameHeapRef listRef = attackers.Ref();
    ASSERT_TRUE(f.Remove<Health>(e));
    EXPECT_EQ(Trace(), (Strings{"health added", "health removed, attackers 1"}));
    EXPECT_FALSE(f.Has<Health>(e));
    // The handler only forgets the handle; the list itself stays allocated.
    EXPECT_EQ(f.ResolveList<EntityHandle>(listRef).Count(), 1);
    EXPECT_FALSE(f.Remove<Health>(e));
}

TEST_F(SystemsTest, DestroyRunsRemovalReactionsAndStalesHandles) {
    Frame& f = *frame;
    const EntityHandle e = f.Create();
    f.Add(e, Health{});
    f.Add(e, Position{});
    Trace().clear();
    ASSERT_TRUE(f.Destroy(e));
    // The count is 0 because OnAdded allocated a list that nobody filled. Position is removed as
    // well but has no reaction in this schema, so it leaves no entry.
    EXPECT_EQ(Trace(), (Strings{"health removed, attackers 0"}));
    EXPECT_FALSE(f.Exists(e));
    EXPECT_FALSE(f.Destroy(e));
    // The slot is reused with a different version. The index alone therefore cannot identify an
    // entity, and the old handle e must not match the newcomer.
    const EntityHandle reused = f.Create();
    EXPECT_EQ(reused.Index, e.Index);
    EXPECT_NE(reused.Version, e.Version);
    EXPECT_FALSE(f.Has<Position>(reused));
    EXPECT_FALSE(f.Has<Position>(e));
}

}  // namespace
}  // namespace Toy

namespace Toy {
namespace {

// Disables itself after the first entity: the rest of this tick's entities are not visited.
class OnceSystem : public FilteredSystem<Filter<Position>> {
public:
    void Update(Frame& f, Filter<Position>& filter) override {
        Trace().push_back("once " + std::to_string(filter.Entity.Index));
        // The system switches itself off while its own filter loop is running, so the loop has to
        // look at the enabled state again before it visits the next entity.
        f.SystemDisable<OnceSystem>();
    }
};

// Reacts to a Health removal by removing it again and destroying the entity: neither may run the
// reactions twice or touch freed storage.
class Meddler : public SignalOnlySystem, public ISignalOnComponentRemoved<Health> {
public:
    // The component is still readable here, but its removal is already under way, so the nested
    // Remove returns false. Destroy then runs inside the outer Remove, and the receivers later in
    // the list must still get their single call with valid data.
    void OnRemoved(Frame& f, EntityHandle e, Health* h) override {
        Trace().push_back("meddler sees " + std::to_string(h->Hits));
        EXPECT_FALSE(f.Remove<Health>(e));
        f.Destroy(e);
    }
};

// Takes ownership of both systems and lists a before b, which fixes their update and signal order.
// They are pushed one by one because unique_ptr cannot be copied out of an initializer list.
std::shared_ptr<SimulationContext> ContextOf(std::unique_ptr<SimulationSystem> a, std::unique_ptr<SimulationSystem> b) {
    RegisterComponents<Components>();
    std::vector<std::unique_ptr<SimulationSystem>> systems;
    systems.push_back(std::move(a));
    systems.push_back(std::move(b));
    auto ctx = std::make_shared<SimulationContext>(std::move(systems));
    ctx->SetGlobals<Globals>();
    return ctx;
}

TEST(SystemsDispatch, FilteredSystemStopsWhenDisabledMidTick) {
    Frame f(ContextOf(std::make_unique<OnceSystem>(), std::make_unique<ClockSystem>()));
    for (int i = 0; i < 3; ++i) f.Add(f.Create(), Position{});
    Trace().clear();
    // Three entities have Position, with indices 0 to 2. The first tick visits index 0, skips the
    // other two and still runs the clock; the second tick runs the clock alone.
    f.Simulate();
    f.Simulate();
    EXPECT_EQ(Trace(), (Strings{"once 0", "clock", "clock"}));
}

TEST(SystemsDispatch, ReentrantRemovalAndDestroyInsideARemovalReaction) {
    Frame f(ContextOf(std::make_unique<Meddler>(), std::make_unique<DamageSystem>()));
    const EntityHandle e = f.Create();
    f.Add(e, Health{4, {}, {}, {}});
    f.Add(e, Position{});
    const EntityHandle other = f.Create();
    f.Add(other, Health{});
    Trace().clear();
    // The outer call reports success even though the entity is gone by the time it returns. Hits
    // was set to 4, hence "meddler sees 4", and DamageSystem reacts once despite the nested Remove
    // and Destroy. The one Health left belongs to the other entity.
    EXPECT_TRUE(f.Remove<Health>(e));
    EXPECT_EQ(Trace(), (Strings{"meddler sees 4", "health removed, attackers 0"}));
    EXPECT_FALSE(f.Exists(e));
    EXPECT_EQ(f.ComponentCount<Health>(), 1);
    EXPECT_EQ(f.ComponentCount<Position>(), 0);
    // The freed slots are clean for the next entity.
    const EntityHandle next = f.Create();
    EXPECT_EQ(next.Index, e.Index);
    EXPECT_FALSE(f.Has<Health>(next));
    EXPECT_TRUE(f.Add(next, Health{}));
    EXPECT_EQ(f.ComponentCount<Health>(), 2);
    const uint64_t sum = f.CalculateChecksum();
    // A copy must give the same checksum even after slots were freed in a nested removal and then
    // reused.
    Frame copy = f;
    EXPECT_EQ(copy.CalculateChecksum(), sum);
}

}  // namespace
}  // namespace Toy

namespace Toy {
namespace {

TEST(SystemsDispatch, RollbackRestoresTheEnabledSystems) {
    SimLog::SetEnabled(false);
    Frame f(MakeContext());
    f.SystemEnable<AuditSystem>();
    f.Simulate();
    const Frame before = f;  // tick 1, audit on
    f.SystemDisable<AuditSystem>();
    f.Simulate();
    // Assigning the saved frame brings back both the tick number and the enabled systems, so the
    // enabled state travels with the frame. The next tick shows no "move" entry because no entity
    // was created.
    f = before;  // roll back
    EXPECT_TRUE(f.SystemIsEnabledSelf<AuditSystem>());
    EXPECT_EQ(f.Number(), 1);
    Trace().clear();
    f.Simulate();
    EXPECT_EQ(Trace(), (Strings{"clock", "audit"}));
    SimLog::SetEnabled(true);
}

}  // namespace
}  // namespace Toy
