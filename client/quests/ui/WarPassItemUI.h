/*
 * Declares the two cell types that the war pass list recycles. A cell does not own its record
 * alone: it shares it with the screen, which overwrites the values in place and then calls
 * RefreshCellView to have them drawn. On reuse the screen calls DeInit, then Init with the new
 * record, then subscribes to the handler lists. Reward views are borrowed from a pool and go back
 * through DeInitRewards or at the next draw.
 */
#pragma once
// The cells of the war pass screen's row: a level cell (level number, the bar towards the next level,
// the skip-level button on the level being played, the free and premium reward views) and the
// repeatable cell past the last level. Each redraws itself from its record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/progression/trophy_road/TrophyRoadRewardServices.h"
#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/quests/ui/WarPassDataUI.h"
#include "client/shell/audio/AudioControllers.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::WarPass {

// One colour for a text.
struct TextSettings {
    // Opaque white until the template sets another colour.
    Mathf::Color color{1, 1, 1, 1};
    void UpdateTextSettings(::Halvrek::UI::Text& text) const { text.color = color; }
};

// The widget pointers are filled in from the template and most are checked before use, so a
// template may leave them out.
class WarPassItemUI : public Engine::Behaviour<WarPassItemUI>, public Progression::RecycledCellView {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    // Width of the full progress bar; UpdateItem multiplies it by the fraction reached, so 0.5
    // gives 132.
    static constexpr float ProgressLength = 264;

    Engine::RectTransform* _root = nullptr;
    // Its minWidth is the cell's length in the list, read through Length().
    Progression::UILayoutElement* _rootLayoutElement = nullptr;
    Engine::GameObject* _progressRoot = nullptr;
    Engine::RectTransform* _currentProgressImage = nullptr;
    // Marks the end of the filled bar; the screen makes it the background's target while this cell
    // is the current one.
    Engine::Transform* _endCurrentProgress = nullptr;
    Engine::GameObject* _levelRoot = nullptr;
    Engine::GameObject* _activeLevelBackground = nullptr;
    Progression::AnimationClipPlayer* _activeLevelUnlockAnimation = nullptr;
    ::Halvrek::UI::Text* _levelNumberText = nullptr;
    ::Halvrek::UI::Button* _skipLevelButton = nullptr;
    // The active colour applies from the moment the points reach the row's MinTokens().
    TextSettings _activeTextSettings, _inactiveTextSettings;
    // Slides with the bar's end, from x = 18 at empty to x = 174 at full.
    Engine::RectTransform* _buttonRect = nullptr;
    ::Halvrek::UI::Text* _skipLevelPriceText = nullptr;
    Engine::Transform* _freeRewardRoot = nullptr;
    Engine::Transform* _premiumRewardRoot = nullptr;
    std::vector<AudioButtonClick*> _audioButtons;

    // Carries the number of the level to buy, which is the next row's.
    Progression::HandlerList<int32_t> OnBuyLevelButton;
    Progression::HandlerList<> OnFreeRewardLockedButtonClickAction, OnPremiumRewardLockedButtonClickAction;
    // Carries the reward's id and the transform of the tapped view, from which the reward
    // animation can start.
    Progression::HandlerList<WarPassRewardId, Engine::Transform&> OnFreeRewardWarPassReadyToObtainButtonClickAction,
        OnPremiumRewardWarPassReadyToObtainButtonClickAction;

    void Start() override;
    void Init(std::shared_ptr<WarPassDataUI> itemData, UIAudioController* audioController);
    // Clears the handler lists and nothing else; the reward views need DeInitRewards.
    void DeInit();
    void DeInitRewards();
    void RefreshCellView() override { UpdateItem(); }
    void PlayLevelUnlockAnimation() {
        if (_activeLevelUnlockAnimation) _activeLevelUnlockAnimation->Play();
    }
    [[nodiscard]] Engine::Transform* EndCurrentProgress() const { return _endCurrentProgress; }
    // Gives 0 without a layout element. The screen asks the template, not the live cell, for this
    // value.
    [[nodiscard]] float Length() const { return _rootLayoutElement ? _rootLayoutElement->minWidth : 0; }
    [[nodiscard]] const std::shared_ptr<WarPassDataUI>& Data() const { return data; }
    [[nodiscard]] WarPassRewardItemUI* FreeReward() const { return freeReward; }
    [[nodiscard]] WarPassRewardItemUI* PremiumReward() const { return premiumReward; }

    // The skip-level button's tap.
    virtual void BuyLevelButton();

    // A reward view of the reward under root; false (logged) when the factory has none.
    static bool TryCreateRewardItem(IWarPassRewardFactory& factory, const BaseReward& reward, WarPassRewardId rewardId,
                                    bool rewardWithPass, Engine::Transform* root, WarPassRewardItemUI*& item);

private:
    void UpdateItem();
    // Shared with the screen's list, so it stays valid for this cell even after the screen has
    // dropped the row.
    std::shared_ptr<WarPassDataUI> data;
    // Borrowed from the pool: null when the row has no free reward or the factory gave no view.
    WarPassRewardItemUI* freeReward = nullptr;
    WarPassRewardItemUI* premiumReward = nullptr;
};

// Shows progress towards the reward that can be earned repeatedly, and uses the last level's row
// for its number and its active look.
class WarPassRepeatableItemUI : public Engine::Behaviour<WarPassRepeatableItemUI>, public Progression::RecycledCellView {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    Engine::Transform* _reawardRoot = nullptr;
    Engine::RectTransform* _currentProgressImage = nullptr;
    Engine::Transform* _endCurrentProgress = nullptr;
    Engine::RectTransform* _buttonRect = nullptr;
    Progression::UILayoutElement* _rootLayoutElement = nullptr;
    Engine::GameObject* _activeLevelBackground = nullptr;
    Progression::AnimationClipPlayer* _activeLevelUnlockAnimation = nullptr;
    ::Halvrek::UI::Text* _levelNumberText = nullptr;
    TextSettings _activeTextSettings, _inactiveTextSettings;
    std::vector<AudioButtonClick*> _audioButtons;

    Progression::HandlerList<> OnRewardLockedButtonClickAction;
    // The id is that of the repeatable reward, with no level behind it.
    Progression::HandlerList<WarPassRewardId, Engine::Transform&> OnWarPassReadyToObtainButtonClickAction;

    void Init(std::shared_ptr<WarPassDataUI> itemData, UIAudioController* audioController);
    void DeInit();
    void DeInitRewards();
    void RefreshCellView() override { UpdateItem(); }
    void PlayLevelUnlockAnimation() {
        if (_activeLevelUnlockAnimation) _activeLevelUnlockAnimation->Play();
    }
    [[nodiscard]] Engine::Transform* EndCurrentProgress() const { return _endCurrentProgress; }
    // Also the full width of this cell's bar, unlike the level cell with its fixed length; 0 hides
    // the bar.
    [[nodiscard]] float Length() const { return _rootLayoutElement ? _rootLayoutElement->minWidth : 0; }
    [[nodiscard]] const std::shared_ptr<WarPassDataUI>& Data() const { return data; }
    [[nodiscard]] WarPassRewardItemUI* RepeatableReward() const { return repeatableReward; }

private:
    void UpdateItem();
    std::shared_ptr<WarPassDataUI> data;
    WarPassRewardItemUI* repeatableReward = nullptr;
};

}  // namespace Halvrek::Client::WarPass
