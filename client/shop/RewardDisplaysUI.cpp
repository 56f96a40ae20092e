/*
 * Plays the fly-ins of war tokens and token doublers, each through an animation controller that
 * its Setup creates. Until then a play call starts no animation. The war-token overloads all end
 * in the longest one, which passes on the settings, the callback and the delay reference.
 */
#include "client/shop/RewardDisplaysUI.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Shop {

void WarTokensRewardDisplayUI::Setup(Engine::TweenManager& tweens, RewardAnimationControllerUI::RandomInsideUnitCircle random,
                                     RandomRange range) {
    // A second Setup replaces the controller, and the old one's destructor disposes it.
    controller_ = std::make_unique<RewardAnimationControllerUI>(world(), tweens, std::move(random));
    // With no source given the engine's takes its place, so range_ is empty only before Setup.
    range_ = range ? std::move(range) : RandomRange(&EngineRangeInclusive);
}

Engine::Vector3 WarTokensRewardDisplayUI::StartRootPosition() const {
    return startRoot ? startRoot->position() : transform().position();
}

void WarTokensRewardDisplayUI::TestPlayTokenRewardAnimation() {
    if (!range_) return;
    float firstDestroy = 0;
    // Both ends are included, so the amount is at least 7 and at most 20.
    PlayRewardAnimation(range_(7, 20), firstDestroy, 0);
}

void WarTokensRewardDisplayUI::PlayRewardAnimation(int32_t amount, float& firstDestroyDelay, float startDelay) {
    const Engine::Vector3 from = startRoot ? startRoot->position() : transform().position();
    PlayRewardAnimation(amount, from, {}, firstDestroyDelay, startDelay);
}

void WarTokensRewardDisplayUI::PlayRewardAnimation(int32_t amount, Engine::Vector3 startPosition, std::function<void()> onEnd,
                                                   float& firstDestroyDelay, float startDelay) {
    // Written before the check, so without a controller the caller reads -1, and onEnd is not
    // called.
    firstDestroyDelay = -1;
    if (!controller_) return;
    controller_->PlayRewardAnimation(amount, 0, startPosition, _warTokensSettings, std::move(onEnd), firstDestroyDelay,
                                     MaximumIcons, startDelay);
}

void TokenDoublersAnimationUI::Setup(Engine::TweenManager& tweens, RewardAnimationControllerUI::RandomInsideUnitCircle random) {
    controller_ = std::make_unique<RewardAnimationControllerUI>(world(), tweens, std::move(random));
}

void TokenDoublersAnimationUI::PlayRewardAnimation(int32_t amount, int32_t currentValue, Engine::Vector3 startPosition) {
    if (!controller_) return;
    // Only fills the reference parameter; the value is not passed on to the caller.
    float firstDestroy = 0;
    controller_->PlayRewardAnimation(amount, currentValue, startPosition, _settings, {}, firstDestroy, MaximumIcons, 0);
}

// Points a copy's start place and animation settings at its own objects, so that its icons and
// number do not play on the original.
void WarTokensRewardDisplayUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(startRoot, _warTokensSettings.endRectTransform, _warTokensSettings.rewardAnimItem, _warTokensSettings.valueText,
              _warTokensSettings.blinkParticleSystem);
}

void TokenDoublersAnimationUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_settings.endRectTransform, _settings.rewardAnimItem, _settings.valueText, _settings.blinkParticleSystem);
}

}  // namespace Halvrek::Client::Shop
