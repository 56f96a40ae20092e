/*
 * Supplies the daily login panel with reward items from the reward factory and with day tiles
 * cloned from a loaded template. Both methods report failure through their result, so the panel
 * has to check it before using an item or tile.
 */
#include "client/app/composition/RewardScreenAdapters.h"

#include "client/shell/assets/TemplatesProvider.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

bool LobbyDailyLoginItems::TryGetUIItemForDailyLoginReward(const SharedLogic::Source::RewardData::BaseReward& reward,
                                                          Engine::Transform* root, Progression::ProgressRewardItemUI*& item) {
    Shop::ProgressRewardItemUI* made = nullptr;
    // Success needs both a true result and an actual item: true with a null pointer counts as not
    // found, and the caller's item is then cleared.
    const bool found = rewards_->TryGetUIItemForDailyLoginReward(reward, root, made) && made;
    item = found ? made : nullptr;
    return found;
}

Progression::DailyLoginRewardsItemUI* LobbyDailyLoginItems::InstantiateTile() {
    Engine::Transform* root = nullptr;
    using Panel = Progression::DailyLoginRewardsPanelMediatorUI;
    if (!templates_->TryGetModel<Engine::Transform>(Panel::DailyLoginRewardsItemUIAddress, KeepObjectsType::DestroyOnClear, root))
        return nullptr;
    return factory_->InstantiateTemplate<Progression::DailyLoginRewardsItemUI>(root->gameObject());
}

} // namespace Halvrek::Client
