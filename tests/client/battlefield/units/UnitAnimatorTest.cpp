// The animator parameters of a unit's model from the predicted frame: walking speed with its snaps,
// pause, attacks, defending without idle fidgets, typed parameters, death and victory.
#include "client/battlefield/units/UnitAnimatorController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sim/schema/components/StunEffect.h"
#include "tests/client/battlefield/units/UnitFixture.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Type = Engine::AnimatorControllerParameterType;

// Holds one archer of team 0 and steps its animator controller by hand. The controller is not
// created by the constructor, so that a test can first change the unit's components or the model's
// declared parameters, then call Make, then Run, and read the results back from the model's
// animator.
struct AnimatorRig : UnitRig {
    AnimatorRig() {
        Build();
        squad = AddSquad(0);
        unit = AddUnit(squad, 0);
    }
    // Takes a new model and binds the entity before the controller is built from them. Changes to
    // the model settings have to be made before this call.
    UnitAnimatorController& Make() {
        model = models.GetInstanceByCode("archer", nullptr);
        entityView.EntityRef = unit;
        controller = std::make_unique<UnitAnimatorController>(*frame, *model->GetComponent<UnitLinks>(), &entityView, model->transform());
        return *controller;
    }
    // The time step goes straight to the controller and no engine frame is run: 300 steps of 0.02
    // s stand for 6 s. Make must have been called.
    void Run(int frames, float dt = 0.02f) {
        for (int i = 0; i < frames; ++i) controller->OnUpdateView(*frame, dt);
    }
    [[nodiscard]] Engine::Animator& Animator() const { return *model->GetComponent<Engine::Animator>(); }
    [[nodiscard]] float Float(const char* name) const { return Animator().GetFloat(Engine::Animator::StringToHash(name)); }
    [[nodiscard]] bool Bool(const char* name) const { return Animator().GetBool(Engine::Animator::StringToHash(name)); }

    SimKit::EntityHandle squad, unit;
    Engine::GameObject* model = nullptr;
    // The controller is given this member's address. It is declared after it and is thus destroyed
    // first, so the pointer does not outlive its target.
    SimEntityView entityView;
    std::unique_ptr<UnitAnimatorController> controller;
};

TEST(UnitAnimatorTest, ForwardSnapsNearHalfAndFullSpeed) {
    struct Case {
        double speedShare;  // of DefaultMaxSpeed 2
        float forward;
    };
    // A share of 0.95 is pulled up to 1 and 0.45 to 0.5, while 0.75 is too far from either and
    // passes unchanged. At 1.2 the value is neither snapped nor clamped.
    for (const Case c : {Case{0.95, 1.0f}, Case{0.45, 0.5f}, Case{0.75, 0.75f}, Case{1.2, 1.2f}, Case{0, 0}}) {
        AnimatorRig rig;
        rig.Edit<Systems::UnitMotor>(rig.unit, [&](auto& m) { m.Velocity = V(0, 0, 2 * c.speedShare); });
        rig.Make();
        // The animator's value eases towards the target, hence the long run and the wider
        // tolerance on "Forward" than on the target itself.
        rig.Run(300);
        EXPECT_NEAR(rig.controller->TargetForwardValue(), c.forward, 1e-3) << c.speedShare;
        EXPECT_NEAR(rig.Float("Forward"), c.forward, 1e-2) << c.speedShare;
    }
}

// Velocity 2 is the full default speed, so "Forward" settles at 1 before the pause. The pause then
// has to bring it to 0 and end the attack, although the unit's velocity and attack state stay as
// they were in the frame.
TEST(UnitAnimatorTest, APausedBattleStandsStillAndDoesNotAttack) {
    AnimatorRig rig;
    rig.Edit<Systems::UnitMotor>(rig.unit, [](auto& m) { m.Velocity = V(0, 0, 2); });
    rig.Edit<Systems::UnitAttack>(rig.unit, [](auto& a) {
        a.IsInAttackState = SimKit::FrameBool(true);
        a.AttackId = 0;
        a.AttackProgress = F(0.25);
        a.AttackAnimationId = 3;
    });
    rig.Make();
    rig.Run(200);
    EXPECT_TRUE(rig.Bool("IsAttack"));
    EXPECT_TRUE(rig.Bool("IsNearAttack"));
    EXPECT_FLOAT_EQ(rig.Float("AttackMotionTime"), 0.25f);
    EXPECT_FLOAT_EQ(rig.Float("IdAttack"), 3.0f);
    EXPECT_NEAR(rig.Float("Forward"), 1.0f, 1e-2);
    Systems::Globals(*rig.frame).IsPaused = SimKit::FrameBool(true);
    rig.Run(200);
    EXPECT_FALSE(rig.Bool("IsAttack"));
    EXPECT_NEAR(rig.Float("Forward"), 0.0f, 1e-2);
}

TEST(UnitAnimatorTest, AttackStateByAttackIdReloadAndKind) {
    struct Case {
        int32_t attackId;
        bool awaitReload;
        bool reloadingCassette;  // of the second attack
        bool isAttack, isNear, isRecharge;  // isNear: the kind of the attack at the id kept within the list
        float motion;
    };
    // At id -1 there is no attack and no motion, yet the near flag is true because the id is
    // brought into the list and the first attack is a near one. The last case waits for a reload:
    // the attack flag drops, but the motion time stays at 0.5 and the recharge flag stays on.
    for (const Case c : {Case{-1, false, false, false, true, false, 0.0f}, Case{0, false, false, true, true, false, 0.5f},
                         Case{1, false, true, true, false, true, 0.5f}, Case{1, true, true, false, false, true, 0.5f}}) {
        AnimatorRig rig;
        rig.Edit<Systems::UnitAttack>(rig.unit, [&](auto& a) {
            a.IsInAttackState = SimKit::FrameBool(true);
            a.IsAwaitReload = SimKit::FrameBool(c.awaitReload);
            a.AttackId = c.attackId;
            a.AttackProgress = F(0.5);
            if (c.reloadingCassette) {
                SimKit::FrameList<Systems::Attack> list = rig.frame->ResolveList(a.AttacksPtr);
                // This is a copy, so the changed reload time has no effect on the frame until it
                // is written back with Set.
                Systems::Attack second = list.Get(1);
                second.Cassette.ReloadTime = F(1);
                list.Set(1, second);
            }
        });
        rig.Make();
        // Added after the controller exists, so the stun must be picked up by an update and not
        // just at construction.
        rig.frame->Add(rig.unit, Systems::StunEffect{});
        rig.Run(1);
        EXPECT_EQ(rig.Bool("IsAttack"), c.isAttack) << c.attackId;
        EXPECT_EQ(rig.Bool("IsNearAttack"), c.isNear) << c.attackId;
        EXPECT_EQ(rig.Bool("IsRecharge"), c.isRecharge) << c.attackId;
        EXPECT_FLOAT_EQ(rig.Float("AttackMotionTime"), c.motion) << c.attackId;
        EXPECT_TRUE(rig.Bool("IsStunned"));
    }
}

// Both units stand still for the same time; order 2 on the squad is the sole difference. The
// defending one sets no trigger at all and eases "IsDefence" to 1.
TEST(UnitAnimatorTest, IdleFidgetsOnlyWhileStoppedAndNotDefending) {
    for (const bool defending : {false, true}) {
        AnimatorRig rig;
        rig.Edit<Systems::UnitMotor>(rig.unit, [](auto& m) { m.IsStop = SimKit::FrameBool(true); });
        if (defending) rig.Edit<Systems::Squad>(rig.squad, [](auto& s) { s.LastIdOrder = 2; });
        rig.Make();
        rig.Run(1600, 0.02f);  // 32 s, past the longest idle delay
        if (defending) {
            EXPECT_EQ(rig.Animator().triggersSet(), 0);
            EXPECT_NEAR(rig.Float("IsDefence"), 1.0f, 1e-2);
        } else {
            // The number of fidgets and the variant can differ from run to run, so the checks ask
            // for at least one and for an id between 1 and IdleAnimationsCount.
            EXPECT_GE(rig.Animator().triggersSet(), 1);
            const int32_t idle = rig.Animator().GetInteger(Engine::Animator::StringToHash("IdIdle"));
            EXPECT_GE(idle, 1);
            EXPECT_LE(idle, UnitAnimatorController::IdleAnimationsCount);
        }
    }
}

TEST(UnitAnimatorTest, AParameterDeclaredWithAnotherTypeIsLeftAlone) {
    AnimatorRig rig;
    // Has to come before Make, which creates the model with this declared type.
    rig.models.idAttackType = Type::Int;
    rig.Edit<Systems::UnitAttack>(rig.unit, [](auto& a) { a.AttackAnimationId = 4; });
    rig.Make();
    rig.Run(1);
    EXPECT_EQ(rig.controller->ListenersOf("IdAttack", Type::Float), 0u);
    EXPECT_EQ(rig.controller->ListenersOf("IdAttack", Type::Int), 1u);  // registered, but written as a float only
    // The attack's id is 4, so a 0 here shows that the float write did not reach the integer
    // parameter.
    EXPECT_EQ(rig.Animator().GetInteger(Engine::Animator::StringToHash("IdAttack")), 0);
    EXPECT_EQ(rig.controller->ListenersOf("IdIdle", Type::Int), 1u);
}

TEST(UnitAnimatorTest, TurningIsTheNormalisedAngularSpeed) {
    AnimatorRig rig;
    rig.Make();
    // 0.9 degrees in 0.02 s is 45 deg/s, i.e. 0.785 rad/s over the unit max angular speed of 1.
    rig.model->transform().SetLocalEulerAngles({0, 0.9f, 0});
    rig.Run(1);
    EXPECT_NEAR(std::abs(rig.controller->TargetTurnValue()), 45.0f * 3.14159265f / 180.0f, 1e-3);
    // A jump of 90 degrees in one 0.02 s step is 4500 deg/s, about 78.5 rad/s, far over the limit
    // of 1.
    rig.model->transform().SetLocalEulerAngles({0, 90.9f, 0});
    rig.Run(1);
    EXPECT_FLOAT_EQ(std::abs(rig.controller->TargetTurnValue()), 1.0f);  // clamped
    // Speed is measured from the rotation at the previous update, so a step without any turning
    // gives 0 straight away and does not ease out.
    rig.Run(1);
    EXPECT_FLOAT_EQ(rig.controller->TargetTurnValue(), 0.0f);
}

// The unit is on team 0, so it celebrates when the winner is 0 and not when it is 1. The victory
// flag follows the winner even though this unit has already been marked dead.
TEST(UnitAnimatorTest, DeathDrawsAVariantAndTheWinnersCelebrate) {
    for (const int32_t winner : {0, 1}) {
        AnimatorRig rig;
        rig.Make();
        rig.controller->OnDeath();
        EXPECT_TRUE(rig.Bool("IsDead"));
        const float id = rig.Float("IdDeath");
        // The variant is drawn among four, and it is held in a float parameter, so it must be
        // exactly a whole number from 0 to 3.
        EXPECT_TRUE(id == 0 || id == 1 || id == 2 || id == 3) << id;
        rig.controller->OnBattleEnd(*rig.frame, winner);
        EXPECT_EQ(rig.Bool("IsVictory"), winner == 0);
    }
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
