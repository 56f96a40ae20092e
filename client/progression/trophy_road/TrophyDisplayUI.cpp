#include "client/progression/trophy_road/TrophyDisplayUI.h"

#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Progression {

void TrophyDisplayUI::Inject(Engine::TweenManager& tweens, std::unique_ptr<IRewardAnimationControllerUI> controller) {
    tweens_ = &tweens;
    animationController = std::move(controller);
}

void TrophyDisplayUI::SetProgress(float currentProgress, int32_t currentArena,
                                  const std::optional<SharedLogic::Source::RewardData::BaseReward>& reward, bool canClimeReward,
                                  IMainPanelInformerFactory& factory, int32_t rewardCount) {
    if (_rewardForArenaUnlockGO) _rewardForArenaUnlockGO->SetActive(rewardCount > 0);
    if (_rewardForArenaUnlockCountText) _rewardForArenaUnlockCountText->text = std::to_string(rewardCount);
    if (_progressBarSlider) _progressBarSlider->SetValue(currentProgress >= 0.1f ? currentProgress : 0.0f);
    if (_currentArenaText)
        _currentArenaText->text = Extensions::StringExtensions::Localize("Arena") + " " + std::to_string(currentArena);
    if (_bgButtonImage) _bgButtonImage->sprite = canClimeReward ? _activeBGSprite : _inactiveBGSprite;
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
