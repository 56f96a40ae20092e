#pragma once
// A clip animation player as plain state: named clips with their lengths; playing a clip runs it for
// its length on frame time while the player is enabled. An animation state machine that takes
// triggers and reports the state of its first layer sits beside it.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace Halvrek::Client::Collection {

class ClipPlayer final : public Engine::Behaviour<ClipPlayer> {
public:
    std::map<std::string, float> clips;  // name -> length in seconds
    // Every clip asked for, in order (unknown names play nothing).
    std::vector<std::string> played;

    void Play(const std::string& clip) {
        played.push_back(clip);
        auto it = clips.find(clip);
        current_ = it == clips.end() ? std::string() : clip;
        remaining_ = it == clips.end() ? 0.0f : it->second;
    }
    [[nodiscard]] bool IsPlaying() const { return !current_.empty() && remaining_ > 0; }
    [[nodiscard]] const std::string& Current() const { return current_; }
    void Update() override {
        if (remaining_ > 0) remaining_ -= world().loop().DeltaTime();
    }

private:
    std::string current_;
    float remaining_ = 0;
};

class StateAnimator final : public Engine::Cloneable<StateAnimator> {
public:
    std::vector<std::string> triggers;  // every trigger set, in order
    std::string state = "BaseState";
    [[nodiscard]] bool IsInState(const std::string& name) const { return state == name; }
    void SetTrigger(const std::string& name) {
        triggers.push_back(name);
        state = name;
    }
};

}  // namespace Halvrek::Client::Collection
