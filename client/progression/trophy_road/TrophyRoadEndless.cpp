/*
 * Turns the endless settings and a rating into marks, a fill fraction and lengths, and fills the
 * endless cell from its record. The cell's Init stores the record and refreshes; a refresh tears
 * the bar down, spawns containers and a reward, sets the lengths, then hooks the reward's clicks
 * to the cell's own events. The bar's Init hands the spawned reward back through EndlessData,
 * which the cell reads straight after.
 */
#include <cmath>

#include "client/progression/trophy_road/TrophyRoadEndlessItemUI.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::Progression {

namespace {
using SharedLogic::Source::RewardData::RewardType;
}

// One fewer than the scale steps that fit, because the last step ends at the reward itself:
// RewardStep 100 with ScaleStep 25 gives 3. A ScaleStep above RewardStep would give -1, so the
// result is held at 0.
int32_t TrophyRoadEndlessProgressViewUI::GetCountContainers(const EndlessSettings& s) {
    if (s.ScaleStep <= 0) return 0;
    return std::max(0, s.RewardStep / s.ScaleStep - 1);
}

// Marks count trophies from the start of a cycle: 100 and 25 give 25, 50, 75. The end of the cycle
// is left out; CalculateProgress adds it.
std::vector<int32_t> TrophyRoadEndlessProgressViewUI::GenerateDynamicProgress(const EndlessSettings& s) {
    std::vector<int32_t> marks;
    for (int32_t i = 1; i <= GetCountContainers(s); ++i) marks.push_back(s.ScaleStep * i);
    return marks;
}

// Each gap between marks takes an equal share of the bar, whatever its size in trophies. With
// steps 100 and 25, a rating 130 past MinTrophies leaves r = 30: the gap 0-25 is passed for 0.25,
// and 5 of the next 25 add 0.05, giving 0.30.
float TrophyRoadEndlessProgressViewUI::CalculateProgress(float rating, const EndlessSettings& s) {
    if (s.RewardStep <= 0) return 0;
    const double step = s.RewardStep;
    const double d = static_cast<double>(rating) - s.MinTrophies;
    // Takes off the whole cycles, so a rating exactly on the end of one cycle starts the next at
    // 0.
    const double r = d - ((d - std::fmod(d, step)) / step) * step;
    if (r >= step) return 1;
    // Below the minimum d is negative and the remainder can be too, which would give a fill below
    // 0.
    if (rating < static_cast<float>(s.MinTrophies)) return 0;
    std::vector<double> u{0};
    for (int32_t m : GenerateDynamicProgress(s)) u.push_back(m);
    // Closes the last gap, which can be longer than the others: steps 100 and 30 give marks 30 and
    // 60, and 60-100 fills the last third.
    u.push_back(step);
    const double share = 1.0 / static_cast<double>(u.size() - 1);
    double progress = 0;
    for (size_t k = 1; k < u.size(); ++k) {
        if (u[k] > r) return static_cast<float>(progress + (r - u[k - 1]) / (u[k] - u[k - 1]) * share);
        progress += share;
    }
    return 1;
}

// An empty bar has length 0, without the image offset; above 0 the offset is added whole. With 3
// containers, padding 10 and offset 5, a fill of 0.5 gives 0.5 * (66 * 3 + 10) + 5 = 109.
float TrophyRoadEndlessProgressViewUI::GetProgressLength(float rating, const EndlessSettings& s) const {
    const float p = CalculateProgress(rating, s);
    if (p <= 0) return 0;
    return p * (ContainerSize() * static_cast<float>(GetCountContainers(s)) + PaddingHorizontal()) +
           static_cast<float>(_progressImageOffset);
}

float TrophyRoadEndlessProgressViewUI::GetRewardLength(const EndlessSettings& s) const {
    return ContainerSize() * static_cast<float>(GetCountContainers(s)) + PaddingHorizontal() +
           static_cast<float>(_progressImageOffset) + (_rewardRoot ? _rewardRoot->sizeDelta.x : 0);
}

// Call DeInit first: this drops the old container pointers and can overwrite endlessReward without
// returning anything to a pool. rewardItem is null on each early return and holds an item only
// after a successful spawn, so the caller can test it.
void TrophyRoadEndlessProgressViewUI::Init(const EndlessData& data, IUIRewardFactory& factory, ProgressRewardItemUI*& rewardItem) {
    rewardContainers.clear();
    rewardItem = nullptr;
    if (!data.settings) return;
    const auto& s = *data.settings;
    for (int32_t i = 0; i < GetCountContainers(s); ++i) {
        auto* c = SpawnRewardContainer(TrophyRoadRewardContainerType::Default, _rewardContainersRoot, factory);
        if (!c) continue;
        c->SetSizeDeltaX(ContainerSize());
        rewardContainers.emplace_back(TrophyRoadRewardContainerType::Default, c);
    }
    Services::TrophyRoadRewardId rewardId{-1, 0};
    std::optional<SharedLogic::Source::RewardData::BaseReward> reward;
    const bool indexInRange = s.Rewards && data.availableRewardIndex >= 0 &&
                              data.availableRewardIndex < static_cast<int32_t>(s.Rewards->size());
    // An offered reward with an index out of range shows nothing; it does not fall back to the
    // arena-unlock preview, which is used only while no reward is offered.
    if (data.hasAvailableReward && indexInRange) {
        const auto& r = (*s.Rewards)[static_cast<size_t>(data.availableRewardIndex)];
        if (r) reward = *r;
        rewardId.RewardIndex = data.availableRewardIndex;
    } else if (!data.hasAvailableReward && s.RewardForArenaUnlock) {
        reward = *s.RewardForArenaUnlock;
    }
    // The preview also needs a reward list that is not empty. The containers are already spawned
    // here, so the marks show without a reward.
    if (!s.Rewards || s.Rewards->empty() || !reward || reward->RewardType == RewardType::None) return;
    ProgressRewardItemUI* item = nullptr;
    if (TrySpawnReward(*reward, rewardId, _rewardRoot, factory, item)) {
        rewardItem = item;
        endlessReward = item;
    }
    if (_endlessDescription)
        _endlessDescription->text = Extensions::StringExtensions::LocalizeFormatted(EndlessDescriptionBase, {std::to_string(s.RewardStep)});
}

// Clearing endlessReward keeps a second call from returning the same item twice.
void TrophyRoadEndlessProgressViewUI::DeInit() {
    TrophyRoadProgressViewUI::DeInit();
    if (endlessReward) {
        endlessReward->CallReturnToPool();
        endlessReward = nullptr;
    }
}

void TrophyRoadEndlessItemUI::Init(TrophyRoadDataUI data) {
    itemData = std::move(data);
    hasData_ = true;
    RefreshCellView();
}

void TrophyRoadEndlessItemUI::RefreshCellView() {
    if (!hasData_ || !itemData.endless || !_progress) return;
    auto& e = *itemData.endless;
    _progress->DeInit();
    if (!e.rewardFactory) return;
    // Writes the spawned item into the shared EndlessData, so the other records of the build see
    // it too.
    _progress->Init(e, *e.rewardFactory, e.progressReward);
    _progress->UpdateProgress(e.currentProgressLength, e.oldProgressLength, e.dynamicProgress);
    if (!e.progressReward) return;
    e.progressReward->UpdateState(e.availableRewardState);
    // Each refresh spawns an item, so its clicks are hooked again here. Listeners of the cell's
    // own events stay subscribed through a refresh.
    e.progressReward->TrophyRoadReadyToObtainButtonClickAction.Subscribe(
        [this](Services::TrophyRoadRewardId id, Engine::Transform& t) { OnClickRewardButton.Invoke(id, t); });
    e.progressReward->LockedButtonClickAction.Subscribe([this] { OnClickLockedReward.Invoke(); });
}

// Drops the cell's outside listeners too, so they must subscribe again before it is reused. The
// record stays.
void TrophyRoadEndlessItemUI::DeInit() {
    if (_progress) _progress->DeInit();
    OnClickRewardButton.Clear();
    OnClickLockedReward.Clear();
}

// Works from authored sizes and the settings alone, without a record. _progress is read unchecked,
// so it must be set.
Mathf::Vector2 TrophyRoadEndlessItemUI::GetEndlessTrophyRoadLength(float, const EndlessSettings& s, bool) const {
    const UI::Padding cellPadding = _rootLayoutGroup ? _rootLayoutGroup->padding : UI::Padding{};
    const float x = (_bonusDescriptionRoot ? _bonusDescriptionRoot->sizeDelta.x : 0) + (_rewardRoot ? _rewardRoot->sizeDelta.x : 0) +
                    _progress->ContainerSize() * static_cast<float>(TrophyRoadEndlessProgressViewUI::GetCountContainers(s)) +
                    _progress->PaddingHorizontal() + cellPadding.left + cellPadding.right;
    return {x, (_root ? _root->sizeDelta.y : 0) + cellPadding.top + cellPadding.bottom};
}

// Measured from the cell's left edge, so at the start of a cycle the left padding is all that
// remains.
float TrophyRoadEndlessItemUI::GetLengthToCurrentProgress(float rating, const EndlessSettings& s, bool) const {
    return GetProgressLength(rating, s) + (_rootLayoutGroup ? _rootLayoutGroup->padding.left : 0);
}

void TrophyRoadEndlessProgressViewUI::RemapReferences(const Engine::CloneMap& map) {
    TrophyRoadProgressViewUI::RemapReferences(map);
    map.Remap(_rewardRoot, _endlessDescription, endlessReward);
}

void TrophyRoadEndlessItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_root, _rootLayoutGroup, _progress, _rewardRoot, _bonusDescriptionRoot);
}

}  // namespace Halvrek::Client::Progression
