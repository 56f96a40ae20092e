/*
 * Extends the base chest with a gold amount and a card list, and overrides the virtual calls
 * through which code holding only a base reference learns the kind and compares whole chests.
 */
#pragma once
// A fixed chest: exact gold and cards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "meta/rules/settings/chests/StaticCardsData.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class StaticChestSettings : public BaseChestSettings {
public:
    static constexpr std::string_view Kind = "StaticChestSettings";

    // Wire members, in order (before the base's Code on the wire).
    int32_t _gold = 0;
    RecordArray<StaticCardsData> _staticCardsData;

    [[nodiscard]] std::unique_ptr<BaseChestSettings> Clone() const override {
        return std::make_unique<StaticChestSettings>(*this);
    }
    [[nodiscard]] std::string_view KindName() const override { return Kind; }
    [[nodiscard]] bool Equals(const BaseChestSettings& other) const override {
        // A chest of another kind gives a null pointer here, so the result is false before any
        // member is read.
        const auto* o = dynamic_cast<const StaticChestSettings*>(&other);
        return o != nullptr && typeid(*this) == typeid(other) && *this == *o;
    }

    // The defaulted comparison covers the base part too: equal gold and cards under different
    // Codes are unequal.
    friend bool operator==(const StaticChestSettings&, const StaticChestSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
