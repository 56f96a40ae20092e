/*
 * Builds and refreshes the quests screen from data its caller passes in, and reports clicks and
 * finished countdowns through handler lists. Inject has to come first, since the tile factory, the
 * frame loop and the tween manager are reached through the pointers it stores. InitView then
 * matches seven tile maps to the quest codes, hides empty sections and, after a short wait,
 * scrolls to the stored target quest. The other update methods write to widgets that may be null,
 * and OnDisable stops the countdowns.
 */
#include "client/progression/quests/QuestLobbyPanelViewUI.h"

#include <algorithm>

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Progression {

namespace {
using Extensions::StringExtensions::Localize;
void ShowPanelPart(Engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

// Horse is the one squad type that gives several card types. The switch has no default, so a value
// outside its cases reaches the empty vector at the end.
std::vector<SharedLogic::Source::CardData::CardType> ConvertQuestSquadTypeToCardTypeArray(QuestSquadType type) {
    using C = SharedLogic::Source::CardData::CardType;
    switch (type) {
        case QuestSquadType::Swordsman: return {C::Swordsman};
        case QuestSquadType::Spearman: return {C::Spearman};
        case QuestSquadType::Archer: return {C::Archer};
        case QuestSquadType::Horse: return {C::HorseSwordsman, C::HorseSpearman, C::HorseArcher};
        case QuestSquadType::Special: return {C::Special};
        case QuestSquadType::Spell: return {C::Spell};
        case QuestSquadType::WarMachine: return {C::WarMachine};
    }
    return {};
}

// Each branch fills the same five slots of the format: the label, then two pairs of number and
// unit. With 2 days and 5 hours left the parts read EndsIn 2D 5H, with 45 seconds left EndsIn 0M
// 45S, each key replaced by its localized text. The smaller unit is printed even when it is zero.
std::string SeasonTimeLeftText(Wire::TimeSpan time) {
    std::vector<std::string> a{Localize("EndsIn")};
    if (time.Days() >= 1) {
        a.insert(a.end(), {std::to_string(time.Days()), Localize("D"), std::to_string(time.Hours()), Localize("H")});
    } else if (time.Hours() > 0) {
        a.insert(a.end(), {std::to_string(time.Hours()), Localize("H"), std::to_string(time.Minutes()), Localize("M")});
    } else {
        a.insert(a.end(), {std::to_string(time.Minutes()), Localize("M"), std::to_string(time.Seconds()), Localize("S")});
    }
    return LocalizationTable::Format("{0} {1}{2} {3}{4}", a);
}

// Keeps addresses only, so the three services must outlive the view. Without the factory no tile
// is made, without the loop InitView ends before scrolling, and without the tween manager the
// scroll jumps instead of gliding.
void QuestLobbyPanelViewUI::Inject(IQuestTileFactory& factory, Tasks::FrameLoop& loop, Engine::TweenManager& tweens) {
    uiQuestFactory = &factory;
    loop_ = &loop;
    tweens_ = &tweens;
}

void QuestLobbyPanelViewUI::Start() {
    // A second run would subscribe to the same buttons again and report each click twice.
    if (started_) return;
    started_ = true;
    for (auto* b : _navigationButtons)
        if (b) b->NavigationActions.Subscribe([this](UINavigationAction a) { OnClickNavigationButton.Invoke(a); });
    if (_adsButton) _adsButton->onClick.AddListener([this] { OnClickAdsButton.Invoke(); });
}

void QuestLobbyPanelViewUI::OnDisable() {
    // Nothing in the view restarts these by itself: once the panel is enabled again, the timer
    // updates and SetupAdsButtons have to be called anew.
    for (auto* t : {_adsTimer, _eventQuestsTimer, _seasonQuestsGenerateTimer, _specialQuestsTimer})
        if (t) t->StopTimer();
}

// Brings one tile map in line with the codes in two passes: drop the tiles whose quest is gone,
// then refresh those that stay and create the missing ones. With tiles A and B and codes B and C,
// A is destroyed, B keeps its object and is refilled, and C is created.
void QuestLobbyPanelViewUI::UpdateQuests(const std::vector<std::string>& codes, Tiles& tiles, Engine::RectTransform* container,
                                         bool passIsActive, bool planned) {
    for (auto it = tiles.begin(); it != tiles.end();) {
        if (std::find(codes.begin(), codes.end(), it->first) != codes.end()) {
            ++it;
            continue;
        }
        world().Destroy(it->second->gameObject());
        // erase returns the next entry, so the loop must not advance as well. The object is
        // destroyed first, while the entry still holds its pointer.
        it = tiles.erase(it);
    }
    const auto timerEnd = [this] { OnTimerEnd.Invoke(); };
    for (const auto& code : codes) {
        // A code listed twice lands here the second time, once its tile exists, so it gets one
        // tile. If the factory has no info, the tile keeps its previous content.
        if (auto it = tiles.find(code); it != tiles.end()) {
            QuestItemUIInfo info;
            if (uiQuestFactory && uiQuestFactory->TryGetQuestUIInfo(code, info, planned))
                it->second->UpdateView(code, info, passIsActive, timerEnd);
            continue;
        }
        QuestItemUI* tile = nullptr;
        // A quest without a tile stays out of the map, so it does not make its section visible in
        // InitView.
        if (!uiQuestFactory || !uiQuestFactory->TryGetQuestUIItem(code, passIsActive, timerEnd, tile, planned) || !tile) continue;
        tiles.emplace(code, tile);
        tile->transform().SetParent(container);
        // Set after attaching, so the tile ends at scale 1 within its container whatever the
        // change of parent did to it.
        tile->transform().SetLocalScale({1, 1, 1});
        // Subscribed at creation only; a reused tile already has its handler.
        tile->OnClickQuest.Subscribe([this](QuestItemUI& t) { OnClickQuestButton.Invoke(t); });
    }
}

// The arguments are taken by value because a coroutine can outlast the caller's own objects, and
// token is read after the wait. Cancel the token before the view is destroyed, as the last step
// uses its members.
Tasks::Task<void> QuestLobbyPanelViewUI::InitView(const ActiveQuests q, bool passIsActive, Tasks::CancellationToken token) {
    UpdateQuests(q.daily, dailyQuestItems, _dailyQuestsRoot, passIsActive, false);
    UpdateQuests(q.season, seasonQuestItems, _seasonQuestsRoot, passIsActive, false);
    UpdateQuests(q.special, specialQuestItems, _specialQuestsRoot, passIsActive, false);
    UpdateQuests(q.event, eventQuestItems, _specialEventQuestsRoot, passIsActive, false);
    // Planned quests share the container of the active ones but have their own map, so this call
    // leaves the active season tiles alone.
    UpdateQuests(q.plannedSeason, plannedSeasonQuestItems, _seasonQuestsRoot, passIsActive, true);
    UpdateQuests(q.plannedEvent, plannedEventQuestItems, _specialEventQuestsRoot, passIsActive, true);
    // Planned daily quests appear only while there are no active ones. Otherwise an empty list is
    // passed, rather than the call being skipped, so that planned tiles from an earlier refresh
    // are destroyed.
    UpdateQuests(q.daily.empty() ? q.plannedDaily : std::vector<std::string>{}, plannedDailyQuestItems, _dailyQuestsRoot,
                 passIsActive, true);
    ShowPanelPart(_currentSeasonPromoGO, true);
    const auto section = [](Engine::RectTransform* root, bool shown) {
        if (root) root->gameObject().SetActive(shown);
    };
    // Has to follow the UpdateQuests calls: a section shows when at least one of its maps holds a
    // tile.
    section(_dailyQuestsRoot, !dailyQuestItems.empty() || !plannedDailyQuestItems.empty());
    section(_specialQuestsRoot, !specialQuestItems.empty());
    section(_seasonQuestsRoot, !seasonQuestItems.empty() || !plannedSeasonQuestItems.empty());
    section(_specialEventQuestsRoot, !eventQuestItems.empty() || !plannedEventQuestItems.empty());
    // A layout group places its children only when asked: each section's tiles in their row.
    for (Engine::RectTransform* root : {_dailyQuestsRoot, _specialQuestsRoot, _seasonQuestsRoot, _specialEventQuestsRoot})
        if (root) ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    if (!loop_) co_return;
    co_await loop_->DelayMilliseconds(100);
    // A run cancelled during the wait must not move the scroll position any more.
    if (token.IsCancellationRequested()) co_return;
    GoToQuestPosition(targetQuestCode);
}

// Turns a tile's position inside its section into an offset along the whole row: the widths of the
// sections before it, plus 50 for each of them. A season tile at 20, with a daily width of 400 and
// a special width of 300, gives 400 + 300 + 20 + 100 = 820, so the content moves to x = -820.
void QuestLobbyPanelViewUI::GoToQuestPosition(const std::optional<std::string>& code) {
    if (!code || !_questsScrollRect || !_questsScrollRect->content) return;
    const auto width = [](Engine::RectTransform* r) { return r ? r->sizeDelta.x : 0.0f; };
    const auto localX = [&code](const Tiles& tiles, float& x) {
        const auto it = tiles.find(*code);
        if (it == tiles.end()) return false;
        x = it->second->transform().localPosition().x;
        return true;
    };
    const float wd = width(_dailyQuestsRoot), ws = width(_specialQuestsRoot), wse = width(_seasonQuestsRoot);
    // x stays 0 when none of the four maps searched holds the code, which scrolls back to the
    // start.
    float x = 0, local = 0;
    if (localX(dailyQuestItems, local)) x = local;
    if (localX(specialQuestItems, local)) x = wd + local + 50;
    if (localX(seasonQuestItems, local)) x = wd + ws + local + 100;
    if (localX(eventQuestItems, local)) x = wd + ws + wse + local + 150;
    auto* content = _questsScrollRect->content;
    const Engine::Vector3 target{-x, content->anchoredPosition().y, 0};
    // Two moves running on the same content would pull it to different places, so the earlier one
    // ends first.
    if (scrollTween_) scrollTween_->Kill();
    if (!tweens_) {
        content->SetLocalPosition(target);
        return;
    }
    scrollTween_ = tweens_->DOLocalMove(*content, target, 0.5f);
    scrollTween_->ease = Engine::Ease::InOutCubic;
}

void QuestLobbyPanelViewUI::UpdateCommonView(const QuestPanelViewInfo& info) {
    // The text is made once per call; this label does not count down on its own.
    if (_seasonTimeLeftText) _seasonTimeLeftText->text = SeasonTimeLeftText(info.SeasonTimeLeft);
    if (_currentProgressLevelUi)
        _currentProgressLevelUi->UpdateProgress(info.CurrentPoints, info.LastLevelMinPoints, info.CurrentLevel, info.NextLevel,
                                                info.RepeatableRewardPoints, info.RepeatableRewardMinPoints);
}

void QuestLobbyPanelViewUI::UpdateSeasonInfo(int32_t seasonIndex, const std::string& firstPart, const std::string& secondPart) {
    if (_seasonHeader.SeasonNumber) _seasonHeader.SeasonNumber->text = Localize("Season") + " " + std::to_string(seasonIndex);
    if (_seasonHeader.SeasonNamePart_1) _seasonHeader.SeasonNamePart_1->text = firstPart;
    if (_seasonHeader.SeasonNamePart_2) _seasonHeader.SeasonNamePart_2->text = secondPart;
}

void QuestLobbyPanelViewUI::UpdateSeasonQuestTimer(bool haveTimer, Wire::TimeSpan timeSpan, std::function<void()> end) {
    if (!_seasonQuestsGenerateTimer) return;
    // Without a next generation time the label is hidden and its timer stopped, and timeSpan and
    // end go unused.
    _seasonQuestsGenerateTimer->gameObject().SetActive(haveTimer);
    if (haveTimer)
        _seasonQuestsGenerateTimer->StartTimer(timeSpan, std::move(end));
    else
        _seasonQuestsGenerateTimer->StopTimer();
}
void QuestLobbyPanelViewUI::UpdateSpecialQuestTimer(Wire::TimeSpan timeSpan, std::function<void()> end) {
    if (_specialQuestsTimer) _specialQuestsTimer->StartTimer(timeSpan, std::move(end));
}
void QuestLobbyPanelViewUI::UpdateEventQuestTimer(Wire::TimeSpan timeSpan, std::function<void()> end) {
    if (_eventQuestsTimer) _eventQuestsTimer->StartTimer(timeSpan, std::move(end));
}

void QuestLobbyPanelViewUI::UpdateRewardCount(int32_t rewardCount) {
    ShowPanelPart(_newRewardGO, rewardCount > 0);
    if (_newRewardText) _newRewardText->text = std::to_string(rewardCount);
}

void QuestLobbyPanelViewUI::SetupAdsButtons(IDailyQuestsAds& ads) {
    const int32_t claimed = ads.CountClaimToday(), daily = ads.MaxCountClaimToday();
    const Wire::TimeSpan wait = ads.GetRemainingTimeToAccessAds();
    const bool locked = wait > Wire::TimeSpan::Zero;
    const ButtonSpriteState& look = locked ? _lockedButtonSettings : _activeButtonSettings;
    if (_adsButtonImage) _adsButtonImage->sprite = look._defaultSprite;
    adsButtonPressedSprite = look._pressedSprite;
    // Hidden when the day's claims equal the maximum, for example 3 of 3. A wait alone leaves the
    // button visible with the locked sprites.
    if (_adsButton) _adsButton->gameObject().SetActive(claimed != daily);
    // When the countdown ends the method runs again and picks the sprites from the new wait. The
    // callback holds ads by reference, so that object must outlive the countdown.
    if (locked && _adsTimer) _adsTimer->StartTimer(wait, [this, &ads] { SetupAdsButtons(ads); });
}

// Members left out here start from their defaults: no tiles, no listeners, no injected services
// and started_ false. A copy therefore needs its own Inject, and its Start subscribes to its own
// buttons. A new authored field has to be added to this list, or copies lose it.
QuestLobbyPanelViewUI::QuestLobbyPanelViewUI(const QuestLobbyPanelViewUI& other)
    : Cloneable(other),
      _seasonHeader(other._seasonHeader),
      _currentProgressLevelUi(other._currentProgressLevelUi),
      _seasonTimeLeftText(other._seasonTimeLeftText),
      _seasonQuestsGenerateTimer(other._seasonQuestsGenerateTimer),
      _specialQuestsTimer(other._specialQuestsTimer),
      _eventQuestsTimer(other._eventQuestsTimer),
      _currencyDisplayUi(other._currencyDisplayUi),
      _navigationButtons(other._navigationButtons),
      _dailyQuestsRoot(other._dailyQuestsRoot),
      _specialQuestsRoot(other._specialQuestsRoot),
      _seasonQuestsRoot(other._seasonQuestsRoot),
      _specialEventQuestsRoot(other._specialEventQuestsRoot),
      _tokensRewardDisplayUi(other._tokensRewardDisplayUi),
      _newRewardGO(other._newRewardGO),
      _newRewardText(other._newRewardText),
      _questsScrollRect(other._questsScrollRect),
      _currentSeasonPromoGO(other._currentSeasonPromoGO),
      _adsButton(other._adsButton),
      _adsButtonImage(other._adsButtonImage),
      _adsTimer(other._adsTimer),
      _activeButtonSettings(other._activeButtonSettings),
      _lockedButtonSettings(other._lockedButtonSettings),
      adsButtonPressedSprite(other.adsButtonPressedSprite) {}

// Has to name each authored pointer, or a copy would go on driving the widgets of the object it
// was made from. The sprite settings are plain strings and need no remapping.
void QuestLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_seasonHeader.SeasonNumber, _seasonHeader.SeasonNamePart_1, _seasonHeader.SeasonNamePart_2);
    map.Remap(_currentProgressLevelUi, _seasonTimeLeftText, _seasonQuestsGenerateTimer, _specialQuestsTimer,
              _eventQuestsTimer, _currencyDisplayUi, _navigationButtons, _dailyQuestsRoot, _specialQuestsRoot,
              _seasonQuestsRoot, _specialEventQuestsRoot, _tokensRewardDisplayUi, _newRewardGO, _newRewardText,
              _questsScrollRect, _currentSeasonPromoGO, _adsButton, _adsButtonImage, _adsTimer);
}

}  // namespace Halvrek::Client::Progression
