#pragma once
// Perk rules per card rarity (the first entry of a rarity wins).
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/cards/PerkRaritySettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class PerksMetaSettings {
public:
    // Wire members, in order.
    RecordArray<PerkRaritySettings> PerkRarities;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"PerkRarities">(&PerksMetaSettings::PerkRarities));
    }

    friend bool operator==(const PerksMetaSettings&, const PerksMetaSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
