#pragma once
// Upgrade rules of cards of one rarity. The per-grade arrays are indexed by the grade being reached.
#include <cstdint>
#include <optional>
#include <vector>

#include "meta/rules/settings/cards/Rarity.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class CardRaritySettings {
public:
    // Wire members, in order.
    Source::GameSettings::CardsSettings::Rarity Rarity = Source::GameSettings::CardsSettings::Rarity::Common;
    std::optional<std::vector<int32_t>> CopiesForUpgrade;  // copies consumed per grade reached
    std::optional<std::vector<int32_t>> GoldForUpgrade;    // gold spent per grade reached
    int32_t StartGrade = 0;                                // grade given when first owned
    int32_t MaxGrade = 0;                                  // a card at MaxGrade cannot be upgraded

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Rarity">(&CardRaritySettings::Rarity),
                         Key<"CopiesForUpgrade">(&CardRaritySettings::CopiesForUpgrade),
                         Key<"GoldForUpgrade">(&CardRaritySettings::GoldForUpgrade),
                         Key<"StartGrade">(&CardRaritySettings::StartGrade),
                         Key<"MaxGrade">(&CardRaritySettings::MaxGrade));
    }

    friend bool operator==(const CardRaritySettings&, const CardRaritySettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
