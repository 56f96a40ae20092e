#pragma once
// A wild chest: per rarity, a number of wild cards.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "meta/rules/settings/chests/RarityData.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class WildChestSettings : public BaseChestSettings {
public:
    static constexpr std::string_view Kind = "WildChestSettings";

    // Wire members, in order; on the wire they come first, then the base's Code.
    RecordArray<RarityData> _cardsData;

    [[nodiscard]] std::string_view KindName() const override { return Kind; }
    [[nodiscard]] bool Equals(const BaseChestSettings& other) const override {
        const auto* o = dynamic_cast<const WildChestSettings*>(&other);
        return o != nullptr && typeid(*this) == typeid(other) && *this == *o;
    }

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return ExtendMapRecord(BaseChestSettings::MessagePackKeys(),
                               Key<"_cardsData">(&WildChestSettings::_cardsData));
    }

    friend bool operator==(const WildChestSettings&, const WildChestSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
