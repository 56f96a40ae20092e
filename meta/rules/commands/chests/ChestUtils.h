#pragma once
// Helpers shared by the chest commands: the pool of cards the player's arena makes obtainable, one
// random card of a rarity from it, and the table of chest kinds by name.
#include <optional>
#include <string_view>
#include <vector>

#include "meta/model/ModelSupport.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "meta/rules/settings/chests/BaseChestSettings.h"
#include "platform/msgpack/Polymorphic.h"

namespace Halvrek::SharedLogic {
class MetaRandom;
}
namespace Halvrek::SharedLogic::MetaModels {
class MetaModel;
}

namespace Halvrek::SharedLogic::GameSettingsModels {

class GameSettings;

class ChestUtils {
public:
    ChestUtils() = delete;

    // The AvailableCards of arenas 0 up to and including the arena of the player's best trophy
    // count, in arena and list order, duplicates kept. The arena's Level indexes Arenas: a Level
    // past the table is an index error (std::out_of_range).
    [[nodiscard]] static std::vector<NullableString> GetAvailableCards(const MetaModels::MetaModel& metaModel,
                                                                      const GameSettings& gameSettings);

    // One draw among the cards of the settings, in settings order, that are available and of
    // `rarity`; false and no draw when there is none.
    [[nodiscard]] static bool TryGetRandomCardFromCurrentArena(const MetaModels::MetaModel& metaModel,
                                                               const GameSettings& gameSettings, MetaRandom& random,
                                                               Source::GameSettings::CardsSettings::Rarity rarity,
                                                               NullableString& card);

    // The chest kinds by name ("StaticChestSettings", "RandomChestSettings", "WildChestSettings",
    // "StaticCardSettings"): a new empty record of that kind, or an empty holder for another name.
    [[nodiscard]] static Wire::Polymorphic<BaseChestSettings> ChestTypes(std::string_view kindName);
};

}  // namespace Halvrek::SharedLogic::GameSettingsModels
