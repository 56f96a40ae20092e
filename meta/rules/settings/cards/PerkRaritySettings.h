#pragma once
// Perk rules for cards of one rarity.
#include <cstdint>
#include <optional>
#include <vector>

#include "meta/rules/settings/cards/Rarity.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class PerkRaritySettings {
public:
    // Wire members, in order.
    Source::GameSettings::CardsSettings::Rarity Rarity = Source::GameSettings::CardsSettings::Rarity::Common;
    std::optional<std::vector<int32_t>> RunesForUpgrade;       // per perk grade reached
    std::optional<std::vector<int32_t>> ExperienceForUpgrade;  // card experience per perk grade reached
    std::optional<std::vector<int32_t>>
        UnlockSlotAtCardGrade;  // entry i: card grade at which perk slot i opens; length = slot count

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Rarity">(&PerkRaritySettings::Rarity),
                         Key<"RunesForUpgrade">(&PerkRaritySettings::RunesForUpgrade),
                         Key<"ExperienceForUpgrade">(&PerkRaritySettings::ExperienceForUpgrade),
                         Key<"UnlockSlotAtCardGrade">(&PerkRaritySettings::UnlockSlotAtCardGrade));
    }

    friend bool operator==(const PerkRaritySettings&, const PerkRaritySettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
