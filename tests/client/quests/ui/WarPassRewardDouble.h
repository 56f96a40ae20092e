#pragma once
// The reward screens' side of the war pass row in a test: reward views that record what the cells
// did to them, and a factory that hands out fresh views (an emoji has none).
#include <vector>

#include "client/quests/ui/WarPassDataUI.h"
#include "platform/engine/World.h"

namespace Halvrek::Testing {

class ScriptedWarPassReward final : public Client::WarPass::WarPassRewardItemUI {
public:
    void UpdateState(Client::WarPass::ProgressRewardState s) override { states.push_back(s); }
    void SetFirstAvailableState() override { ++bounces; }
    void CallReturnToPool() override { ++returns; }
    void SetBlockedImage(bool shown) override { blocked = shown; }
    void PlayUnlockAnimation() override { ++unlocks; }
    std::vector<Client::WarPass::ProgressRewardState> states;
    int bounces = 0, returns = 0, unlocks = 0;
    bool blocked = false;
    bool premiumLine = false;
};

class ScriptedWarPassRewardFactory final : public Client::WarPass::IWarPassRewardFactory {
public:
    explicit ScriptedWarPassRewardFactory(Engine::World& w) : world(w) {}
    bool TryGetUIItemForBattlePassReward(const Client::WarPass::BaseReward& reward, Engine::Transform*, bool rewardWithPass,
                                         Client::WarPass::WarPassRewardItemUI*& item) override {
        if (reward.RewardType == SharedLogic::Source::RewardData::RewardType::Emoji) return false;
        auto& o = world.CreateUIObject("Reward");
        o.transform().SetLocalScale({2, 2, 2});
        auto& r = o.AddComponent<ScriptedWarPassReward>();
        r.premiumLine = rewardWithPass;
        made.push_back(&r);
        item = &r;
        return true;
    }
    Engine::World& world;
    std::vector<ScriptedWarPassReward*> made;
};

}  // namespace Halvrek::Testing
