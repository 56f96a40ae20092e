/*
 * Keeps animation as plain state: one class times a single clip against the game clock, the other
 * holds typed parameters keyed by a hash of their name. Hash setters go through Writable, which
 * filters by type, while getters use FindParameter, which does not. The setters that take a name
 * declare the parameter if its hash is unknown, then call the hash versions.
 */
#include "platform/engine/Animation.h"

#include "platform/mathf/Damping.h"

namespace Halvrek::Engine {

// Restarts from zero even if the clip is already playing. For backwards play, call SetTime after
// this, since a negative step from 0 ends the clip on the next Update.
bool Animation::Play(const std::string& clipName) {
    for (const Clip& clip : clips)
        if (clipName.empty() || clip.name == clipName) {
            playing_ = true;
            clip_ = clip.name;
            length_ = clip.length;
            elapsed_ = 0;
            return true;
        }
    return false;
}

void Animation::Update() {
    if (!playing_) return;
    elapsed_ += world().loop().DeltaTime() * speed;
    // With length 1 and speed 1, reaching 1.0 stops the clip; under Loop neither bound is tested.
    if (wrapMode != WrapMode::Loop && (elapsed_ >= length_ || elapsed_ < 0)) playing_ = false;
}

int32_t Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast keeps a negative char from sign-extending into the upper bits. The unsigned
        // multiply wraps modulo 2^32.
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

void Animator::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    // Hash first, because the next line moves the name away.
    p.nameHash = StringToHash(name);
    p.name = std::move(name);
    p.type = type;
    parameters_.push_back(std::move(p));
}

const AnimatorControllerParameter* Animator::FindParameter(int32_t hash) const {
    for (const auto& p : parameters_)
        if (p.nameHash == hash) return &p;
    return nullptr;
}

AnimatorControllerParameter* Animator::Writable(int32_t hash, AnimatorControllerParameterType type) {
    // The first parameter with the hash decides, so a type mismatch gives null without looking
    // further.
    for (auto& p : parameters_)
        if (p.nameHash == hash) return p.type == type ? &p : nullptr;
    return nullptr;
}

void Animator::SetFloat(int32_t hash, float value) {
    if (auto* p = Writable(hash, AnimatorControllerParameterType::Float)) p->floatValue = value;
}

void Animator::SetFloat(int32_t hash, float value, float dampTime, float deltaTime) {
    // dampVelocity carries the smoothing speed from one call to the next.
    if (auto* p = Writable(hash, AnimatorControllerParameterType::Float))
        p->floatValue = Mathf::SmoothDamp(p->floatValue, value, p->dampVelocity, dampTime, deltaTime);
}

void Animator::SetInteger(int32_t hash, int32_t value) {
    if (auto* p = Writable(hash, AnimatorControllerParameterType::Int)) p->intValue = value;
}

void Animator::SetBool(int32_t hash, bool value) {
    if (auto* p = Writable(hash, AnimatorControllerParameterType::Bool)) p->boolValue = value;
}

void Animator::SetTrigger(int32_t hash) {
    // Counted before the lookup, so undeclared triggers count too; triggers_ rises only for
    // declared ones.
    ++triggerCounts_[hash];
    if (auto* p = Writable(hash, AnimatorControllerParameterType::Trigger)) {
        p->boolValue = true;
        ++triggers_;
    }
}

float Animator::GetFloat(int32_t hash) const {
    const auto* p = FindParameter(hash);
    return p ? p->floatValue : 0.0f;
}

int32_t Animator::GetInteger(int32_t hash) const {
    const auto* p = FindParameter(hash);
    return p ? p->intValue : 0;
}

bool Animator::GetBool(int32_t hash) const {
    const auto* p = FindParameter(hash);
    return p && p->boolValue;
}

void Animator::SetTrigger(std::string_view name) {
    const int32_t hash = StringToHash(name);
    // A name already declared as another type stays as it is: the count rises but no value is
    // written.
    if (!FindParameter(hash)) AddParameter(std::string(name), AnimatorControllerParameterType::Trigger);
    SetTrigger(hash);
}

int Animator::TriggerCount(std::string_view name) const {
    const auto it = triggerCounts_.find(StringToHash(name));
    return it == triggerCounts_.end() ? 0 : it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    const int32_t hash = StringToHash(name);
    if (!FindParameter(hash)) AddParameter(std::string(name), AnimatorControllerParameterType::Bool);
    SetBool(hash, value);
}

bool Animator::GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

} // namespace Halvrek::Engine
