#pragma once
// The progress state of one handed-out quest. Each quest kind derives its own state with its
// counter(s); the model holds them as polymorphic references (copies keep the actual kind, the
// wire carries them in the polymorphic envelope).
#include <memory>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::Quests {

class BaseQuestState {
public:
    using PolymorphicRoot = BaseQuestState;

    NullableString Code;
    bool IsComplete = false;
    bool IsViewedQuest = false;
    bool IsWarpass = false;

    virtual ~BaseQuestState() = default;

    // A copy of the whole state, of its own kind.
    [[nodiscard]] virtual std::unique_ptr<BaseQuestState> Clone() const = 0;
    // Same kind and same fields.
    [[nodiscard]] virtual bool Equals(const BaseQuestState& other) const = 0;

protected:
    BaseQuestState() = default;
    BaseQuestState(const BaseQuestState&) = default;
    BaseQuestState& operator=(const BaseQuestState&) = default;

    [[nodiscard]] bool BaseEquals(const BaseQuestState& o) const {
        return Code == o.Code && IsComplete == o.IsComplete && IsViewedQuest == o.IsViewedQuest &&
               IsWarpass == o.IsWarpass;
    }
};

}  // namespace Halvrek::SharedLogic::Quests
