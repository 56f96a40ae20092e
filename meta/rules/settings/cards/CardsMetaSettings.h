#pragma once
// Card upgrade rules per rarity and the card experience tables.
#include <cstdint>
#include <optional>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/cards/CardRaritySettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class CardsMetaSettings {
public:
    // Wire members, in order.
    RecordArray<CardRaritySettings> CardRarities;  // first entry of a rarity wins
    std::optional<std::vector<int32_t>>
        BaseCardExperience;  // per battle, indexed by the card's grade (readers clamp)
    std::optional<std::vector<int32_t>> BattleResultExperienceMultipliers;  // indexed by the battle result

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(
            Key<"CardRarities">(&CardsMetaSettings::CardRarities),
            Key<"BaseCardExperience">(&CardsMetaSettings::BaseCardExperience),
            Key<"BattleResultExperienceMultipliers">(&CardsMetaSettings::BattleResultExperienceMultipliers));
    }

    friend bool operator==(const CardsMetaSettings&, const CardsMetaSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
