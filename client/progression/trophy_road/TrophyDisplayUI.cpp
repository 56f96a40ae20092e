/*
 * Shows arena progress and the next reward, and animates the trophy counter. The main screen's
 * text form of a reward goes through RewardOfCode into the full SetProgress, which swaps the
 * picture and starts or stops its bounce. currentReward tracks that picture, and both the bounce
 * and the count-down run on tweens_, so they play only after Inject. Gains are handed to the
 * animation controller, while losses are built here as one tween sequence.
 */
#include "client/progression/trophy_road/TrophyDisplayUI.h"

#include <iterator>

#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Progression {

// The copy constructor leaves out the tween manager and the controller, so a copy needs its own
// Inject call.
void TrophyDisplayUI::Inject(Engine::TweenManager& tweens, std::unique_ptr<IRewardAnimationControllerUI> controller) {
    tweens_ = &tweens;
    animationController = std::move(controller);
}

void TrophyDisplayUI::SetProgress(float currentProgress, int32_t currentArena,
                                  const std::optional<SharedLogic::Source::RewardData::BaseReward>& reward, bool canClimeReward,
                                  IMainPanelInformerFactory& factory, int32_t rewardCount) {
    if (_rewardForArenaUnlockGO) _rewardForArenaUnlockGO->SetActive(rewardCount > 0);
    if (_rewardForArenaUnlockCountText) _rewardForArenaUnlockCountText->text = std::to_string(rewardCount);
    // Progress under 0.1 is drawn as an empty bar: 0.05 shows as 0, while 0.1 shows as it is.
    if (_progressBarSlider) _progressBarSlider->SetValue(currentProgress >= 0.1f ? currentProgress : 0.0f);
    if (_currentArenaText)
        _currentArenaText->text = Extensions::StringExtensions::Localize("Arena") + " " + std::to_string(currentArena);
    if (_bgButtonImage) _bgButtonImage->sprite = canClimeReward ? _activeBGSprite : _inactiveBGSprite;
    // The bounce keeps a reference to the old picture's transform, so it and other tweens on that
    // transform have to end before the object is destroyed.
    if (auto* previous = currentReward.Get()) {
        sequence.Kill();
        if (tweens_) tweens_->KillTweensOf(&previous->transform());
        world().Destroy(*previous);
    }
    currentReward = nullptr;
    if (!reward) return;
    RewardForInformerItemUI* item = nullptr;
    if (!factory.TryGetUIItemForMainPanelRewardInformer(*reward, _nextRewardRootTransform, item) || !item) return;
    currentReward = &item->gameObject();
    if (canClimeReward)
        StartBounce();
    else
        StopBounce();
}

std::optional<SharedLogic::Source::RewardData::BaseReward> TrophyDisplayUI::RewardOfCode(const std::string& code) {
    using SharedLogic::Source::RewardData::BaseReward;
    using SharedLogic::Source::RewardData::RewardType;
    // The position in this table is cast to RewardType, so the order has to match the enum. The
    // search starts at 1, which makes "None" count as unknown.
    static constexpr const char* names[] = {"None",   "Chest",   "Gold",           "Card",      "Gem",              "Exp",
                                            "Bundle", "Warpass", "AccessToQuests", "AccessMap", "AccessBattleMode", "TokenDoublers",
                                            "RandomCardByRarity", "Emoji", "Rune", "Random", "Arena", "SupplyPack"};
    // The first and last colons split the text, so the code between them may hold colons itself.
    // "Chest:freeChest:1" gives type 1, code "freeChest" and value 1; "Gold::50" gives type 2, no
    // code and value 50. A text with fewer than two colons names no reward.
    const size_t first = code.find(':');
    const size_t last = code.rfind(':');
    if (first == std::string::npos || last == first) return std::nullopt;
    const std::string name = code.substr(0, first);
    int32_t type = -1;
    for (size_t i = 1; i < std::size(names); ++i)
        if (name == names[i]) type = static_cast<int32_t>(i);
    if (type < 0) return std::nullopt;
    int32_t value = 0;
    for (char c : code.substr(last + 1)) {
        // The limit is tested before each digit is added, so the value can reach 1000000009 at
        // most and fits int32_t. A sign or a space rejects the whole text, while an empty number
        // counts as 0.
        if (c < '0' || c > '9' || value > 100000000) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    std::string rewardCode = code.substr(first + 1, last - first - 1);
    return BaseReward(static_cast<RewardType>(type), rewardCode.empty() ? std::optional<std::string>() : std::optional(rewardCode), value);
}

void TrophyDisplayUI::SetProgress(float fraction, int32_t arenaNumber, const std::string& reward, bool claimable, int32_t claimableCount) {
    // Used until SetInformerFactory has supplied a factory: it refuses each reward, so the texts
    // and the bar still update but no picture appears.
    struct NoPictures final : IMainPanelInformerFactory {
        bool TryGetUIItemForMainPanelRewardInformer(const SharedLogic::Source::RewardData::BaseReward&, Engine::Transform*,
                                                    RewardForInformerItemUI*& item) override {
            item = nullptr;
            return false;
        }
    } none;
    SetProgress(fraction, arenaNumber, RewardOfCode(reward), claimable, informerFactory_ ? *informerFactory_ : none, claimableCount);
}

void TrophyDisplayUI::PlayTrophyRewardAnimation(int32_t amount, int32_t currentTrophies, Mathf::Vector3 startPosition, float delay,
                                                float& firstArrivalDelay) {
    firstArrivalDelay = 0;
    if (animationController)
        animationController->PlayRewardAnimation(amount, currentTrophies, startPosition, _settings, {}, firstArrivalDelay, MaxIcons, delay);
}

void TrophyDisplayUI::StartBounce() {
    if (auto* reward = currentReward.Get(); reward && tweens_) sequence.Start(*tweens_, reward->transform());
}

void TrophyDisplayUI::StopBounce() {
    if (auto* reward = currentReward.Get(); reward && tweens_) sequence.Stop(*tweens_, reward->transform());
}

void TrophyDisplayUI::PlayTrophyRewardAnimation(int32_t amount, int32_t currentGoldValue, Mathf::Vector3 startPos,
                                                float& firstDestroyDelay, float delay) {
    firstDestroyDelay = 0;
    if (animationController)
        animationController->PlayRewardAnimation(amount, currentGoldValue, startPos, _settings, {}, firstDestroyDelay, MaxIcons, delay);
}

void TrophyDisplayUI::PlaySpendTrophyPointsAnimation(int32_t amount, int32_t currentValue) {
    // currentValue is the number after the loss. With amount 5 and currentValue 100 the label
    // starts at 105 and then shows 104, 103, 102, 101 and 100, in steps of 0.2 s.
    const int32_t start = amount + currentValue;
    UI::Text* label = _settings.valueText;
    // The running loss jumps to its end first, so its last value does not cover this start.
    if (spendSequence_) spendSequence_->Kill(true);
    spendSequence_.reset();
    if (label) label->text = std::to_string(start);
    if (amount <= 0 || !tweens_) return;
    spendSequence_ = tweens_->Sequence();
    Engine::RectTransform* counter = _settings.endRectTransform;
    const float step = 1.0f / static_cast<float>(amount);
    for (int32_t i = 0; i < amount; ++i) {
        const int32_t shown = start - (i + 1);
        // The callback is appended before the step's tweens, so the number changes as its punch
        // begins.
        spendSequence_->AppendCallback([label, shown] {
            if (label) label->text = std::to_string(shown);
        });
        if (counter) {
            // A punch of -0.1 that springs back within the step.
            auto out = tweens_->DOScale(*counter, 0.9f, step / 2);
            out->ease = Engine::Ease::Linear;
            auto back = tweens_->DOScale(*counter, 1.0f, step / 2);
            back->ease = Engine::Ease::Linear;
            spendSequence_->Append(out);
            spendSequence_->Append(back);
        } else {
            spendSequence_->AppendInterval(step);
        }
    }
}

void TrophyDisplayUI::OnDestroy() {
    // The tweens and callbacks hold plain references to the label and the transforms, so they are
    // stopped before those objects go away.
    sequence.Kill();
    if (animationController) animationController->Dispose();
    if (auto* reward = currentReward.Get(); reward && tweens_) tweens_->KillTweensOf(&reward->transform());
    if (spendSequence_) spendSequence_->Kill();
}

void TrophyDisplayUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_bgButtonImage, _progressBarSlider, _currentArenaText, _nextRewardRootTransform,
              _rewardForArenaUnlockGO, _rewardForArenaUnlockCountText, currentReward);
}

}  // namespace Halvrek::Client::Progression
