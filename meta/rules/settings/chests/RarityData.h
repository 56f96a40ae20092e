#pragma once
// A number per rarity (a weight, chance or count, by use).
#include <cstdint>

#include "meta/rules/settings/cards/Rarity.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

class RarityData {
public:
    // Wire members, in order.
    Source::GameSettings::CardsSettings::Rarity _rarity = Source::GameSettings::CardsSettings::Rarity::Common;
    int32_t _value = 0;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"_rarity">(&RarityData::_rarity), Key<"_value">(&RarityData::_value));
    }

    friend bool operator==(const RarityData&, const RarityData&) = default;
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
