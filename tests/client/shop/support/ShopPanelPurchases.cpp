// The shop screen rig's scripted purchases, which report to the model: compiled apart from the
// screen's set-up, which does not read the whole model.
#include "meta/model/MetaModel.h"
#include "tests/client/shop/ShopPanelRig.h"

namespace Halvrek::Testing {

bool ScriptedPurchases::BuyProduct(const Shop::PurchasableProduct& product) {
    bought.push_back(product);
    if (!affordable) return false;
    ++visualId;
    SharedLogic::Source::RewardData::BaseReward gold;
    gold.RewardType = RewardType::Gold;
    gold.Value = 100;
    const std::vector<SharedLogic::Source::RewardData::RewardGroup> groups{SharedLogic::Source::RewardData::RewardGroup(gold)};
    if (withRewards) model_.rewardsModel->OnRewardGroupApplied.Invoke(groups, visualId);
    model_.shop->OnBuyProduct(nullptr, &product, visualId);
    return true;
}

}  // namespace Halvrek::Testing
