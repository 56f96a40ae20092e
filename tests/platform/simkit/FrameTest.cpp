// Entities, components, handles, singletons, filters and templates on a frame.
#include <gtest/gtest.h>

#include "ToySchema.h"
#include "platform/simkit/EntityTemplate.h"

namespace Toy {
namespace {

// Gives each test a fresh frame with 8 entity slots and 2 players, and collects the text of logged
// messages so that tests can count errors. The level and the other string of each message are
// dropped.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimLog::SetSink([this](LogLevel, std::string_view, std::string_view m) { log.emplace_back(m); });
        frame = std::make_unique<Frame>(MakeContext(SimulationConfig{8, FixedPoint::One, 2}));
    }
    // The sink captured this fixture, which is destroyed after the test, so it must be unset or a
    // later message would write into a dead log.
    void TearDown() override { SimLog::SetSink(nullptr); }
    std::vector<std::string> log;
    std::unique_ptr<Frame> frame;
};

TEST_F(FrameTest, InvalidAndStaleHandlesAreRefusedEverywhere) {
    Frame& f = *frame;
    const EntityHandle live = f.Create();
    f.Add(live, Position{{}, FixedPoint::One});
    const EntityHandle dead = f.Create();
    f.Add(dead, Position{});
    f.Destroy(dead);
    const EntityHandle forged[] = {
        EntityHandle{},                                   // none
        EntityHandle{-1, 1},                              // negative index
        EntityHandle{live.Index, live.Version + 1},       // wrong version
        EntityHandle{1000000, 1},                         // beyond the slots
        EntityHandle{INT32_MAX, INT32_MAX},
        dead,                                             // stale
    };
    for (const EntityHandle& h : forged) {
        SCOPED_TRACE(testing::Message() << h.Index << ":" << h.Version);
        EXPECT_FALSE(f.Exists(h));
        EXPECT_FALSE(f.Has<Position>(h));
        EXPECT_EQ(f.TryGetPointer<Position>(h), nullptr);
        EXPECT_FALSE(f.Add(h, Position{}));
        EXPECT_EQ(f.Set(h, Position{}), SetResult::EntityNotFound);
        EXPECT_FALSE(f.Remove<Position>(h));
        EXPECT_FALSE(f.Destroy(h));
        // Clearing here makes the count below cover only Get and GetPointer, which report one
        // error each for a bad handle and still return a default value or nullptr.
        log.clear();
        EXPECT_EQ(f.Get<Position>(h).Speed, FixedPoint::Zero);
        EXPECT_EQ(f.GetPointer<Position>(h), nullptr);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NE(log[0].find("does not exist"), std::string::npos) << log[0];
    }
    // Only live is left: neither Add nor Set created anything for the bad handles, and Destroy
    // with a neighbouring version did not touch it.
    EXPECT_EQ(f.EntityCount(), 1);
    EXPECT_EQ(f.Get<Position>(live).Speed, FixedPoint::One);
}

TEST_F(FrameTest, AddNeverOverwritesSetReplaces) {
    Frame& f = *frame;
    const EntityHandle e = f.Create();
    EXPECT_TRUE(f.Add(e, Position{{}, FixedPoint::FromInt(1)}));
    EXPECT_FALSE(f.Add(e, Position{{}, FixedPoint::FromInt(2)}));
    EXPECT_EQ(f.Get<Position>(e).Speed, FixedPoint::FromInt(1));
    EXPECT_EQ(f.Set(e, Position{{}, FixedPoint::FromInt(3)}), SetResult::ComponentReplaced);
    EXPECT_EQ(f.Get<Position>(e).Speed, FixedPoint::FromInt(3));
    Position copy;
    EXPECT_TRUE(f.TryGet(e, copy));
    EXPECT_EQ(copy.Speed, FixedPoint::FromInt(3));
    // Set on an entity without the component adds it, so the count below is two: e and this new
    // entity.
    EXPECT_EQ(f.Set(f.Create(), Position{}), SetResult::ComponentAdded);
    EXPECT_EQ(f.ComponentCount<Position>(), 2);
    // Missing component on a live entity: default copy and an error naming the type.
    log.clear();
    EXPECT_EQ(f.Get<Health>(e).Hits, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Health"), std::string::npos);
}

TEST_F(FrameTest, CapacityLimitsEntities) {
    Frame& f = *frame;  // capacity 8
    for (int i = 0; i < 8; ++i) ASSERT_FALSE(f.Create().IsNone());
    EXPECT_TRUE(f.Create().IsNone());
    EXPECT_EQ(f.EntityCount(), 8);
    f.Destroy(f.HandleAt(3));
    const EntityHandle again = f.Create();
    // Slot 3 is the only free one, so it has to come back. The raised version is what keeps
    // handles from its first life from matching.
    EXPECT_EQ(again.Index, 3);
    EXPECT_EQ(again.Version, 2);
}

TEST_F(FrameTest, SingletonIsFoundWithoutHandleAndStaysSingle) {
    Frame& f = *frame;
    // An entity without a Marker is created first, so the lookup cannot succeed by just taking the
    // first entity.
    f.Create();
    const EntityHandle holder = f.Create();
    EXPECT_EQ(f.TryGetSingletonPointer<Marker>(), nullptr);
    ASSERT_TRUE(f.Add(holder, Marker{7}));
    EXPECT_FALSE(f.Add(f.Create(), Marker{8}));
    EXPECT_EQ(f.ComponentCount<Marker>(), 1);
    ASSERT_NE(f.TryGetSingletonPointer<Marker>(), nullptr);
    EXPECT_EQ(f.TryGetSingletonPointer<Marker>()->Kind, 7);
    EXPECT_EQ(f.GetSingletonEntity<Marker>(), holder);
    // Removing the Marker makes room for another holder: the singleton rule limits holders at one
    // time, not additions over the frame's life.
    f.Remove<Marker>(holder);
    EXPECT_TRUE(f.Add(f.HandleAt(0), Marker{9}));
    Marker m;
    EXPECT_TRUE(f.TryGetSingleton(m));
    EXPECT_EQ(m.Kind, 9);
}

TEST_F(FrameTest, FilterStaysDefinedWhileEntitiesComeAndGo) {
    Frame& f = *frame;
    std::vector<EntityHandle> e;
    for (int i = 0; i < 6; ++i) {
        // In a fresh frame entity i gets slot i, so Speed equals the slot index, which the loop
        // below uses to check that a component belongs to the entity visited. Health goes to slots
        // 0, 2 and 4.
        e.push_back(f.Create());
        f.Add(e.back(), Position{{}, FixedPoint::FromInt(i)});
        if (i % 2 == 0) f.Add(e.back(), Health{});
    }
    std::vector<int> visited;
    for (auto& it : f.Filter<Position, Health>()) {
        visited.push_back(it.Entity.Index);
        EXPECT_EQ(it.Get<Position>()->Speed, FixedPoint::FromInt(it.Entity.Index));
        if (it.Entity.Index == 0) {
            f.Destroy(e[2]);                 // ahead of the cursor: skipped
            f.Remove<Health>(e[4]);          // ahead, loses a component: skipped
            const EntityHandle n = f.Create();  // takes the slot freed last: index 2
            f.Add(n, Position{{}, FixedPoint::FromInt(2)});
            f.Add(n, Health{});
        }
    }
    // Slot 2 was recycled ahead of the cursor and matches again when reached.
    EXPECT_EQ(visited, (std::vector<int>{0, 2}));
    int count = 0;
    Filter<Position> one;
    auto q = f.Filter<Position>();
    while (q.Next(one)) ++count;
    // Slots 0, 1, 3, 4 and 5 kept their Position and the new entity in slot 2 has one, giving six.
    EXPECT_EQ(count, 6);
}

// The rarer type leads the walk: holders of it across several 64-entity words, in index order,
// with changes ahead of the cursor seen when it gets there.
TEST_F(FrameTest, FilterLedByItsRarestTypeCrossesWords) {
    // The fixture's frame has just 8 slots; 200 entities need a larger one.
    Frame f(MakeContext(SimulationConfig{256, FixedPoint::One, 2}));
    std::vector<EntityHandle> e;
    for (int i = 0; i < 200; ++i) {
        e.push_back(f.Create());
        f.Add(e.back(), Position{{}, FixedPoint::FromInt(i)});
    }
    // Words begin at 0, 64, 128 and 192, so 63 and 64 sit on either side of a boundary, 130 is in
    // the third word and 199 in the fourth.
    for (const int i : {0, 3, 63, 64, 127, 130, 199}) f.Add(e[static_cast<size_t>(i)], Health{});
    std::vector<int> visited;
    for (auto& it : f.Filter<Position, Health>()) {
        visited.push_back(it.Entity.Index);
        EXPECT_EQ(it.Get<Position>()->Speed, FixedPoint::FromInt(it.Entity.Index));
        if (it.Entity.Index == 3) {
            f.Remove<Health>(e[127]);  // ahead: skipped
            f.Add(e[150], Health{});   // ahead, in a word that had no holder between 130 and it: visited
            f.Remove<Position>(e[64]);  // ahead, loses the common type: skipped
            f.Add(e[1], Health{});     // behind the cursor: not visited
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 3, 63, 130, 150, 199}));
    // Health alone: every holder, the one added behind the cursor too.
    int count = 0;
    for (auto& it : f.Filter<Health>()) {
        (void)it;
        ++count;
    }
    // The 7 original holders lose 127 and gain 150 and 1. Entity 64 counts here because it lost
    // just its Position.
    EXPECT_EQ(count, 8);  // 0, 1, 3, 63, 64, 130, 150, 199
}

// Small components for the six-type filter test; each table lists the one field by member pointer.
struct A { int32_t v = 0; static constexpr auto Fields = FieldTable{&A::v}; };
struct B { int32_t v = 0; static constexpr auto Fields = FieldTable{&B::v}; };
struct C { int32_t v = 0; static constexpr auto Fields = FieldTable{&C::v}; };

// Registered after the frame was made: the frame takes the new types on first use.
TEST_F(FrameTest, SixTypeFilter) {
    // The registry is static, so these three types stay registered for tests that run later in the
    // process; a hard-coded type count would depend on test order.
    RegisterComponents<ComponentTypeList<A, B, C>>();
    Frame& f = *frame;
    for (int i = 0; i < 3; ++i) {
        const EntityHandle e = f.Create();
        f.Add(e, Position{});
        f.Add(e, Health{});
        f.Add(e, Marker{}) ;  // only the first succeeds (singleton)
        f.Add(e, A{i});
        f.Add(e, B{});
        f.Add(e, C{});
    }
    int n = 0;
    // Each entity has five of the types, but only the first got the Marker, so the single match is
    // the one with A{0}.
    for (auto& it : f.Filter<Position, Health, Marker, A, B, C>()) {
        EXPECT_EQ(it.Get<A>()->v, 0);
        ++n;
    }
    EXPECT_EQ(n, 1);
}

TEST_F(FrameTest, EntityTemplateAddsItsComponents) {
    EntityTemplate t;
    t.Components.push_back(std::make_unique<ValueComponentTemplate<Position>>(Position{{}, FixedPoint::FromInt(4)}));
    t.Components.push_back(std::make_unique<ValueComponentTemplate<Health>>(Health{3, {}, FixedPoint::One, {}}));
    Frame& f = *frame;
    const EntityHandle e = f.Create(t);
    ASSERT_TRUE(f.Exists(e));
    EXPECT_EQ(f.Get<Position>(e).Speed, FixedPoint::FromInt(4));
    EXPECT_EQ(f.Get<Health>(e).Hits, 3);
    // The Health reaction allocated its list inside the add.
    EXPECT_TRUE(f.ResolveList(f.Get<Health>(e).Attackers).IsValid());
    // AddToEntity on an entity that has the component: overwrites, reports false.
    EXPECT_FALSE(t.Components[0]->AddToEntity(f, e, MaterializationContext{}));
    // Without an entity there is nothing to write to and the result is false too, so false alone
    // does not tell this case from an overwrite.
    EXPECT_FALSE(t.Components[0]->AddToEntity(f, EntityHandle{}, MaterializationContext{}));
}

// Reacts to an added Marker by giving the entity a Position (when missing) and speeding it up by 9.
class MarkerFiller final : public SignalOnlySystem, public ISignalOnComponentAdded<Marker> {
public:
    // Position is looked up after the possible Add, so there is one to point at on both paths. An
    // entity without one starts from speed zero and ends at 9; one with speed 4 ends at 13.
    void OnAdded(Frame& f, EntityHandle e, Marker*) override {
        Trace().push_back("marker added");
        if (!f.Has<Position>(e)) f.Add(e, Position{});
        f.GetPointer<Position>(e)->Speed += FixedPoint::FromInt(9);
    }
};

TEST(FrameTemplates, ReactionsRunOnceEveryComponentIsStoredByAscendingTypeId) {
    RegisterComponents<Components>();
    std::vector<std::unique_ptr<SimulationSystem>> systems;
    // MarkerFiller comes before DamageSystem here, and Marker before Health in the template, yet
    // the expected trace has health first: the order follows type ids, not either list.
    systems.push_back(std::make_unique<MarkerFiller>());
    systems.push_back(std::make_unique<DamageSystem>());
    auto ctx = std::make_shared<SimulationContext>(std::move(systems));
    ctx->SetGlobals<Globals>();
    Frame f(ctx);
    // The Marker comes first in the template; the Position it fills comes after it.
    EntityTemplate t;
    t.Components.push_back(std::make_unique<ValueComponentTemplate<Marker>>());
    t.Components.push_back(std::make_unique<ValueComponentTemplate<Position>>(Position{{}, FixedPoint::FromInt(4)}));
    t.Components.push_back(std::make_unique<ValueComponentTemplate<Health>>());
    Trace().clear();
    const EntityHandle e = f.Create(t);
    // If the reaction ran as soon as the Marker was stored, it would find no Position yet, and its
    // 9 would not be added to the template's 4.
    EXPECT_EQ(f.Get<Position>(e).Speed, FixedPoint::FromInt(13)) << "the template's value, then the reaction's change";
    EXPECT_EQ(Trace(), (std::vector<std::string>{"health added", "marker added"})) << "Health is registered before Marker";
    // Outside a template an add still reacts at once (Marker is a singleton: the first one goes).
    f.Destroy(e);
    const EntityHandle plain = f.Create();
    f.Add(plain, Marker{});
    EXPECT_EQ(f.Get<Position>(plain).Speed, FixedPoint::FromInt(9));
}

TEST_F(FrameTest, MapEntityReferences) {
    Frame& f = *frame;
    const EntityHandle a = f.Create();
    const EntityHandle b = f.Create();
    MaterializationContext ctx({a, b});
    // Map references count from 1: 0 refers to no entity, 1 is a, 2 is b, and 3 is past the list.
    EXPECT_EQ(ctx.ResolveMapEntity(f, 0), EntityHandle::None);
    EXPECT_EQ(ctx.ResolveMapEntity(f, 2), b);
    EXPECT_EQ(ctx.ResolveMapEntity(f, 3), EntityHandle::None);
    log.clear();
    f.Destroy(a);
    // A destroyed target gives None as well, but with one logged message.
    EXPECT_EQ(ctx.ResolveMapEntity(f, 1), EntityHandle::None);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(FrameTest, PlayerInputWithoutSessionMeansNotPresent) {
    Frame& f = *frame;
    EXPECT_EQ(f.PlayerCount(), 2);
    EXPECT_EQ(f.GetPlayerInputFlags(0), static_cast<uint32_t>(PlayerInputFlags::PlayerNotPresent));
    EXPECT_EQ(f.GetPlayerCommand(1), nullptr);
    struct Input : ISessionInput {
        uint32_t GetPlayerInputFlags(int32_t p) const override { return p == 0 ? 0u : 2u; }
        const SimulationCommand* GetPlayerCommand(int32_t) const override { return nullptr; }
    } input;
    f.SetInput(&input);
    EXPECT_EQ(f.GetPlayerInputFlags(0), 0u);
    EXPECT_EQ(f.GetPlayerInputFlags(1), 2u);
    // Player 2 is past the two configured players, so the answer is the same as without a session,
    // even with an input set.
    EXPECT_EQ(f.GetPlayerInputFlags(2), static_cast<uint32_t>(PlayerInputFlags::PlayerNotPresent));
}

}  // namespace
}  // namespace Toy

namespace Toy {
namespace {

TEST(ComponentRegistration, IdsFollowListOrderAndRegisteringAgainDoesNothing) {
    RegisterComponents<Components>();
    const int32_t count = ComponentRegistry::Count();
    const int32_t position = ComponentId<Position>::Value;
    ASSERT_GT(position, 0);
    EXPECT_EQ(ComponentId<Health>::Value, position + 1);
    EXPECT_EQ(ComponentId<Marker>::Value, position + 2);
    // This list has the types in another order and some of them twice; known types keep their ids
    // and the count does not grow.
    RegisterComponents<ComponentTypeList<Marker, Position>, Components>();
    EXPECT_EQ(ComponentRegistry::Count(), count);
    EXPECT_EQ(ComponentId<Position>::Value, position);
    const ComponentTypeInfo& marker = ComponentRegistry::Get(ComponentId<Marker>::Value);
    EXPECT_TRUE(HasFlag(marker.Flags, ComponentFlags::Singleton));
    EXPECT_EQ(marker.Name, "Marker");
    EXPECT_EQ(marker.Size, sizeof(Marker));
    EXPECT_NE(ComponentRegistry::Get(ComponentId<Health>::Value).OnRemoved, nullptr);
    EXPECT_EQ(ComponentRegistry::Get(ComponentId<Position>::Value).OnRemoved, nullptr);
    // Ids run from 1 to count, so Find is asked just outside both ends and answers nullptr.
    EXPECT_EQ(ComponentRegistry::Find(0), nullptr);
    EXPECT_EQ(ComponentRegistry::Find(count + 1), nullptr);
}

}  // namespace
}  // namespace Toy
