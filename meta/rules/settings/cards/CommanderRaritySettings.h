#pragma once
// Upgrade rules of commander cards of one rarity. The rules read only Rarity and StartGrade.
#include <cstdint>
#include <optional>
#include <vector>

#include "meta/rules/settings/cards/Rarity.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class CommanderRaritySettings {
public:
    // Wire members, in order.
    Source::GameSettings::CardsSettings::Rarity Rarity = Source::GameSettings::CardsSettings::Rarity::Common;
    std::optional<std::vector<int32_t>> GloryForUpgrade;  // per commander grade
    std::optional<std::vector<int32_t>> GoldForUpgrade;   // per commander grade
    int32_t StartGrade = 0;                               // grade of a commander owned from the start
    int32_t MaxGrade = 0;
    std::optional<std::vector<int32_t>> CommandersExpForRank;  // commander experience per rank

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"Rarity">(&CommanderRaritySettings::Rarity),
                         Key<"GloryForUpgrade">(&CommanderRaritySettings::GloryForUpgrade),
                         Key<"GoldForUpgrade">(&CommanderRaritySettings::GoldForUpgrade),
                         Key<"StartGrade">(&CommanderRaritySettings::StartGrade),
                         Key<"MaxGrade">(&CommanderRaritySettings::MaxGrade),
                         Key<"CommandersExpForRank">(&CommanderRaritySettings::CommandersExpForRank));
    }

    friend bool operator==(const CommanderRaritySettings&, const CommanderRaritySettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
