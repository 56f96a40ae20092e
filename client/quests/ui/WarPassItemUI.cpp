/*
 * Turns a war pass record into what a cell shows: level number, progress bar, skip button and
 * reward views. Init stores the shared record and runs UpdateItem; a later refresh runs UpdateItem
 * again on the same record, so a redraw must first hand back the views of the draw before. Reward
 * views come from the factory named in the record, and their taps are passed on through the cell's
 * own handler lists. The pointer to each shown view is written back into the record, where the
 * screen finds it for its animations.
 */
#include "client/quests/ui/WarPassItemUI.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::WarPass {

namespace {
// Clamps t to 0..1, so a fraction outside the bar leaves the button at one of its two ends.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A width of zero or less switches the whole object off, so an empty bar leaves no sliver on
// screen.
void SetWidth(Engine::RectTransform* rect, float width) {
    if (!rect) return;
    rect->sizeDelta.x = width;
    rect->gameObject().SetActive(width > 0);
}

// Moves the button along x only; its y stays as the layout set it.
void SetButtonX(Engine::RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// Takes the pointer by reference and clears it, so a second call does nothing and a view is not
// returned to the pool twice.
void ReturnView(WarPassRewardItemUI*& view) {
    if (view) view->CallReturnToPool();
    view = nullptr;
}

// With no controller the buttons keep whatever they had; empty entries in the list are skipped.
void GiveAudio(const std::vector<AudioButtonClick*>& buttons, UIAudioController* controller) {
    if (!controller) return;
    for (auto* b : buttons)
        if (b) b->CustomInject(*controller);
}
}  // namespace

// Used by both cell kinds. On success item is placed under root at scale 1 and carries rewardId,
// which its tap handlers hand on; on failure item is null, so the caller has nothing to return to
// the pool.
bool WarPassItemUI::TryCreateRewardItem(IWarPassRewardFactory& factory, const BaseReward& reward, WarPassRewardId rewardId,
                                        bool rewardWithPass, Engine::Transform* root, WarPassRewardItemUI*& item) {
    item = nullptr;
    // A factory that reports success but leaves item null counts as a failure too.
    if (!factory.TryGetUIItemForBattlePassReward(reward, root, rewardWithPass, item) || !item) {
        Log::EngineLog::Error("An unknown error occurred while creating the reward");
        item = nullptr;
        return false;
    }
    // The view may have been used in another cell before, so parent, scale and position are all
    // set again here.
    auto& t = item->transform();
    t.SetParent(root);
    t.SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&t)) rect->SetAnchoredPosition({0, 0});
    // Premium rewards of neighbouring levels alternate in size.
    if (rewardWithPass && root) {
        // The scale goes on the root, not on the view: LevelIndex 3 gives 0.8 and LevelIndex 4
        // gives 1. Setting it in both cases matters because a recycled cell may still have the
        // scale of its former row.
        const float scale = rewardId.LevelIndex % 2 == 1 ? 0.8f : 1.0f;
        root->SetLocalScale({scale, scale, scale});
    }
    item->warPassRewardId = rewardId;
    return true;
}

// --- level cell ---

void WarPassItemUI::Start() {
    if (_skipLevelButton) _skipLevelButton->onClick.AddListener([this] { BuyLevelButton(); });
}

// Draws at once, so the record must be filled in before the call. Handlers can be subscribed
// afterwards, since the draw itself invokes none of them.
void WarPassItemUI::Init(std::shared_ptr<WarPassDataUI> itemData, UIAudioController* audioController) {
    data = std::move(itemData);
    GiveAudio(_audioButtons, audioController);
    UpdateItem();
}

// Drops only the outside handlers; record and reward views stay. It has to run before a reused
// cell is subscribed again, or one tap would reach the handlers of both uses.
void WarPassItemUI::DeInit() {
    OnBuyLevelButton.Clear();
    OnFreeRewardLockedButtonClickAction.Clear();
    OnPremiumRewardLockedButtonClickAction.Clear();
    OnFreeRewardWarPassReadyToObtainButtonClickAction.Clear();
    OnPremiumRewardWarPassReadyToObtainButtonClickAction.Clear();
}

void WarPassItemUI::DeInitRewards() {
    ReturnView(freeReward);
    ReturnView(premiumReward);
}

// Passes on the number of the next row's level, the one being bought, not that of this row.
void WarPassItemUI::BuyLevelButton() {
    if (data && data->nextModelAndSettings && data->nextModelAndSettings->Settings) {
        OnBuyLevelButton.Invoke(data->nextModelAndSettings->Level());
        return;
    }
    Log::EngineLog::Error("An unknown error occurred while buy a level");
}

void WarPassItemUI::UpdateItem() {
    // Leaves before anything is touched, so a cell without a usable record keeps its former look
    // and views.
    if (!data || !data->modelAndSettings || !data->modelAndSettings->Settings) {
        Log::EngineLog::Error("Update with empty data. Update interrupted");
        return;
    }
    const auto& d = *data;
    const auto& row = *d.modelAndSettings->Settings;
    if (_levelNumberText) {
        (d.currentPoints < d.MinTokens() ? _inactiveTextSettings : _activeTextSettings).UpdateTextSettings(*_levelNumberText);
        _levelNumberText->text = std::to_string(row.Level);
    }
    // The skip button buys the next row: its price is what the purchase charges.
    const auto& bought = d.nextModelAndSettings && d.nextModelAndSettings->Settings ? *d.nextModelAndSettings->Settings : row;
    if (_skipLevelPriceText) _skipLevelPriceText->text = "<sprite=0> " + std::to_string(bought.SkipLevePrice);
    // Shown just on the row whose token range holds the current points, for example 150 points in
    // a row from 100 to 200.
    if (_skipLevelButton) _skipLevelButton->gameObject().SetActive(d.IsCurrentActive() && d.isShowBuyButton && !d.isLastLevel);
    if (_activeLevelBackground) _activeLevelBackground->SetActive(d.currentPoints >= d.MinTokens());
    if (_progressRoot) _progressRoot->SetActive(!d.isLastLevel);
    if (_levelRoot) _levelRoot->SetActive(!d.isLastLevel);

    float p = 0;
    // On the last row MaxTokens() equals MinTokens(), so reaching it ends in this branch and the
    // division below cannot get a zero divisor.
    if (d.currentPoints >= d.MaxTokens()) {
        p = 1;
    } else if (d.currentPoints >= d.MinTokens()) {
        // With a row from 100 to 200 and 150 points, p is 1 - 50/100 = 0.5: the bar becomes 132
        // wide and the button stands at x = 96.
        p = 1.0f - static_cast<float>(d.MaxTokens() - d.currentPoints) / static_cast<float>(d.MaxTokens() - d.MinTokens());
    }
    SetWidth(_currentProgressImage, p * ProgressLength);
    SetButtonX(_buttonRect, Lerp(18, 174, p));

    // The old views go back before new ones are asked for, and the record's pointers are cleared
    // so that a side without a reward does not keep pointing at a returned view.
    DeInitRewards();
    data->freeReward.reward = nullptr;
    data->premiumReward.reward = nullptr;
    const auto [freeId, premiumId] = WarPassRewardId::CreateRewardIds(*d.modelAndSettings);
    if (d.HasFreeRewardSettings() && d.uiRewardFactory &&
        TryCreateRewardItem(*d.uiRewardFactory, *row.FreeRewardCode, freeId, false, _freeRewardRoot, freeReward)) {
        freeReward->UpdateState(d.freeReward.state);
        // Follows UpdateState, which stops the bounce; in the other order the first claimable
        // reward would stand still.
        if (d.freeReward.isFirstAvailable) freeReward->SetFirstAvailableState();
        freeReward->WarPassReadyToObtainButtonClickAction.Subscribe(
            [this](WarPassRewardId id, Engine::Transform& t) { OnFreeRewardWarPassReadyToObtainButtonClickAction.Invoke(id, t); });
        freeReward->LockedButtonClickAction.Subscribe([this] { OnFreeRewardLockedButtonClickAction.Invoke(); });
        data->freeReward.reward = freeReward;
    }
    if (d.HasPremiumRewardSettings() && d.uiRewardFactory &&
        TryCreateRewardItem(*d.uiRewardFactory, *row.PremiumRewardCode, premiumId, true, _premiumRewardRoot, premiumReward)) {
        premiumReward->UpdateState(d.premiumReward.state);
        if (d.premiumReward.isFirstAvailable) premiumReward->SetFirstAvailableState();
        premiumReward->WarPassReadyToObtainButtonClickAction.Subscribe(
            [this](WarPassRewardId id, Engine::Transform& t) { OnPremiumRewardWarPassReadyToObtainButtonClickAction.Invoke(id, t); });
        premiumReward->LockedButtonClickAction.Subscribe([this] { OnPremiumRewardLockedButtonClickAction.Invoke(); });
        premiumReward->SetBlockedImage(d.isShowBlockImage);
        data->premiumReward.reward = premiumReward;
    }
    // Runs last, when texts, bar and rewards have their final content, so the layout is right in
    // this same frame.
    if (_root) ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_root);
}

// --- repeatable cell ---

void WarPassRepeatableItemUI::Init(std::shared_ptr<WarPassDataUI> itemData, UIAudioController* audioController) {
    data = std::move(itemData);
    GiveAudio(_audioButtons, audioController);
    UpdateItem();
}

void WarPassRepeatableItemUI::DeInit() {
    OnRewardLockedButtonClickAction.Clear();
    OnWarPassReadyToObtainButtonClickAction.Clear();
}

void WarPassRepeatableItemUI::DeInitRewards() { ReturnView(repeatableReward); }

void WarPassRepeatableItemUI::UpdateItem() {
    if (!data || !data->modelAndSettings || !data->modelAndSettings->Settings) {
        Log::EngineLog::Error("Update with empty data. Update interrupted");
        return;
    }
    const auto& d = *data;
    const int32_t lastMin = d.MinTokens();
    if (_levelNumberText) {
        (d.currentPoints < lastMin ? _inactiveTextSettings : _activeTextSettings).UpdateTextSettings(*_levelNumberText);
        _levelNumberText->text = std::to_string(d.modelAndSettings->Level());
    }
    if (_activeLevelBackground) _activeLevelBackground->SetActive(d.currentPoints >= lastMin);
    // Settings are expected to give a positive MinPoints; none would leave the bar empty.
    const int32_t minPoints = d.repeatableRewardMinPoints;
    // The points are clamped to 0..minPoints: 30 of 120 gives 0.25, which puts the button at x =
    // 108, and 150 of 120 still gives a full bar.
    const float fraction =
        minPoints > 0 ? static_cast<float>(std::clamp(d.repeatableRewardPoints, 0, minPoints)) / static_cast<float>(minPoints) : 0;
    SetWidth(_currentProgressImage, fraction * Length());
    SetButtonX(_buttonRect, Lerp(18, 378, fraction));

    DeInitRewards();
    data->repeatableReward.reward = nullptr;
    if (!d.repeatableBaseReward || !d.uiRewardFactory) return;
    // A local pointer is filled first; the member and the record receive the view once it is set
    // up.
    WarPassRewardItemUI* view = nullptr;
    if (!WarPassItemUI::TryCreateRewardItem(*d.uiRewardFactory, *d.repeatableBaseReward, WarPassRewardId::CreateRepeatableRewardId(),
                                            false, _reawardRoot, view))
        return;
    view->transform().SetLocalPosition({0, 0, 0});
    view->UpdateState(d.repeatableReward.state);
    view->WarPassReadyToObtainButtonClickAction.Subscribe(
        [this](WarPassRewardId id, Engine::Transform& t) { OnWarPassReadyToObtainButtonClickAction.Invoke(id, t); });
    view->LockedButtonClickAction.Subscribe([this] { OnRewardLockedButtonClickAction.Invoke(); });
    if (d.repeatableReward.isFirstAvailable) view->SetFirstAvailableState();
    repeatableReward = view;
    data->repeatableReward.reward = view;
}

// The reward views are remapped together with the widgets; the record is no scene object and is
// not part of the map.
void WarPassItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_root, _rootLayoutElement, _progressRoot, _currentProgressImage, _endCurrentProgress, _levelRoot,
              _activeLevelBackground, _activeLevelUnlockAnimation, _levelNumberText, _skipLevelButton, _buttonRect,
              _skipLevelPriceText, _freeRewardRoot, _premiumRewardRoot, _audioButtons, freeReward, premiumReward);
}

void WarPassRepeatableItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_reawardRoot, _currentProgressImage, _endCurrentProgress, _buttonRect, _rootLayoutElement,
              _activeLevelBackground, _activeLevelUnlockAnimation, _levelNumberText, _audioButtons, repeatableReward);
}

}  // namespace Halvrek::Client::WarPass
