#pragma once
// The random chest tests' names, opening and copy chest, shared by their four files.
#include <cstdint>
#include <vector>

#include "meta/model/chests/ChestsModel.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "tests/meta/rules/commands/ChestFixture.h"

namespace Halvrek::SharedLogic::RulesTesting {

using MetaModels::Chests::FineType;
using MetaModels::ResourceModel::RuneType;
using Source::RewardData::BaseReward;
using Source::RewardData::RewardType;

inline constexpr int32_t Accuracy = 1000000;

inline void Open(World& w, const char* code, int32_t count = 1) {
    w.Run<MetaModels::Commands::ApplyRewardCommand>(BaseReward(RewardType::Chest, code, count), 8,
                                                    MetaModels::Commands::RewardSource::Battle);
}
inline int32_t Fine(const World& w, MetaModels::Chests::FineType type, int32_t id) {
    return w.model.chestsModel->GetFine("rc", type, id);
}

// T = 5 cards, one copy factor (Rare, 10), a gold range [10, 20): both a common and a rare card owned.
inline GameSettingsModels::RandomChestSettings CopyChest() {
    auto chest = EmptyRandomChest("rc");
    chest._cardsPerArena = std::vector<int32_t>{5};
    (*chest._goldPerArena)[0]->_min = 10;
    (*chest._goldPerArena)[0]->_max = 20;
    chest._copyCardRarityFactors = RarityList({{Rarity::Rare, 10}});
    return chest;
}

}  // namespace Halvrek::SharedLogic::RulesTesting
