#pragma once
// Animations as plain state. An Animation plays one named clip of a set length on game time (once, or
// looping); an Animator plays named states of a controller and remembers the last one asked for.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Halvrek::Engine {

enum class WrapMode : uint8_t { Default, Once, Loop };

// A curve of keys (time, value), evaluated linearly between keys and held flat beyond the ends; 0 without keys.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
    };
    std::vector<Key> keys;
    [[nodiscard]] float Evaluate(float t) const {
        if (keys.empty()) return 0;
        if (t <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                const float span = b.time - a.time;
                return span <= 0 ? b.value : a.value + (b.value - a.value) * ((t - a.time) / span);
            }
        return keys.back().value;
    }
};

class Animation : public Cloneable<Animation> {
public:
    struct Clip {
        std::string name;
        float length = 1; // seconds
    };
    std::vector<Clip> clips;
    WrapMode wrapMode = WrapMode::Default;

    // Plays the named clip (the first clip for an empty name); false when there is no such clip.
    bool Play(const std::string& clipName = {});
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] const std::string& playingClip() const { return clip_; }
    // The playing state's time in seconds and its speed (-1 plays it backwards to its start).
    [[nodiscard]] float time() const { return elapsed_; }
    void SetTime(float seconds) { elapsed_ = seconds; }
    float speed = 1;
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Update() override;

private:
    bool playing_ = false;
    std::string clip_;
    float length_ = 0;
    float elapsed_ = 0;
};

enum class AnimatorControllerParameterType : uint8_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// A parameter its controller declares, with the value last written.
struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float floatValue = 0;
    int32_t intValue = 0;
    bool boolValue = false;  // also a trigger that is set and not yet consumed
    float dampVelocity = 0;
};

class Animator : public Cloneable<Animator> {
public:
    float speed = 1;  // the playback speed of its states

    // The hash parameters are addressed by (FNV-1a of the name).
    [[nodiscard]] static int32_t StringToHash(std::string_view name);

    void Play(const std::string& stateName) {
        state_ = stateName;
        ++plays_;
    }
    [[nodiscard]] const std::string& currentState() const { return state_; }
    [[nodiscard]] int plays() const { return plays_; }

    // Declares a parameter of the controller (authored content).
    void AddParameter(std::string name, AnimatorControllerParameterType type);
    [[nodiscard]] const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    [[nodiscard]] const AnimatorControllerParameter* FindParameter(int32_t hash) const;

    // Writes reach only a declared parameter of the same type; others are left alone.
    void SetFloat(int32_t hash, float value);
    // Moves toward the value by damped smoothing over dampTime, advanced by deltaTime.
    void SetFloat(int32_t hash, float value, float dampTime, float deltaTime);
    void SetInteger(int32_t hash, int32_t value);
    void SetBool(int32_t hash, bool value);
    void SetTrigger(int32_t hash);
    [[nodiscard]] float GetFloat(int32_t hash) const;
    [[nodiscard]] int32_t GetInteger(int32_t hash) const;
    [[nodiscard]] bool GetBool(int32_t hash) const;
    // How many times triggers were set (the graph consumes them).
    [[nodiscard]] int triggersSet() const { return triggers_; }
    // By name: a trigger or bool of that name, declared on its first write (content that sets a
    // parameter by name owns it). TriggerCount tells how often a trigger was set, declared or not.
    void SetTrigger(std::string_view name);
    [[nodiscard]] int TriggerCount(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;

private:
    AnimatorControllerParameter* Writable(int32_t hash, AnimatorControllerParameterType type);
    std::string state_;
    int plays_ = 0;
    std::vector<AnimatorControllerParameter> parameters_;
    int triggers_ = 0;
    std::map<int32_t, int> triggerCounts_;
};

} // namespace Halvrek::Engine
