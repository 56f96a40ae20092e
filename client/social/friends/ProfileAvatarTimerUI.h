/*
 * Declares an avatar widget that switches between a plain state and a countdown state, with Setup
 * choosing which of the two is applied. The widget pointers refer to parts of the object's own
 * hierarchy, and a clone has them redirected to its own parts.
 */
#pragma once
// An avatar with the countdown ring of a friendly-battle invitation.
#include <cstdint>
#include <string>

#include "client/lobby/matchmaking/IProfileAvatarTimer.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

class ProfileAvatarTimerUI final : public Engine::Cloneable<ProfileAvatarTimerUI>, public Lobby::IProfileAvatarTimer {
public:
    enum class CounterFormat : uint8_t { Counter = 0, Time = 1 };

    Halvrek::UI::Image* _profileAvatar = nullptr;
    Engine::GameObject* _timerRoot = nullptr;
    // The timer colour is the normal one at 0.6 in the first three channels with the fourth left
    // at 1, so it is darker but no more transparent.
    Mathf::Color _normalAvatarColor{1, 1, 1, 1}, _timerAvatarColor{0.6f, 0.6f, 0.6f, 1};
    Halvrek::UI::Image* _circleFillImage = nullptr;
    Engine::Transform* _fillHandler = nullptr;
    Engine::Transform* _handlerEdgeImage = nullptr;
    Engine::GameObject* _swords = nullptr;
    Halvrek::UI::Text* _counter = nullptr;
    CounterFormat _fromat = CounterFormat::Counter;

    // A copy drives its own ring and counter.
    void RemapReferences(const Engine::CloneMap& map) override {
        // Every widget pointer above has to be listed here, and a new one added, or a clone would
        // go on pointing at the original's widget. The colours and the format are plain values and
        // need no remapping.
        map.Remap(_profileAvatar, _timerRoot, _circleFillImage, _fillHandler, _handlerEdgeImage, _swords, _counter);
    }

    // The swords flag counts only in the timer state; otherwise it is ignored.
    void Setup(bool isTimerState, bool enableSwords) {
        if (isTimerState)
            SetupTimerState(enableSwords);
        else
            SetupNormalState();
    }
    void SetupTimerState(bool enableSwords);
    void SetupNormalState() override;
    // `value` seconds left of `maxValue`.
    void FillCircleValue(float value, float maxValue);
    [[nodiscard]] std::string GetTimeByFormat(float value) const;
};

}  // namespace Halvrek::Client::Social
