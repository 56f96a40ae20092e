#pragma once
// The battle modes the player has, the mode chosen in the lobby and the pending mode reward chest.
#include <cstdint>
#include <string>
#include <vector>

#include "meta/model/Event.h"
#include "meta/model/ModelSupport.h"
#include "meta/model/battle/BattleVariantModel.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::MetaModels::Battle {

class BattleVariantsModel {
public:
    Event<> OnUpdated;
    Event<> OnSelectedBattleModeUpdated;
    Event<> OnBattleVariantClaimed;

    int32_t SelectedBattleModeId = -1;
    RecordArray<BattleVariantModel> Variants = std::vector<Box<BattleVariantModel>>{};
    NullableString RewardChest = std::string();

    void AddVariants(std::vector<Box<BattleVariantModel>> list) {
        Detail::AppendRecords(Variants, std::move(list));
        OnUpdated.Invoke();
    }
    // Raises the notification also when the mode was already selected.
    void SetSelectedBattleMode(int32_t battleModeId) {
        SelectedBattleModeId = battleModeId;
        OnSelectedBattleModeUpdated.Invoke();
    }
    void BattleVariantClaimed() { OnBattleVariantClaimed.Invoke(); }
    void SetRewardChest(NullableString code) { RewardChest = std::move(code); }

    // The wire members in wire order, under their wire keys.
    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"SelectedBattleModeId">(&BattleVariantsModel::SelectedBattleModeId),
                         Key<"Variants">(&BattleVariantsModel::Variants),
                         Key<"RewardChest">(&BattleVariantsModel::RewardChest));
    }

    friend bool operator==(const BattleVariantsModel&, const BattleVariantsModel&) = default;
};

}  // namespace Halvrek::SharedLogic::MetaModels::Battle
