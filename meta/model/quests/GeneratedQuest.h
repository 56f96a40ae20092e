#pragma once
// One handed-out or planned quest. Entries are compared by identity, never by their fields, so the
// planner's lists hold shared, immutable entries: one entry may stand in several lists (or twice
// in one), and a copy of the model keeps that structure.
#include <memory>

#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::Quests {

class GeneratedQuest {
public:
    NullableString code;
    bool isWarpass = false;

    GeneratedQuest() = default;
    GeneratedQuest(NullableString code, bool isWarpass) : code(std::move(code)), isWarpass(isWarpass) {}
};

using GeneratedQuestRef = std::shared_ptr<const GeneratedQuest>;
using GeneratedQuestList = std::optional<std::vector<GeneratedQuestRef>>;

// Lists compare by the entries' fields (the stored state), not by identity.
[[nodiscard]] inline bool SameQuestLists(const GeneratedQuestList& a, const GeneratedQuestList& b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    for (size_t i = 0; i < a->size(); ++i) {
        const auto& x = (*a)[i];
        const auto& y = (*b)[i];
        if (!x || !y) {
            if (x || y) return false;
            continue;
        }
        if (x->code != y->code || x->isWarpass != y->isWarpass) return false;
    }
    return true;
}

}  // namespace Halvrek::SharedLogic::Quests
