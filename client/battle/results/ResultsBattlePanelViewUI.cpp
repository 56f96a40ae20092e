/*
 * Fills the results panel and runs its timed parts from Update and scheduled calls. SetResultsView
 * has to come first, because it stores the winner id from which later setters pick the outcome's
 * colour, animation object and winner mark. PlayIntro then starts a countdown that ends by showing
 * the animation object and raising OnStartFillQuests. FillQuests creates or reuses an item per
 * quest code and plays the animations two at a time; when a group has ended, the next one starts
 * and the strip scrolls. Links that resolve to null are skipped.
 */
#include "client/battle/results/ResultsBattlePanelViewUI.h"

#include <algorithm>
#include <cmath>

#include "client/lobby/popups/LobbyPopups.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/NumberText.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/PlayerDataUI.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

using Extensions::StringExtensions::Localize;
using SharedLogic::GameSettingsModels::BattleVariantRewardType;

namespace {
// Accepts null, so callers can pass the result of an unresolved link straight in.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Clamps the id to the three entries: -1 reads entry 0 and 5 reads entry 2 instead of leaving the
// array.
const ResultsBattlePanelViewUI::TypeResult& Outcome(const ResultsBattlePanelViewUI::TypeResult (&results)[3], int32_t id) {
    return results[std::clamp(id, 0, 2)];
}
}  // namespace

// Created on first use and then shared, so the special reward delay and the invite notice run on
// the same scheduler.
Tasks::StepRoutines& ResultsBattlePanelViewUI::Routines() {
    if (!routines_) routines_ = std::make_shared<Tasks::StepRoutines>(world().loop());
    return *routines_;
}

void ResultsBattlePanelViewUI::Start() {
    buttonListeners.clear();
    for (const auto& link : resultsButtons) {
        auto* button = link.Get(*this);
        if (!button) continue;
        UI::ListenerSlot slot;
        // Forwards each button's action to the view's own event, so a subscriber needs one
        // listener however many buttons the panel has.
        slot.id = button->OnResultsActions.AddListener([this](ResultsAction action) { OnResultsActions.Invoke(action); });
        buttonListeners.push_back(slot);
    }
}

void ResultsBattlePanelViewUI::OnDestroy() {
    for (auto& [code, item] : questUIItems) {
        auto it = questListeners.find(code);
        // An item may be destroyed before the panel, so its object is checked first. The listener
        // captures this view and must not stay on an item that lives longer.
        if (it != questListeners.end() && item && !item->gameObject().IsDestroyed()) item->OnAnimationEnd.RemoveListener(it->second.id);
    }
    KillAnimations();
}

// ---- outcome and battle line ----

void ResultsBattlePanelViewUI::SetResultsView(int32_t idLocalTeamWinner) {
    // Kept for SetBattleView, SetPlayerInfo and SetupResultAnimationGO, which read it later.
    // Before this call it is 0, the value that marks the local player as winner.
    idTeamWinner = idLocalTeamWinner;
    const TypeResult& outcome = Outcome(_typeResults, idTeamWinner);
    if (Image* image = _headlineImage.Get(*this)) image->sprite = outcome._headlineImage;
    if (Text* text = _headlineText.Get(*this)) text->text = Localize(outcome._headlineText);
    // Only the chosen outcome's background is touched; the other two keep the state they had.
    SetActive(outcome._typeResultBGGO.Get(*this), true);
    for (const Tabs& tab : _tabs)
        if (Image* image = tab._tabImage.Get(*this)) image->color = outcome._tabImageColor;
    for (const auto& link : _statsBGImages)
        if (Image* image = link.Get(*this)) image->sprite = outcome._bgStatsImage;
}

void ResultsBattlePanelViewUI::SetKonfetiStatus(bool status) {
    for (const auto& link : _confettiParticleGO) SetActive(link.Get(*this), status);
}

void ResultsBattlePanelViewUI::SetBattleView(const std::string& modeName, const std::string& mapName, const std::string& finishText,
                                             const std::string& battleTime) {
    if (Text* text = _typeGameModeText.Get(*this)) {
        text->text = modeName;
        text->color = Outcome(_typeResults, idTeamWinner)._statsTextColor;
    }
    if (Text* text = _mapNameText.Get(*this)) text->text = mapName;
    if (Text* text = _typeResultText.Get(*this)) text->text = finishText;
    if (Text* text = _battleTimeText.Get(*this)) text->text = battleTime;
}

void ResultsBattlePanelViewUI::SetBattleResult(const std::string& battleModeIcon, bool trainingOrTutorial, bool showFightMore,
                                               bool friendlyBattle) {
    // These three flags are not used here. StartFillQuestsEvent reads them when the intro ends, so
    // they must be set before then.
    isTrainingOrTutorial = trainingOrTutorial;
    canShowFightMore = showFightMore;
    isFriendlyBattle = friendlyBattle;
    for (const auto& link : _battleModeImages)
        if (Image* image = link.Get(*this)) image->sprite = battleModeIcon;
    // Screens of about 16:9 have no room for the armies and statistics tabs at full size.
    const float aspect = world().screen.aspect();
    // 1920x1080 gives 1.778 and is scaled; 4:3 gives 1.333 and is not. The loop starts at 1 to
    // leave the loot tab alone, and the scale is assigned rather than multiplied, so a repeated
    // call does not shrink the tabs further.
    if (aspect > 1.7f && aspect < 1.8f)
        for (int i = 1; i < 3; ++i)
            if (Engine::GameObject* root = _tabs[i]._tabRootGO.Get(*this)) root->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
}

void ResultsBattlePanelViewUI::SetupResultAnimationGO() { SetActive(Outcome(_typeResults, idTeamWinner)._typeResultAnimationGO.Get(*this), true); }

// ---- plates and decks ----

void ResultsBattlePanelViewUI::SetPlayerInfo(const PlayerRoomInfo& info) {
    Halvrek::UI::PlayerDataUI* plate = _playerData.Get(*this);
    if (!plate) return;
    // A player without a rank is passed on with an empty rank key.
    plate->Setup(info.Rating, info.NickName, info.AvatarId, info.Level, info.RankKey.value_or(""));
    // Depends on SetResultsView having run. Only the local player's plate gets a winner status
    // here; SetEnemyInfo sets none.
    plate->SetupWinnerStatus(idTeamWinner == 0);
}

void ResultsBattlePanelViewUI::SetEnemyInfo(const PlayerRoomInfo& info) {
    if (Halvrek::UI::PlayerDataUI* plate = _opponentData.Get(*this))
        plate->Setup(info.Rating, info.NickName, info.AvatarId, info.Level, info.RankKey.value_or(""));
}

void ResultsBattlePanelViewUI::SetupDeckData(Text* costText, Text* averageText, int32_t armyCost, const std::string& averageCost,
                                             const std::string& averageCostFraction) {
    for (Text* text : {costText, averageText}) {
        if (!text) continue;
        // The pointer comparison decides which label this pass fills. The cost is a plain number,
        // while the average gets its fraction appended in smaller, raised rich text. The layout is
        // then rebuilt at once, since the new text may need a different width.
        text->text = text == costText ? NumberText(armyCost) : averageCost + "<voffset=9><size=20>" + averageCostFraction + "</size></voffset>";
        if (Engine::RectTransform* rect = text->rectTransform()) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void ResultsBattlePanelViewUI::SetupPlayerDeckData(int32_t armyCost, const std::string& averageCost, const std::string& averageCostFraction) {
    SetupDeckData(_playerArmyCostText.Get(*this), _playerAverageCostText.Get(*this), armyCost, averageCost, averageCostFraction);
}

void ResultsBattlePanelViewUI::SetupOpponentDeckData(int32_t armyCost, const std::string& averageCost,
                                                     const std::string& averageCostFraction) {
    SetupDeckData(_opponentArmyCostText.Get(*this), _opponentAverageCostText.Get(*this), armyCost, averageCost, averageCostFraction);
}

Engine::Transform* ResultsBattlePanelViewUI::GetPlayerCardRoot(int32_t idSlot, bool isSmallDeck) const {
    Engine::Transform* grid = (isSmallDeck ? _playerDeckContainer._small : _playerDeckContainer._large).Get(*this);
    // The sign is tested before the cast, because -1 as size_t would become a huge index. A
    // negative slot or a missing grid gives null.
    return grid && idSlot >= 0 ? grid->GetChild(static_cast<size_t>(idSlot)) : nullptr;
}

Engine::Transform* ResultsBattlePanelViewUI::GetOpponentCardRoot(int32_t idSlot, bool isSmallDeck) const {
    Engine::Transform* grid = (isSmallDeck ? _opponenDeckContainer._small : _opponenDeckContainer._large).Get(*this);
    return grid && idSlot >= 0 ? grid->GetChild(static_cast<size_t>(idSlot)) : nullptr;
}

// The flag selects only the vertical offset of the grids; scale and spacingScale apply whether it
// is set or not.
void ResultsBattlePanelViewUI::SetupGridsLayoutGroup(bool useScale, float scale, float spacingScale) {
    for (const auto* link : {&_playerGridLayoutGroup, &_enemyGridLayoutGroup}) {
        Halvrek::UI::GridLayoutGroup* grid = link->Get(*this);
        if (!grid) continue;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&grid->transform()))
            rect->SetAnchoredPosition({rect->anchoredPosition().x, useScale ? -150.0f : -112.0f});
        // Computed from the constants for scale 1, not from the grid's current values, so repeated
        // calls do not add up. A scale of 0.5 gives cells of 36.8 by 51.52, and a spacingScale of
        // 0.4 gives gaps of 10.
        grid->cellSize = {cellSizeGLG.x * scale, cellSizeGLG.y * scale};
        grid->spacing = {spacingGLG.x * spacingScale, spacingGLG.y * spacingScale};
    }
}

// ---- loot and rewards ----

void ResultsBattlePanelViewUI::SetupLootView(int32_t trophy, int32_t gold, int32_t warTokens, int32_t tokenDoublers, bool isTutorial) {
    if (isTutorial) SetActive(_warTokensRoot.Get(*this), false);
    // Only gains get a plus sign: 30 becomes "+30", while 0 and losses get no prefix here.
    if (Text* text = _trophyText.Get(*this)) text->text = (trophy >= 1 ? "+" : "") + NumberText(trophy);
    if (Text* text = _goldText.Get(*this)) text->text = NumberText(gold);
    if (Text* text = _warTokensText.Get(*this)) text->text = NumberText(warTokens);
    if (Text* text = _calculationWarTokensText.Get(*this)) {
        // warTokens already includes the doublers, so the breakdown subtracts them: 120 tokens
        // with 40 doublers read as 80 + 40. Without doublers there is nothing to split and the
        // line is hidden.
        text->gameObject().SetActive(tokenDoublers > 0);
        if (tokenDoublers > 0)
            text->text = LocalizationTable::Format("<sprite=3> {0} + <sprite=4> {1}", {NumberText(warTokens - tokenDoublers), NumberText(tokenDoublers)});
    }
}

void ResultsBattlePanelViewUI::SetupSpecialRewardView(int32_t idLocalTeamWinner, GameType gameType, BattleVariantRewardType rewardType) {
    // The choice is made five seconds after the call, so the arguments are captured by value; the
    // links are resolved only when the call runs.
    Routines().Schedule(std::chrono::milliseconds(5000), [this, idLocalTeamWinner, gameType, rewardType] {
        Engine::GameObject* root = _specialRewardsRoot.Get(*this);
        // A special reward needs both a local win (id 0) and one of the two multiplayer game
        // types; otherwise the whole block is hidden.
        const bool paid = idLocalTeamWinner == 0 && (gameType == GameType::Multiplayer || gameType == GameType::FakeMultiplayer);
        if (!paid) {
            SetActive(root, false);
            return;
        }
        switch (rewardType) {
            case BattleVariantRewardType::RuneChest:
            case BattleVariantRewardType::CardChest:
                // Both chests are set, so showing one also hides the other.
                SetActive(_specialRewardRuneChest.Get(*this), rewardType == BattleVariantRewardType::RuneChest);
                SetActive(_specialRewardCardChest.Get(*this), rewardType == BattleVariantRewardType::CardChest);
                SetActive(root, true);
                break;
            case BattleVariantRewardType::CardExperienceMultiplier:
                SetActive(_specialRewardX3CardExperience.Get(*this), true);
                SetActive(root, true);
                break;
            default:
                SetActive(root, false);
                break;
        }
    });
}

// ---- tabs, buttons and notifications ----

void ResultsBattlePanelViewUI::ClickTab(int32_t indexTab) {
    // Goes over all three tabs, so selecting one deselects the rest; an index outside 0 to 2 would
    // leave them all dimmed and hidden. Opening a tab also clears its notification mark.
    for (int32_t i = 0; i < 3; ++i) {
        const bool selected = i == indexTab;
        if (auto* group = _tabs[i]._buttonCanvasGroup.Get(*this)) group->alpha = selected ? 1.0f : 0.5f;
        SetActive(_tabs[i]._tabRootGO.Get(*this), selected);
        if (selected) SetActive(_tabs[i]._viewNotification.Get(*this), false);
    }
}

void ResultsBattlePanelViewUI::SetActiveAddFriendButton(bool value) { SetActive(_addFriendButton.Get(*this), value); }

void ResultsBattlePanelViewUI::ShowNotification(const std::string& message) {
    if (Lobby::MessageDisplayUI* display = _messageUi.Get(*this)) display->ShowMessage(message);
}

void ResultsBattlePanelViewUI::ShowInviteSentNotification() {
    // Cancels the hide still pending from an earlier invite. Without this, a second invite sent
    // 1000 ms after the first would lose its notice after 300 ms instead of 1300.
    completedInviteSentRoutine.Cancel();
    SetActive(_completedInviteSentNotification.Get(*this), true);
    completedInviteSentRoutine =
        Routines().Schedule(std::chrono::milliseconds(1300), [this] { SetActive(_completedInviteSentNotification.Get(*this), false); });
}

void ResultsBattlePanelViewUI::PlayIntro() {
    ClickLoot();
    // Raised to at least 0, because a negative countdown means that no intro is running. With a
    // delay of 0 the intro ends in the next Update.
    introIn = std::max(0.0f, _introDelay);
}

void ResultsBattlePanelViewUI::Update() {
    if (introIn < 0) return;
    // Unscaled time keeps the intro running when the game's time scale is lowered. With a delay of
    // 1 and frames of 0.25 seconds, it ends on the fourth frame.
    introIn -= world().loop().UnscaledDeltaTime();
    if (introIn > 0) return;
    // Reset before the calls below, so the ending runs once per PlayIntro.
    introIn = -1;
    SetupResultAnimationGO();
    StartFillQuestsEvent();
}

void ResultsBattlePanelViewUI::StartFillQuestsEvent() {
    if (!isTrainingOrTutorial) OnStartFillQuests.Invoke();
    // The button needs all three conditions: no training or tutorial, no friendly battle, and
    // permission from SetBattleResult.
    const bool fightMore = !isTrainingOrTutorial && !isFriendlyBattle && canShowFightMore;
    SetActive(_fightMoreButtonRoot.Get(*this), fightMore);
    if (Engine::RectTransform* lobby = _lobbyButtonRoot.Get(*this)) {
        // The template places the lobby button beside fight more; alone it stands in the middle.
        if (!lobbyHomeX) lobbyHomeX = lobby->anchoredPosition().x;
        lobby->SetAnchoredPosition({fightMore ? *lobbyHomeX : 0.0f, lobby->anchoredPosition().y});
        lobby->gameObject().SetActive(true);
    }
}

// ---- quest strip ----

void ResultsBattlePanelViewUI::SetQuestStatus(bool isActive) { SetActive(_questRootGO.Get(*this), isActive); }

void ResultsBattlePanelViewUI::SetQuestButtonView(bool isActive, Halvrek::UI::CanvasGroup* canvasGroup, Halvrek::UI::Button* button) {
    if (canvasGroup) canvasGroup->alpha = isActive ? 1.0f : 0.5f;
    if (button) button->interactable = isActive;
}

void ResultsBattlePanelViewUI::FillQuests(const std::vector<std::pair<std::string, Progression::QuestItemBattleUIInfo>>& questsInfos) {
    // Stored first, because the button states, the clean-up and the animation queue below all work
    // from this list.
    questItemInfos = questsInfos;
    if (auto* layout = _questLayoutElementl.Get(*this)) layout->flexibleWidth = questItemInfos.size() < 2 ? 0.0f : 1.0f;
    SetQuestButtonView(false, _leftButtonCanvasGroup.Get(*this), _leftButton.Get(*this));
    // Paging right is offered only for more than two quests, as the scrolling code treats two or
    // fewer as needing no scroll.
    SetQuestButtonView(questItemInfos.size() > 2, _rightButtonCanvasGroup.Get(*this), _rightButton.Get(*this));
    for (auto it = questUIItems.begin(); it != questUIItems.end();) {
        // Items whose code is still listed are kept and reused; the others are destroyed together
        // with their listener entry. The listener is erased first, since it->first belongs to the
        // map node that the next line removes.
        const bool kept = std::any_of(questItemInfos.begin(), questItemInfos.end(), [&](const auto& entry) { return entry.first == it->first; });
        if (kept) {
            ++it;
            continue;
        }
        if (it->second && !it->second->gameObject().IsDestroyed()) world().Destroy(it->second->gameObject());
        questListeners.erase(it->first);
        it = questUIItems.erase(it);
    }
    // Items must exist before the queue starts, because PlayQuestAnimation looks them up by code
    // and skips those it cannot find.
    for (const auto& [code, info] : questItemInfos) SetupQuest(code, info);
    StartQuestAnimationsQueue();
}

void ResultsBattlePanelViewUI::SetupQuest(const std::string& code, const Progression::QuestItemBattleUIInfo& info) {
    ResultsQuestStateHandlerUI* item = nullptr;
    if (auto it = questUIItems.find(code); it != questUIItems.end()) item = it->second;
    // Only a new code gets a copy of the template, so refilling the strip does not subscribe twice
    // to the same item. A copy without the handler component is destroyed and not registered.
    if (!item) {
        Engine::GameObject* questTemplate = _questTemplate.Get();
        if (!questTemplate) return;
        Engine::GameObject& copy = world().Instantiate(*questTemplate, _contenRectTransform.Get(*this));
        copy.SetActive(true);
        item = copy.GetComponent<ResultsQuestStateHandlerUI>();
        if (!item) {
            world().Destroy(copy);
            return;
        }
        questListeners[code].id = item->OnAnimationEnd.AddListener([this](const std::string& ended) { OnAnimationEnd(ended); });
        questUIItems[code] = item;
    }
    item->SetupQuestProgress(code, info.PrevProgress, info.CurrentProgress, info.MaxProgress, info.Description);
}

// Splits the codes into groups of two in list order and starts the first. Five quests give groups
// of 2, 2 and 1.
void ResultsBattlePanelViewUI::StartQuestAnimationsQueue() {
    animationQueue.clear();
    std::vector<std::string> group;
    for (const auto& entry : questItemInfos) {
        group.push_back(entry.first);
        if (group.size() == 2) {
            animationQueue.push_back(std::move(group));
            // A moved-from vector has unspecified content, so it is cleared before it collects the
            // next pair.
            group.clear();
        }
    }
    // Added even when empty: four quests give groups of 2, 2 and 0. The queue then stays non-empty
    // until the second pair has ended, which brings one last scroll, and NextQuest without an
    // index is ignored until then.
    animationQueue.push_back(std::move(group));
    animationQuestIndex = 0;
    PlayNexAnimationQueue();
}

void ResultsBattlePanelViewUI::PlayNexAnimationQueue() {
    if (animationQueue.empty()) return;
    expectedAnimations = std::move(animationQueue.front());
    animationQueue.pop_front();
    // Iterates over a copy, because an item that reports its end while being started would make
    // OnAnimationEnd erase from expectedAnimations during the loop.
    const std::vector<std::string> group = expectedAnimations;
    for (const std::string& code : group) PlayQuestAnimation(code);
}

void ResultsBattlePanelViewUI::PlayQuestAnimation(const std::string& code) {
    auto item = questUIItems.find(code);
    auto info = std::find_if(questItemInfos.begin(), questItemInfos.end(), [&](const auto& entry) { return entry.first == code; });
    if (item == questUIItems.end() || !item->second || info == questItemInfos.end()) return;
    item->second->StartAnimation(info->second.PrevProgress, info->second.CurrentProgress, info->second.MaxProgress);
}

void ResultsBattlePanelViewUI::OnAnimationEnd(const std::string& code) {
    auto it = std::find(expectedAnimations.begin(), expectedAnimations.end(), code);
    // An end event from an item outside the current group, or a second one from the same item,
    // changes nothing.
    if (it == expectedAnimations.end()) return;
    expectedAnimations.erase(it);
    // Waits for the whole group, whichever item ends first. Once the queue is empty, the last
    // group ends without a further scroll.
    if (!expectedAnimations.empty() || animationQueue.empty()) return;
    // The strip moves on by the group that has just finished.
    animationQuestIndex += 2;
    PlayNexAnimationQueue();
    NextQuest(animationQuestIndex);
}

// Counts the objects actually in the strip rather than the quest infos; the scroll's own content
// takes precedence over the linked content transform.
int32_t ResultsBattlePanelViewUI::ContentChildren() const {
    Halvrek::UI::ScrollRect* scroll = _contentScrollRect.Get(*this);
    if (scroll && scroll->content) return static_cast<int32_t>(scroll->content->childCount());
    Engine::RectTransform* content = _contenRectTransform.Get(*this);
    return content ? static_cast<int32_t>(content->childCount()) : 0;
}

void ResultsBattlePanelViewUI::KillAnimations() {
    if (horizontalNormalizedTween) horizontalNormalizedTween->Kill();
    horizontalNormalizedTween.reset();
    // Also stops tweens registered on the scroll itself, beyond the one whose handle is kept here.
    if (tweens)
        if (Halvrek::UI::ScrollRect* scroll = _contentScrollRect.Get(*this)) tweens->KillTweensOf(scroll);
}

void ResultsBattlePanelViewUI::ScrollTo(float target) {
    Halvrek::UI::ScrollRect* scroll = _contentScrollRect.Get(*this);
    // Stops the running scroll before anything else, so two tweens never write the position at
    // once and a return below leaves none running.
    KillAnimations();
    if (!scroll || ContentChildren() <= 2) return;
    // Without a tween manager the strip jumps straight to the target.
    if (!tweens) {
        scroll->SetNormalizedPosition({target, scroll->normalizedPosition().y});
        return;
    }
    // The tween runs for half a second, in which the scroll may be destroyed, so the lambdas hold
    // a checked reference instead of the raw pointer.
    Engine::Ref<Halvrek::UI::ScrollRect> ref(scroll);
    horizontalNormalizedTween = tweens->To(
        [ref] { return ref.Get() ? ref.Get()->normalizedPosition().x : 0.0f; },
        [ref](float x) {
            if (auto* s = ref.Get()) s->SetNormalizedPosition({x, s->normalizedPosition().y});
        },
        target, 0.5f);
}

void ResultsBattlePanelViewUI::NextQuest(int32_t index) {
    if (!_contentScrollRect.Get(*this)) return;
    const int32_t n = ContentChildren();
    SetQuestButtonView(index + 1 > 0, _leftButtonCanvasGroup.Get(*this), _leftButton.Get(*this));
    SetQuestButtonView(index + 1 < n - 2, _rightButtonCanvasGroup.Get(*this), _rightButton.Get(*this));
    if (n <= 2) return ScrollTo(0);
    // Two quests are in view at a time, so n children have n - 2 steps. With five, index 2 scrolls
    // to 2/3, while index 4 would give 4/3 and is clamped to 1.
    ScrollTo(std::clamp(static_cast<float>(index) / static_cast<float>(n - 2), 0.0f, 1.0f));
}

void ResultsBattlePanelViewUI::NextQuest() {
    // Manual paging waits until the queue is empty, so it does not compete with the automatic
    // scroll after each group.
    if (!animationQueue.empty()) return;
    Halvrek::UI::ScrollRect* scroll = _contentScrollRect.Get(*this);
    if (!scroll) return;
    const int32_t n = ContentChildren();
    const float a = 1.0f / static_cast<float>(n - 2);
    // Turns the position back into a step number. With five children a step is 1/3, so 0.3 gives
    // 0.9 and rounds to step 1; the target is then 2/3. Rounding rather than truncating absorbs
    // float error and a strip that stopped between steps.
    const auto b = static_cast<int32_t>(std::nearbyint(scroll->normalizedPosition().x / a));
    SetQuestButtonView(b + 1 > 0, _leftButtonCanvasGroup.Get(*this), _leftButton.Get(*this));
    SetQuestButtonView(b + 1 < n - 2, _rightButtonCanvasGroup.Get(*this), _rightButton.Get(*this));
    if (n <= 2) return ScrollTo(0);
    ScrollTo(std::clamp(a * static_cast<float>(b + 1), 0.0f, 1.0f));
}

void ResultsBattlePanelViewUI::PreviousQuest() {
    Halvrek::UI::ScrollRect* scroll = _contentScrollRect.Get(*this);
    if (!scroll) return;
    const int32_t n = ContentChildren();
    const float a = 1.0f / static_cast<float>(n - 2);
    // Same step arithmetic as NextQuest, moving back: with five children at position 1 this is
    // step 3, so the target is 2/3 and both buttons stay active. From step 1 the target is 0 and
    // the left button is switched off.
    const auto b = static_cast<int32_t>(std::nearbyint(scroll->normalizedPosition().x / a));
    SetQuestButtonView(b - 1 > 0, _leftButtonCanvasGroup.Get(*this), _leftButton.Get(*this));
    SetQuestButtonView(b - 1 < n - 2, _rightButtonCanvasGroup.Get(*this), _rightButton.Get(*this));
    // Has to come before the clamp: with two children the step is not finite, and 1 - a would be
    // no valid upper bound.
    if (n <= 2) return ScrollTo(0);
    ScrollTo(std::clamp(a * static_cast<float>(b - 1), 0.0f, 1.0f - a));
}

}  // namespace Halvrek::Client::Battle
