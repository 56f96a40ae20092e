#pragma once
// What the lobby screens ask of their gold and gem counters and of their token-doubler fly-in.
#include <cstdint>

#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Progression {

class ICurrencyDisplayUI {
public:
    virtual ~ICurrencyDisplayUI() = default;
    virtual void UpdateView(int32_t gold, int32_t gems) = 0;
    // Up to 20 icons fly from the start position into the counter after the delay.
    virtual void PlayGoldRewardAnimation(int32_t amount, Mathf::Vector3 startPosition, float delay) = 0;
    virtual void PlayGemRewardAnimation(int32_t amount, Mathf::Vector3 startPosition, float delay) = 0;
};

class ITokenDoublersAnimationUI {
public:
    virtual ~ITokenDoublersAnimationUI() = default;
    virtual void PlayRewardAnimation(int32_t amount, int32_t currentValue, Mathf::Vector3 startPosition) = 0;
};

}  // namespace Halvrek::Client::Progression
