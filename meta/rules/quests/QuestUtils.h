#pragma once
// Helpers that every quest rule shares: progress states for handed-out quests, cleaning the current
// lists, the card-type and battle-mode tests of the availability checkers, the search for the next
// special event and the pool refill step. All lookups by code take the first match.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/quests/GeneratedQuest.h"
#include "meta/model/quests/QuestSquadType.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "meta/rules/settings/cards/CardType.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Quests {

class QuestUtils {
public:
    QuestUtils() = delete;

    using GameSettings = GameSettingsModels::GameSettings;
    using MetaModel = MetaModels::MetaModel;
    using CardType = Source::CardData::CardType;
    using BattleMode = PlayerData::CardsData::BattleMode;

    // The card types of each squad group, in key order.
    static const std::vector<std::pair<QuestSquadType, std::vector<CardType>>>& questSquadTypes();

    // Appends a zero state of the entry's state class with this code and war-pass flag, unless a
    // state with the code exists already (then nothing changes). A code the catalogue lacks adds
    // nothing.
    static void AddQuestState(const GameSettings& gameSettings, MetaModel& metaModel, std::string_view code,
                              bool isWarpass);
    static void AddQuestStates(const GameSettings& gameSettings, MetaModel& metaModel,
                               const GeneratedQuestList& quests);
    // States for the current daily, season, special and event quests, in that order.
    static void CreateQuestStates(const GameSettings& gameSettings, MetaModel& metaModel);
    // Drops later occurrences of the very same entry from the four current lists; separate entries
    // with equal fields are all kept.
    static void CleanQuestDuplicates(MetaModel& metaModel);

    [[nodiscard]] static bool IsCardOfTypeAvailable(const MetaModel& metaModel, const GameSettings& gameSettings,
                                                    QuestSquadType questSquadType);
    [[nodiscard]] static bool IsBattleModeAvailable(const MetaModel& metaModel, const GameSettings& gameSettings,
                                                    BattleMode battleMode, Wire::DateTime date);
    [[nodiscard]] static bool TryGetBattleVariantModel(BattleMode battleMode, const MetaModel& metaModel,
                                                       const MetaModels::Battle::BattleVariantModel*& variantModel);
    [[nodiscard]] static bool TryGetBattleVariantSettings(
        BattleMode battleMode, const GameSettings& gameSettings,
        const GameSettingsModels::BattleVariantSettings*& battleVariantSettings);
    // The opened special-event mode whose next run starts first (not one running at `date`); on a tie
    // the variant that comes first in the settings. When none, startDate is the maximum date.
    [[nodiscard]] static bool TryGetNextAvailableSpecialEvent(
        const MetaModel& metaModel, const GameSettings& gameSettings, Wire::DateTime date,
        const SpecialEvents::RepeatableSpecialEventSettings*& specialEventsSettings, Wire::DateTime& startDate);
    // Rebuilds every pool (Daily, then Season) whose drawable part has run empty.
    static void CheckPools(MetaModel& metaModel, const GameSettings& gameSettings, Wire::DateTime date);
    [[nodiscard]] static std::vector<NullableString> GeneratedQuestsToString(const GeneratedQuestList& generatedQuests);

    // The first repeatable special event with this code; null when none.
    [[nodiscard]] static const SpecialEvents::RepeatableSpecialEventSettings* FindRepeatableEvent(
        const GameSettings& gameSettings, const NullableString& code);
};

}  // namespace Halvrek::SharedLogic::Quests
