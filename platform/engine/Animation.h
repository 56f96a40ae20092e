#pragma once
// Animations as plain state. An Animation plays one named clip of a set length on game time (once, or
// looping); an Animator plays named states of a controller and remembers the last one asked for.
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
    float speed = 1;  // of the clip that plays

    // Plays the named clip (the first clip for an empty name); false when there is no such clip.
    bool Play(const std::string& clipName = {});
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] const std::string& playingClip() const { return clip_; }
    [[nodiscard]] bool WantsUpdate() const override { return true; }
    void Update() override;

private:
    bool playing_ = false;
    std::string clip_;
    float length_ = 0;
    float elapsed_ = 0;
};

class Animator : public Cloneable<Animator> {
public:
    void Play(const std::string& stateName) {
        state_ = stateName;
        ++plays_;
    }
    [[nodiscard]] const std::string& currentState() const { return state_; }
    [[nodiscard]] int plays() const { return plays_; }

    // Parameters by name or by their hash (StringToHash); a trigger counts how often it was set.
    [[nodiscard]] static int StringToHash(std::string_view name);
    void SetTrigger(int id) { ++triggers_[id]; }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    [[nodiscard]] int TriggerCount(std::string_view name) const {
        auto it = triggers_.find(StringToHash(name));
        return it == triggers_.end() ? 0 : it->second;
    }
    void SetBool(std::string_view name, bool value) { bools_[StringToHash(name)] = value; }
    [[nodiscard]] bool GetBool(std::string_view name) const {
        auto it = bools_.find(StringToHash(name));
        return it != bools_.end() && it->second;
    }

private:
    std::string state_;
    int plays_ = 0;
    std::map<int, int> triggers_;
    std::map<int, bool> bools_;
};

} // namespace Halvrek::Engine
