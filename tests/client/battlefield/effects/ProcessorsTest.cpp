/*
 * Drives the status effect processors against a small simulation frame holding one unit and its
 * squad. The tests add, change or remove components, call Update through ShownAfterUpdate, and
 * take a non-null Shown() as proof that the condition holds. The shown effect is a pooled
 * instance, so the pool's free count tells what has been given back.
 */
#include <gtest/gtest.h>

#include "client/battlefield/effects/EffectProcessors.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "platform/botai/AgentBlackboard.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/TroopBerserk.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "tests/client/battlefield/effects/EffectsRig.h"
#include "tests/sim/schema/BattleSchemaFixture.h"

namespace Halvrek::Effects {
namespace {

using namespace Halvrek::Systems;

struct Processors : Testing::EffectsRig {
    SimKit::Frame frame{SchemaTest::MakeBattleContext()};
    // Both handles are created from frame, so they must stay declared after it.
    SimKit::EntityHandle squad = frame.Create();
    SimKit::EntityHandle unit = frame.Create();
    Engine::GameObject* unitObject = nullptr;
    Client::Battle::SimEntityView* view = nullptr;
    VisualEffectWithShowHideParticles* effect = nullptr;

    void SetUp() override {
        EffectsRig::SetUp();
        Unit u;
        // This link lets a processor bound to the unit find components on its squad.
        u.SquadOwner = squad;
        frame.Add<Unit>(unit, u);
        unitObject = &world.CreateGameObject("unit");
        view = &unitObject->AddComponent<Client::Battle::SimEntityView>();
        view->EntityRef = unit;
        effect = &Template<VisualEffectWithShowHideParticles>("Fx/Status", [](Engine::GameObject& root, VisualEffectWithShowHideParticles& e) {
            e._showParticles.push_back(Ref(root, AddParticles(root, 1, 1)));
        });
    }
    // Whether the processor shows its effect after an update on the frame.
    bool ShownAfterUpdate(EffectProcessor& processor) {
        processor.Update(frame);
        return processor.Shown() != nullptr;
    }
};

TEST_F(Processors, BerserkFollowsTheUnitsOwnOrItsSquadsComponent) {
    BerserkVFXProcessor processor(effect, *pool, *view, &unitObject->transform());
    EXPECT_FALSE(ShownAfterUpdate(processor));
    frame.Add<TroopBerserk>(squad);
    ASSERT_TRUE(ShownAfterUpdate(processor));
    BaseVisualEffect* shown = processor.Shown();
    EXPECT_EQ(shown->transform().parent(), &unitObject->transform());
    EXPECT_TRUE(ShownAfterUpdate(processor));
    EXPECT_EQ(processor.Shown(), shown);  // one instance while it holds
    frame.Remove<TroopBerserk>(squad);
    EXPECT_FALSE(ShownAfterUpdate(processor));
    // The processor drops the instance in the same update, but the instance is still deactivating
    // and counts as free once a frame has run.
    EXPECT_TRUE(static_cast<VisualEffectWithShowHideParticles*>(shown)->IsDeactivating());
    Frame();
    EXPECT_EQ(pool->FreeCount("Fx/Status"), 1u);
    // The squad's component is gone by now, so the unit's own one must be what counts.
    frame.Add<TroopBerserk>(unit);
    EXPECT_TRUE(ShownAfterUpdate(processor));
}

TEST_F(Processors, FearNeedsTheSquadsBlackboardToSayIsFear) {
    FearVFXProcessor processor(effect, *pool, *view, &unitObject->transform());
    EXPECT_FALSE(ShownAfterUpdate(processor));
    // Three steps: no blackboard, then the key set to false, then to true. The effect shows at the
    // last step alone, so having a blackboard is not enough.
    frame.Add<BotAI::AgentBlackboard>(squad);
    auto* blackboard = frame.TryGetPointer<BotAI::AgentBlackboard>(squad);
    ASSERT_TRUE(blackboard->Set(frame, "IsFear", false));
    EXPECT_FALSE(ShownAfterUpdate(processor));
    ASSERT_TRUE(blackboard->Set(frame, "IsFear", true));
    EXPECT_TRUE(ShownAfterUpdate(processor));
}

TEST_F(Processors, StunThrowAndAuraConditions) {
    StunVFXProcessor stun(effect, *pool, *view, nullptr);
    ThrowVFXProcessor throwing(effect, *pool, *view, nullptr);
    AuraVFXProcessor heal(AuraEffectType::Heal, effect, *pool, *view, nullptr);
    AuraVFXProcessor hawkEye(AuraEffectType::HawkEye, effect, *pool, *view, nullptr);
    EXPECT_FALSE(ShownAfterUpdate(stun));
    EXPECT_FALSE(ShownAfterUpdate(throwing));
    frame.Add<StunEffect>(unit);
    UnitAttack attack;
    attack.IsAttack = true;
    frame.Add<UnitAttack>(unit, attack);
    EXPECT_TRUE(ShownAfterUpdate(stun));
    EXPECT_TRUE(ShownAfterUpdate(throwing));

    // Written into the frame in place, so the next update sees it. Heal now matches the unit's
    // type, but the effect also needs a Body with health above 0. HawkEye does not match and stays
    // hidden even at health 10.
    frame.TryGetPointer<Unit>(unit)->AuraEffectType = AuraEffectType::Heal;
    EXPECT_FALSE(ShownAfterUpdate(heal));  // no body
    Body body;
    body.CurrentHealth = SchemaTest::Fp(10);
    frame.Add<Body>(unit, body);
    EXPECT_TRUE(ShownAfterUpdate(heal));
    EXPECT_FALSE(ShownAfterUpdate(hawkEye));
    frame.TryGetPointer<Body>(unit)->CurrentHealth = SchemaTest::Fp(0);
    EXPECT_FALSE(ShownAfterUpdate(heal));
}

TEST_F(Processors, AProcessorWithoutTemplateNeverTouchesThePool) {
    StunVFXProcessor processor(nullptr, *pool, *view, nullptr);
    frame.Add<StunEffect>(unit);
    // The stun condition holds and Play is called directly as well, so the null template alone
    // must keep an effect from being taken.
    processor.Play();
    EXPECT_FALSE(ShownAfterUpdate(processor));
    EXPECT_EQ(pool->FreeCount("Fx/Status"), 0u);
}

}  // namespace
}  // namespace Halvrek::Effects
