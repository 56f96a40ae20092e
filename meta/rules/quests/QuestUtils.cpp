/*
 * Turns planned quests into runtime quest states and answers whether a quest's card group or
 * battle mode is currently usable. State creation goes from the planner's lists through the
 * settings catalogue to the state factory of each kind. The availability queries combine the
 * player's model, which holds unlocks and cards, with the game settings, which hold types and
 * event schedules. Missing matches are reported as false or null, while null quest lists raise an
 * error.
 */
#include "meta/rules/quests/QuestUtils.h"

#include <algorithm>

#include "meta/rules/quests/ModelRef.h"
#include "meta/rules/quests/QuestPlannerPoolUtils.h"
#include "meta/rules/quests/QuestsSettings.h"
#include "meta/rules/settings/specialevents/RepeatableSpecialEventProcessor.h"

namespace Halvrek::SharedLogic::Quests {

namespace {
using GameSettingsModels::BattleVariantType;
using GameSettingsModels::Quest::BaseQuestSettings;

}  // namespace

// Maps a quest group to the card types it accepts. The groups overlap: HorseArcher counts for both
// Archer and Horse. The table is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<std::pair<QuestSquadType, std::vector<QuestUtils::CardType>>>& QuestUtils::questSquadTypes() {
    static const std::vector<std::pair<QuestSquadType, std::vector<CardType>>> table{
        {QuestSquadType::Archer, {CardType::Archer, CardType::HorseArcher}},
        {QuestSquadType::Horse, {CardType::HorseSpearman, CardType::HorseArcher, CardType::HorseSwordsman}},
        {QuestSquadType::Spearman, {CardType::Spearman, CardType::HorseSpearman}},
        {QuestSquadType::Special, {CardType::Special}},
        {QuestSquadType::Swordsman, {CardType::Swordsman, CardType::HorseSwordsman}},
        {QuestSquadType::Spell, {CardType::Spell}},
        {QuestSquadType::WarMachine, {CardType::WarMachine}},
    };
    return table;
}

// Can be called repeatedly for the same code, since a second call adds nothing. An unknown code is
// skipped silently.
void QuestUtils::AddQuestState(const GameSettings& gameSettings, MetaModel& metaModel, std::string_view code,
                               bool isWarpass) {
    auto& quests = Ref(metaModel.questsModel);
    // An existing state is kept as it is, including its IsWarpass, even if this call passes
    // another value.
    if (quests.ContainsQuestState(code)) return;
    const BaseQuestSettings* entry = nullptr;
    if (!Detail::Deref(gameSettings.QuestsSettings).TryGetQuest(code, entry)) return;
    const auto* type = entry->GetQuestStateType();
    // An entry may have no state type, in which case there is nothing to create.
    if (!type) return;
    auto state = type->Create();
    state->Code = std::string(code);
    state->IsWarpass = isWarpass;
    // Checked before the append, so the failure leaves no half-added state.
    if (!quests.questStates) throw NullReferenceError("null quest state list");
    quests.questStates->push_back(std::move(state));
}

// Works entry by entry without rollback: if the third entry is null, the states for the first two
// have already been added.
void QuestUtils::AddQuestStates(const GameSettings& gameSettings, MetaModel& metaModel,
                                const GeneratedQuestList& quests) {
    if (!quests) throw NullReferenceError("null quest list");
    for (const auto& q : *quests) {
        if (!q) throw NullReferenceError("null quest entry");
        if (!q->code) throw NullReferenceError("null quest code");
        AddQuestState(gameSettings, metaModel, *q->code, q->isWarpass);
    }
}

// The list order matters for a shared code. If it is in dailyQuests with isWarpass true and in
// seasonQuests with false, the daily entry creates the state and true remains.
void QuestUtils::CreateQuestStates(const GameSettings& gameSettings, MetaModel& metaModel) {
    auto& planner = Ref(metaModel.questPlannerModel);
    AddQuestStates(gameSettings, metaModel, planner.dailyQuests);
    AddQuestStates(gameSettings, metaModel, planner.seasonQuests);
    AddQuestStates(gameSettings, metaModel, planner.specialQuests);
    AddQuestStates(gameSettings, metaModel, planner.eventQuests);
}

// Keeps the first occurrence and the order, so entries A, B, A become A, B. Each list is handled
// alone; an entry present in two lists stays in both.
void QuestUtils::CleanQuestDuplicates(MetaModel& metaModel) {
    auto& planner = Ref(metaModel.questPlannerModel);
    for (GeneratedQuestList* list :
         {&planner.dailyQuests, &planner.seasonQuests, &planner.specialQuests, &planner.eventQuests}) {
        if (!*list) throw NullReferenceError("null quest list");
        std::vector<GeneratedQuestRef> cleaned;
        for (const auto& q : **list) {
            // Identity, not fields: the same entry object added twice.
            if (std::find(cleaned.begin(), cleaned.end(), q) == cleaned.end()) cleaned.push_back(q);
        }
        *list = std::move(cleaned);
    }
}

// True as soon as one owned card falls in the group. A group missing from the table gives false.
bool QuestUtils::IsCardOfTypeAvailable(const MetaModel& metaModel, const GameSettings& gameSettings,
                                       QuestSquadType questSquadType) {
    const auto& table = questSquadTypes();
    const auto group = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == questSquadType; });
    if (group == table.end()) return false;
    const auto& cards = Detail::Deref(Detail::Deref(metaModel.collection).Cards);
    const auto& catalogue = Detail::Deref(gameSettings.CardsSettings);
    for (const auto& card : cards) {
        // Grade 0 still counts as available; only negative grades are passed over.
        if (!card.HasValue() || card->Grade < 0) continue;
        const Source::GameSettings::CardsSettings::CardSettings* settings = nullptr;
        // A card the catalogue does not know is skipped, because its type comes from the catalogue
        // and not from the player's card.
        if (!catalogue.TryGetCard(card->Code ? std::optional<std::string_view>(*card->Code) : std::nullopt, settings))
            continue;
        if (std::find(group->second.begin(), group->second.end(), settings->Type) != group->second.end()) return true;
    }
    return false;
}

// The output is reset first, so it is null whenever the result is false. Otherwise it points into
// the model's own list and must not outlive a change to that list.
bool QuestUtils::TryGetBattleVariantModel(BattleMode battleMode, const MetaModel& metaModel,
                                          const MetaModels::Battle::BattleVariantModel*& variantModel) {
    variantModel = nullptr;
    const auto& variants = Detail::Deref(Detail::Deref(metaModel.battleVariants).Variants);
    for (const auto& v : variants) {
        // The model stores the mode as a number, hence the cast of the enum.
        if (v.HasValue() && v->BattleModeId == static_cast<int32_t>(battleMode)) {
            variantModel = &*v;
            return true;
        }
    }
    return false;
}

// The settings counterpart of the lookup above, comparing the enum directly. The first match wins,
// and the pointer refers into gameSettings.
bool QuestUtils::TryGetBattleVariantSettings(BattleMode battleMode, const GameSettings& gameSettings,
                                             const GameSettingsModels::BattleVariantSettings*& battleVariantSettings) {
    battleVariantSettings = nullptr;
    const auto& variants = Detail::Deref(Detail::Deref(gameSettings.BattleVariants).Variants);
    for (const auto& v : variants) {
        if (v.HasValue() && v->BattleMode == battleMode) {
            battleVariantSettings = &*v;
            return true;
        }
    }
    return false;
}

const SpecialEvents::RepeatableSpecialEventSettings* QuestUtils::FindRepeatableEvent(const GameSettings& gameSettings,
                                                                                     const NullableString& code) {
    // An absent events section or list means no event was found, not an error.
    if (!gameSettings.SpecialEvents.HasValue() || !gameSettings.SpecialEvents->Repeatable) return nullptr;
    for (const auto& e : *gameSettings.SpecialEvents->Repeatable)
        if (e.HasValue() && e->Code == code) return &*e;
    return nullptr;
}

// Needs the mode in both the player's model and the settings. Default variants then ignore the
// date, while special event variants also need their event to be active on it.
bool QuestUtils::IsBattleModeAvailable(const MetaModel& metaModel, const GameSettings& gameSettings,
                                       BattleMode battleMode, Wire::DateTime date) {
    const MetaModels::Battle::BattleVariantModel* model = nullptr;
    const GameSettingsModels::BattleVariantSettings* settings = nullptr;
    if (!TryGetBattleVariantModel(battleMode, metaModel, model)) return false;
    if (!TryGetBattleVariantSettings(battleMode, gameSettings, settings)) return false;
    // Unlocking alone is not enough: the reward must have been received too.
    if (!model->IsUnlocked || !model->IsRewardReceived) return false;
    if (settings->BattleVariantType == BattleVariantType::Default) return true;
    if (settings->BattleVariantType != BattleVariantType::SpecialEvent) return false;
    const auto* event = FindRepeatableEvent(gameSettings, settings->SpecialEventCode);
    return event != nullptr && SpecialEvents::RepeatableSpecialEventProcessor::IsActive(date, *event);
}

// Looks for the earliest start among unlocked special events that are not active on the given
// date. When none qualifies, the result is false and startDate stays at MaxValue.
bool QuestUtils::TryGetNextAvailableSpecialEvent(const MetaModel& metaModel, const GameSettings& gameSettings,
                                                 Wire::DateTime date,
                                                 const SpecialEvents::RepeatableSpecialEventSettings*& specialEventsSettings,
                                                 Wire::DateTime& startDate) {
    specialEventsSettings = nullptr;
    startDate = Wire::DateTime::MaxValue;
    const auto& variants = Detail::Deref(Detail::Deref(gameSettings.BattleVariants).Variants);
    for (const auto& v : variants) {
        if (!v.HasValue()) continue;
        const MetaModels::Battle::BattleVariantModel* model = nullptr;
        if (!TryGetBattleVariantModel(v->BattleMode, metaModel, model)) continue;
        const auto* event = FindRepeatableEvent(gameSettings, v->SpecialEventCode);
        if (!event) continue;
        if (model->IsUnlocked && model->IsRewardReceived && v->BattleVariantType == BattleVariantType::SpecialEvent &&
            !SpecialEvents::RepeatableSpecialEventProcessor::IsActive(date, *event)) {
            const Wire::DateTime s = SpecialEvents::RepeatableSpecialEventProcessor::GetStartDate(date, *event);
            // The strict comparison keeps the first variant on a tie. With starts on day 5, day 3
            // and day 3, the second variant is returned.
            if (s < startDate) {
                startDate = s;
                specialEventsSettings = event;
            }
        }
    }
    return specialEventsSettings != nullptr;
}

// Checks Daily before Season; a pool that still has keys is not rebuilt.
void QuestUtils::CheckPools(MetaModel& metaModel, const GameSettings& gameSettings, Wire::DateTime date) {
    for (QuestPoolType type : {QuestPoolType::Daily, QuestPoolType::Season})
        Utils::Quests::QuestPlannerPoolUtils::CheckActualPool(type, gameSettings, metaModel, date);
}

// Keeps order, duplicates and null codes, so the output has one item per entry. A null entry is an
// error, unlike a null code.
std::vector<NullableString> QuestUtils::GeneratedQuestsToString(const GeneratedQuestList& generatedQuests) {
    std::vector<NullableString> out;
    if (!generatedQuests) throw NullReferenceError("null quest list");
    for (const auto& q : *generatedQuests) {
        if (!q) throw NullReferenceError("null quest entry");
        out.push_back(q->code);
    }
    return out;
}

}  // namespace Halvrek::SharedLogic::Quests
