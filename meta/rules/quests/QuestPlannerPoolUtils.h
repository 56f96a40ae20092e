#pragma once
// The drawing pools of the quest planner. For each pool type the all-pool holds every catalogue code
// grouped by the entries' pool number; the actual pool is its drawable part (not in use, available
// now, of the record's quest type). Key order is insertion order: it is stored, hashed and decides
// which pool number a draw picks. Every draw comes from the command's generator, in a fixed order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/quests/QuestPlannerModel.h"
#include "meta/rules/quests/IQuestRandom.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Utils::Quests {

class QuestPlannerPoolUtils {
public:
    QuestPlannerPoolUtils() = delete;

    using QuestPoolType = SharedLogic::Quests::QuestPoolType;
    using QuestPool = SharedLogic::Quests::QuestPlannerModel::QuestPool;
    using GameSettings = GameSettingsModels::GameSettings;
    using MetaModel = MetaModels::MetaModel;

    static void GenerateQuestPools(QuestPoolType questPoolType, const GameSettings& gameSettings, MetaModel& model,
                                   Wire::DateTime date);
    // Every catalogue code under its entry's pool number, whatever its quest type. No draws.
    static void GenerateAllQuestPool(QuestPoolType questPoolType, const GameSettings& gameSettings, MetaModel& model);
    static void AddQuestPool(QuestPoolType questPoolType, QuestPool pool, MetaModel& metaModel);
    // The drawable codes of the all-pool, keeping its key order. No draws.
    static void GenerateActualQuestPools(QuestPoolType questPoolType, const GameSettings& gameSettings,
                                         MetaModel& metaModel, Wire::DateTime date);
    // Rebuilds both pools when the actual pool has no keys left.
    static void CheckActualPool(QuestPoolType questPoolType, const GameSettings& gameSettings, MetaModel& metaModel,
                                Wire::DateTime date);
    // In a planned list (tomorrow's, a calendar slot not yet released, the next event's) or a current one.
    [[nodiscard]] static bool IsQuestAlreadyInUse(std::string_view questCode, const MetaModel& metaModel);
    // The planned quests of every calendar slot not yet released, slot after slot.
    [[nodiscard]] static std::vector<SharedLogic::Quests::GeneratedQuestRef> GetAllPlannedQuests(
        const MetaModel& metaModel);
    [[nodiscard]] static bool QuestDataListContainsQuest(std::string_view code,
                                                         const SharedLogic::Quests::GeneratedQuestList& questData);
    // Takes a given code out of the first actual-pool key that holds it. No draws.
    static bool TryGeyFromPoolByCode(QuestPoolType questPoolType, MetaModel& metaModel, std::string_view code);
    // Removes the first occurrence of the code under the pool number, from the all-pool and from the
    // actual pool, dropping a key whose list runs empty.
    static void RemoveQuestAtPool(QuestPoolType questPoolType, MetaModel& metaModel, int32_t poolType,
                                  std::string_view questCode);
    // One draw among the actual pool's keys not in exceptPools (all keys when none is left); -1 and
    // poolIsEmpty without a draw when the actual pool has no keys.
    static int32_t GetRandomPoolType(QuestPoolType questPoolType, const MetaModel& metaModel,
                                     SharedLogic::Quests::IQuestRandom& random, const std::vector<int32_t>& exceptPools,
                                     bool& poolIsEmpty);
    // One draw of a code from the pool number. A war-pass draw counts only the war-pass-capable codes
    // but applies the index to the whole list, as the server does.
    static bool TryGetFromPoolByPoolType(QuestPoolType questPoolType, bool forWarpass, int32_t poolType,
                                         MetaModel& metaModel, const GameSettings& gameSettings,
                                         SharedLogic::Quests::IQuestRandom& random, std::string& code);

    // The pool record of that type; an error when there is none (the start-up command creates both).
    [[nodiscard]] static SharedLogic::Quests::QuestPlannerModel::QuestPoolData& PoolOf(QuestPoolType questPoolType,
                                                                                       MetaModel& metaModel);
    [[nodiscard]] static const SharedLogic::Quests::QuestPlannerModel::QuestPoolData& PoolOf(
        QuestPoolType questPoolType, const MetaModel& metaModel);
};

}  // namespace Halvrek::SharedLogic::Utils::Quests
