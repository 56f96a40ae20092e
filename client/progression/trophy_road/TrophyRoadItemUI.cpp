/*
 * Draws an arena record into the cell's three parts and computes how long such a cell is. Init
 * stores the record, hands the services to the parts and refreshes. A refresh clears each part
 * before filling it again, in the order cards, progress, arena, and rebuilds the layout last.
 * Clicks from the reward items and the arena are forwarded to the cell's own events, which DeInit
 * clears.
 */
#include "client/progression/trophy_road/TrophyRoadItemUI.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::Progression {

void TrophyRoadItemUI::Init(TrophyRoadDataUI data, UIAudioController& audioController,
                            Services::TrophyRoadSystem& trophyRoadSystem, Signals::SignalHub& hub,
                            Cards::CardsDirector& cardsDirector, IUIDataProvider& uiDataProvider,
                            Engine::TweenManager& tweens) {
    itemData = std::move(data);
    hasData_ = true;
    // The parts get their services before RefreshCellView, which puts them to work at once.
    if (_arenaUi) _arenaUi->CustomInject(trophyRoadSystem, uiDataProvider, tweens);
    if (_availableCardsUi) _availableCardsUi->CustomInject(hub, cardsDirector, uiDataProvider);
    for (auto* button : _audioButtons)
        if (button) button->CustomInject(audioController);
    RefreshCellView();
}

void TrophyRoadItemUI::RefreshCellView() {
    if (!hasData_) return;
    RefreshCards();
    RefreshProgress();
    RefreshArena();
    // Comes last because the steps above switch the strip on or off and change the bar, and the
    // layout must measure the result.
    if (_root) UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_root);
}

void TrophyRoadItemUI::RefreshCards() {
    if (!_availableCardsUi) return;
    // A refresh passes false for clearScrollEvents so the strip's scroll listeners stay; the
    // cell's DeInit passes true.
    _availableCardsUi->DeInit(false);
    const bool any = itemData.cards && !itemData.cards->availableCardsCode.empty();
    // A cell without cards hides the strip, which matches GetItemLength counting 0 width for it.
    _availableCardsUi->gameObject().SetActive(any);
    if (any) _availableCardsUi->SetupAvailableCards(itemData.cards->availableCardsCode);
}

void TrophyRoadItemUI::RefreshProgress() {
    if (!_progressViewUi || !itemData.progress) return;
    auto& progress = *itemData.progress;
    _progressViewUi->DeInit();
    // The last arena's bar takes the endless minimum as its only mark. This branch leaves before
    // the reward items are touched, and without endless settings or a factory the bar stays torn
    // down.
    if (progress.useLastArenaProgress) {
        if (itemData.endless && itemData.endless->settings && progress.uiRewardFactory) {
            _progressViewUi->InitAsLastArena(*itemData.endless->settings, *progress.uiRewardFactory);
            _progressViewUi->UpdateProgress(progress.currentProgressLength, progress.oldProgressLength,
                                            {itemData.endless->settings->MinTrophies});
        }
        return;
    }
    if (!progress.uiRewardFactory) return;
    // Init must leave rewardItemsUi pointing at a list, since the next line reads it unchecked.
    _progressViewUi->Init(progress.arena, *progress.uiRewardFactory, progress.rewardItemsUi);
    auto& items = *progress.rewardItemsUi;
    // Items and states are paired by position up to the shorter list: with 3 items and 2 states,
    // the third item gets no state here.
    for (size_t i = 0; i < items.size() && i < progress.rewardStates.size(); ++i) items[i]->UpdateState(progress.rewardStates[i]);
    _progressViewUi->UpdateProgress(progress.currentProgressLength, progress.oldProgressLength, progress.dynamicProgress);
    for (auto* item : items) {
        item->TrophyRoadReadyToObtainButtonClickAction.Subscribe(
            [this](Services::TrophyRoadRewardId id, Engine::Transform& t) { OnClickRewardButton.Invoke(id, t); });
        item->LockedButtonClickAction.Subscribe([this] { OnClickLockedReward.Invoke(); });
    }
}

void TrophyRoadItemUI::RefreshArena() {
    if (!_arenaUi || !itemData.arena) return;
    const auto& arena = *itemData.arena;
    _arenaUi->DeInit();
    _arenaUi->UpdateArena(itemData.maxPoints, arena.settings, arena.animationArena, arena.animationArenaPoolRoot,
                          arena.rewardState, arena.sprite, arena.isLocked, arena.gameType);
    // Copied so that the click handler does not depend on the record. The handler ignores the
    // number the arena sends and reports this index instead.
    const int32_t index = arena.index;
    _arenaUi->SubscribeOnClickArena([this, index](int32_t) { OnClickArena.Invoke(index); });
    // Played after UpdateArena, so the arena already shows this record when the animation starts.
    if (arena.isPlayAnimation) _arenaUi->PlayArenaUnlockAnimation();
}

void TrophyRoadItemUI::DeInit() {
    // The record is shared and can outlive this use of the cell, so it must not keep a pointer to
    // the cell's reward items.
    if (itemData.progress) itemData.progress->rewardItemsUi = nullptr;
    if (_progressViewUi) _progressViewUi->DeInit();
    if (_availableCardsUi) _availableCardsUi->DeInit(true);
    if (_arenaUi) _arenaUi->DeInit();
    OnClickRewardButton.Clear();
    OnClickLockedReward.Clear();
    OnClickArena.Clear();
}

// Example with container 100, margin 20, padding 10 and an arena of 4 rewards: asking for all 4
// gives 400 + 2 * 20 + 10 = 450 and adds the right border; asking for 2 gives 200 + 20 + 10 = 230
// without it. useHalfLastItem then takes off half a container, 50, so the length ends in the
// middle of the last reward.
Mathf::Vector2 TrophyRoadItemUI::GetItemLength(int32_t countRewards, const ProgressViewData& progressData,
                                               const AvailableCardsData& cardsData, bool isThemeArena, bool includeRewards,
                                               bool useHalfLastItem) const {
    const float arenaWidth = _arenaUi ? _arenaUi->GetSize(isThemeArena).x : 0;
    const float cardsWidth = _availableCardsUi ? _availableCardsUi->GetSize().x : 0;
    const float s = _progressViewUi ? _progressViewUi->ContainerSize() : TrophyRoadProgressViewUI::BaseContainerSize;
    const float m = _progressViewUi ? _progressViewUi->MarginSize() : TrophyRoadProgressViewUI::BaseMarginSize;
    const float p = _progressViewUi ? _progressViewUi->PaddingHorizontal() : 0;
    const float border = _rightBorderRoot ? _rightBorderRoot->sizeDelta.x : 0;
    // The arena's full reward count. When countRewards equals it, the length reaches the end of
    // the cell; this also holds for 0 of 0, which still counts both margins and the border.
    const int32_t r = progressData.arena.Settings && progressData.arena.Settings->Rewards
                          ? static_cast<int32_t>(progressData.arena.Settings->Rewards->size())
                          : 0;
    const float v = _rootLayoutGroup ? _rootLayoutGroup->padding.top + _rootLayoutGroup->padding.bottom : 0;
    const float h = _root ? _root->sizeDelta.y : 0;

    const float cards = cardsData.availableCardsCode.empty() ? 0 : cardsWidth;
    float rewards = 0;
    if (!progressData.useLastArenaProgress && includeRewards)
        rewards = s * static_cast<float>(countRewards) + m * (countRewards == r ? 2.0f : 1.0f) + p;
    if (useHalfLastItem && includeRewards && rewards > 0) rewards -= s * 0.5f;
    // With the rewards excluded, the arena card is the last item, so it is the one that is halved.
    const float arena = useHalfLastItem && !includeRewards && rewards <= 0 ? arenaWidth * 0.5f : arenaWidth;
    const float rightBorder = countRewards == r ? border : 0;
    return {cards + rightBorder + rewards + arena + v, h + v};
}

void TrophyRoadItemUI::CollectButtonsOnPanel() {
    // Cleared first so that running it again does not list a button twice.
    _audioButtons.clear();
    std::vector<Engine::Transform*> open{&transform()};
    while (!open.empty()) {
        Engine::Transform* t = open.back();
        open.pop_back();
        for (const auto& c : t->gameObject().components())
            if (auto* b = dynamic_cast<AudioButtonClick*>(c.get())) _audioButtons.push_back(b);
        // Children are pushed in reverse, so the stack gives them back in order and the buttons
        // are listed parent first, then child by child.
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) open.push_back(*it);
    }
}

void TrophyRoadItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_rootLayoutGroup, _root, _rightBorderRoot, _audioButtons, _arenaUi, _progressViewUi, _availableCardsUi);
}

}  // namespace Halvrek::Client::Progression
