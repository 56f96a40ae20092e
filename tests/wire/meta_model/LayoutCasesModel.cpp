/*
 * Builds the last eight layout cases, ending with the whole model. The two empty records have
 * inline samples and expect an empty map, the single byte 80, which differs from nil. ModelBytes
 * takes a model as its argument, so the final case wraps it in a lambda that builds a fresh
 * sample.
 */
#include "tests/wire/meta_model/LayoutCase.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

std::vector<LayoutCase> ModelLayoutCases() {
    return {
        Case<Chests::ChestsModel>("ChestsModel", ChestsSample, ChestsBytes),
        Case<Ads::AdsModel>("AdsModel", AdsSample, AdsBytes),
        Case<Common::MetaGameTriggers>("MetaGameTriggers", Triggers, TriggersBytes),
        Case<Common::ChangeLogModel>("ChangeLogModel", ChangeLog, ChangeLogBytes),
        Case<AutoBattle::AutoBattleModel>("AutoBattleModel", AutoBattleSample, AutoBattleBytes),
        Case<MetaModels::RewardsModel>("RewardsModel", [] { return MetaModels::RewardsModel{}; },
                                       [] { return E::Map({}); }),
        Case<GameProgressionModel::WarPassModel::RepeatableReward>(
            "RepeatableReward", [] { return GameProgressionModel::WarPassModel::RepeatableReward{}; },
            [] { return E::Map({}); }),
        Case<MetaModel>("MetaModel", Model, [] { return ModelBytes(Model()); }),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
