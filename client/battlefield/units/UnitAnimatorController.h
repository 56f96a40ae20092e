#pragma once
// Turns the simulation state of one unit or commander into the parameters of its model's animators:
// walking speed and turning, attacks, reloading, defending, stunned, idle fidgets, death and victory.
// It reads the predicted frame so the animation follows the locally predicted movement; everything is
// re-read each frame, and only the damped values and the idle timer carry over.
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "client/battlefield/units/UnitLinks.h"
#include "client/battlefield/views/SimEntityView.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::Client::Battle {

class UnitAnimatorController {
public:
    static constexpr std::string_view ForwardAnimatorKey = "Forward";
    static constexpr std::string_view TurnAnimatorKey = "Turn";
    static constexpr std::string_view IsAttackAnimatorKey = "IsAttack";
    static constexpr std::string_view IsNearAttackAnimatorKey = "IsNearAttack";
    static constexpr std::string_view AttackMotionTimeAnimatorKey = "AttackMotionTime";
    static constexpr std::string_view IsDeadAnimatorKey = "IsDead";
    static constexpr std::string_view IdDeathAnimatorKey = "IdDeath";
    static constexpr std::string_view IdAttackAnimatorKey = "IdAttack";
    static constexpr std::string_view IsDefenceAnimatorKey = "IsDefence";
    static constexpr std::string_view IsVictoryAnimatorKey = "IsVictory";
    static constexpr std::string_view IsStunnedAnimatorKey = "IsStunned";
    static constexpr std::string_view IdIdleAnimatorKey = "IdIdle";
    static constexpr std::string_view IdleActionAnimatorKey = "IdleAction";
    static constexpr std::string_view IdIsRechargeAnimatorKey = "IsRecharge";

    static constexpr float DumpTime = 0.25f;
    static constexpr int32_t IdleAnimationsCount = 6;
    static constexpr float ActionDelay = 30.0f;
    static constexpr float ForwardSmoothTime = 0.1f;

    UnitAnimatorController(const SimKit::Frame& predicted, UnitLinks& links, const SimEntityView* entity, Engine::Transform& unit);

    // Once per rendered frame with the predicted frame and the frame time.
    void OnUpdateView(const SimKit::Frame& predicted, float deltaTime);
    void OnDeath();
    // The battle ended: the unit's team (read in the verified frame) won.
    void OnBattleEnd(const SimKit::Frame& verified, int32_t idWinner);

    [[nodiscard]] bool IsInit() const { return isInit_; }
    [[nodiscard]] float TargetForwardValue() const { return targetForwardValue_; }
    [[nodiscard]] float TargetTurnValue() const { return targetTurnValue_; }
    [[nodiscard]] float ActionTimer() const { return actionTimer_; }
    // The animators that declare a parameter of that name with that type.
    [[nodiscard]] size_t ListenersOf(std::string_view name, Engine::AnimatorControllerParameterType type) const;

private:
    using Listeners = std::map<int32_t, std::vector<Engine::Animator*>>;
    void Read(const SimKit::Frame& predicted, float deltaTime);
    void UpdateTurn(float deltaTime);
    void UpdateForward(float deltaTime);
    void UpdateIdle(bool isStop, float deltaTime);
    void Write(float deltaTime);
    [[nodiscard]] Listeners& MapOf(Engine::AnimatorControllerParameterType type);
    void SetFloat(int32_t hash, float value);
    void SetDampedFloat(int32_t hash, float value, float deltaTime);
    void SetBool(int32_t hash, bool value);
    void SetInteger(int32_t hash, int32_t value);
    void SetTrigger(int32_t hash);

    Listeners bools_, floats_, ints_, triggers_;
    std::array<int32_t, 14> hashes_{};
    const SimEntityView* entity_;
    Engine::Transform* unit_;
    Mathf::Vector3 lastForward_;
    float actionTimer_ = 0;
    float maxSpeed_ = 1;
    float maxAngularSpeed_ = 1;
    float targetTurnValue_ = 0;
    float targetForwardValue_ = 0;
    float forwardVelocity_ = 0;
    float attackMotionTime_ = 0;
    float isDefence_ = 0;
    bool isAttack_ = false;
    bool isNearAttack_ = false;
    bool isStunned_ = false;
    int32_t attackAnimationId_ = 0;
    int32_t idleAnimationId_ = 0;
    bool isReload_ = false;
    std::vector<Systems::AssetRefAttackSettings> attackSettingses_;
    Mathf::Vector3 unitVelocity_;
    bool isInit_ = false;
};

}  // namespace Halvrek::Client::Battle
