#pragma once
// Commander upgrade rules, one entry per rarity (the first entry of a rarity wins).
#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/cards/CommanderRaritySettings.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings {

class CommandersMetaSettings {
public:
    // Wire members, in order.
    RecordArray<CommanderRaritySettings> CommandersRarities;

    static constexpr auto MessagePackKeys() {
        using namespace Halvrek::Wire;
        return MapRecord(Key<"CommandersRarities">(&CommandersMetaSettings::CommandersRarities));
    }

    friend bool operator==(const CommandersMetaSettings&, const CommandersMetaSettings&) = default;
};

}  // namespace Halvrek::SharedLogic::Source::GameSettings::CardsSettings
