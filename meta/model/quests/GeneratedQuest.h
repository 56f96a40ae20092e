#pragma once
// One handed-out or planned quest. Entries are compared by identity, never by their fields, so the
// planner's lists hold shared, immutable entries: one entry may stand in several lists (or twice
// in one), and a copy of the model keeps that structure.
#include <memory>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Quests {

class GeneratedQuest {
public:
    NullableString code;
    bool isWarpass = false;

    GeneratedQuest() = default;
    GeneratedQuest(NullableString code, bool isWarpass) : code(std::move(code)), isWarpass(isWarpass) {}

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"code">(&GeneratedQuest::code), Key<"isWarpass">(&GeneratedQuest::isWarpass));
    }
};

// A shared, immutable entry; nil on the wire when null.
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

namespace Halvrek::Wire {

template <>
struct Formatter<SharedLogic::Quests::GeneratedQuestRef> {
    static void Serialize(MessagePackWriter& w, const SharedLogic::Quests::GeneratedQuestRef& v, const SerializerOptions& o) {
        if (!v) {
            w.WriteNil();
            return;
        }
        Formatter<SharedLogic::Quests::GeneratedQuest>::Serialize(w, *v, o);
    }
    static SharedLogic::Quests::GeneratedQuestRef Deserialize(MessagePackReader& r, const SerializerOptions& o) {
        if (r.TryReadNil()) return nullptr;
        return std::make_shared<const SharedLogic::Quests::GeneratedQuest>(
            Formatter<SharedLogic::Quests::GeneratedQuest>::Deserialize(r, o));
    }
};

}  // namespace Halvrek::Wire
