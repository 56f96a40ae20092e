#pragma once
// Whether quests are open to the player and one progress state per handed-out quest.
#include <optional>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/quests/BaseQuestState.h"
#include "wire/core/PolymorphicEnvelope.h"
#include "wire/core/RecordFormatter.h"

namespace Halvrek::SharedLogic::Quests {

class QuestsModel {
public:
    Event<> OnQuestsUnlocked;

    bool questsEnabled = false;
    using QuestStateRef = Wire::Polymorphic<BaseQuestState>;
    std::optional<std::vector<QuestStateRef>> questStates = std::vector<QuestStateRef>{};

    // Same flag and states of the same kinds with the same fields.
    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"questsEnabled">(&QuestsModel::questsEnabled),
                         Key<"questStates">(&QuestsModel::questStates));
    }

    friend bool operator==(const QuestsModel& a, const QuestsModel& b) {
        if (a.questsEnabled != b.questsEnabled || a.questStates.has_value() != b.questStates.has_value()) return false;
        if (!a.questStates) return true;
        if (a.questStates->size() != b.questStates->size()) return false;
        for (size_t i = 0; i < a.questStates->size(); ++i) {
            const BaseQuestState* x = (*a.questStates)[i].Get();
            const BaseQuestState* y = (*b.questStates)[i].Get();
            if (!x || !y) {
                if (x || y) return false;
            } else if (!x->Equals(*y)) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace Halvrek::SharedLogic::Quests
