#pragma once
// The draws of the quest rules. Commands hand in their own generator through MetaQuestRandom, so the
// client and the server draw the same numbers; tests may script the draws.
#include <cstdint>

#include "meta/model/random/MetaRandom.h"

namespace Halvrek::SharedLogic::Quests {

class IQuestRandom {
public:
    virtual ~IQuestRandom() = default;
    // minValue to maxValue - 1; one draw of the generator.
    virtual int32_t Next(int32_t minValue, int32_t maxValue) = 0;
};

class MetaQuestRandom final : public IQuestRandom {
public:
    explicit MetaQuestRandom(MetaRandom& random) : random_(random) {}
    int32_t Next(int32_t minValue, int32_t maxValue) override { return random_.Next(minValue, maxValue); }

private:
    MetaRandom& random_;
};

}  // namespace Halvrek::SharedLogic::Quests
