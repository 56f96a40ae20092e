#pragma once
// A wild chest: per rarity, a number of wild cards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "meta/rules/settings/chests/RarityData.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class WildChestSettings : public BaseChestSettings {
public:
    static constexpr std::string_view Kind = "WildChestSettings";

    // Wire members, in order (before the base's Code on the wire).
    RecordArray<RarityData> _cardsData;

    [[nodiscard]] std::unique_ptr<BaseChestSettings> Clone() const override {
        return std::make_unique<WildChestSettings>(*this);
    }
    [[nodiscard]] std::string_view KindName() const override { return Kind; }
    [[nodiscard]] bool Equals(const BaseChestSettings& other) const override {
        const auto* o = dynamic_cast<const WildChestSettings*>(&other);
        return o != nullptr && typeid(*this) == typeid(other) && *this == *o;
    }

    friend bool operator==(const WildChestSettings&, const WildChestSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
