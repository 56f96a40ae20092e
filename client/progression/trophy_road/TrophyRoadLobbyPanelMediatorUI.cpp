/*
 * Drives the trophy road panel: it turns the state of the trophy road system into a list of
 * records, one per arena plus a closing endless one, and serves them as the data source of a
 * recycled cell list. Initialize loads the cell templates and arena art, Show builds the records
 * and starts the opening scroll, and the list then pulls sizes and cells from here. Taps ask the
 * system to issue rewards; the result comes back through the model's reward event, which plays the
 * animations, rebuilds the records and refreshes the cells. Records are updated in place because
 * bound cells keep hold of them between rebuilds.
 */
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"

#include <algorithm>

#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/commands/rewards/RewardUtils.h"

namespace Halvrek::Client::Progression {

namespace {
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardGroup;
using SharedLogic::Source::RewardData::RewardType;
using Client::Services::TrophyRoadRewardId;
}  // namespace

// Follows the installed model from the start: it subscribes to the current one, which may be null,
// and again whenever the director reports a replacement. The scroller gets a raw pointer to this
// object, which the destructor takes back.
TrophyRoadLobbyPanelMediatorUI::TrophyRoadLobbyPanelMediatorUI(TrophyRoadLobbyPanelViewUI& view, Services services)
    : BaseMediatorUI(view),
      s_(services),
      rewardAnimationDirector(services.rewardPanels, services.signalBus, services.stepRoutineHolder.Loop()) {
    SubscribeRewards(s_.metaModelDirector.CurrentMetaModel());
    modelUpdated_ = s_.metaModelDirector.SubscribeMetaModelUpdated(
        [this](SharedLogic::MetaModels::MetaModel& model) { SubscribeRewards(&model); });
    if (view._trophyRoadScroller) view._trophyRoadScroller->SetSource(this);
}

TrophyRoadLobbyPanelMediatorUI::~TrophyRoadLobbyPanelMediatorUI() {
    *alive_ = false;
    // A null model means teardown. Only this call unsubscribes, and it still needs
    // subscribedModel_ and rewardToken_ from the last subscription.
    SubscribeRewards(nullptr);
    if (auto* view = View.Get(); view && view->_trophyRoadScroller) view->_trophyRoadScroller->SetSource(nullptr);
}

// Moves the reward subscription to the given model, or ends it on null. When model B replaces A,
// A's handler is left in place and returns early, because the current model is then B and no
// longer the A it captured. Null models and models without a rewardsModel leave the token at 0.
void TrophyRoadLobbyPanelMediatorUI::SubscribeRewards(SharedLogic::MetaModels::MetaModel* model) {
    // A replaced model may already be gone, so it is not touched again: its handler only acts while
    // its model is the installed one and this mediator exists. The installed model's subscription
    // ends with the mediator.
    if (!model && subscribedModel_ && subscribedModel_ == s_.metaModelDirector.CurrentMetaModel() && subscribedModel_->rewardsModel)
        subscribedModel_->rewardsModel->OnRewardGroupApplied.Unsubscribe(rewardToken_);
    subscribedModel_ = model;
    rewardToken_ = 0;
    if (!model || !model->rewardsModel) return;
    // The handler captures a weak reference so that it can notice the mediator's end without
    // keeping anything alive. It must be tested before any use of s_, which is reached through the
    // captured this.
    std::weak_ptr<bool> alive = alive_;
    rewardToken_ = model->rewardsModel->OnRewardGroupApplied.Subscribe(
        [this, alive, model](const std::vector<RewardGroup>& groups, int32_t visualId) {
            if (alive.expired() || s_.metaModelDirector.CurrentMetaModel() != model) return;
            OnApplyRewardGroup(groups, visualId);
        });
}

// Has to run before Show: the record lengths come from the templates loaded here, and without a
// template UpdateTrophyRoadData leaves those lengths and the cell sizes at their defaults and
// GetCellView returns null.
void TrophyRoadLobbyPanelMediatorUI::Initialize() {
    auto& view = *View.Get();
    view.Inject(s_.tweens);
    view.OnClickNavigationButton.Subscribe([this](UINavigationAction a) { ClickNavigationButton(a); });
    view.OnClickTrophyInformer.Subscribe([this] { ClickTrophyInformer(); });
    view.OnClickRewardInformer.Subscribe([this] { ClickFirstAvailableRewardInformer(); });
    if (auto* content = view.ContentRect()) {
        if (!content->gameObject().GetComponent<::Halvrek::UI::Text>()) content->gameObject().AddComponent<::Halvrek::UI::Text>();
        const auto siblings = [](Engine::Transform& t, size_t index) {
            Engine::Transform* parent = t.parent();
            if (!parent) return;
            // Re-parenting appends; the remaining children after the index are moved behind it.
            std::vector<Engine::Transform*> after;
            // The children are collected before anything is re-parented, since moving one shifts
            // the indices this loop reads. With children A, B, C, T and index 1, the list holds B
            // and C; T is appended again, then B and C go behind it, which gives A, T, B, C.
            for (size_t i = 0; i < parent->childCount(); ++i)
                if (parent->GetChild(i) != &t && i >= index) after.push_back(parent->GetChild(i));
            t.SetParent(nullptr);
            t.SetParent(parent);
            for (auto* c : after) {
                c->SetParent(nullptr);
                c->SetParent(parent);
            }
        };
        if (view._highestRankRoot) siblings(*view._highestRankRoot, 1);
        siblings(*content, 2);
    }
    s_.backgroundAudio.PlayCustomBackgroundSound(CustomBackgroundSoundType::TrophyRoadPanel);
    trophyRoadItemTemplate = s_.templates.LoadArenaCell();
    trophyRoadEndlessItemTemplate = s_.templates.LoadEndlessCell();
    WarmArenas();
    if (view._scrollRect) view._scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { OnScrollRectChanged(); });
}

// Fills themedArenas with one slot per arena, in arena order, and instantiates the art only for
// themed ones. With three arenas of which only the second is themed, the slots are empty, copy,
// empty.
void TrophyRoadLobbyPanelMediatorUI::WarmArenas() {
    themedArenas.clear();
    auto* view = View.Get();
    if (!view || !s_.metaModelDirector.CurrentMetaModel()) return;  // no road before the first model
    const auto arenas = s_.trophyRoadSystem.GetArenas();
    for (size_t i = 0; i < arenas.size(); ++i) {
        // The empty slot is added before any of the skips below, so a slot's position always
        // equals its arena index, which GetArenaWithAnimation relies on.
        themedArenas.emplace_back();
        if (!IsThemed(static_cast<int32_t>(i))) continue;
        auto* art = s_.templates.LoadThemedArena(static_cast<int32_t>(i));
        if (!art || !view) continue;
        auto& copy = view->world().Instantiate(art->gameObject(), view->_arenasPoolRoot);
        auto* arena = copy.GetComponent<TrophyRoadThemedArena>();
        if (!arena) continue;
        arena->TakeOwnReferences();
        arena->Setup();
        copy.SetActive(false);
        themedArenas.back() = arena;
    }
}

// Null stands for an index out of range as well as for an arena whose slot is empty, so callers
// must accept arenas without art.
TrophyRoadThemedArena* TrophyRoadLobbyPanelMediatorUI::GetArenaWithAnimation(int32_t arenaIndex) const {
    if (arenaIndex < 0 || arenaIndex >= static_cast<int32_t>(themedArenas.size())) return nullptr;
    return themedArenas[static_cast<size_t>(arenaIndex)].Get();
}

// Ties the frame of each arena animation to its horizontal place on screen. With centre 0, width
// 1000 and an animation offset of 2 the window runs from -250 to 250: art at -250 shows the full
// FramesLength, at 125 a quarter of it, and at 250 time 0.
void TrophyRoadLobbyPanelMediatorUI::OnScrollRectChanged() {
    auto* view = View.Get();
    if (!view || !view->_centreRectTransform) return;
    const float w = static_cast<float>(view->world().screen.width);
    const float c = view->_centreRectTransform->position().x;
    const float a = view->_animationOffset;
    const float left = c + (w * -0.5f) / a, right = c + (w * 0.5f) / a;
    // An empty or reversed window would divide by zero below and break the precondition of
    // std::clamp that the low bound is not above the high one.
    if (right <= left) return;
    for (const auto& slot : themedArenas) {
        auto* art = slot.Get();
        if (!art) continue;
        // Clamping holds art outside the window at its first or last time instead of running past
        // the ends of the animation.
        const float x = std::clamp(art->transform().position().x, left, right);
        art->SetAnimationTime((1 - (x - left) / (right - left)) * art->FramesLength());
    }
}

// Refreshes everything on each call, but the reload and the opening scroll happen only until
// cancelScrollToCurrentPosition is set, which the first full pass does at its end.
void TrophyRoadLobbyPanelMediatorUI::Show() {
    auto& view = *View.Get();
    view.SetProviders(s_.lobbySettings, s_.spritesProvider, s_.lobbyConductor.WidthFactor());
    if (view._currencyDisplayUi) view._currencyDisplayUi->UpdateView(s_.playerResources.Gold(), s_.playerResources.Gems());
    view.FadeBottom(true);
    view.HideLoader();
    view.FadeBottom(false);
    // The records come first, because both the cell refresh and UpdateView read them.
    UpdateTrophyRoadData();
    if (view._trophyRoadScroller) view._trophyRoadScroller->RefreshActiveCellViews();
    UpdateView(false);
    if (cancelScrollToCurrentPosition) return;
    // The opening routine asks the list for scroll positions by data index, so the list is loaded
    // with the new records before the routine starts.
    if (view._trophyRoadScroller) view._trophyRoadScroller->ReloadData(0);
    scrollRoutine = s_.stepRoutineHolder.Start(SetScrollPosition());
    cancelScrollToCurrentPosition = true;
}

void TrophyRoadLobbyPanelMediatorUI::Hide() { s_.backgroundAudio.StopBackgroundSound(); }

void TrophyRoadLobbyPanelMediatorUI::Dispose() {
    if (auto* view = View.Get()) view->Deinit();
    // SetScrollPosition keeps a raw view pointer across its delays and does not look it up again,
    // so the routine is stopped before the base class is disposed.
    if (scrollRoutine) s_.stepRoutineHolder.Stop(*scrollRoutine);
    scrollRoutine.reset();
    BaseMediatorUI::Dispose();
}

bool TrophyRoadLobbyPanelMediatorUI::OpeningRoutineRunning() const {
    // The stored handle stays set after the routine has finished, so its presence alone does not
    // mean that it is still running.
    return scrollRoutine && s_.stepRoutineHolder.IsRunning(*scrollRoutine);
}

// --- records ---

bool TrophyRoadLobbyPanelMediatorUI::IsThemed(int32_t arenaIndex) const {
    // An arena counts as themed when the provider has an entry for its index; the sprite name is
    // only needed to make the call.
    std::string sprite;
    return s_.uiDataProvider.TryGetArena(arenaIndex, sprite);
}

// Refills the record at the index, or appends when the index is past the end. An append ignores
// the exact index, so callers have to go upwards without gaps, as UpdateTrophyRoadData does with 0
// to n-1 for the arenas and n for the endless record.
void TrophyRoadLobbyPanelMediatorUI::UpdateOrAdd(size_t index, TrophyRoadDataUI record) {
    if (index >= trophyRoadsData.size()) {
        trophyRoadsData.push_back(std::make_shared<TrophyRoadDataUI>(std::move(record)));
        return;
    }
    // The existing record and its parts keep their identity: cells that hold them see the new values.
    auto& existing = *trophyRoadsData[index];
    // Three cases: an empty source drops the part, two existing parts are copied by content so
    // that the old object stays in use, and a part that was missing takes over the new pointer.
    const auto copyPart = [](auto& into, const auto& from) {
        if (!from) {
            into.reset();
        } else if (into) {
            *into = *from;
        } else {
            into = from;
        }
    };
    existing.rating = record.rating;
    existing.maxPoints = record.maxPoints;
    existing.cellSize = record.cellSize;
    existing.isEndless = record.isEndless;
    copyPart(existing.arena, record.arena);
    // The cell's reward items stay with the progress part it shows.
    std::vector<ProgressRewardItemUI*>* items = existing.progress ? existing.progress->rewardItemsUi : nullptr;
    copyPart(existing.progress, record.progress);
    // UpdateTrophyRoadData does not set rewardItemsUi on the part it builds, so the pointer saved
    // above is put back; DoUpdateView uses it to find the on-screen item of the first available
    // reward.
    if (existing.progress && !existing.progress->rewardItemsUi) existing.progress->rewardItemsUi = items;
    copyPart(existing.cards, record.cards);
    if (existing.endless && record.endless) {
        // Saved first, because the assignment overwrites the whole part, including the item the
        // bound endless cell shows.
        ProgressRewardItemUI* reward = existing.endless->progressReward;
        *existing.endless = *record.endless;
        if (!existing.endless->progressReward) existing.endless->progressReward = reward;
    } else {
        existing.endless = record.endless;
    }
}

// Rebuilds all records from the road system: t holds the current trophies and m the highest ever
// reached, and each progress length is computed once for both. Each arena must have Settings,
// which are read here without a check.
void TrophyRoadLobbyPanelMediatorUI::UpdateTrophyRoadData() {
    auto& road = s_.trophyRoadSystem;
    road.SetupEndlessRewards();
    const int32_t t = road.Trophies(), m = road.MaximumAchievedTrophies();
    const auto& e = road.GetEndlessSettings();
    const auto arenas = road.GetArenas();
    auto endless = std::make_shared<EndlessData>();
    // One endless part for every record of this build (the existing one is refilled in place).
    if (!trophyRoadsData.empty() && trophyRoadsData.back()->endless) endless = trophyRoadsData.back()->endless;
    {
        // The part is wiped so that no value of the previous build survives, except for the reward
        // item, which belongs to the bound cell and is not set again here.
        ProgressRewardItemUI* reward = endless->progressReward;
        *endless = EndlessData{};
        endless->progressReward = reward;
    }
    endless->rewardFactory = &s_.rewardFactory;
    endless->dynamicProgress = TrophyRoadEndlessProgressViewUI::GenerateDynamicProgress(e);
    // The record keeps the address of the settings and not a copy; DoUpdateView and
    // GetTrophyPosition read them later through this pointer.
    endless->settings = &e;
    endless->availableRewardState = road.GetEndlessRewardState();
    endless->hasAvailableReward = road.HasEndlessRewards();
    // The index is -1 when there is no endless reward to collect.
    endless->availableRewardIndex = endless->hasAvailableReward ? road.GetEndlessRewardIndex() : -1;
    if (trophyRoadEndlessItemTemplate) {
        endless->currentProgressLength = trophyRoadEndlessItemTemplate->GetProgressLength(static_cast<float>(t), e);
        endless->oldProgressLength = trophyRoadEndlessItemTemplate->GetProgressLength(static_cast<float>(m), e);
    }
    auto* view = View.Get();
    const int32_t currentLevel = road.GetArenaByTrophies(t).Level();
    const int32_t maximumLevel = road.GetMaximumAchievedArenaLevel();
    for (size_t i = 0; i < arenas.size(); ++i) {
        const auto& a = arenas[i];
        const auto next = road.GetArenaByLevel(static_cast<int32_t>(i) + 1);
        const auto index = static_cast<int32_t>(i);
        TrophyRoadDataUI record;
        record.arena = std::make_shared<ArenaData>();
        auto& arena = *record.arena;
        arena.index = index;
        arena.isLocked = !(a.Model && a.Model->IsUnlocked);
        arena.isViewed = a.Model && a.Model->IsViewed;
        // From the endless threshold on, no arena is current or maximum. If MinTrophies is 5000,
        // then 4999 trophies still mark an arena, while 5000 mark none and ChooseEndlessMarkers
        // takes both markers.
        arena.isCurrent = t < e.MinTrophies && index == currentLevel;
        arena.isMaximum = t < e.MinTrophies && index == maximumLevel;
        arena.isLastArena = i + 1 == arenas.size();
        arena.rewardState = road.GetRewardForArenaUnlockState(a);
        arena.settings = a;
        arena.animationArenaPoolRoot = view ? view->_arenasPoolRoot : nullptr;
        arena.animationArena = GetArenaWithAnimation(index);
        arena.sprite = s_.spritesProvider.GetTrophyRoadArenaSprite(a.ArenaSpriteCode().value_or(std::string()));

        record.progress = std::make_shared<ProgressViewData>();
        auto& progress = *record.progress;
        progress.useLastArenaProgress = arena.isLastArena;
        if (trophyRoadItemTemplate) {
            progress.currentProgressLength = trophyRoadItemTemplate->GetProgressLength(static_cast<float>(t), a, next, t > a.Settings->MinTrophies);
            progress.oldProgressLength = trophyRoadItemTemplate->GetProgressLength(static_cast<float>(m), a, next, m > a.Settings->MinTrophies);
        }
        progress.dynamicProgress = TrophyRoadProgressViewUI::GenerateDynamicProgress(a, next);
        progress.arena = a;
        progress.nextArena = next;
        progress.uiRewardFactory = &s_.rewardFactory;
        const int32_t rewardCount = a.Settings->Rewards ? static_cast<int32_t>(a.Settings->Rewards->size()) : 0;
        // States are stored in the order of the settings' rewards, so one index addresses the
        // state, the reward and the on-screen item alike; DoUpdateView depends on that.
        for (int32_t k = 0; k < rewardCount; ++k) progress.rewardStates.push_back(road.GetRewardState(a, k));

        record.cards = std::make_shared<AvailableCardsData>();
        if (a.Settings->AvailableCards)
            for (const auto& code : *a.Settings->AvailableCards) record.cards->availableCardsCode.push_back(code.value_or(std::string()));

        record.rating = t;
        record.maxPoints = m;
        // The size comes after the progress and cards parts are filled, because GetItemLength
        // measures the cell from both of them.
        if (trophyRoadItemTemplate)
            record.cellSize = trophyRoadItemTemplate->GetItemLength(rewardCount, progress, *record.cards, IsThemed(index), true, false);
        record.endless = endless;
        UpdateOrAdd(i, std::move(record));
    }
    // The endless record has no arena, progress or cards, so any scan over the records has to test
    // those parts before using them.
    TrophyRoadDataUI last;
    last.rating = t;
    last.maxPoints = m;
    if (trophyRoadEndlessItemTemplate) last.cellSize = trophyRoadEndlessItemTemplate->GetEndlessTrophyRoadLength(static_cast<float>(t), e);
    last.isEndless = true;
    last.endless = endless;
    // With 10 arenas at indices 0 to 9 the endless record takes index 10. It must stay last: the
    // shared endless part is looked up through back(), and the scroll targets use the last data
    // index.
    UpdateOrAdd(arenas.size(), std::move(last));
}

// --- the list's source ---

int32_t TrophyRoadLobbyPanelMediatorUI::GetNumberOfCells(RecycledCellList&) { return static_cast<int32_t>(trophyRoadsData.size()); }

// The list runs horizontally, so only the x part of the cell size counts. An index outside the
// records gives 0.
float TrophyRoadLobbyPanelMediatorUI::GetCellViewSize(RecycledCellList&, int32_t dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int32_t>(trophyRoadsData.size())) return 0;
    return trophyRoadsData[static_cast<size_t>(dataIndex)]->cellSize.x;
}

// Binds a record to a cell of the matching template. The result is null when there is no view, the
// index is out of range, the template is not loaded or the cell has an unexpected type.
RecycledCellView* TrophyRoadLobbyPanelMediatorUI::GetCellView(RecycledCellList& list, int32_t dataIndex, int32_t) {
    auto* view = View.Get();
    if (!view || dataIndex < 0 || dataIndex >= static_cast<int32_t>(trophyRoadsData.size())) return nullptr;
    view->UpdateDataPositions();
    const auto& record = *trophyRoadsData[static_cast<size_t>(dataIndex)];
    RecycledCellView* result = nullptr;
    if (record.isEndless && trophyRoadEndlessItemTemplate) {
        auto* cell = dynamic_cast<TrophyRoadEndlessItemUI*>(list.GetCellView(*trophyRoadEndlessItemTemplate));
        if (!cell) return nullptr;
        // The list reuses cells, so this one may have been bound before; it is released before it
        // is set up and subscribed again.
        cell->DeInit();
        cell->Init(record);
        ChooseEndlessMarkers(*cell);
        cell->OnClickLockedReward.Subscribe([this] { OnClickLockedReward(); });
        cell->OnClickRewardButton.Subscribe([this](TrophyRoadRewardId id, Engine::Transform& t) { RewardButtonClicked(id, t); });
        result = cell;
    } else if (!record.isEndless && trophyRoadItemTemplate) {
        auto* cell = dynamic_cast<TrophyRoadItemUI*>(list.GetCellView(*trophyRoadItemTemplate));
        if (!cell) return nullptr;
        cell->DeInit();
        cell->Init(record, s_.cellAudio, s_.trophyRoadSystem, s_.signalBus, s_.cardsDirector, s_.uiDataProvider, s_.tweens);
        if (cell->_availableCardsUi) view->SetupAvailableCards(*cell->_availableCardsUi);
        cell->OnClickArena.Subscribe([this](int32_t index) { ShowArenaInfo(index); });
        cell->OnClickLockedReward.Subscribe([this] { OnClickLockedReward(); });
        cell->OnClickRewardButton.Subscribe([this](TrophyRoadRewardId id, Engine::Transform& t) { RewardButtonClicked(id, t); });
        view->UpdateTextProgress(s_.trophyRoadSystem);
        ChooseArenaMarkers(*cell, record);
        result = cell;
    }
    // The cell has not been handed back to the list yet, so the markers and the reward informer
    // are worked out at the end of the frame.
    UpdateView(true);
    return result;
}

// Gives a marker to this cell if its arena carries it, and otherwise clears the marker only when
// its arena has left the list's active range. If arena 4 is current, binding cell 5 while 2 to 6
// are active changes nothing, but binding cell 9 while 6 to 10 are active clears the target.
void TrophyRoadLobbyPanelMediatorUI::ChooseArenaMarkers(TrophyRoadItemUI& cell, const TrophyRoadDataUI& record) {
    auto& view = *View.Get();
    auto* list = view._trophyRoadScroller;
    const auto outside = [list](int32_t index) {
        return list && (index < list->StartDataIndex() || index > list->EndDataIndex());
    };
    const auto find = [this](bool current) -> const ArenaData* {
        for (const auto& r : trophyRoadsData)
            if (r->arena && (current ? r->arena->isCurrent : r->arena->isMaximum)) return r->arena.get();
        // No match means the trophies have reached the endless part; the markers are then left to
        // ChooseEndlessMarkers.
        return nullptr;
    };
    if (record.arena && record.arena->isCurrent) {
        view.SetDynamicProgressTarget(cell.ProgressCurrentRect());
    } else if (const auto* current = find(true); current && outside(current->index)) {
        view.SetDynamicProgressTarget(nullptr);
    }
    if (record.arena && record.arena->isMaximum) {
        view.SetMaxTrophyProgressTarget(cell.MaximumCurrentRect());
    } else if (const auto* maximum = find(false); maximum && outside(maximum->index)) {
        view.SetMaxTrophyProgressTarget(nullptr);
    }
}

// Claims each marker separately, and only if no arena record holds it, so the endless cell does
// not take a marker away from an arena.
void TrophyRoadLobbyPanelMediatorUI::ChooseEndlessMarkers(TrophyRoadEndlessItemUI& cell) {
    auto& view = *View.Get();
    bool anyCurrent = false, anyMaximum = false;
    for (const auto& r : trophyRoadsData) {
        if (!r->arena) continue;
        anyCurrent |= r->arena->isCurrent;
        anyMaximum |= r->arena->isMaximum;
    }
    if (!anyCurrent) view.SetDynamicProgressTarget(cell.ProgressCurrentRect());
    if (!anyMaximum) view.SetMaxTrophyProgressTarget(cell.MaximumProgressRect());
}

// --- markers and informers ---

bool TrophyRoadLobbyPanelMediatorUI::ContainsAvailableReward(const std::vector<RewardState>& states, int32_t& index) {
    // Reports the first match only: if the third and fourth states are Available, the index is 2.
    // Without a match it stays -1.
    index = -1;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i] == RewardState::Available) {
            index = static_cast<int32_t>(i);
            return true;
        }
    return false;
}

void TrophyRoadLobbyPanelMediatorUI::UpdateView(bool updateInNextFrame) {
    auto* view = View.Get();
    if (!view) return;
    OnScrollRectChanged();
    if (!updateInNextFrame) {
        DoUpdateView();
        view->UpdateDynamicProgress();
        return;
    }
    // Holds back the reward informer until DoUpdateView has put new data in place and sets the
    // flag to true again.
    view->AccessToUpdateRewardInformer = false;
    // Each bound cell can add a task, so finished ones are dropped here to keep the list down to
    // those still waiting for the end of their frame.
    std::erase_if(pendingViews_, [](const auto& t) { return t.IsCompleted(); });
    pendingViews_.push_back(UpdateViewLater());
}

Tasks::Task<void> TrophyRoadLobbyPanelMediatorUI::UpdateViewLater() {
    std::weak_ptr<bool> alive = alive_;
    co_await s_.stepRoutineHolder.Loop().WaitForEndOfFrame();
    // The mediator may be gone after the wait. The weak reference lives in the coroutine's own
    // frame and is tested first, since View is a member of this.
    if (alive.expired() || !View.Get()) co_return;
    DoUpdateView();
}

// Points the reward informer at the first reward that can be collected. Arena records are searched
// in road order, and the endless reward is considered only if none of them has one.
void TrophyRoadLobbyPanelMediatorUI::DoUpdateView() {
    auto& view = *View.Get();
    auto& road = s_.trophyRoadSystem;
    const TrophyRoadDataUI* r = nullptr;
    int32_t k = -1;
    for (const auto& record : trophyRoadsData)
        if (record->progress && ContainsAvailableReward(record->progress->rewardStates, k)) {
            r = record.get();
            break;
        }
    // Reset first, so that an already collected reward does not remain as the target when nothing
    // is available any more.
    view.unreceivedRewardData = RewardCellData(0, nullptr, 0, false);
    view.UpdateHighestRankData(road.Trophies(), road.MaximumAchievedTrophies(), road.DateMaximumTrophies());
    if (r && r->arena) {
        // Measures the cell up to and including the available reward: for the reward at index 2,
        // three rewards are counted.
        const float offset = trophyRoadItemTemplate ? trophyRoadItemTemplate->GetItemLength(k + 1, *r->progress,
                                                                                           r->cards ? *r->cards : AvailableCardsData{},
                                                                                           IsThemed(r->arena->index), true, true).x
                                                    : 0;
        const auto& rewards = r->progress->arena.Settings->Rewards;
        if (rewards && k < static_cast<int32_t>(rewards->size()) && (*rewards)[static_cast<size_t>(k)] &&
            (*rewards)[static_cast<size_t>(k)]->Reward)
            view.SetUnreceivedRewardInformerView(*(*rewards)[static_cast<size_t>(k)]->Reward, s_.informerFactory);
        // Stays null while there is no on-screen item for the reward; index and offset still say
        // where it lies.
        Engine::RectTransform* root = nullptr;
        const auto* items = r->progress->rewardItemsUi;
        if (items && k < static_cast<int32_t>(items->size())) {
            auto* item = (*items)[static_cast<size_t>(k)];
            item->SetFirstAvailableState();
            root = dynamic_cast<Engine::RectTransform*>(&item->transform());
        }
        view.unreceivedRewardData = RewardCellData(r->arena->index, root, offset);
    } else if (road.HasEndlessRewards()) {
        const int32_t idx = road.GetEndlessRewardIndex();
        for (size_t i = 0; i < trophyRoadsData.size(); ++i) {
            const auto& e = *trophyRoadsData[i];
            // All records share the endless part, so isEndless is what picks out the closing one.
            if (!e.isEndless || !e.endless || !e.endless->settings) continue;
            const auto& rewards = e.endless->settings->Rewards;
            if (rewards && idx >= 0 && idx < static_cast<int32_t>(rewards->size()) && (*rewards)[static_cast<size_t>(idx)])
                view.SetUnreceivedRewardInformerView(*(*rewards)[static_cast<size_t>(idx)], s_.informerFactory);
            Engine::RectTransform* root = nullptr;
            if (auto* reward = e.endless->progressReward) {
                root = dynamic_cast<Engine::RectTransform*>(&reward->transform());
                if (e.endless->availableRewardState == RewardState::Available) reward->SetFirstAvailableState();
            }
            const float offset = trophyRoadEndlessItemTemplate ? trophyRoadEndlessItemTemplate->GetRewardLength(*e.endless->settings) : 0;
            view.unreceivedRewardData = RewardCellData(static_cast<int32_t>(i), root, offset);
            break;
        }
    }
    view.AccessToUpdateRewardInformer = true;
}

// Returns the scroll position of the player's trophies, or -1 without a list or an endless record.
// In an arena it adds the start of the cell, the stretch before its rewards and the progress made:
// 3000, 200 and 150 give 3350.
float TrophyRoadLobbyPanelMediatorUI::GetTrophyPosition() const {
    const TrophyRoadDataUI* cur = nullptr;
    const TrophyRoadDataUI* end = nullptr;
    for (const auto& r : trophyRoadsData) {
        if (!cur && r->arena && r->arena->isCurrent) cur = r.get();
        if (!end && r->isEndless) end = r.get();
    }
    auto* view = View.Get();
    if (!end || !view || !view->_trophyRoadScroller) return -1;
    auto* list = view->_trophyRoadScroller;
    if (cur && trophyRoadItemTemplate) {
        const auto& a = cur->progress->arena;
        return list->GetScrollPositionForDataIndex(cur->arena->index, true) +
               trophyRoadItemTemplate->GetItemLength(0, *cur->progress, cur->cards ? *cur->cards : AvailableCardsData{},
                                                     IsThemed(cur->arena->index), false, false).x +
               trophyRoadItemTemplate->GetProgressLength(static_cast<float>(cur->rating), a, cur->progress->nextArena,
                                                         cur->rating > a.Settings->MinTrophies);
    }
    // Without a current arena the last data index is used, which is the endless cell, plus the way
    // already covered inside it.
    const float base = list->GetScrollPositionForDataIndex(static_cast<int32_t>(trophyRoadsData.size()) - 1, true);
    if (!trophyRoadEndlessItemTemplate || !end->endless || !end->endless->settings) return base;
    return base + trophyRoadEndlessItemTemplate->GetLengthToCurrentProgress(static_cast<float>(s_.trophyRoadSystem.Trophies()),
                                                                            *end->endless->settings, false);
}

void TrophyRoadLobbyPanelMediatorUI::ClickTrophyInformer() {
    if (auto* view = View.Get()) view->GoToPosition(GetTrophyPosition(), true, true);
}
void TrophyRoadLobbyPanelMediatorUI::ClickFirstAvailableRewardInformer() {
    if (auto* view = View.Get()) view->GoToRewardPosition();
}

// --- the opening routine ---

Tasks::Task<void> TrophyRoadLobbyPanelMediatorUI::SetScrollPosition() {
    // Opens the panel in one of two ways: if the current arena was already viewed, it just scrolls
    // to the player's place; otherwise it scrolls to the arena and plays its unlock once.
    auto& road = s_.trophyRoadSystem;
    auto& loop = s_.stepRoutineHolder.Loop();
    const auto arenas = road.GetArenas();
    const int32_t c = road.GetCurrentArena().Level();
    auto* view = View.Get();
    if (!view || c < 0 || c >= static_cast<int32_t>(trophyRoadsData.size())) co_return;
    // Holding the shared pointer keeps the record valid across the waits, and because rebuilds
    // refill records in place, changes made here still reach the bound cell.
    auto record = trophyRoadsData[static_cast<size_t>(c)];
    if (!record->arena) co_return;
    if (record->arena->isViewed) {
        float target = GetTrophyPosition();
        const bool endlessExists = !trophyRoadsData.empty() && trophyRoadsData.back()->isEndless;
        // A player who is in the endless part is taken to the endless cell itself instead of the
        // exact trophy position.
        if (road.IsEndlessAchieved() && road.Trophies() >= road.GetEndlessSettings().MinTrophies && endlessExists && view->_trophyRoadScroller)
            target = view->_trophyRoadScroller->GetScrollPositionForDataIndex(static_cast<int32_t>(trophyRoadsData.size()) - 1, false);
        view->GoToCurrentPosition(target, true);
        co_return;
    }
    // Earlier arenas that were skipped are marked as viewed without an animation. With c at 3,
    // arenas 0 to 2 are checked here and only arena 3 is played.
    for (int32_t l = 0; l < c; ++l)
        if (arenas[static_cast<size_t>(l)].Model && !arenas[static_cast<size_t>(l)].Model->IsViewed) road.SetArenaViewed(l);
    // The model changes only through commands (the viewed mark is ShowArenaSignal's); the arena's
    // unlock is the trophy command's, so the screen only plays it on its own record.
    road.SetArenaViewed(c);
    // The records are not rebuilt in this routine, so the flag is also set on the record by hand.
    record->arena->isViewed = true;
    const float offset = trophyRoadItemTemplate ? trophyRoadItemTemplate->GetItemLength(0, *record->progress, *record->cards,
                                                                                       IsThemed(c), false, true).x
                                                : 0;
    view->GoToArenaPosition(c, offset, true);
    record->arena->isLocked = true;
    if (view->_trophyRoadScroller) view->_trophyRoadScroller->RefreshActiveCellViews();
    co_await loop.Delay(std::chrono::seconds(1));
    record->arena->isPlayAnimation = true;
    if (view->_trophyRoadScroller) view->_trophyRoadScroller->RefreshActiveCellViews();
    view->PlayArenaUnlockAnimation();
    // The flag is up for a single refresh, so that later refreshes of the same cell do not start
    // the animation again.
    record->arena->isPlayAnimation = false;
    if (view->_trophyRoadScroller) view->_trophyRoadScroller->RefreshActiveCellViews();
    co_await loop.Delay(std::chrono::milliseconds(1200));
    // The cell shows the arena as locked for 2.2 seconds in total: one second before the animation
    // and 1.2 seconds for it to play.
    record->arena->isLocked = false;
    if (view->_trophyRoadScroller) view->_trophyRoadScroller->RefreshActiveCellViews();
}

// --- taps ---

void TrophyRoadLobbyPanelMediatorUI::RewardButtonClicked(TrophyRoadRewardId rewardId, Engine::Transform& root) {
    const int32_t visualId = SharedLogic::MetaModels::Commands::RewardUtils::GetVisualRewardId();
    // Remembered before the reward is issued, because the animation for the applied group asks
    // RewardStart where to begin.
    rewardItemRoot = &root;
    // A level of -1 marks an endless reward; it is replaced by 0 before the endless request is
    // made.
    if (rewardId.ArenaLevel != -1) {
        (void)s_.trophyRoadSystem.TryIssueReward(rewardId, visualId);
        return;
    }
    s_.trophyRoadSystem.ObtainedLastEndlessReward();
    rewardId.ArenaLevel = 0;
    (void)s_.trophyRoadSystem.TryIssueEndlessReward(rewardId, visualId);
}

// The position is read at the time of the call, so a tapped item that has since scrolled gives its
// present place. Without an item or a centre reference the result is a default vector.
Mathf::Vector3 TrophyRoadLobbyPanelMediatorUI::RewardStart() const {
    // Before any tap on this panel the fly-ins start at the view's centre reference.
    if (auto* root = rewardItemRoot.Get()) return root->position();
    if (auto* view = View.Get(); view && view->_centreRectTransform) return view->_centreRectTransform->position();
    return {};
}

void TrophyRoadLobbyPanelMediatorUI::PlayRewardAnimation(const BaseReward& reward) {
    auto& hub = s_.signalBus;
    switch (reward.RewardType) {
        case RewardType::Gold:
            hub.Fire(PlayCurrencyGainAnimationSignal{SharedLogic::Shop::CurrencyType::Gold, RewardStart(), reward.Value, 0});
            break;
        case RewardType::Gem:
            hub.Fire(PlayCurrencyGainAnimationSignal{SharedLogic::Shop::CurrencyType::Gems, RewardStart(), reward.Value, 0});
            break;
        case RewardType::Card: hub.Fire(ShowIssueCardAnimationSignal{reward}); break;
        case RewardType::AccessToQuests: hub.Fire(ShowIssueAccessToQuestsAnimationSignal{reward}); break;
        case RewardType::AccessMap: hub.Fire(ShowIssueAccessMapAnimationSignal{reward}); break;
        case RewardType::AccessBattleMode:
            s_.lobbyConductor.ClosePanel();
            s_.lobbyConductor.OpenBattleVariantsPanel();
            break;
        case RewardType::TokenDoublers:
            if (auto* view = View.Get(); view && view->tokenDoublersAnimationUI)
                view->tokenDoublersAnimationUI->PlayRewardAnimation(reward.Value, s_.playerResources.TokenDoublers(), RewardStart());
            break;
        case RewardType::Emoji: hub.Fire(ShowIssueEmojiAnimationSignal{reward}); break;
        case RewardType::Rune: hub.Fire(ShowIssueRuneAnimationSignal{reward}); break;
        // Other reward types play nothing here, but OnApplyRewardGroup still refreshes the panel
        // for them.
        default: break;
    }
}

void TrophyRoadLobbyPanelMediatorUI::OnApplyRewardGroup(const std::vector<RewardGroup>& groups, int32_t) {
    auto* view = View.Get();
    // A hidden panel plays nothing and does not refresh; Show rebuilds the records when it is
    // opened again.
    if (!view || !view->gameObject().activeInHierarchy()) return;
    for (const auto& group : groups) {
        // Chest groups go to the director as a whole, while for other groups only the first reward
        // gets a sound and an animation. Groups without a first reward are skipped.
        if (group.rewardType == RewardType::Chest) {
            rewardAnimationDirector.PlayChestRewardAnimation(group, {});
            continue;
        }
        const BaseReward* first = group.GetFirstReward();
        if (!first) continue;
        s_.rewardAudio.PlayClickRewardSound(first->RewardType);
        PlayRewardAnimation(*first);
    }
    if (view->_currencyDisplayUi) view->_currencyDisplayUi->UpdateView(s_.playerResources.Gold(), s_.playerResources.Gems());
    UpdateTrophyRoadData();
    if (view->_trophyRoadScroller) view->_trophyRoadScroller->RefreshActiveCellViews();
    // DoUpdateView sets the reward informer only when there is a reward to show, so the old one
    // has to be cleared beforehand.
    view->ClearInformers();
    UpdateView(false);
}

void TrophyRoadLobbyPanelMediatorUI::ShowArenaInfo(int32_t arenaID) {
    auto* view = View.Get();
    if (!view || arenaID < 0 || arenaID >= static_cast<int32_t>(trophyRoadsData.size())) return;
    view->ShowArenaInfo(arenaID, s_.trophyRoadSystem.GetArenas(), s_.trophyRoadSystem.MaximumAchievedTrophies());
    const auto& record = *trophyRoadsData[static_cast<size_t>(arenaID)];
    // The info is already open at this point; only the scroll to the arena needs the progress part
    // and the template.
    if (!record.progress || !trophyRoadItemTemplate) return;
    const float offset = trophyRoadItemTemplate->GetItemLength(0, *record.progress, record.cards ? *record.cards : AvailableCardsData{},
                                                               IsThemed(arenaID), false, true).x;
    view->GoToArenaPosition(arenaID, offset, false);
}

void TrophyRoadLobbyPanelMediatorUI::OnClickLockedReward() {
    if (auto* view = View.Get(); view && view->_messageDisplayUi)
        view->_messageDisplayUi->ShowMessage(Extensions::StringExtensions::Localize(OnClickLockedRewardMessage));
}

void TrophyRoadLobbyPanelMediatorUI::ClickNavigationButton(UINavigationAction action) {
    switch (action) {
        case UINavigationAction::OnClickBack:
        case UINavigationAction::OnClickHome: OnClickBackButton(); break;
        case UINavigationAction::OnClickGold: s_.lobbyConductor.OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gold); break;
        case UINavigationAction::OnClickGem: s_.lobbyConductor.OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gems); break;
        default: break;
    }
}

void TrophyRoadLobbyPanelMediatorUI::OnClickBackButton() {
    // Arena cells are released while the list can still name its active cells, before the panel is
    // closed.
    if (auto* view = View.Get(); view && view->_trophyRoadScroller)
        for (auto* cell : view->_trophyRoadScroller->ActiveCells())
            if (auto* arenaCell = dynamic_cast<TrophyRoadItemUI*>(cell)) arenaCell->DeInit();
    s_.lobbyConductor.ClosePanel();
    s_.signalBus.Fire(CloseTrophyRoadPanelSignal{});
    // Started last, because Hide stops the background sound and would silence it if closing the
    // panel ran Hide afterwards.
    s_.backgroundAudio.PlayBackgroundSound();
}

}  // namespace Halvrek::Client::Progression
