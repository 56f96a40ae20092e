#pragma once
// Whether quests are open to the player and one progress state per handed-out quest.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/quests/BaseQuestState.h"
#include "platform/msgpack/PolymorphicEnvelope.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Quests {

// A quest code that has no progress state where one is required.
class QuestStateMissingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class QuestsModel {
public:
    Event<> OnQuestsUnlocked;

    bool questsEnabled = false;
    using QuestStateRef = Wire::Polymorphic<BaseQuestState>;
    std::optional<std::vector<QuestStateRef>> questStates = std::vector<QuestStateRef>{};

    // The first state with this code, as a T; null when that first state is of another kind or no
    // state has the code (later states with the code are never looked at).
    template <class T>
    [[nodiscard]] T* GetQuestState(std::string_view code) {
        BaseQuestState* first = FirstState(code);
        return first ? dynamic_cast<T*>(first) : nullptr;
    }
    // As GetQuestState, but a code without a state is an error ("Haven't state for quest: " and the
    // code); it never answers false.
    template <class T>
    bool TryGetQuestState(std::string_view code, T*& state) {
        BaseQuestState* first = FirstState(code);
        if (!first) throw QuestStateMissingError("Haven't state for quest: " + std::string(code));
        state = dynamic_cast<T*>(first);
        return true;
    }
    [[nodiscard]] bool ContainsQuestState(std::string_view code) const {
        return const_cast<QuestsModel*>(this)->FirstState(code) != nullptr;
    }
    void InvokeOnQuestsUnlocked() { OnQuestsUnlocked.Invoke(); }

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

private:
    BaseQuestState* FirstState(std::string_view code) {
        if (!questStates) return nullptr;
        for (auto& s : *questStates) {
            BaseQuestState* p = s.Get();
            if (p && p->Code && *p->Code == code) return p;
        }
        return nullptr;
    }
};

}  // namespace Halvrek::SharedLogic::Quests
