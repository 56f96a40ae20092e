/*
 * Builds one arena's row from pooled containers and reward items, sizes the bar and gives the
 * objects back. Init or InitAsLastArena fills rewardContainers and rewardsProgress, and
 * UpdateProgress then writes labels by position, so its thresholds must come in the order
 * GenerateDynamicProgress builds. Only DeInit returns objects to the pool; both Init methods just
 * clear the lists, so DeInit has to run before the view is set up again.
 */
#include "client/progression/trophy_road/TrophyRoadProgressViewUI.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::Progression {

namespace {
using SharedLogic::Source::RewardData::RewardType;

// Applies the same filter as Init, so the result is the number of Default containers Init asks
// for. A null step, a step without a reward and one of type None each add 0.
int32_t RewardCountWithType(const Services::ArenaModelAndSettings& arena) {
    int32_t c = 0;
    if (arena.Settings && arena.Settings->Rewards)
        for (const auto& r : *arena.Settings->Rewards) c += r && r->Reward && r->Reward->RewardType != RewardType::None;
    return c;
}
}  // namespace

std::string ContainerTypeName(TrophyRoadRewardContainerType type) {
    switch (type) {
        case TrophyRoadRewardContainerType::First: return "First";
        case TrophyRoadRewardContainerType::Default: return "Default";
        case TrophyRoadRewardContainerType::Last: return "Last";
    }
    return std::to_string(static_cast<int32_t>(type));
}

TrophyRoadRewardContainerUI* TrophyRoadProgressViewUI::SpawnRewardContainer(TrophyRoadRewardContainerType type,
                                                                            Engine::Transform* parent,
                                                                            IUIRewardFactory& factory) {
    auto* container = factory.GetTrophyRoadRewardContainer(type, parent);
    if (container) container->transform().SetLocalScale({1, 1, 1});
    return container;
}

bool TrophyRoadProgressViewUI::TrySpawnReward(const SharedLogic::Source::RewardData::BaseReward& reward,
                                              Services::TrophyRoadRewardId rewardId, Engine::Transform* parent,
                                              IUIRewardFactory& factory, ProgressRewardItemUI*& item) {
    // Cleared first, so a factory that fails without writing the item leaves the caller null and
    // not an old pointer. Success reported without an item also counts as failure.
    item = nullptr;
    if (!factory.TryGetUIItemForTrophyroadReward(reward, parent, item) || !item) return false;
    item->transform().SetLocalScale({1, 1, 1});
    item->transform().SetLocalPosition({0, 0, 0});
    item->trophyRoadRewardId = rewardId;
    return true;
}

void TrophyRoadProgressViewUI::AddContainer(TrophyRoadRewardContainerType type, IUIRewardFactory& factory) {
    if (auto* c = SpawnRewardContainer(type, _rewardContainersRoot, factory)) rewardContainers.emplace_back(type, c);
}

void TrophyRoadProgressViewUI::Init(const Services::ArenaModelAndSettings& currentArena, IUIRewardFactory& factory,
                                    std::vector<ProgressRewardItemUI*>*& rewardItems) {
    gameObject().SetActive(true);
    // The caller gets the address of the member list, not a copy: it sees the items added below
    // and an empty list after DeInit, and may use it only while this view lives.
    rewardItems = &rewardsProgress;
    rewardsProgress.clear();
    rewardContainers.clear();
    AddContainer(TrophyRoadRewardContainerType::First, factory);
    const auto& rewards = currentArena.Settings->Rewards;
    if (rewards) {
        for (size_t i = 0; i < rewards->size(); ++i) {
            const auto& step = (*rewards)[i];
            // A skipped step gets no container but still uses up its index, so the id below names
            // the step's place in the settings: if step 1 is skipped, step 2 keeps index 2.
            if (!step || !step->Reward || step->Reward->RewardType == RewardType::None) continue;
            auto* container = SpawnRewardContainer(TrophyRoadRewardContainerType::Default, _rewardContainersRoot, factory);
            if (!container) continue;
            rewardContainers.emplace_back(TrophyRoadRewardContainerType::Default, container);
            ProgressRewardItemUI* item = nullptr;
            // If no item can be made, the empty container stays in the row, so rewardsProgress can
            // be shorter than the run of Default containers.
            if (TrySpawnReward(*step->Reward, {currentArena.Level(), static_cast<int32_t>(i)}, container->RewardRoot, factory, item))
                rewardsProgress.push_back(item);
        }
    }
    AddContainer(TrophyRoadRewardContainerType::Last, factory);
}

void TrophyRoadProgressViewUI::InitAsLastArena(const SharedLogic::GameSettingsModels::EndlessSettings& endless,
                                               IUIRewardFactory& factory) {
    gameObject().SetActive(false);
    rewardsProgress.clear();
    rewardContainers.clear();
    if (auto* c = SpawnRewardContainer(TrophyRoadRewardContainerType::Last, _rewardContainersRoot, factory)) {
        // Narrower than the base width of 125 for a Last container; DeInit puts the base width
        // back.
        c->SetSizeDeltaX(LastArenaMarginSize);
        c->SetTrophyLabel(endless.MinTrophies);
        rewardContainers.emplace_back(TrophyRoadRewardContainerType::Last, c);
    }
}

void TrophyRoadProgressViewUI::UpdateProgress(float current, float old, const std::vector<int32_t>& thresholds) {
    if (auto* r = CurrentProgressRect()) r->sizeDelta.x = current;
    if (auto* r = MaximumProgressRect()) r->sizeDelta.x = old;
    for (size_t i = 0; i < rewardContainers.size() && i < thresholds.size(); ++i)
        if (auto* c = rewardContainers[i].second.Get()) c->SetTrophyLabel(thresholds[i]);
}

void TrophyRoadProgressViewUI::DeInit() {
    for (auto* item : rewardsProgress)
        if (item) item->CallReturnToPool();
    rewardsProgress.clear();
    for (auto& [type, ref] : rewardContainers) {
        auto* c = ref.Get();
        if (!c) continue;
        // Restored before the return: InitAsLastArena may have left a width of 51, which the
        // container would otherwise carry into its next use.
        c->SetSizeDeltaX(GetBaseContainerSizeByType(type));
        c->CallReturnToPool();
    }
    rewardContainers.clear();
}

std::vector<int32_t> TrophyRoadProgressViewUI::GenerateDynamicProgress(const Services::ArenaModelAndSettings& a,
                                                                       const Services::ArenaModelAndSettings& next) {
    // Both arenas must have Settings. An arena starting at 100 with rewards at 150 and 300,
    // followed by one starting at 400, gives {100, 150, 300, 400}.
    std::vector<int32_t> t{a.Settings->MinTrophies};
    if (a.Settings->Rewards)
        for (const auto& r : *a.Settings->Rewards) t.push_back(r ? r->MinTrophies : 0);
    t.push_back(next.Settings->MinTrophies);
    return t;
}

float TrophyRoadProgressViewUI::CalculateProgress(float rating, const Services::ArenaModelAndSettings& a,
                                                  const Services::ArenaModelAndSettings& next) {
    if (rating >= static_cast<float>(next.Settings->MinTrophies)) return 1;
    if (rating < static_cast<float>(a.Settings->MinTrophies)) return 0;
    const auto t = GenerateDynamicProgress(a, next);
    const float step = 1.0f / static_cast<float>(t.size() - 1);
    float progress = 0;
    for (size_t k = 1; k < t.size(); ++k) {
        if (static_cast<float>(t[k]) > rating) {
            // Earlier thresholds were not above the rating, so t[k - 1] <= rating < t[k] and the
            // gap is above zero. For {100, 150, 300, 400} and a rating of 225, step is 1/3; the
            // first gap adds 1/3 and half of the second adds 1/6, giving 0.5.
            const float gap = static_cast<float>(t[k] - t[k - 1]);
            return progress + (rating - static_cast<float>(t[k - 1])) / gap * step;
        }
        progress += step;
    }
    return 1;
}

float TrophyRoadProgressViewUI::GetProgressLength(float rating, const Services::ArenaModelAndSettings& a,
                                                  const Services::ArenaModelAndSettings& next, bool isActiveArena) const {
    if (a.Level() == next.Level() || !isActiveArena) return 0;
    const float p = CalculateProgress(rating, a, next);
    // The base widths of a row with two rewards add up to 125 + 2 * 250 + 125 = 3 * 250, hence the
    // count plus one. With p = 0.5, a padding of 20 and an offset of 8 the length is 375 + 20 - 8
    // = 387.
    return p * ContainerSize() * static_cast<float>(RewardCountWithType(a) + 1) + PaddingHorizontal() -
           static_cast<float>(_progressImageOffset);
}

void TrophyRoadProgressViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_rootLayoutGroup, _rewardContainersRoot, _currentProgressImage, _oldProgressImage,
              rewardsProgress);
}

void TrophyRoadRewardContainerUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_root, RewardRoot, trophyLabel);
}

}  // namespace Halvrek::Client::Progression
