/*
 * Builds a tile for each configured daily reward, shows it as not available, obtained or ready to
 * claim, and plays the animations for granted rewards. A claim tap runs from the tile's button
 * through OnClickClaim to the mediator and on to the daily login director. Two model events,
 * subscribed in the mediator's constructor, lead back to the screen: one redraws the tile states,
 * the other starts the reward animations. Tiles, reward items and reward states are matched by
 * index, so their order has to stay the same. Drags that start on a tile are forwarded to the
 * view, which moves the scroll content itself.
 */
#include "client/progression/options/DailyLoginRewardsPanel.h"

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/MetaModel.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Progression {

namespace {
using Extensions::StringExtensions::Localize;
using SharedLogic::Source::RewardData::BaseReward;
using SharedLogic::Source::RewardData::RewardGroup;
using SharedLogic::Source::RewardData::RewardType;

std::string ActionName(UINavigationAction a) {
    switch (a) {
        case UINavigationAction::OnClickBack: return "OnClickBack";
        case UINavigationAction::OnClickHome: return "OnClickHome";
        case UINavigationAction::OnClickCancel: return "OnClickCancel";
        case UINavigationAction::OnClickConfirm: return "OnClickConfirm";
        case UINavigationAction::OnClickMenu: return "OnClickMenu";
        case UINavigationAction::OnClickGold: return "OnClickGold";
        case UINavigationAction::OnClickGem: return "OnClickGem";
    }
    // Reached for a value outside the listed ones, so the log still shows something useful: a
    // value of 42 is logged as "42".
    return std::to_string(static_cast<int32_t>(a));
}
}  // namespace

// --- tile ---

void DailyLoginRewardsItemUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindPlace(r, "_rewardsRoot", _rewardsRoot);
    Lobby::RebindChild(r, "_daysText", _daysText);
    Lobby::RebindChild(r, "_backGroundImage", _backGroundImage);
    Lobby::RebindPlace(r, "_obtainedStateRoot", _obtainedStateRoot);
    Lobby::RebindPlace(r, "_notAvailableStateRoot", _notAvailableStateRoot);
    Lobby::RebindChild(r, "_claimButton", _claimButton);
}

void DailyLoginRewardsItemUI::Start() {
    // FillDailyLoginRewards calls Start directly, so this guard keeps a further call from adding a
    // second listener, which would turn one tap into two claims.
    if (started_) return;
    started_ = true;
    if (_claimButton) _claimButton->onClick.AddListener([this] { OnClickClaim.Invoke(*this); });
}

void DailyLoginRewardsItemUI::SetDaysHeader(int32_t dayNumber) {
    if (_daysText) _daysText->text = Localize("Day") + " " + std::to_string(dayNumber);
}

// All three state objects are written on every call, so changing from one look to another needs no
// separate clearing of the old one. Missing widgets are skipped.
void DailyLoginRewardsItemUI::Look(const std::string& bg, bool obtained, bool claim, bool notAvailable) {
    if (_backGroundImage) _backGroundImage->sprite = bg;
    if (_obtainedStateRoot) _obtainedStateRoot->gameObject().SetActive(obtained);
    if (_claimButton) _claimButton->gameObject().SetActive(claim);
    if (_notAvailableStateRoot) _notAvailableStateRoot->gameObject().SetActive(notAvailable);
}

// --- view ---

void DailyLoginRewardsPanelViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "_panelHeader", _panelHeader);
    Lobby::RebindChild(r, "_scrollRect", _scrollRect);
    Lobby::RebindChild(r, "_currencyDisplayUi", _currencyDisplayUi);
    // Has to follow the rebinding of _scrollRect above, because the content is searched for under
    // that scroll's own transform.
    if (_scrollRect) Lobby::RebindPlace(_scrollRect->transform(), "Content", _scrollRect->content);
    std::vector<NavigationButton*> buttons;
    CollectNavigationButtons(r, buttons);
    // If the search finds no buttons, the list already assigned to the view is kept instead of
    // being emptied.
    if (!buttons.empty()) _panelButtons = std::move(buttons);
}

void DailyLoginRewardsPanelViewUI::Start() {
    // Without the guard, a second call would subscribe to each button again and every press would
    // be reported twice.
    if (started_) return;
    started_ = true;
    for (auto* b : _panelButtons)
        if (b) b->NavigationActions.Subscribe([this](UINavigationAction a) { OnClickNavigationButton.Invoke(a); });
}

void DailyLoginRewardsPanelViewUI::UpdateHeaderCounter(int32_t countDays) {
    if (_panelHeader) _panelHeader->text = Extensions::StringExtensions::LocalizeFormatted("DailyLoginRewardsHeader", {std::to_string(countDays)});
}

void DailyLoginRewardsPanelViewUI::OnScrollPointerDown(const PointerEventData&) {
    // Stops any movement still under way, so the content rests under the finger before a drag
    // takes over.
    if (_scrollRect) _scrollRect->StopMovement();
}
void DailyLoginRewardsPanelViewUI::OnScrollBeginDrag(const PointerEventData& e) {
    dragging_ = true;
    last_ = e.position;
}
void DailyLoginRewardsPanelViewUI::OnScrollDrag(const PointerEventData& e) {
    auto* content = GetItemsRoot();
    // A drag event without a preceding begin is ignored; last_ would then hold the position of
    // some earlier gesture and the content would jump.
    if (!dragging_ || !content) return;
    // The content follows the pointer along the scroll's axes.
    const Mathf::Vector2 delta{e.position.x - last_.x, e.position.y - last_.y};
    // Moved on only after the delta is taken, so each event adds just its own step. Pointer x
    // going 100, 130, 125 gives +30 and then -5, leaving the content 25 to the right.
    last_ = e.position;
    const auto p = content->anchoredPosition();
    content->SetAnchoredPosition({_scrollRect->horizontal ? p.x + delta.x : p.x, _scrollRect->vertical ? p.y + delta.y : p.y});
}
void DailyLoginRewardsPanelViewUI::OnScrollEndDrag(const PointerEventData&) { dragging_ = false; }

void DailyLoginRewardsPanelViewUI::SetContentPosition(float widthFactor) {
    auto* content = GetItemsRoot();
    if (!content) return;
    ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // The rebuild above has to come first, since it brings sizeDelta.x up to date with the tiles.
    // Content that is wider than the screen after scaling gets pivot 0 and starts at its left
    // edge; narrower content is centred. With widthFactor 1.5 and a screen 1080 wide, a content
    // width of 2400 gives 1600 and pivot 0, while 1200 gives 800 and pivot 0.5. widthFactor must
    // not be zero.
    const float x = content->sizeDelta.x / widthFactor > static_cast<float>(world().screen.width) ? 0.0f : 0.5f;
    content->pivot.x = x;  // anchors are one point with the pivot in the engine's rectangles
}

// --- mediator ---

DailyLoginRewardsPanelMediatorUI::DailyLoginRewardsPanelMediatorUI(DailyLoginRewardsPanelViewUI& view, Services services)
    : BaseMediatorUI(view), s_(services), rewardAnimationDirector(services.rewardPanels, services.signalBus, services.loop) {
    // Only a capacity hint; a set with more days simply makes the vectors grow.
    dailyLoginItems.reserve(7);
    rewardItems.reserve(7);
    // Remembered so that Unsubscribe can tell whether this model is still installed. As
    // subscribing happens here, events may arrive before Initialize; rewardItems is empty then,
    // and both handlers return without touching a tile.
    model_ = s_.metaModelDirector.CurrentMetaModel();
    if (model_ && model_->rewardsModel)
        rewardToken_ = model_->rewardsModel->OnRewardGroupApplied.Subscribe(
            [this](const std::vector<RewardGroup>& groups, int32_t visualId) { OnApplyRewardGroup(groups, visualId); });
    if (model_ && model_->dailyLogin) dailyToken_ = model_->dailyLogin->OnUpdateDailyLoginModel.Subscribe([this] { UpdateItemsView(); });
}

DailyLoginRewardsPanelMediatorUI::~DailyLoginRewardsPanelMediatorUI() { Unsubscribe(); }

void DailyLoginRewardsPanelMediatorUI::Unsubscribe() {
    // Only while the model it subscribed to is still the installed one (a replaced model may be gone).
    if (model_ && model_ == s_.metaModelDirector.CurrentMetaModel()) {
        if (model_->rewardsModel) model_->rewardsModel->OnRewardGroupApplied.Unsubscribe(rewardToken_);
        if (model_->dailyLogin) model_->dailyLogin->OnUpdateDailyLoginModel.Unsubscribe(dailyToken_);
    }
    // Dispose and the destructor both call this method; clearing the pointer makes the second call
    // do nothing.
    model_ = nullptr;
}

void DailyLoginRewardsPanelMediatorUI::Initialize() {
    View.Get()->OnClickNavigationButton.Subscribe([this](UINavigationAction a) { OnClickNavigationButton(a); });
    s_.dailyLoginDirector.UpdateDailyLoginRewardStates();
    FillDailyLoginRewards();
    // The days are laid out side by side once they are all there; left alone they would lie on one spot.
    if (auto* view = View.Get(); view && view->GetItemsRoot()) ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*view->GetItemsRoot());
    // Must come after FillDailyLoginRewards, because with no tiles and items in the vectors the
    // update has nothing to loop over.
    UpdateItemsView();
}

void DailyLoginRewardsPanelMediatorUI::Show() {
    // Balances are read again on each Show rather than kept from Initialize.
    if (auto* v = View.Get(); v && v->_currencyDisplayUi) v->_currencyDisplayUi->UpdateView(s_.playerResources.Gold(), s_.playerResources.Gems());
}

void DailyLoginRewardsPanelMediatorUI::Dispose() {
    Unsubscribe();
    for (auto* item : rewardItems) {
        // TryCreateRewardItem shrinks card items and their button scales. Both are put back to
        // full size here, so an item that gets used again does not keep the card's proportions.
        item->transform().SetLocalScale({1, 1, 1});
        item->Dispose();
        if (auto* button = item->gameObject().GetComponent<TweenedButton>()) {
            button->buttonDownScale = 0.96f;
            button->buttonUpScale_1 = 1.04f;
            button->buttonUpScale_2 = 1.0f;
        }
    }
    BaseMediatorUI::Dispose();
}

void DailyLoginRewardsPanelMediatorUI::FillDailyLoginRewards() {
    const Client::Services::DailyLoginDirector::RewardStates* states = nullptr;
    const Client::Services::DailyLoginDirector::RewardSet* set = nullptr;
    s_.dailyLoginDirector.GetRewardsStateAndSettings(states, set);
    auto* view = View.Get();
    // With no reward set or no view, nothing is built and the header keeps its text.
    if (!set || !set->Rewards || !view) return;
    const auto count = static_cast<int32_t>(set->Rewards->size());
    for (int32_t i = 0; i < count; ++i) {
        DailyLoginRewardsItemUI* tile = s_.items.InstantiateTile();
        if (!tile) continue;
        dailyLoginItems.push_back(tile);
        tile->transform().SetParent(view->GetItemsRoot());
        // Set after SetParent, so that the scale of 1 is relative to the items root.
        tile->transform().SetLocalScale({1, 1, 1});
        // Days are shown from 1: index 0 becomes day 1.
        tile->SetDaysHeader(i + 1);
        // Called by hand so that the claim button has its listener as soon as the tile exists.
        tile->Start();
        tile->OnClickClaim.Subscribe([this](DailyLoginRewardsItemUI& t) { OnClickItemUI(t); });
        // Lets a swipe that begins on a tile scroll the list, even though the tile receives the
        // pointer events.
        tile->OnPointerDownHandler.Subscribe([this](const PointerEventData&, DailyLoginRewardsItemUI& t) { StartModeTracking(t); });
        const auto& reward = (*set->Rewards)[static_cast<size_t>(i)];
        ProgressRewardItemUI* item = nullptr;
        if (reward && TryCreateRewardItem(*reward, tile->GetRewardsRoot(), item)) {
            item->DisableBackgrounds();
            rewardItems.push_back(item);
        }
    }
    view->UpdateHeaderCounter(count);
}

bool DailyLoginRewardsPanelMediatorUI::TryCreateRewardItem(const BaseReward& reward, Engine::RectTransform* root,
                                                           ProgressRewardItemUI*& item) {
    item = nullptr;
    // A false result and a null item both count as failure. A true return therefore guarantees a
    // usable item, which the caller dereferences without a check.
    if (!s_.items.TryGetUIItemForDailyLoginReward(reward, root, item) || !item) {
        Logger::Log("An unknown error occurred while creating the reward");
        return false;
    }
    auto& t = item->transform();
    t.SetParent(root);
    t.SetLocalScale({1, 1, 1});
    // Centres the item in its root but keeps the depth it was created with.
    t.SetLocalPosition({0, 0, t.localPosition().z});
    if (reward.RewardType == RewardType::Card) {
        const auto p = t.localPosition();
        t.SetLocalPosition({p.x, -15, p.z});
        t.SetLocalScale({0.75f, 0.75f, 0.75f});
        if (auto* button = item->gameObject().GetComponent<TweenedButton>()) {
            // The press animation has to move around the card's reduced size. buttonUpScale_2
            // equals the resting scale of 0.75, just as 1.0 equals the resting scale of 1 that
            // Dispose restores; with the full-size values a tap would enlarge the card.
            button->buttonDownScale = 0.7f;
            button->buttonUpScale_1 = 0.8f;
            button->buttonUpScale_2 = 0.75f;
        }
    }
    return true;
}

void DailyLoginRewardsPanelMediatorUI::UpdateItemsView() {
    const Client::Services::DailyLoginDirector::RewardStates* states = nullptr;
    const Client::Services::DailyLoginDirector::RewardSet* set = nullptr;
    s_.dailyLoginDirector.GetRewardsStateAndSettings(states, set);
    // states points to a holder that can itself be empty, so both levels are checked before the
    // double dereference below.
    if (!set || !set->Rewards || !states || !*states) return;
    // Together with the loop condition this stops at the shortest of four sequences. With 7
    // rewards, items and tiles but 5 states, tiles 0 to 4 are updated and the last two keep their
    // current look.
    const size_t n = std::min(set->Rewards->size(), rewardItems.size());
    for (size_t i = 0; i < n && i < dailyLoginItems.size() && i < (*states)->size(); ++i) {
        const auto& state = (**states)[i];
        auto* tile = dailyLoginItems[i];
        // The order matters: a missing or locked state wins over IsObtained, which counts only for
        // an unlocked day.
        if (!state || !state->IsUnlocked)
            tile->SetupNotAvailableViewState();
        else if (state->IsObtained)
            tile->SetupObtainedViewState();
        else
            tile->SetupReadyToClaimViewState();
    }
}

void DailyLoginRewardsPanelMediatorUI::OnClickNavigationButton(UINavigationAction action) {
    // Cancel is the only action that closes this panel; the others, back and home included, are
    // just logged.
    if (action == UINavigationAction::OnClickCancel) {
        s_.lobbyConductor.ClosePanel();
        return;
    }
    Logger::Log("Unknown action: " + ActionName(action));
}

// The tapped tile is ignored and no day is passed on, so which reward gets claimed is decided by
// the director.
void DailyLoginRewardsPanelMediatorUI::OnClickItemUI(DailyLoginRewardsItemUI&) { s_.dailyLoginDirector.ClaimDailyLoginReward(); }

void DailyLoginRewardsPanelMediatorUI::OnApplyRewardGroup(const std::vector<RewardGroup>& groups, int32_t) {
    auto* view = View.Get();
    // The event can arrive while the panel is hidden; no animation is started then, as there is
    // nothing on screen to start it from.
    if (!view || !view->gameObject().activeInHierarchy()) return;
    const int32_t index = s_.dailyLoginDirector.GetLastObtainedRewardIndex();
    // An index outside the items ends the handler before any group is looked at, so chest
    // animations are skipped as well.
    if (index < 0 || index >= static_cast<int32_t>(rewardItems.size())) return;
    const Mathf::Vector3 position = rewardItems[static_cast<size_t>(index)]->transform().position();
    for (const auto& group : groups) {
        if (group.rewardType == RewardType::Chest) {
            // Chests take a separate route, without the click sound and without the start position
            // used for the other rewards.
            rewardAnimationDirector.PlayChestRewardAnimation(group, {});
            continue;
        }
        // One animation and one sound per group: only its first reward is used, and an empty group
        // is skipped.
        const BaseReward* first = group.GetFirstReward();
        if (!first) continue;
        s_.uiAudio.PlayClickRewardSound(first->RewardType);
        ProceedRewardAnimation(*first, position);
    }
}

void DailyLoginRewardsPanelMediatorUI::ProceedRewardAnimation(const BaseReward& reward, Mathf::Vector3 position) {
    auto* view = View.Get();
    // Gold, gems and token doublers animate from the given position through widgets, each skipped
    // if missing. Cards, emojis and runes are handed over as signals that carry the reward but no
    // position. Other types show nothing.
    switch (reward.RewardType) {
        case RewardType::Gold:
            if (view->_currencyDisplayUi) view->_currencyDisplayUi->PlayGoldRewardAnimation(reward.Value, position, 0);
            break;
        case RewardType::Gem:
            if (view->_currencyDisplayUi) view->_currencyDisplayUi->PlayGemRewardAnimation(reward.Value, position, 0);
            break;
        case RewardType::Card: s_.signalBus.Fire(ShowIssueCardAnimationSignal{reward}); break;
        case RewardType::TokenDoublers:
            if (view->_tokenDoublersAnimationUI)
                view->_tokenDoublersAnimationUI->PlayRewardAnimation(reward.Value, s_.playerResources.TokenDoublers(), position);
            break;
        case RewardType::Emoji: s_.signalBus.Fire(ShowIssueEmojiAnimationSignal{reward}); break;
        case RewardType::Rune: s_.signalBus.Fire(ShowIssueRuneAnimationSignal{reward}); break;
        default: break;
    }
}

// Tells a tap from a drag. A press subscribes to pointer-up and begin-drag, and whichever comes
// first removes both. Pointer-up ends the tracking; begin-drag passes the gesture to the view and
// follows it until end-drag.
void DailyLoginRewardsPanelMediatorUI::StartModeTracking(DailyLoginRewardsItemUI& tile) {
    auto* view = View.Get();
    if (!view) return;
    view->OnScrollPointerDown({});
    auto& t = tracking_[&tile];
    // A token of 0 means not subscribed, so this can run any number of times without removing a
    // handler twice.
    const auto finish = [&tile](Tracking& tr) {
        if (tr.up) tile.OnPointerUpHandler.Unsubscribe(tr.up);
        if (tr.begin) tile.OnBeginDragHandler.Unsubscribe(tr.begin);
        tr.up = tr.begin = 0;
    };
    // Drops what an earlier press on this tile may have left behind if neither event followed it;
    // otherwise handlers would pile up.
    finish(t);
    t.up = tile.OnPointerUpHandler.Subscribe([this, finish](const PointerEventData&, DailyLoginRewardsItemUI& tl) { finish(tracking_[&tl]); });
    t.begin = tile.OnBeginDragHandler.Subscribe([this, finish](const PointerEventData& e, DailyLoginRewardsItemUI& tl) {
        auto* v = View.Get();
        if (!v) return;
        // The view needs the start position before the first drag event, since it ignores drags
        // until one has begun.
        v->OnScrollBeginDrag(e);
        auto& tr = tracking_[&tl];
        finish(tr);
        tr.drag = tl.OnDragHandler.Subscribe([this](const PointerEventData& d, DailyLoginRewardsItemUI&) {
            if (auto* vv = View.Get()) vv->OnScrollDrag(d);
        });
        tr.end = tl.OnEndDragHandler.Subscribe([this](const PointerEventData& d, DailyLoginRewardsItemUI& tl2) {
            auto& tr2 = tracking_[&tl2];
            // The end handler removes itself as well as the drag handler, so the next gesture on
            // this tile starts with no drag subscriptions. HandlerList therefore has to allow
            // removal while it is invoking.
            tl2.OnDragHandler.Unsubscribe(tr2.drag);
            tl2.OnEndDragHandler.Unsubscribe(tr2.end);
            tr2.drag = tr2.end = 0;
            if (auto* vv = View.Get()) vv->OnScrollEndDrag(d);
        });
    });
}

}  // namespace Halvrek::Client::Progression
