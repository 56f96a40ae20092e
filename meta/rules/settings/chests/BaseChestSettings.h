#pragma once
// Base of the four chest kinds. A chest list holds any kind and each element keeps its kind: lists
// hold Wire::Polymorphic<BaseChestSettings>, which copies the actual kind and travels in the
// polymorphic envelope.
#include <string_view>
#include <typeinfo>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/Polymorphic.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class BaseChestSettings {
public:
    using PolymorphicRoot = BaseChestSettings;

    // Wire members (a derived kind writes its own members first, then these).
    NullableString Code;  // set by the loader from the sheet's code column

    BaseChestSettings() = default;
    BaseChestSettings(const BaseChestSettings&) = default;
    BaseChestSettings(BaseChestSettings&&) = default;
    BaseChestSettings& operator=(const BaseChestSettings&) = default;
    BaseChestSettings& operator=(BaseChestSettings&&) = default;
    virtual ~BaseChestSettings() = default;

    // The kind name by which the loader and the chest-kind table choose a kind; empty for the base.
    [[nodiscard]] virtual std::string_view KindName() const { return {}; }
    // Same kind and equal members.
    [[nodiscard]] virtual bool Equals(const BaseChestSettings& other) const {
        return typeid(*this) == typeid(other) && *this == other;
    }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Code">(&BaseChestSettings::Code));
    }

    // Compares the base part only, whatever the kinds; Equals (and == on the holders) compares kinds too.
    friend bool operator==(const BaseChestSettings&, const BaseChestSettings&) = default;
};

// Deep comparison of two chest holders of any kind; two empty holders are equal.
[[nodiscard]] inline bool operator==(const Wire::Polymorphic<BaseChestSettings>& a,
                                     const Wire::Polymorphic<BaseChestSettings>& b) {
    if (!a.HasValue() || !b.HasValue()) return a.HasValue() == b.HasValue();
    return a->Equals(*b);
}

}  // namespace Halvrek::SharedLogic::GameSettingsModels
