#pragma once
// Commander upgrade rules, one entry per rarity (the first entry of a rarity wins).
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/cards/CommanderRaritySettings.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class CommandersMetaSettings {
public:
    // Wire members, in order.
    RecordArray<CommanderRaritySettings> CommandersRarities;

    friend bool operator==(const CommandersMetaSettings&, const CommandersMetaSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
