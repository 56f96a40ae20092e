/*
 * Runs the war pass screen between the season's state and the recycled list of cells. UpdateData
 * turns levels, tokens and reward states into shared records; the list asks for cells and each is
 * bound to its record, and taps come back as handler calls. A claim does not change the screen
 * directly: the meta model reports the applied reward group, and that event refreshes the panel
 * and starts the reward animations. The displayed season id decides which season is read, and
 * coroutines started here are stopped with the mediator.
 */
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"

#include <algorithm>
#include <chrono>

#include "client/quests/QuestDirector.h"
#include "client/quests/TutorialDirector.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/MetaModel.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::WarPass {

namespace {
using Extensions::StringExtensions::Localize;
using SharedLogic::Source::RewardData::RewardType;
using Type = WarPassRewardId::WarPassRewardType;

// The state of a side counts only if the row has a reward there, so an empty side cannot make a
// row look claimable or obtained.
bool HasStateReward(const WarPassDataUI& r, ProgressRewardState state) {
    return (r.HasFreeRewardSettings() && r.freeReward.state == state) || (r.HasPremiumRewardSettings() && r.premiumReward.state == state);
}
}  // namespace

bool QuestDirectorWarPassQuests::IsQuestsEnabled() const { return director_.IsQuestsEnabled(); }
int32_t QuestDirectorWarPassQuests::GetCompletedQuestCount() const { return director_.GetCompletedQuestCount(); }
// Counts the list the director returns, as UpdateView needs just the number.
int32_t QuestDirectorWarPassQuests::GetNewQuestsCount() { return static_cast<int32_t>(director_.GetNewQuests().size()); }
bool TutorialDirectorBattleState::IsBattleInProgress() const { return director_.IsBattleInProgress(); }

WarPassLobbyPanelMediatorUI::WarPassLobbyPanelMediatorUI(WarPassLobbyPanelViewUI& view, Services services)
    : BaseMediatorUI(view),
      s_(services),
      rewardAnimationDirector(services.rewardPanels, services.signalBus, services.routines.Loop()),
      activeDisplayedSeasonId(services.warPassSystem.CurrentSeasonId()) {
    // The list asks this object for cell count, sizes and views, so the destructor has to take the
    // source away again.
    if (view._scroller) view._scroller->SetSource(this);
    SubscribeRewards(s_.metaModelDirector.CurrentMetaModel());
    // Each newly installed model needs its own subscription, since the reward event belongs to the
    // model's rewardsModel.
    modelUpdated_ = s_.metaModelDirector.SubscribeMetaModelUpdated(
        [this](SharedLogic::MetaModels::MetaModel& model) { SubscribeRewards(&model); });
}

WarPassLobbyPanelMediatorUI::~WarPassLobbyPanelMediatorUI() {
    *alive_ = false;
    // Waiting animations see the cancelled token at their next check; the routines are then also
    // stopped outright, since they use this object's members.
    cancellation_.Cancel();
    // No routine resumes into a screen that is gone.
    for (auto id : routines_) s_.routines.Stop(id);
    // A null model means unsubscribe only.
    SubscribeRewards(nullptr);
    if (auto* view = View.Get(); view && view->_scroller) view->_scroller->SetSource(nullptr);
}

void WarPassLobbyPanelMediatorUI::SubscribeRewards(SharedLogic::MetaModels::MetaModel* model) {
    // A replaced model may already be gone: only the installed one is unsubscribed.
    if (subscribedModel_ && subscribedModel_ == s_.metaModelDirector.CurrentMetaModel() && subscribedModel_->rewardsModel)
        subscribedModel_->rewardsModel->OnRewardGroupApplied.Unsubscribe(rewardToken_);
    // The token belongs to the model just left, so both are replaced together; a model without
    // rewards leaves the token at 0.
    subscribedModel_ = model;
    rewardToken_ = 0;
    if (!model || !model->rewardsModel) return;
    // The handler keeps a weak copy, which shows it when the mediator is gone without keeping
    // anything alive.
    std::weak_ptr<bool> alive = alive_;
    rewardToken_ = model->rewardsModel->OnRewardGroupApplied.Subscribe(
        [this, alive, model](const std::vector<RewardGroup>& groups, int32_t visualId) {
            // An event from a model that has since been replaced is ignored, which covers the case
            // where the old one could not be unsubscribed.
            if (alive.expired() || s_.metaModelDirector.CurrentMetaModel() != model) return;
            OnApplyRewardGroup(groups, visualId);
        });
}

void WarPassLobbyPanelMediatorUI::StartRoutine(Tasks::Task<void> routine) {
    // Finished ids are dropped at each start, so the list does not grow with every cell that
    // schedules a background update.
    std::erase_if(routines_, [this](auto id) { return !s_.routines.IsRunning(id); });
    routines_.push_back(s_.routines.Start(std::move(routine)));
}

bool WarPassLobbyPanelMediatorUI::AnimationRunning() const {
    // True for any routine started here, which includes the short wait for the background target
    // as well as the unlock waves.
    return std::any_of(routines_.begin(), routines_.end(), [this](auto id) { return s_.routines.IsRunning(id); });
}

// --- framework ---

void WarPassLobbyPanelMediatorUI::Initialize() {
    // Assumes the view exists; the later methods check it, because they can also run from events.
    auto& view = *View.Get();
    view.Inject(s_.tweens);
    view.OnClickWarPassPanelActions.Subscribe([this](WarPassPanelAction a) { OnPanelAction(a); });
    s_.backgroundAudio.PlayCustomBackgroundSound(Progression::CustomBackgroundSoundType::BattlePassPanel);
    if (auto* content = view.ContentRect(); content && !content->gameObject().GetComponent<::Halvrek::UI::Text>())
        content->gameObject().AddComponent<::Halvrek::UI::Text>();
    // Integer division: a width of 1920 gives 2880, and 1921 gives 2881.
    const int w = view.world().screen.width;
    view.widthFactor = s_.lobbyConductor.WidthFactor();
    // One and a half screens wide, in the panel's own units (the screen width is in pixels).
    view.SetBackgroundWidth(view.widthFactor * static_cast<float>(w + w / 2));
    // Must be loaded before the first UpdateData, which takes the cell lengths from the templates
    // and would otherwise record 0.
    warPassItemTemplate = s_.templates.LoadLevelCell();
    warPassRepeatableItemTemplate = s_.templates.LoadRepeatableCell();
}

// Brings the records up to date before the list is touched, because the list reads its count and
// sizes from them.
void WarPassLobbyPanelMediatorUI::Show() {
    auto& view = *View.Get();
    s_.warPassSystem.CheckSeasonAvailability();
    UpdateData(activeDisplayedSeasonId, s_.warPassSystem.GetLevels(activeDisplayedSeasonId));
    // An end index of 0 is taken as a list that has not been laid out, which needs a full load;
    // otherwise redrawing the active cells is enough and keeps the scroll position.
    if (view._scroller && view._scroller->EndDataIndex() == 0) {
        view._scroller->ReloadData(0);
    } else {
        RefreshPanel();
    }
    // Scrolls to the claimable reward at the first showing only; later showings leave the list
    // where the player left it.
    if (!cancelScrollToCurrentPosition) {
        GoToActiveRewardItem();
        cancelScrollToCurrentPosition = true;
    }
    UpdateView(activeDisplayedSeasonId);
}

void WarPassLobbyPanelMediatorUI::Dispose() {
    cancellation_.Cancel();
    // The level cells on screen give their pooled reward views back while the view can still be
    // reached, before the base class disposes.
    if (auto* view = View.Get(); view && view->_scroller)
        for (size_t i = 0; i < warPassData.size(); ++i)
            if (auto* item = dynamic_cast<WarPassItemUI*>(CellAt(static_cast<int32_t>(i)))) item->DeInitRewards();
    s_.backgroundAudio.StopBackgroundSound();
    SubscribeRewards(nullptr);
    BaseMediatorUI::Dispose();
}

// --- records ---

void WarPassLobbyPanelMediatorUI::Store(size_t index, const WarPassDataUI& record) {
    // The entry keeps its identity, so cells that hold it see the new values.
    if (index < warPassData.size()) {
        *warPassData[index] = record;
        // Overwriting also resets the pointers to the shown reward views to null; they are set
        // again when the cell is redrawn.
        return;
    }
    // Appends at the end, so rows must be stored in rising order without gaps for position and
    // index to match.
    warPassData.push_back(std::make_shared<WarPassDataUI>(record));
}

// Builds one record per level and then the repeatable one. Three levels give indexes 0 to 2, the
// repeatable record index 3 and a list of 4. Cells on screen change only after a refresh or
// reload.
void WarPassLobbyPanelMediatorUI::UpdateData(int32_t seasonId, const std::vector<WarPassLevelModelAndSettings>& levels) {
    auto& wp = s_.warPassSystem;
    const int32_t tokens = wp.GetTokens(seasonId);
    // Without the premium pass every level record asks for the lock on its premium reward.
    const bool block = !wp.IsPremiumPassIsActive(seasonId);
    const size_t n = levels.size();
    // Free and premium rewards are tracked apart, so each line can have one bouncing reward of its
    // own.
    bool freeMarked = false, premiumMarked = false;
    for (size_t i = 0; i < n; ++i) {
        ProgressRewardState free{}, premium{};
        wp.GetRewardState(seasonId, levels[i], free, premium);
        WarPassDataUI r;
        r.index = static_cast<int32_t>(i);
        r.modelAndSettings = levels[i];
        // The last row gets itself as next row, which makes its MaxTokens() equal its MinTokens().
        // The subtraction cannot wrap, since the loop does not run for n = 0.
        r.nextModelAndSettings = levels[std::min(i + 1, n - 1)];
        r.uiRewardFactory = &s_.uiRewardFactory;
        r.isLastLevel = i + 1 == n;
        // The last row keeps a full cell: its rewards need their own column before the bonus cell.
        r.length = warPassItemTemplate ? warPassItemTemplate->Length() : 0.0f;
        r.currentPoints = tokens;
        r.isShowBuyButton = true;
        r.isRepeatable = false;
        // With rows 2 and 3 both claimable, only row 2 is marked as first available.
        r.freeReward = {nullptr, free, free == ProgressRewardState::Available && !freeMarked};
        r.premiumReward = {nullptr, premium, premium == ProgressRewardState::Available && !premiumMarked};
        r.isShowBlockImage = block;
        Store(i, r);
        // Updated after the record is built, so the row that sets the mark still keeps it.
        freeMarked = freeMarked || r.freeReward.isFirstAvailable;
        premiumMarked = premiumMarked || r.premiumReward.isFirstAvailable;
    }
    // A season the settings do not hold (none running) has no row at all, not even its bonus reward.
    if (n == 0 && !wp.GetSeason(seasonId).Settings) {
        warPassData.clear();
        return;
    }
    WarPassDataUI rep;
    rep.index = static_cast<int32_t>(n);
    // The repeatable cell borrows the last level's row; without levels it has no model and its
    // MinTokens() is 0.
    if (n > 0) rep.modelAndSettings = levels[n - 1];
    rep.uiRewardFactory = &s_.uiRewardFactory;
    rep.length = warPassRepeatableItemTemplate ? warPassRepeatableItemTemplate->Length() : 0.0f;
    rep.currentPoints = tokens;
    rep.isShowBuyButton = true;
    rep.isRepeatable = true;
    rep.isShowBlockImage = block;
    rep.repeatableBaseReward = wp.GetRepeatableReward(seasonId);
    const auto repState = wp.GetRepeatableRewardState(seasonId);
    // The repeatable reward bounces only when no level reward, free or premium, is left to claim.
    rep.repeatableReward = {nullptr, repState, repState == ProgressRewardState::Available && !freeMarked && !premiumMarked};
    rep.repeatableRewardMinPoints = wp.GetRepeatableRewardMinTokens(seasonId);
    rep.repeatableRewardPoints = wp.GetRepeatableRewardTokens(seasonId);
    Store(n, rep);
    // Cuts off rows left from a longer season. A cell that still holds such a record keeps it
    // alive through its shared pointer.
    warPassData.resize(n + 1);
}

// The order matters: records first, then the cells that read them, then the header, and last the
// background, whose target may have moved to another cell.
void WarPassLobbyPanelMediatorUI::RefreshPanel() {
    UpdateData(activeDisplayedSeasonId, s_.warPassSystem.GetLevels(activeDisplayedSeasonId));
    auto* view = View.Get();
    if (!view) return;
    if (view->_scroller) view->_scroller->RefreshActiveCellViews();
    UpdateView(activeDisplayedSeasonId);
    ForceUpdateBackgroundTarget(false);
    view->UpdateDynamicProgress();
}

// Fills everything around the list: counters, currencies, season header, progress and time left.
// It reads the systems directly, not the records, so it can run without a list.
void WarPassLobbyPanelMediatorUI::UpdateView(int32_t seasonId) {
    auto* view = View.Get();
    if (!view) return;
    auto& wp = s_.warPassSystem;
    // Completed quests and new quests are shown as one sum.
    view->UpdateCompletedQuestRewardCount(s_.questDirector.GetCompletedQuestCount() + s_.questDirector.GetNewQuestsCount());
    const int32_t prev = seasonId - 1;
    const int32_t p = wp.GetAvailableRewardCount(prev);
    if (auto* nav = view->_seasonsNavigationButton) {
        // The button stays while the previous season is open even if nothing is left to claim
        // there; otherwise it needs at least one claimable reward.
        nav->SetActive(isShowingPrevSeason || p > 0);
        const auto prevLevel = wp.GetCurrentLevel(prev);
        nav->UpdateView(isShowingPrevSeason, p, prevLevel ? prevLevel->Level() : 0, wp.GetSeasonDaysAgo(prev));
    }
    if (view->_currencyDisplayUi) view->_currencyDisplayUi->UpdateView(s_.playerResources.Gold(), s_.playerResources.Gems());
    if (view->_currentSeasonPromo) view->_currentSeasonPromo->SetActive(!isShowingPrevSeason);
    if (view->_previousSeasonPromo) view->_previousSeasonPromo->SetActive(isShowingPrevSeason);
    // Between seasons the header names the next season and when it starts; the bar has no season to show.
    const bool between = wp.CurrentSeasonId() < 0 && !isShowingPrevSeason;
    const std::optional<int32_t> next = between ? wp.NextSeasonId() : std::nullopt;
    // Names the coming season if there is one, and otherwise the displayed one.
    const int32_t named = next.value_or(seasonId);
    if (between && !next) {
        view->UpdateSeasonInfo(0, {}, {});
        // Written after UpdateSeasonInfo, so the plain word replaces the season number.
        if (view->_seasonHeader.SeasonNumber) view->_seasonHeader.SeasonNumber->text = Localize("Season");
    } else {
        view->UpdateSeasonInfo(named, Localize(WarPassSystem::GetSeasonCode(named, true, 1)),
                               Localize(WarPassSystem::GetSeasonCode(named, true, 2)));
    }
    if (auto* progress = view->_progressLevelUI) progress->gameObject().SetActive(!between);
    // Leaves here because level progress and time left both need a season; the start time is empty
    // when no next season is known.
    if (between) {
        view->SetNextSeasonStart(next ? std::optional(wp.TimeToSeasonStart(*next)) : std::nullopt);
        return;
    }
    if (auto* progress = view->_progressLevelUI) {
        const auto current = wp.GetCurrentLevel(seasonId);
        const auto last = wp.GetLastLevelSettings(seasonId);
        // Without a current level or last-level settings the bar is not updated and keeps its
        // former content.
        if (current && last)
            progress->UpdateProgress(wp.GetTokens(seasonId), last->MinTokens(), *current, wp.GetNextLevel(seasonId, *current),
                                     wp.GetRepeatableRewardTokens(seasonId), wp.GetRepeatableRewardMinTokens(seasonId));
    }
    if (isShowingPrevSeason) {
        if (view->_seasonTimeLeftText) view->_seasonTimeLeftText->text = Localize(SeasonEndedMessage);
    } else {
        view->SetSeasonTimeLeft(wp.CurrentSeasonTimeLeft());
    }
}

// --- scrolling and the background ---

void WarPassLobbyPanelMediatorUI::GoToActiveRewardItem() {
    // Picks the first row with a claimable reward, or else the last row with an obtained one. With
    // rows 0 to 2 obtained and 3 claimable the target is row 3; with nothing claimable it is row
    // 2. The repeatable record is left out, and with no match the list does not move.
    const WarPassDataUI* target = nullptr;
    for (const auto& r : warPassData)
        if (!r->isRepeatable && HasStateReward(*r, ProgressRewardState::Available)) {
            target = r.get();
            break;
        }
    if (!target)
        for (const auto& r : warPassData)
            if (!r->isRepeatable && HasStateReward(*r, ProgressRewardState::Obtained)) target = r.get();
    auto* view = View.Get();
    if (!target || !view) return;
    std::weak_ptr<bool> alive = alive_;
    // Scrolling changes which cells are active, so the background target is looked up again in the
    // callback, provided the mediator still exists.
    view->GoToDefaultPosition(target->index, [this, alive] {
        if (!alive.expired()) ForceUpdateBackgroundTarget(false);
    });
}

// Finds the cell by the index in its record, because cells are recycled and their place in the
// active list says nothing about the row. Gives null for a row that is not on screen.
Progression::RecycledCellView* WarPassLobbyPanelMediatorUI::CellAt(int32_t dataIndex) const {
    auto* view = View.Get();
    if (!view || !view->_scroller) return nullptr;
    for (auto* cell : view->_scroller->ActiveCells()) {
        if (auto* level = dynamic_cast<WarPassItemUI*>(cell); level && level->Data() && level->Data()->index == dataIndex) return cell;
        if (auto* rep = dynamic_cast<WarPassRepeatableItemUI*>(cell); rep && rep->Data() && rep->Data()->index == dataIndex) return cell;
    }
    return nullptr;
}

// The immediate form suits callers whose cells are already in place; the delayed one is for a cell
// that is still being built.
void WarPassLobbyPanelMediatorUI::ForceUpdateBackgroundTarget(bool inNextFrame) {
    if (inNextFrame) {
        StartRoutine(BackgroundTargetNextFrame());
        return;
    }
    DoUpdateBackgroundTarget();
}

Tasks::Task<void> WarPassLobbyPanelMediatorUI::BackgroundTargetNextFrame() {
    // By the end of the frame the list has received the cell that GetCellView returned, so CellAt
    // can find it.
    co_await s_.routines.Loop().WaitForEndOfFrame();
    DoUpdateBackgroundTarget();
}

// Ties the background to the end of the current row's bar, or to the repeatable cell when no row
// is current, which is also the case once the last level is reached.
void WarPassLobbyPanelMediatorUI::DoUpdateBackgroundTarget() {
    auto* view = View.Get();
    if (!view) return;
    const WarPassDataUI* target = nullptr;
    for (const auto& r : warPassData)
        if (!r->isRepeatable && r->IsCurrentActive()) {
            target = r.get();
            break;
        }
    if (!target)
        for (const auto& r : warPassData)
            if (r->isRepeatable) {
                target = r.get();
                break;
            }
    // An empty list ends here, and the background keeps the target it had.
    if (!target) {
        Log::EngineLog::Error("Unknown error on forced update background target");
        return;
    }
    // The old target is released first, so that the background does not follow a cell that may now
    // show another row.
    view->SetBackgroundTarget(nullptr);
    const int w = view->world().screen.width;
    if (auto* list = view->_scroller) {
        // A target right of the visible rows parks the background off to the right, and one on the
        // left off to the left: with a width of 1920 at 2880 or at -960.
        if (target->index > list->EndDataIndex()) {
            view->SetBackgroundPositionX(static_cast<float>(w + w / 2));
        } else if (target->index < list->StartDataIndex()) {
            view->SetBackgroundPositionX(-0.5f * static_cast<float>(w));
        }
    }
    // When the target row is on screen its cell takes over; otherwise the lookup gives null and
    // the parked position stands.
    auto* cell = CellAt(target->index);
    if (auto* level = dynamic_cast<WarPassItemUI*>(cell)) view->SetBackgroundTarget(level->EndCurrentProgress());
    if (auto* rep = dynamic_cast<WarPassRepeatableItemUI*>(cell)) view->SetBackgroundTarget(rep->EndCurrentProgress());
}

// --- the cell source ---

int32_t WarPassLobbyPanelMediatorUI::GetNumberOfCells(Progression::RecycledCellList&) { return static_cast<int32_t>(warPassData.size()); }

float WarPassLobbyPanelMediatorUI::GetCellViewSize(Progression::RecycledCellList&, int32_t dataIndex) {
    // Answers 0 for an index outside the records instead of reading past the list.
    if (dataIndex < 0 || dataIndex >= static_cast<int32_t>(warPassData.size())) return 0;
    return warPassData[static_cast<size_t>(dataIndex)]->length;
}

// Chooses the template by the record's kind, takes a cell made from it out of the list and binds
// it to the record. Gives null for a bad index or a template that was not loaded.
Progression::RecycledCellView* WarPassLobbyPanelMediatorUI::GetCellView(Progression::RecycledCellList& list, int32_t dataIndex, int32_t) {
    if (dataIndex < 0 || dataIndex >= static_cast<int32_t>(warPassData.size())) return nullptr;
    Progression::RecycledCellView* cell = nullptr;
    if (warPassData[static_cast<size_t>(dataIndex)]->isRepeatable) {
        if (!warPassRepeatableItemTemplate) return nullptr;
        cell = list.GetCellView(*warPassRepeatableItemTemplate);
        if (auto* item = dynamic_cast<WarPassRepeatableItemUI*>(cell)) SetupWarPassRepeatableItem(*item, dataIndex);
    } else {
        if (!warPassItemTemplate) return nullptr;
        cell = list.GetCellView(*warPassItemTemplate);
        if (auto* item = dynamic_cast<WarPassItemUI*>(cell)) SetupWarPassItem(*item, dataIndex);
    }
    // Delayed because the list gets this cell only when the method returns; an immediate lookup
    // could miss it.
    ForceUpdateBackgroundTarget(true);
    return cell;
}

void WarPassLobbyPanelMediatorUI::SetupWarPassItem(WarPassItemUI& item, int32_t dataIndex) {
    // The cell may come from another row, so its old handlers go first; without this, one tap on a
    // reward would call Claim more than once.
    item.DeInit();
    // Passes the shared record itself, not a copy, so that Store can change what the cell draws at
    // the next refresh.
    item.Init(warPassData[static_cast<size_t>(dataIndex)], &s_.uiAudioController);
    item.OnBuyLevelButton.Subscribe([this](int32_t level) { BuyLevelButtonClicked(level); });
    item.OnFreeRewardLockedButtonClickAction.Subscribe([this] { ShowLockedRewardMessage(); });
    item.OnPremiumRewardLockedButtonClickAction.Subscribe([this] { ShowLockedPremiumMessage(); });
    item.OnFreeRewardWarPassReadyToObtainButtonClickAction.Subscribe([this](WarPassRewardId id, Engine::Transform& t) { Claim(id, t); });
    item.OnPremiumRewardWarPassReadyToObtainButtonClickAction.Subscribe([this](WarPassRewardId id, Engine::Transform& t) { Claim(id, t); });
}

void WarPassLobbyPanelMediatorUI::SetupWarPassRepeatableItem(WarPassRepeatableItemUI& item, int32_t dataIndex) {
    item.DeInit();
    item.Init(warPassData[static_cast<size_t>(dataIndex)], &s_.uiAudioController);
    item.OnRewardLockedButtonClickAction.Subscribe([this] { ShowLockedRewardMessage(); });
    // The id is dropped because the season alone identifies the repeatable reward.
    item.OnWarPassReadyToObtainButtonClickAction.Subscribe([this](WarPassRewardId, Engine::Transform& t) { ClaimRepeatable(t); });
}

// --- taps ---

void WarPassLobbyPanelMediatorUI::ShowMessage(const char* key) {
    // The key is localized here, so callers pass message keys and not finished text.
    if (auto* view = View.Get(); view && view->_messageDisplayUi) view->_messageDisplayUi->ShowMessage(Localize(key));
}

void WarPassLobbyPanelMediatorUI::ShowLockedRewardMessage() {
    // In an ended season locked rewards can no longer be reached, so the message says that instead
    // of naming progress.
    ShowMessage(isShowingPrevSeason ? SeasonEndedMessage : OnClickLockedRewardMessage);
}

void WarPassLobbyPanelMediatorUI::ShowLockedPremiumMessage() {
    if (isShowingPrevSeason) {
        ShowMessage(SeasonEndedMessage);
        return;
    }
    // With the pass active a locked premium reward only lacks progress and gets the same message
    // as a free one; without it the message is about the pass.
    ShowMessage(s_.warPassSystem.IsPremiumPassIsActive(activeDisplayedSeasonId) ? OnClickLockedRewardMessage
                                                                               : OnClickLockedRewardWithPassMessage);
}

// The level number is not used: the purchase goes on in the confirmation panel, which is opened
// without it.
void WarPassLobbyPanelMediatorUI::BuyLevelButtonClicked(int32_t) {
    if (s_.tutorialDirector.IsBattleInProgress()) {
        ShowMessage(TutorialInProgressMessage);
        return;
    }
    s_.lobbyConductor.OpenConfirmationPanel();
}

void WarPassLobbyPanelMediatorUI::Claim(WarPassRewardId rewardId, Engine::Transform& root) {
    // Remembered before the reward is issued, because the reward event that follows reads it to
    // place the start of the animation.
    activeRewardItemRoot = &root;
    // Filled by the call but not read here; the screen learns what was given through
    // OnApplyRewardGroup.
    std::optional<BaseReward> reward;
    (void)s_.warPassSystem.TryIssueReward(activeDisplayedSeasonId, rewardId, reward);
}

void WarPassLobbyPanelMediatorUI::ClaimRepeatable(Engine::Transform& root) {
    activeRewardItemRoot = &root;
    std::optional<BaseReward> reward;
    (void)s_.warPassSystem.TryIssueRepeatableReward(activeDisplayedSeasonId, reward);
}

// Shared by the back and home actions. The lobby's normal background sound replaces the one
// started in Initialize.
void WarPassLobbyPanelMediatorUI::CloseScreen() {
    s_.lobbyConductor.ClosePanel();
    s_.signalBus.Fire(CloseWarPassPanelSignal{});
    s_.backgroundAudio.PlayBackgroundSound();
}

// Toggles between the running season and the one before it: with current season 7 it shows 6, and
// the next call returns to 7.
void WarPassLobbyPanelMediatorUI::SwitchSeason() {
    isShowingPrevSeason = !isShowingPrevSeason;
    const int32_t current = s_.warPassSystem.CurrentSeasonId();
    activeDisplayedSeasonId = isShowingPrevSeason ? current - 1 : current;
    UpdateData(activeDisplayedSeasonId, s_.warPassSystem.GetLevels(activeDisplayedSeasonId));
    auto* view = View.Get();
    // A full reload and not a refresh, since the other season can have a different number of rows.
    if (view && view->_scroller) view->_scroller->ReloadData(0);
    UpdateView(activeDisplayedSeasonId);
    if (view) view->UpdateDynamicProgress();
    // Comes after the reload, because the target row belongs to the new records.
    GoToActiveRewardItem();
}

void WarPassLobbyPanelMediatorUI::OnPanelAction(WarPassPanelAction action) {
    switch (action) {
        case WarPassPanelAction::OnClickBack: CloseScreen(); break;
        case WarPassPanelAction::OnClickHome:
            CloseScreen();
            // Home does all that back does and then closes further lobby panels as well.
            s_.lobbyConductor.CloseAllExcept(1);
            break;
        case WarPassPanelAction::OnClickGold: s_.lobbyConductor.OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gold); break;
        case WarPassPanelAction::OnClickGems: s_.lobbyConductor.OpenShopPanel(SharedLogic::Shop::ShopItemCategory::Gems); break;
        // Handled on purpose with no effect, so that it does not end in the error of the default
        // case.
        case WarPassPanelAction::OnClickTopRewardsButton: break;
        case WarPassPanelAction::OnClickTopQuestButton:
            // Checked before the quest state, so an ended season gives its own message even when
            // quests are enabled.
            if (isShowingPrevSeason) {
                ShowMessage(SeasonEndedMessage);
            } else if (s_.questDirector.IsQuestsEnabled()) {
                s_.lobbyConductor.ClosePanel();
                s_.lobbyConductor.OpenQuestPanel(std::nullopt);
            } else {
                ShowMessage(QuestNotAvailableMessage);
            }
            break;
        case WarPassPanelAction::OnClickPreviousSeason: SwitchSeason(); break;
        default: Log::EngineLog::Error("Action not processed"); break;
    }
}

// --- rewards ---

Mathf::Vector3 WarPassLobbyPanelMediatorUI::RewardStart() const {
    // Uses the tapped reward's position while that transform still exists. Otherwise the middle of
    // the screen serves, (960, 540) on a 1920 by 1080 screen, and without a view the zero point.
    if (auto* root = activeRewardItemRoot.Get()) return root->position();
    auto* view = View.Get();
    if (!view) return {};
    const auto& screen = view->world().screen;
    return {static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2), 0};
}

// Currencies and token doublers are animated by widgets of this screen, which are skipped when
// absent; cards, emojis and runes are announced by signal for others to show. Other types have no
// animation here.
void WarPassLobbyPanelMediatorUI::PlayRewardAnimation(const BaseReward& reward) {
    auto* view = View.Get();
    switch (reward.RewardType) {
        case RewardType::Gold:
            if (view && view->_currencyDisplayUi) view->_currencyDisplayUi->PlayGoldRewardAnimation(reward.Value, RewardStart(), 0);
            break;
        case RewardType::Gem:
            if (view && view->_currencyDisplayUi) view->_currencyDisplayUi->PlayGemRewardAnimation(reward.Value, RewardStart(), 0);
            break;
        case RewardType::TokenDoublers:
            // Takes both the amount gained and the player's total as it stands now.
            if (view && view->_tokenDoublersAnimationUI)
                view->_tokenDoublersAnimationUI->PlayRewardAnimation(reward.Value, s_.playerResources.TokenDoublers(), RewardStart());
            break;
        case RewardType::Card: s_.signalBus.Fire(ShowIssueCardAnimationSignal{reward}); break;
        case RewardType::Emoji: s_.signalBus.Fire(ShowIssueEmojiAnimationSignal{reward}); break;
        case RewardType::Rune: s_.signalBus.Fire(ShowIssueRuneAnimationSignal{reward}); break;
        default: break;
    }
}

void WarPassLobbyPanelMediatorUI::OnApplyRewardGroup(const std::vector<RewardGroup>& groups, int32_t) {
    auto* view = View.Get();
    // While the panel is hidden nothing is refreshed or played; Show rebuilds the records from the
    // current state anyway.
    if (!view || !view->gameObject().activeInHierarchy()) return;
    // Before the animations, so the claimed reward already has its new look when they start.
    RefreshPanel();
    for (const auto& group : groups) {
        if (group.rewardType == RewardType::Chest) {
            // A chest can hold several rewards, so the whole group goes to the director; the click
            // sound below is not played for it.
            rewardAnimationDirector.PlayChestRewardAnimation(group, {});
            continue;
        }
        // Other groups are represented by their first reward alone, and an empty group is skipped.
        const BaseReward* first = group.GetFirstReward();
        if (!first) continue;
        PlayRewardAnimation(*first);
        s_.uiAudioController.PlayClickRewardSound(first->RewardType);
    }
}

// --- the pass activation ---

void WarPassLobbyPanelMediatorUI::ShowBuyBattlePassAnimation(const std::string& warpassCode, int32_t delay) {
    // The token is taken at the start, so Dispose and the destructor can cancel an animation that
    // is still waiting.
    StartRoutine(BuyBattlePassAnimation(warpassCode, delay, cancellation_.Token()));
}

// Takes the code by value because the coroutine outlives the call that started it. The delay is in
// milliseconds, and the token is checked again after the waits, as the screen may be closed
// meanwhile.
Tasks::Task<void> WarPassLobbyPanelMediatorUI::BuyBattlePassAnimation(std::string warpassCode, int32_t delay,
                                                                      Tasks::CancellationToken token) {
    auto& loop = s_.routines.Loop();
    if (delay != 0) co_await loop.Delay(std::chrono::milliseconds(delay));
    if (token.IsCancellationRequested()) co_return;
    s_.uiAudioController.PlayBattlePassBuy();
    // Fetched after the delay, during which the view could have gone.
    auto* view = View.Get();
    if (!view) co_return;
    // The plain pass unlocks premium rewards but skips no levels, so the reward wave is the whole
    // animation.
    if (warpassCode == "warpass") {
        view->PlayBattlePassActivationAnimation();
        if (!token.IsCancellationRequested()) co_await RewardUnlockWave(token);
        co_return;
    }
    // Any other code ends here, with just the sound played.
    if (warpassCode != "warpassPlus") co_return;
    const auto current = s_.warPassSystem.GetCurrentLevel(activeDisplayedSeasonId);
    // Must be read before the skip, which changes the current level; 0 stands for no level
    // reached.
    const int32_t l = current ? current->Level() : 0;
    s_.warPassSystem.WarpassPlusLevelsSkip(9);
    // Redraws with the skipped levels counted in, so that the waves run over cells in their new
    // state.
    RefreshPanel();
    view->PlayBattlePassActivationAnimation();
    if (token.IsCancellationRequested()) co_return;
    co_await RewardUnlockWave(token);
    if (token.IsCancellationRequested()) co_return;
    co_await loop.Delay(std::chrono::milliseconds(1000));
    if (token.IsCancellationRequested()) co_return;
    // The end is exclusive: from level 4 the wave covers record indexes 4 to 12, nine in all.
    co_await LevelUnlockWave(l, l + 9, token);
}

// Plays the unlock on the premium rewards from left to right, 300 ms apart. The count and the cell
// are looked up anew at each step, because records and scroll position can change during the
// waits.
Tasks::Task<void> WarPassLobbyPanelMediatorUI::RewardUnlockWave(Tasks::CancellationToken token) {
    auto& loop = s_.routines.Loop();
    for (int32_t i = 0; i < static_cast<int32_t>(warPassData.size()) && !token.IsCancellationRequested(); ++i) {
        // Rows off screen are passed over without a wait, so the wave starts at once at the first
        // visible level cell.
        if (!dynamic_cast<WarPassItemUI*>(CellAt(i))) continue;
        // The pointer is null for a row without a premium reward; such a visible row still takes
        // its 300 ms.
        if (auto* reward = warPassData[static_cast<size_t>(i)]->premiumReward.reward) reward->PlayUnlockAnimation();
        co_await loop.Delay(std::chrono::milliseconds(300));
    }
}

// Works on record indexes from start up to but not including end, and stops early at the end of
// the list or on cancellation.
Tasks::Task<void> WarPassLobbyPanelMediatorUI::LevelUnlockWave(int32_t start, int32_t end, Tasks::CancellationToken token) {
    auto& loop = s_.routines.Loop();
    for (int32_t i = start; i < end && i < static_cast<int32_t>(warPassData.size()) && !token.IsCancellationRequested(); ++i) {
        auto* cell = CellAt(i);
        if (auto* level = dynamic_cast<WarPassItemUI*>(cell)) {
            level->PlayLevelUnlockAnimation();
        } else if (auto* rep = dynamic_cast<WarPassRepeatableItemUI*>(cell)) {
            rep->PlayLevelUnlockAnimation();
        } else {
            // Skips the delay for rows that are not on screen; five visible cells take about a
            // second in all.
            continue;
        }
        co_await loop.Delay(std::chrono::milliseconds(200));
    }
}

}  // namespace Halvrek::Client::WarPass
