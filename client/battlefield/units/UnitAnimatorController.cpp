/*
 * Turns the simulation state of one unit into animator parameters. The constructor sorts the
 * animators by the parameters they really have, into one map per parameter type. Each rendered
 * frame then runs in a fixed order: Read copies the state into fields, UpdateTurn and
 * UpdateForward derive the movement values from them, and Write sends the result to the animators.
 * The idle action, death and victory are sent directly, outside Write. A setter whose parameter no
 * animator has does nothing, so models may support different subsets.
 */
#include "client/battlefield/units/UnitAnimatorController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/battlefield/units/UnitControllers.h"
#include "client/battlefield/views/FrameValues.h"
#include "platform/mathf/Damping.h"
#include "platform/mathf/EngineRandom.h"
#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/StunEffect.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Client::Battle {

using namespace Halvrek::Systems;
using Type = Engine::AnimatorControllerParameterType;

namespace {

// These values index both Names and hashes_, so a new slot must be added at the same position in
// Names and the array size raised with it.
enum Slot : size_t {
    Forward, Turn, IsAttack, IsNearAttack, AttackMotionTime, IsDead, IdDeath, IdAttack, IsDefence, IsVictory, IsStunned,
    IdIdle, IdleAction, IsRecharge
};

constexpr std::array<std::string_view, 14> Names = {
    UnitAnimatorController::ForwardAnimatorKey,          UnitAnimatorController::TurnAnimatorKey,
    UnitAnimatorController::IsAttackAnimatorKey,         UnitAnimatorController::IsNearAttackAnimatorKey,
    UnitAnimatorController::AttackMotionTimeAnimatorKey, UnitAnimatorController::IsDeadAnimatorKey,
    UnitAnimatorController::IdDeathAnimatorKey,          UnitAnimatorController::IdAttackAnimatorKey,
    UnitAnimatorController::IsDefenceAnimatorKey,        UnitAnimatorController::IsVictoryAnimatorKey,
    UnitAnimatorController::IsStunnedAnimatorKey,        UnitAnimatorController::IdIdleAnimatorKey,
    UnitAnimatorController::IdleActionAnimatorKey,       UnitAnimatorController::IdIsRechargeAnimatorKey,
};

constexpr int32_t DefenseOrder = 2;

// Degrees about the up axis that turn `from` onto `to` (positive: clockwise seen from above).
float SignedAngle(Mathf::Vector3 from, Mathf::Vector3 to) {
    // This is the up component of the cross product. From (0, 0, 1) to (1, 0, 0) it is 1 and the
    // dot product is 0, which gives +90 degrees.
    const float cross = from.z * to.x - from.x * to.z;
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z;
    // With a zero vector both terms vanish and there is no direction to measure, so the answer is
    // 0 and not an angle made of rounding noise.
    if (std::abs(cross) < 1e-9f && std::abs(dot) < 1e-9f) return 0;
    return std::atan2(cross, dot) * Mathf::Rad2Deg;
}

}  // namespace

UnitAnimatorController::UnitAnimatorController(const SimKit::Frame& predicted, UnitLinks& links, const SimEntityView* entity,
                                               Engine::Transform& unit)
    : entity_(entity), unit_(&unit) {
    for (size_t i = 0; i < Names.size(); ++i) hashes_[i] = Engine::Animator::StringToHash(Names[i]);
    // A random first delay keeps units created together from starting their idle actions in step.
    actionTimer_ = Mathf::EngineRandom::Range(0.0f, ActionDelay);
    // A parameter is filed under the type the animator declares for it. A setter looks only in the
    // map of its own type, so a parameter declared with a different type than the one written here
    // is never reached.
    for (Engine::Animator* animator : links.Animators())
        for (const int32_t hash : hashes_)
            if (const auto* parameter = animator->FindParameter(hash)) MapOf(parameter->type)[hash].push_back(animator);
    // Starting from the current direction keeps the first frame from seeing a turn that did not
    // happen.
    lastForward_ = unit_->forward();
    if (entity_ != nullptr) attackSettingses_ = UnitCardAttacks::Read(predicted, entity_->EntityRef).Attacks;
    // Fills the fields before the first rendered frame. It has to follow the maps and the attack
    // list, which Read uses, and a step of 0 does not advance the idle countdown.
    if (entity_ != nullptr && !entity_->EntityRef.IsNone()) Read(predicted, 0);
    isInit_ = true;
}

UnitAnimatorController::Listeners& UnitAnimatorController::MapOf(Type type) {
    switch (type) {
        case Type::Bool: return bools_;
        case Type::Int: return ints_;
        case Type::Trigger: return triggers_;
        case Type::Float: break;
    }
    return floats_;
}

size_t UnitAnimatorController::ListenersOf(std::string_view name, Type type) const {
    const Listeners& map = type == Type::Bool ? bools_ : type == Type::Int ? ints_ : type == Type::Trigger ? triggers_ : floats_;
    auto it = map.find(Engine::Animator::StringToHash(name));
    return it == map.end() ? 0 : it->second.size();
}

void UnitAnimatorController::OnUpdateView(const SimKit::Frame& predicted, float deltaTime) {
    if (!isInit_ || entity_ == nullptr || entity_->EntityRef.IsNone()) return;
    // Read goes first because it supplies the velocity and the speed limits for the two updates
    // that follow.
    Read(predicted, deltaTime);
    UpdateTurn(deltaTime);
    UpdateForward(deltaTime);
    Write(deltaTime);
}

// A component missing from the frame leaves the fields it feeds at their last values; the stun
// flag alone is set anew on every call.
void UnitAnimatorController::Read(const SimKit::Frame& frame, float deltaTime) {
    const SimKit::EntityHandle entity = entity_->EntityRef;
    const bool paused = static_cast<bool>(Globals(frame).IsPaused);
    if (const auto* attack = frame.TryGetPointer<UnitAttack>(entity)) {
        const int32_t index = attack->AttackId;
        // A negative index means that no attack is chosen. A pause clears the attack flag, but not
        // the motion time on the next line.
        isAttack_ = !paused && !static_cast<bool>(attack->IsAwaitReload) && static_cast<bool>(attack->IsInAttackState) && index >= 0;
        attackMotionTime_ = index < 0 ? 0.0f : ToFloat(attack->AttackProgress);
        attackAnimationId_ = attack->AttackAnimationId;
        isNearAttack_ = false;
        if (!attackSettingses_.empty()) {
            // The clamp always yields a valid entry: with two attacks, index -1 reads the first
            // and index 5 the second. The near-attack flag is thus set even while no attack is
            // chosen.
            const auto kept = static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(attackSettingses_.size()) - 1));
            const auto* settings = frame.FindAsset<AttackSettings>(attackSettingses_[kept].Id);
            isNearAttack_ = settings != nullptr && !settings->IsRanged();
        }
        const std::vector<Attack> attacks = ReadFrameList(frame, attack->AttacksPtr);
        // Here the index is not clamped; one outside the list simply means no reload.
        isReload_ = index >= 0 && static_cast<size_t>(index) < attacks.size() && attacks[static_cast<size_t>(index)].Cassette.ReloadTime.RawValue > 0;
    }
    // The order belongs to the squad, so all its units take the defence pose together. The value
    // is a float because Write blends it.
    if (const auto* unit = frame.TryGetPointer<Unit>(entity))
        if (const auto* squad = frame.TryGetPointer<Squad>(unit->SquadOwner)) isDefence_ = squad->LastIdOrder == DefenseOrder ? 1.0f : 0.0f;
    const auto* agent = frame.TryGetPointer<SimKit::SimPathAgent>(entity);
    const auto* motor = frame.TryGetPointer<UnitMotor>(entity);
    if (agent != nullptr && motor != nullptr) {
        maxSpeed_ = ToFloat(motor->DefaultMaxSpeed);
        if (const auto* config = frame.FindAsset<SimKit::SimNavAgentConfig>(agent->Config.Id)) maxAngularSpeed_ = ToFloat(config->AngularSpeed);
        // Zero velocity during a pause lets the forward value ease down to standing.
        unitVelocity_ = paused ? Mathf::Vector3{} : ToVector(motor->Velocity);
        // Must come after the squad's order has been read, as UpdateIdle tests the defence value.
        UpdateIdle(static_cast<bool>(motor->IsStop), deltaTime);
    }
    isStunned_ = frame.Has<StunEffect>(entity);
}

void UnitAnimatorController::UpdateTurn(float deltaTime) {
    const Mathf::Vector3 current = unit_->forward();
    // Measured from the new direction back to the old one, so a clockwise turn gives a negative
    // value.
    const float angle = SignedAngle(current, lastForward_);
    // Stored before the early return, so a turn made during a zero-length step is dropped and not
    // added to the next frame.
    lastForward_ = current;
    if (deltaTime <= 0 || maxAngularSpeed_ == 0) {
        targetTurnValue_ = 0;
        return;
    }
    // The limit is in radians per second. A clockwise turn of 3 degrees in 0.02 s is -150 degrees
    // or about -2.62 radians per second; with a limit of 4 the result is about -0.65.
    targetTurnValue_ = std::clamp(angle / deltaTime * std::numbers::pi_v<float> / 180.0f / maxAngularSpeed_, -1.0f, 1.0f);
}

void UnitAnimatorController::UpdateForward(float deltaTime) {
    // A maximum speed of 0 counts as standing still and avoids the division.
    const float ratio = maxSpeed_ > 0 ? std::max(0.0f, unitVelocity_.Magnitude() / maxSpeed_) : 0.0f;
    float snapped = ratio;
    // Ratios near half and full speed snap to exactly 0.5 and 1. At a maximum of 5, speed 2.7
    // gives 0.54 and becomes 0.5, speed 4.7 gives 0.94 and becomes 1, and speed 3.5 stays at 0.7.
    if (ratio > 0.4f && ratio < 0.6f) snapped = 0.5f;
    else if (ratio > 0.9f && ratio < 1.1f) snapped = 1.0f;
    // Continues from the previous result, with forwardVelocity_ carrying the rate of change
    // between frames; resetting either would make the movement jump. Write damps the value once
    // more.
    targetForwardValue_ = Mathf::SmoothDamp(targetForwardValue_, snapped, forwardVelocity_, ForwardSmoothTime, deltaTime);
}

void UnitAnimatorController::UpdateIdle(bool isStop, float deltaTime) {
    // While the unit moves or defends the countdown stands still, and it resumes later from where
    // it stopped.
    if (!isStop || isDefence_ != 0) return;
    actionTimer_ -= deltaTime;
    if (actionTimer_ > 0) return;
    actionTimer_ = Mathf::EngineRandom::Range(0.0f, ActionDelay);
    // The upper end of an integer range is exclusive, so the + 1 makes the last idle animation
    // reachable.
    idleAnimationId_ = Mathf::EngineRandom::Range(1, IdleAnimationsCount + 1);
    SetTrigger(hashes_[IdleAction]);
    SetInteger(hashes_[IdIdle], idleAnimationId_);
}

void UnitAnimatorController::Write(float deltaTime) {
    SetDampedFloat(hashes_[Forward], targetForwardValue_, deltaTime);
    SetDampedFloat(hashes_[Turn], targetTurnValue_, deltaTime);
    SetDampedFloat(hashes_[IsDefence], isDefence_, deltaTime);
    // Attack progress goes out undamped, so that the animation stays level with the simulated
    // attack.
    SetFloat(hashes_[AttackMotionTime], attackMotionTime_);
    // Sent as a float although it is an id, so it reaches only animators that declare it as a
    // float.
    SetFloat(hashes_[IdAttack], static_cast<float>(attackAnimationId_));
    SetBool(hashes_[IsAttack], isAttack_);
    SetBool(hashes_[IsNearAttack], isNearAttack_);
    SetBool(hashes_[IsStunned], isStunned_);
    SetBool(hashes_[IsRecharge], isReload_);
}

// Write touches neither of these parameters, so the frames after a death leave them as set here.
// The variant is a whole number from 0 to 3.
void UnitAnimatorController::OnDeath() {
    SetBool(hashes_[IsDead], true);
    SetFloat(hashes_[IdDeath], static_cast<float>(Mathf::EngineRandom::Range(0, 4)));
}

void UnitAnimatorController::OnBattleEnd(const SimKit::Frame& verified, int32_t idWinner) {
    if (!isInit_ || entity_ == nullptr || entity_->EntityRef.IsNone()) return;
    // Losing units are written too, with false. A unit without a team keeps its previous value.
    if (const auto* team = verified.TryGetPointer<Team>(entity_->EntityRef)) SetBool(hashes_[IsVictory], team->ID == idWinner);
}

void UnitAnimatorController::SetFloat(int32_t hash, float value) {
    if (auto it = floats_.find(hash); it != floats_.end())
        for (Engine::Animator* a : it->second) a->SetFloat(hash, value);
}
void UnitAnimatorController::SetDampedFloat(int32_t hash, float value, float deltaTime) {
    // Passes the damping time and the frame's step along, so the value is approached over several
    // frames and must be sent again on each of them.
    if (auto it = floats_.find(hash); it != floats_.end())
        for (Engine::Animator* a : it->second) a->SetFloat(hash, value, DumpTime, deltaTime);
}
void UnitAnimatorController::SetBool(int32_t hash, bool value) {
    if (auto it = bools_.find(hash); it != bools_.end())
        for (Engine::Animator* a : it->second) a->SetBool(hash, value);
}
void UnitAnimatorController::SetInteger(int32_t hash, int32_t value) {
    if (auto it = ints_.find(hash); it != ints_.end())
        for (Engine::Animator* a : it->second) a->SetInteger(hash, value);
}
void UnitAnimatorController::SetTrigger(int32_t hash) {
    if (auto it = triggers_.find(hash); it != triggers_.end())
        for (Engine::Animator* a : it->second) a->SetTrigger(hash);
}

}  // namespace Halvrek::Client::Battle
