#pragma once
// A fixed card chest: exact cards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "meta/rules/settings/chests/StaticCardsData.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class StaticCardSettings : public BaseChestSettings {
public:
    static constexpr std::string_view Kind = "StaticCardSettings";

    // Wire members, in order (before the base's Code on the wire).
    RecordArray<StaticCardsData> _staticCardsData;

    [[nodiscard]] std::unique_ptr<BaseChestSettings> Clone() const override {
        return std::make_unique<StaticCardSettings>(*this);
    }
    [[nodiscard]] std::string_view KindName() const override { return Kind; }
    [[nodiscard]] bool Equals(const BaseChestSettings& other) const override {
        const auto* o = dynamic_cast<const StaticCardSettings*>(&other);
        return o != nullptr && typeid(*this) == typeid(other) && *this == *o;
    }

    friend bool operator==(const StaticCardSettings&, const StaticCardSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
