#pragma once
// Localisation keys and time texts shared by many screens. A translation here is the table's text of
// the key, or none when it has none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "meta/model/cards/AddCardResultType.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/decks/DeckBuildingSettings.h"
#include "sim/schema/components/BattleMode.h"

namespace Halvrek::Client::UI::Lobby {
// The battle-history row's result; its value names are localisation keys.
struct BattleHistoryItemViewUI {
    enum class BattleResult : int32_t { Victory = 0, Defeat = 1, Draw = 2 };
};
} // namespace Halvrek::Client::UI::Lobby

namespace Halvrek::Client::UI::Localization {

class LocalizationHelper {
public:
    using MetaBattleMode = SharedLogic::PlayerData::CardsData::BattleMode;
    using AddCardResultType = SharedLogic::MetaModels::Cards::Decks::AddCardResultType;
    using DeckBuildingSettings = SharedLogic::Source::GameSettings::DeckBuildingsSettings::DeckBuildingSettings;

    [[nodiscard]] static std::optional<std::string> GetBattleModeNameLocalization(Systems::BattleMode battleMode);
    [[nodiscard]] static std::optional<std::string> GetBattleModeNameLocalization(MetaBattleMode battleMode);
    [[nodiscard]] static std::optional<std::string> GetBattleModeDescriptionLocalization(Systems::BattleMode battleMode);
    [[nodiscard]] static std::optional<std::string> GetBattleModeDescriptionLocalization(MetaBattleMode battleMode);
    [[nodiscard]] static std::optional<std::string> GetMapNameLocalization(std::string_view code);
    static bool TryGetCollectionAddCardFeedbackMessage(AddCardResultType resultType, const DeckBuildingSettings& settings,
                                                       std::string& message);
    // The two largest units of a duration in whole seconds ("1D 1H", "1M 1S", "0S").
    [[nodiscard]] static std::string GetTime(int64_t seconds);
    // The battle clock: minutes and two-digit seconds ("0:05", "2:05", "10:00").
    [[nodiscard]] static std::string GetBattleTime(int64_t seconds);
    [[nodiscard]] static std::string GetBattleResult(Lobby::BattleHistoryItemViewUI::BattleResult battleResult);
};

} // namespace Halvrek::Client::UI::Localization
