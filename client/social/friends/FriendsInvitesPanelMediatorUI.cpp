/*
 * Shows the friend requests sent to the player and sends the answers to the friends director. The
 * view relays button and tab events, and the mediator acts on them once Initialize has hooked it
 * up and made the cancellation source. Show starts a load through Refresh, which fills
 * invitesData; the recycled list then reads that vector back through GetCellView. An accept or
 * reject press on a row goes through ProceedFriendAction to Accept. Work that waits on the
 * director carries its own reference to the cancellation source and checks it before going on, so
 * Dispose can stop it midway.
 */
#include "client/social/friends/FriendsInvitesPanelMediatorUI.h"

#include <algorithm>

namespace Halvrek::Client::Social {

namespace M = SharedLogic::Messages;
using Category = SharedLogic::Shop::ShopItemCategory;

void FriendsInvitesPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_friendsSwitcher, _friendsScroller, _currencyDisplayUI, _emptyListText, _loader, _friendPanelButtons);
}

// The relay lambdas capture this view, so their tokens are kept in run_ for OnDestroy to take them
// off again.
void FriendsInvitesPanelViewUI::Start() {
    for (FriendPanelButton* button : _friendPanelButtons)
        if (button)
            run_.buttons.emplace_back(button, button->OnFriendPanelActions.Subscribe([this](FriendPanelAction a) { OnClickPanelButton.Invoke(a); }));
    if (_friendsSwitcher) run_.tabs = _friendsSwitcher->OnClickTabButton.Subscribe([this](FriendTabType t) { OnClickTabButton.Invoke(t); });
}

void FriendsInvitesPanelViewUI::OnDestroy() {
    // Start stored no null buttons, so the pointers need no check here.
    for (auto& [button, token] : run_.buttons) button->OnFriendPanelActions.Unsubscribe(token);
    run_.buttons.clear();
    if (_friendsSwitcher && run_.tabs) _friendsSwitcher->OnClickTabButton.Unsubscribe(*run_.tabs);
    run_.tabs.reset();
}

FriendsInvitesPanelMediatorUI::FriendsInvitesPanelMediatorUI(FriendsInvitesPanelViewUI& view, Services services)
    : BaseMediatorUI(view), s_(services) {
    // The list gets its source before Initialize runs. Until the first load ends, invitesData is
    // empty and the list is told it has zero cells.
    if (view._friendsScroller) view._friendsScroller->SetSource(this);
}

// Covers a mediator destroyed without Dispose. After Dispose the source is null and unsubscribe_
// is empty, so the first two steps do nothing.
FriendsInvitesPanelMediatorUI::~FriendsInvitesPanelMediatorUI() {
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    for (auto& undo : unsubscribe_) undo();
    flows_.clear();
}

void FriendsInvitesPanelMediatorUI::Initialize() {
    FriendsInvitesPanelViewUI* view = View.Get();
    if (!view) return;
    unsubscribe_.push_back(SubscribeFriendsButtons(*view, *this));
    // Refresh returns at once without a source, so Show loads nothing before this line has run.
    cancellationTokenSource = std::make_shared<Tasks::CancellationTokenSource>();
}

// Keeps an unfinished task alive after its caller returns. Finished ones are swept out on the next
// call, so flows_ does not grow with each refresh.
void FriendsInvitesPanelMediatorUI::Run(Tasks::Task<void> task) {
    std::erase_if(flows_, [](const Tasks::Task<void>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) flows_.push_back(std::move(task));
}

void FriendsInvitesPanelMediatorUI::Show() {
    FriendsInvitesPanelViewUI* view = View.Get();
    if (!view || disposed_) return;
    if (view->_currencyDisplayUI) view->_currencyDisplayUI->UpdateView(s_.platform->Gold(), s_.platform->Gems());
    Run(UpdateView());
}

Tasks::Task<void> FriendsInvitesPanelMediatorUI::UpdateView() { return Refresh(cancellationTokenSource); }

// The source comes in by value: the coroutine keeps it alive and can still see the cancellation
// after Dispose has dropped the member.
Tasks::Task<void> FriendsInvitesPanelMediatorUI::Refresh(std::shared_ptr<Tasks::CancellationTokenSource> source) {
    if (!source || source->IsCancellationRequested()) co_return;
    if (FriendsInvitesPanelViewUI* view = View.Get()) {
        view->SetActiveMissingFriendsMessageText(false);
        view->SetActiveLoader(true);
        if (view->_friendsSwitcher) view->_friendsSwitcher->SetActiveTabNotification(FriendTabType::Invites, false);
    }
    // Both calls are started before the first await, so they can overlap. The rows are built from
    // the requests alone.
    auto friendsTask = s_.friendsDirector->GetFriends();
    auto requestsTask = s_.friendsDirector->GetFriendInvites();
    co_await friendsTask;
    const std::optional<M::FriendInvites> requests = co_await requestsTask;
    // Checked before any member is touched, since the panel may have been disposed during the
    // awaits. The view is fetched anew for the same reason.
    if (source->IsCancellationRequested()) co_return;
    FriendsInvitesPanelViewUI* view = View.Get();
    if (!view) co_return;
    // The rows must be in place before ReloadData, which makes the list ask for their count and
    // cells. With no answer from the director the rows are cleared and the empty-list text shows.
    UpdateInvitesData(requests);
    view->SetActiveMissingFriendsMessageText(invitesData.empty());
    view->SetActiveLoader(false);
    if (view->_friendsScroller) view->_friendsScroller->ReloadData(0);
}

void FriendsInvitesPanelMediatorUI::UpdateInvitesData(const std::optional<M::FriendInvites>& requests) {
    if (!requests || !requests->friendInvites || requests->friendInvites->empty()) {
        invitesData.clear();
        return;
    }
    std::vector<std::shared_ptr<FriendData>> rows;
    for (const auto& boxed : *requests->friendInvites) {
        // Null entries are skipped, so there can be fewer rows than entries received.
        if (!boxed) continue;
        const M::FriendInvite& request = *boxed;
        auto row = std::make_shared<FriendData>();
        row->UserId = request.requestUserId.value_or(std::string());
        // A request carries no FriendState, so one is put together from its fields;
        // OrderFriendRows sorts by the online flag and trophies found there.
        M::FriendState state;
        state.userId = request.requestUserId;
        state.isOnline = request.isOnline;
        state.profileData = request.profileData;
        state.lastTimePlayed = request.lastPlayedTime;
        row->FriendInfo = state;
        const M::PlayerProfileData* profile = request.profileData ? request.profileData.Get() : nullptr;
        row->Avatar = s_.platform->GetAvatarIcon(profile ? AvatarNumber(profile->avatar) : 0);
        row->ExperienceLevel = s_.platform->ExperienceLevel(profile ? profile->experience : 0);
        row->FriendInvite = request;
        row->IsInvitePanel = true;
        rows.push_back(std::move(row));
    }
    // A user who already had a row keeps the same FriendData object with these fields refreshed.
    // Battle flags are cleared because this tab offers no battle invitations.
    invitesData = OrderFriendRows(std::move(rows), invitesData, [](FriendData& kept, const FriendData& fresh) {
        kept.Avatar = fresh.Avatar;
        kept.ExperienceLevel = fresh.ExperienceLevel;
        kept.FriendInvite = fresh.FriendInvite;
        kept.IsInvitePanel = true;
        kept.HasBattleInvite = false;
        kept.ThisFriendRequestToBattle = false;
    });
}

// Returns null for a missing template, an index outside invitesData or a cell of another type.
Progression::RecycledCellView* FriendsInvitesPanelMediatorUI::GetCellView(Progression::RecycledCellList& list, int32_t dataIndex, int32_t) {
    if (!s_.rowTemplate || dataIndex < 0 || static_cast<size_t>(dataIndex) >= invitesData.size()) return nullptr;
    auto* row = dynamic_cast<FriendPlayerItemUI*>(list.GetCellView(*s_.rowTemplate));
    if (!row) return nullptr;
    // The list reuses cell views, so this one may have shown another request. DeSetup runs before
    // the new data and listeners go in.
    row->DeSetup();
    row->Setup(invitesData[static_cast<size_t>(dataIndex)], nullptr);
    if (ProfileAvatarTimerUI* timer = row->ProfileTimer()) timer->SetupNormalState();
    // A reused view is already known, so it is recorded once; RowViewOf searches this list.
    if (std::none_of(shownRows_.begin(), shownRows_.end(), [row](const auto& r) { return r.Get() == row; })) shownRows_.emplace_back(row);
    RouteRowGestures(*row, list, [this](FriendPlayerItemUI& tapped) {
        if (tapped.Data()) s_.conductorUI->OpenRemotePlayerProfilePanel(tapped.Data()->UserId);
    });
    row->OnClickPlayerAction.AddListener([this](PlayerAction action, const FriendData& d) { ProceedFriendAction(action, d); });
    return row;
}

// Inactive views are passed over, as they may still hold the data of a user shown earlier. The
// result is null when the user has no active row.
FriendPlayerItemUI* FriendsInvitesPanelMediatorUI::RowViewOf(const std::string& userId) const {
    for (const auto& ref : shownRows_)
        if (FriendPlayerItemUI* row = ref.Get(); row && row->gameObject().activeSelf() && row->Data() && row->Data()->UserId == userId)
            return row;
    return nullptr;
}

Tasks::Task<void> FriendsInvitesPanelMediatorUI::Accept(std::string userId, bool accept, std::shared_ptr<Tasks::CancellationTokenSource> source) {
    co_await s_.friendsDirector->AcceptFriend(userId, accept);
    // After an accept the list is not reloaded, so the row keeps the success mark set by
    // ProceedFriendAction. A reject goes on to reload it.
    if (accept || !source || source->IsCancellationRequested()) co_return;
    co_await Refresh(source);
}

void FriendsInvitesPanelMediatorUI::ProceedFriendAction(PlayerAction action, const FriendData& row) {
    if (action == PlayerAction::OnClickAccept) {
        if (FriendPlayerItemUI* view = RowViewOf(row.UserId)) {
            // The row changes before the director answers, and its two buttons go away so that the
            // request is not answered twice.
            view->SetActiveSuccessAction(true);
            view->SetActiveAcceptAndRejectButtons(false);
        }
        Run(Accept(row.UserId, true, cancellationTokenSource));
    } else if (action == PlayerAction::OnClickReject) {
        // The dialog can be answered after this panel is gone. Then the weak pointer fails to lock
        // or finds a cancelled source, and the callback returns without touching the mediator. The
        // user id is copied because the row reference may no longer be valid by then.
        std::weak_ptr<Tasks::CancellationTokenSource> weak = cancellationTokenSource;
        const std::string userId = row.UserId;
        s_.conductorUI->OpenConfirmationCollectionPanel(
            [this, weak, userId](bool yes) {
                auto source = weak.lock();
                if (!yes || !source || source->IsCancellationRequested()) return;
                Run(Accept(userId, false, source));
                Show();
            },
            Collection::ConfirmationCollectionConfig{"Reject", "Friends/Reject"});
    }
}

void FriendsInvitesPanelMediatorUI::OnClickPanelButton(FriendPanelAction action) {
    switch (action) {
        case FriendPanelAction::OnClickBack:
        case FriendPanelAction::OnClickHome: s_.conductorUI->ClosePanel(); break;
        case FriendPanelAction::OnClickGold: s_.conductorUI->OpenShopPanel(Category::Gold); break;
        case FriendPanelAction::OnClickGems: s_.conductorUI->OpenShopPanel(Category::Gems); break;
        // Actions that belong to the friend list, such as adding or removing a friend, are ignored
        // here.
        default: break;
    }
}

void FriendsInvitesPanelMediatorUI::OnClickTabButton(FriendTabType tab) {
    if (tab != FriendTabType::Friend) return;
    s_.conductorUI->ClosePanel();
    s_.conductorUI->OpenFriendsPanel({FriendTabType::Invites, FriendTabType::Friend});
}

// With a start-up pair the switcher moves from the old tab to the new one; without it, Invites
// opens directly.
void FriendsInvitesPanelMediatorUI::SetFriendsInvitesSwitcher(const std::optional<Collection::TabStartup<FriendTabType>>& tabStartup) {
    FriendsInvitesPanelViewUI* view = View.Get();
    IFriendsSwitcher* switcher = view ? view->_friendsSwitcher : nullptr;
    if (!switcher) return;
    if (tabStartup)
        switcher->OpenTabSmooth(tabStartup->OldCollectionTab, tabStartup->NewCollectionTab);
    else
        switcher->OpenTab(FriendTabType::Invites);
}

void FriendsInvitesPanelMediatorUI::SetFriendsInvitesSwitcher(std::optional<Client::Lobby::TabStartup> tab) {
    FriendsInvitesPanelViewUI* view = View.Get();
    // An index that is neither of the two tabs falls back to Invites.
    if (IFriendsSwitcher* switcher = view ? view->_friendsSwitcher : nullptr; switcher && tab)
        switcher->OpenTab(FriendTabFromIndex(tab->tab, FriendTabType::Invites));
    else
        SetFriendsInvitesSwitcher(std::nullopt);
}

// Setting disposed_ first turns a second call and any later Show into no-ops. Cancel has to come
// before reset: running flows hold their own references, so dropping the member alone would not
// stop them.
void FriendsInvitesPanelMediatorUI::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    cancellationTokenSource.reset();
    for (auto& undo : unsubscribe_) undo();
    unsubscribe_.clear();
    // The list holds a plain pointer to this mediator and must stop asking it for cells.
    if (FriendsInvitesPanelViewUI* view = View.Get())
        if (view->_friendsScroller) view->_friendsScroller->SetSource(nullptr);
    BaseMediatorUI::Dispose();
}

}  // namespace Halvrek::Client::Social
