// The squad radius ring: it appears and goes with the squad-debug switch, sized to the troop's radius.
#include <gtest/gtest.h>

#include "client/battle/debug/SquadDebugNav.h"
#include "platform/engine/World.h"
#include "sim/schema/components/Troop.h"
#include "tests/client/shell/assets/ContentFixture.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Client::Battle::Debug::Testing {
namespace {

// The module gets this object through a shared pointer that the test also keeps, so a field
// changed here is seen at the next Refresh without another SetSettings.
struct Switch final : ISquadDebugNavSettings {
    bool SquadDebugEnabled() const override { return on; }
    Mathf::Color SquadRadiusColor() const override { return colour; }
    bool on = false;
    Mathf::Color colour{1, 0, 0, 0.5f};
};

TEST(SquadDebugNavTest, TheRingFollowsTheSwitchSizedToTheTroopsRadius) {
    Client::Testing::LoopRig rig;
    SimKit::Frame frame{Systems::SchemaTest::MakeBattleContext()};
    const SimKit::EntityHandle squad = frame.Create();
    Systems::Troop troop;
    troop.Radius = Systems::SchemaTest::Fp(2.5);
    (void)frame.Add(squad, troop);

    auto& ringTemplate = rig.world.CreateGameObject("Ring");
    // The template is flattened to 0.1 in height while the ring is expected at 1, so the later
    // size check shows that the template's own scale is not carried over.
    ringTemplate.transform().SetLocalScale({1, 0.1f, 1});
    ringTemplate.AddComponent<DebugRadius>();
    auto& squadView = rig.world.CreateGameObject("Squad");
    squadView.AddComponent<SimEntityView>().EntityRef = squad;
    auto& module = squadView.AddComponent<SquadDebugNavModule>();
    module._ringTemplate = &ringTemplate;
    auto settings = std::make_shared<Switch>();
    module.SetSettings(settings);

    // The switch starts off, so the first Refresh must leave Ring() null.
    module.Refresh(frame);
    EXPECT_EQ(module.Ring(), nullptr);
    settings->on = true;
    module.Refresh(frame);
    DebugRadius* ring = module.Ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->transform().parent(), &squadView.transform());
    EXPECT_EQ(ring->transform().localScale(), (Engine::Vector3{2.5f, 1, 2.5f}));  // unit scale, then the radius
    EXPECT_EQ(ring->color, settings->colour);
    settings->colour = {0, 1, 0, 1};
    module.Refresh(frame);
    // The same pointer shows that a new colour goes onto the ring already there; a ring remade at
    // each Refresh would fail here.
    EXPECT_EQ(module.Ring(), ring);
    EXPECT_EQ(ring->color, settings->colour);
    settings->on = false;
    module.Refresh(frame);
    EXPECT_EQ(module.Ring(), nullptr);
    // Ring() is null by now, so the object's end is checked through the pointer kept from earlier.
    EXPECT_TRUE(ring->gameObject().IsDestroyed());
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Debug::Testing
