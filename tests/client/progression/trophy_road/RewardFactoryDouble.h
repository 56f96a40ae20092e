#pragma once
// The reward screens' side of the trophy road list in a test: reward items that record their states
// and returns, and a factory that hands out fresh containers and items (an emoji has no item).
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadProgressViewUI.h"
#include "platform/engine/World.h"

namespace Halvrek::Testing {

using Client::Progression::IUIRewardFactory;
using Client::Progression::ProgressRewardItemUI;
using Client::Progression::TrophyRoadProgressViewUI;
using Client::Progression::TrophyRoadRewardContainerUI;

class ScriptedRewardItem final : public ProgressRewardItemUI {
public:
    void UpdateState(RewardState s) override { states.push_back(s); }
    void SetFirstAvailableState() override {}
    void CallReturnToPool() override { ++returns; }
    void DisableBackgrounds() override { ++backgroundsOff; }
    void Dispose() override { ++disposes; }
    int backgroundsOff = 0, disposes = 0;
    std::vector<RewardState> states;
    int returns = 0;
};

// Hands out fresh containers and items; an emoji reward has no trophy-road item.
class ScriptedRewardFactory final : public IUIRewardFactory {
public:
    explicit ScriptedRewardFactory(Engine::World& w) : world(w) {}
    TrophyRoadRewardContainerUI* GetTrophyRoadRewardContainer(Client::Progression::TrophyRoadRewardContainerType type, Engine::Transform* parent) override {
        auto& o = world.CreateUIObject(Client::Progression::ContainerTypeName(type));
        o.transform().SetParent(parent);
        o.transform().SetLocalScale({3, 3, 3});
        auto& c = o.AddComponent<TrophyRoadRewardContainerUI>();
        c._root = dynamic_cast<Engine::RectTransform*>(&o.transform());
        c._root->sizeDelta = {TrophyRoadProgressViewUI::GetBaseContainerSizeByType(type), 90};
        c.RewardRoot = &world.CreateUIObject("RewardRoot").transform();
        c.RewardRoot->SetParent(&o.transform());
        c.trophyLabel = &world.CreateUIObject("Label").AddComponent<UI::Text>();
        c.ReturnToPool().Subscribe([this](Client::IPoolableGO& g) {
            returned.push_back(static_cast<TrophyRoadRewardContainerUI&>(g).Width());
        });
        return &c;
    }
    bool TryGetUIItemForTrophyroadReward(const SharedLogic::Source::RewardData::BaseReward& reward, Engine::Transform* parent, ProgressRewardItemUI*& item) override {
        if (reward.RewardType == SharedLogic::Source::RewardData::RewardType::Emoji) return false;
        auto& o = world.CreateUIObject("Item");
        o.transform().SetParent(parent);
        o.transform().SetLocalPosition({4, 4, 0});
        auto& i = o.AddComponent<ScriptedRewardItem>();
        items.push_back(&i);
        item = &i;
        return true;
    }
    Engine::World& world;
    std::vector<ScriptedRewardItem*> items;
    std::vector<float> returned;  // container widths when they went back
};


}  // namespace Halvrek::Testing
