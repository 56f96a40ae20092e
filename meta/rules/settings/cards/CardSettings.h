#pragma once
// One entry of the meta game's card catalogue (not the battle's card asset of the same short name).
#include <cstdint>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/cards/CardType.h"
#include "meta/rules/settings/cards/Nation.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class CardSettings {
public:
    // Wire members, in order.
    NullableString Code;  // matched by exact, case-sensitive comparison everywhere
    Source::GameSettings::CardsSettings::Rarity Rarity = Source::GameSettings::CardsSettings::Rarity::Common;
    int32_t Cost = 0;  // counted against a deck's cost limits
    Source::GameSettings::CardsSettings::Nation Nation = Source::GameSettings::CardsSettings::Nation::Rome;
    Source::CardData::CardType Type = Source::CardData::CardType::Swordsman;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Code">(&CardSettings::Code), Key<"Rarity">(&CardSettings::Rarity),
                         Key<"Cost">(&CardSettings::Cost), Key<"Nation">(&CardSettings::Nation),
                         Key<"Type">(&CardSettings::Type));
    }

    friend bool operator==(const CardSettings&, const CardSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
