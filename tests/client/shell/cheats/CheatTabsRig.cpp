// A model with the given battle statistics, for the cheat tabs' tests.
#include "tests/client/shell/cheats/CheatTabsRig.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Client::Cheats::Testing {

SharedLogic::MetaModels::MetaModel ModelWith(int32_t battles, int32_t victories, int32_t draws, std::vector<std::pair<int32_t, int32_t>> strengths) {
    SharedLogic::MetaModels::MetaModel model;
    SharedLogic::MetaModels::GameStatisticsModel::GameStatistics statistics;
    statistics.TotalBattles = battles;
    statistics.TotalVictories = victories;
    statistics.TotalDraw = draws;
    model.gameStatistics = statistics;
    SharedLogic::MetaModels::Battle::BattleVariantsModel variants;
    for (auto [mode, strength] : strengths) {
        SharedLogic::MetaModels::Battle::BattleVariantModel variant;
        variant.BattleModeId = mode;
        SharedLogic::MetaModels::Battle::BattleVariantStatisticsModel stats;
        stats.BotStrength = strength;
        variant.Statistics = stats;
        variants.Variants->push_back(SharedLogic::Box(std::move(variant)));
    }
    model.battleVariants = variants;
    return model;
}

}  // namespace Halvrek::Client::Cheats::Testing
