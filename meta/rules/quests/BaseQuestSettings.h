#pragma once
// Base of the 23 quest kinds of the catalogue. A catalogue holds any kind and each element keeps its
// kind: the list holds Wire::Polymorphic<BaseQuestSettings>, which copies the actual kind and travels in
// the polymorphic envelope. On the wire a kind writes Count and its parameter first, then these.
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "meta/model/ModelSupport.h"
#include "meta/model/quests/BaseQuestState.h"
#include "meta/model/quests/QuestType.h"
#include "platform/msgpack/Polymorphic.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels::Quest {

// The state class of a kind: its name and a maker of a new, zero state of that class.
struct QuestStateType {
    std::string_view Name;
    Wire::Polymorphic<Quests::BaseQuestState> (*Create)();
};

class BaseQuestSettings {
public:
    using PolymorphicRoot = BaseQuestSettings;

    // Wire members, in order (after the kind's own).
    NullableString Code;
    Quests::QuestType QuestType = Quests::QuestType::Daily;
    bool CanBeWarpass = false;
    bool Guaranteed = false;
    bool Disposable = false;
    int32_t PoolType = 0;
    int32_t Tokens = 0;

    BaseQuestSettings() = default;
    BaseQuestSettings(const BaseQuestSettings&) = default;
    BaseQuestSettings(BaseQuestSettings&&) = default;
    BaseQuestSettings& operator=(const BaseQuestSettings&) = default;
    BaseQuestSettings& operator=(BaseQuestSettings&&) = default;
    virtual ~BaseQuestSettings() = default;

    // The class that records progress on this entry; null for the base.
    [[nodiscard]] virtual const QuestStateType* GetQuestStateType() const { return nullptr; }
    // The special event the entry belongs to; empty except for the two battle-mode kinds.
    [[nodiscard]] virtual std::string GetSpecialEventCode() const { return {}; }
    // The kind's class name; empty for the base.
    [[nodiscard]] virtual std::string_view KindName() const { return {}; }
    // Same kind and equal members.
    [[nodiscard]] virtual bool Equals(const BaseQuestSettings& other) const {
        return typeid(*this) == typeid(other) && *this == other;
    }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        using S = BaseQuestSettings;
        return MapRecord(Key<"Code">(&S::Code), Key<"QuestType">(&S::QuestType),
                         Key<"CanBeWarpass">(&S::CanBeWarpass), Key<"Guaranteed">(&S::Guaranteed),
                         Key<"Disposable">(&S::Disposable), Key<"PoolType">(&S::PoolType),
                         Key<"Tokens">(&S::Tokens));
    }

    // Compares the base part only, whatever the kinds; Equals (and == on the holders) compares kinds too.
    friend bool operator==(const BaseQuestSettings&, const BaseQuestSettings&) = default;
};

using QuestSettingsRef = Wire::Polymorphic<BaseQuestSettings>;

// Deep comparison of two holders of any kind; two empty holders are equal.
[[nodiscard]] inline bool operator==(const QuestSettingsRef& a, const QuestSettingsRef& b) {
    if (!a.HasValue() || !b.HasValue()) return a.HasValue() == b.HasValue();
    return a->Equals(*b);
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels::Quest
