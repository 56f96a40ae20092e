/*
 * Runs the friend list screen: it loads friends and requests together, sorts the friends into
 * rows, and handles the selected friend, battle invitations, and adding or removing friends. The
 * view passes clicks on as events, and the mediator turns them into calls on the director, the
 * conductor or the platform. Refresh is the centre of it, reached from Show and from the
 * director's update event, and it ends by reloading the list from friendsData. Initialize must
 * come before Show, since it creates the cancellation source that the coroutines check after their
 * awaits. The row ordering and gesture helpers are free functions that the Invites tab uses too.
 */
#include "client/social/friends/FriendsPanelMediatorUI.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "client/shell/util/StringExtensions.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Social {

using Extensions::StringExtensions::Localize;
using Category = SharedLogic::Shop::ShopItemCategory;
namespace M = SharedLogic::Messages;

namespace {

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The whole text must be a number that fits: "12" gives 12, while "12a", " 12", an empty or
// missing text and an overflowing number give 0.
int32_t AvatarNumber(const std::optional<std::string>& text) {
    int32_t value = 0;
    if (!text || text->empty()) return 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : 0;
}

// Merges a new load into the rows already held. Friends are matched by UserId, and rows of
// previous that have no match in fresh drop out. Online friends come first, then higher trophies.
// For example, A offline with 900, B online with 100 and C online with 300 end up as C, B, A.
FriendRows OrderFriendRows(FriendRows fresh, const FriendRows& previous,
                           const std::function<void(FriendData& kept, const FriendData& fresh)>& update) {
    for (auto& row : fresh) {
        const auto kept = std::find_if(previous.begin(), previous.end(), [&row](const auto& p) { return p->UserId == row->UserId; });
        if (kept == previous.end()) continue;
        // The update must run before the swap, while row still points at the new data. The old
        // object then takes the slot, so whoever shares it, such as the selected friend, sees the
        // fresh values.
        update(**kept, *row);
        row = *kept;
    }
    // A stable sort leaves equal rows in the order they arrived, so ties do not shuffle between
    // loads.
    std::stable_sort(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) {
        const bool ao = a->FriendInfo && a->FriendInfo->isOnline, bo = b->FriendInfo && b->FriendInfo->isOnline;
        if (ao != bo) return ao;
        auto trophies = [](const FriendData& d) {
            // A row without info or a profile counts as having 0 trophies.
            return d.FriendInfo && d.FriendInfo->profileData ? d.FriendInfo->profileData->trophyPoints : 0;
        };
        return trophies(*a) > trophies(*b);
    });
    return fresh;
}

// The listeners hold the list by reference, so the list has to outlive them on the row.
void RouteRowGestures(FriendPlayerItemUI& row, Progression::RecycledCellList& list, std::function<void(FriendPlayerItemUI&)> onTap) {
    // Pointer down stops the list; a drag that begins first scrolls it, a release first is a tap.
    row.OnPointerDown.AddListener([&list, onTap](const auto&, FriendPlayerItemUI* item) {
        if (auto* scroll = list.ScrollRect()) scroll->StopMovement();
        // Holds the ids of the two listeners added below. Both callbacks need both ids, but an id
        // exists only after AddListener returns, so they share this pair and read it when they
        // fire. A copy taken now would still hold zeros.
        auto state = std::make_shared<std::pair<int, int>>(0, 0);
        state->first = item->OnBeginDrag.AddListener([&list, state](const auto& e, FriendPlayerItemUI* i) {
            // Whichever of drag and release comes first removes both listeners. The release that
            // ends a drag is therefore not taken for a tap, and nothing is left over for the next
            // press.
            i->OnBeginDrag.RemoveListener(state->first);
            i->OnPointerUp.RemoveListener(state->second);
            list.OnBeginDrag(Progression::PointerEventData{e.position});
            // Lives for one drag: the end callback removes the drag listener and itself before it
            // tells the list.
            auto drag = std::make_shared<std::pair<int, int>>(0, 0);
            drag->first = i->OnDrag.AddListener([&list](const auto& ev, FriendPlayerItemUI*) { list.OnDrag(Progression::PointerEventData{ev.position}); });
            drag->second = i->OnEndDrag.AddListener([&list, drag](const auto& ev, FriendPlayerItemUI* it) {
                it->OnDrag.RemoveListener(drag->first);
                it->OnEndDrag.RemoveListener(drag->second);
                list.OnEndDrag(Progression::PointerEventData{ev.position});
            });
        });
        state->second = item->OnPointerUp.AddListener([state, onTap](const auto&, FriendPlayerItemUI* i) {
            i->OnBeginDrag.RemoveListener(state->first);
            i->OnPointerUp.RemoveListener(state->second);
            onTap(*i);
        });
    });
}

void FriendPanelButton::Awake() {
    // A second Awake would add a second listener and send the action twice per click.
    if (listener_) return;
    // When no button was assigned, the one on the same object is used.
    if (!_button) _button = gameObject().GetComponent<Halvrek::UI::Button>();
    if (_button) listener_ = _button->onClick.AddListener([this] { OnFriendPanelActions.Invoke(_action); });
}

void FriendsPanelViewUI::ShowNotification(const std::string& text) {
    if (_notificationText) _notificationText->text = text;
    if (!_notificationGO) return;
    // A notice that is still playing is switched off first, so the new text starts its own run.
    if (_notificationAnimation && _notificationAnimation->isPlaying()) _notificationGO->SetActive(false);
    _notificationGO->SetActive(true);
    if (_notificationAnimation) _notificationAnimation->Play();
    // If no animation is running after Play, the object is hidden again at once.
    if (!_notificationAnimation || !_notificationAnimation->isPlaying()) _notificationGO->SetActive(false);
}

void FriendsPanelViewUI::ShowInviteSentNotification(std::function<void()> completeAction) {
    // Drops the routine of an earlier notice, whose delayed hide would otherwise cut this one
    // short.
    run_.inviteSent.reset();
    if (!_completedInviteSentNotification) {
        // Without the widget there is nothing to wait for, so the caller's follow-up runs
        // immediately.
        if (completeAction) completeAction();
        return;
    }
    // The lambda is a coroutine that outlives this function. Its view and callback are parameters,
    // which are copied into the coroutine's own frame; captures would stay in the local lambda
    // object and be gone after the first wait.
    auto routine = [](FriendsPanelViewUI* self, std::function<void()> done) -> Tasks::Task<void> {
        self->_completedInviteSentNotification->Appear(0, true, false);
        // The notice stays up for 1.3 seconds before it starts to hide, and the completion
        // callback goes along with the hide.
        co_await self->world().loop().Delay(std::chrono::milliseconds(1300));
        self->_completedInviteSentNotification->HideInTheCenter(std::move(done));
    };
    run_.inviteSent.emplace(routine(this, std::move(completeAction)));
}

void FriendsPanelViewUI::HideInviteSentNotification() {
    // The waiting routine goes first, so it does not start another hide later.
    run_.inviteSent.reset();
    if (_completedInviteSentNotification) _completedInviteSentNotification->HideHard(0);
}

// Places the panel at the friend's row plus a fixed offset: a row at (10, 20, 0) with an offset of
// (0, 5, 0) gives (10, 25, 0). With no row position the panel appears where it last was.
void FriendsPanelViewUI::ShowSelectedFriendPanel(Engine::Transform* rootPos) {
    if (_selectedFriendCancelButton) _selectedFriendCancelButton->SetActive(true);
    selectedShown_ = true;
    if (!_selectedFriendPanel) return;
    _selectedFriendPanel->gameObject().SetActive(true);
    if (rootPos) {
        const Engine::Vector3 p = rootPos->position();
        const Engine::Vector3 o = _selectedFriendPanelOffset;
        _selectedFriendPanel->transform().SetPosition({p.x + o.x, p.y + o.y, p.z + o.z});
    }
    // Must follow the move, so that the position the panel saves is the new one.
    _selectedFriendPanel->ResavePosition();
    _selectedFriendPanel->Appear(0, true, false);
}

void FriendsPanelViewUI::HideSelectedFriendPanel() {
    if (_selectedFriendCancelButton) _selectedFriendCancelButton->SetActive(false);
    selectedShown_ = false;
    if (!_selectedFriendPanel) return;
    // Hiding may finish after the panel is destroyed, so the callback holds a Ref and checks it.
    // The object is switched off in that callback, not before, to let the hiding play out.
    Engine::Ref<Collection::AppearanceAndHiding> panel(_selectedFriendPanel);
    _selectedFriendPanel->HideInStartPosition(0, false, [panel] {
        if (auto* p = panel.Get()) p->gameObject().SetActive(false);
    });
}

// Upper-cased again here, which also covers text that did not come through the typing listener.
std::string FriendsPanelViewUI::GetInputUserId() const { return _inputUserId ? Upper(_inputUserId->text()) : std::string(); }

void FriendsPanelViewUI::UpdateCountFriendsAndOnline(int32_t countFriends, int32_t countOnline) {
    if (_countFriends) _countFriends->text = std::to_string(countFriends);
    if (_countFriendsOnline) _countFriendsOnline->text = std::to_string(countOnline);
}

// The add button has one look for an empty field and another as soon as it holds a character.
void FriendsPanelViewUI::ApplyInputLook(const std::string& text) {
    const ButtonStateSettings& look = text.empty() ? _buttonEmptyInputFiels : _buttonFullInputFiels;
    if (_addButtonTargetGraphic) _addButtonTargetGraphic->sprite = look._mainSprite;
    if (_addButtonText) _addButtonText->color = look._textColor;
}

void FriendsPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_selectedFriendPanel, _completedInviteSentNotification, _selectedFriendCancelButton, _emptyListText, _loader, _userIdText,
              _inputUserId, _friendsSwitcher, _friendsScroller, _currencyDisplayUI, _addButtonTargetGraphic, _addButtonText, _countFriends,
              _countFriendsOnline, _notificationGO, _notificationAnimation, _notificationText, _friendPanelButtons);
}

void FriendsPanelViewUI::Start() {
    for (FriendPanelButton* button : _friendPanelButtons)
        if (button)
            run_.buttons.emplace_back(button, button->OnFriendPanelActions.Subscribe([this](FriendPanelAction a) { OnClickPanelButton.Invoke(a); }));
    if (_friendsSwitcher) run_.tabs = _friendsSwitcher->OnClickTabButton.Subscribe([this](FriendTabType t) { OnClickTabButton.Invoke(t); });
    if (_selectedFriendPanel) {
        // The parameters are saved while the panel is still in its initial state, before it is
        // switched off.
        _selectedFriendPanel->ResaveAllParameters();
        _selectedFriendPanel->gameObject().SetActive(false);
    }
    if (_selectedFriendCancelButton) _selectedFriendCancelButton->SetActive(false);
    if (_completedInviteSentNotification) {
        _completedInviteSentNotification->ResaveAllParameters();
        _completedInviteSentNotification->HideHard(0);
    }
    // Start shows the empty look until the first change event arrives.
    ApplyInputLook(std::string());
    if (_inputUserId)
        run_.inputListener = _inputUserId->onValueChanged.AddListener([this](const std::string& text) {
            // Every character is upper-cased as it is typed.
            const std::string upper = Upper(text);
            // Writes "ab" back as "AB" without raising the change event, which would call this
            // listener again from inside itself.
            if (upper != text) _inputUserId->SetTextWithoutNotify(upper);
            ApplyInputLook(upper);
        });
}

// Takes off what Start attached and drops a waiting invite-sent routine, which uses this view.
void FriendsPanelViewUI::OnDestroy() {
    for (auto& [button, token] : run_.buttons) button->OnFriendPanelActions.Unsubscribe(token);
    run_.buttons.clear();
    if (_friendsSwitcher && run_.tabs) _friendsSwitcher->OnClickTabButton.Unsubscribe(*run_.tabs);
    if (_inputUserId && run_.inputListener) _inputUserId->onValueChanged.RemoveListener(run_.inputListener);
    run_.inviteSent.reset();
}

FriendsPanelMediatorUI::FriendsPanelMediatorUI(FriendsPanelViewUI& view, Services services) : BaseMediatorUI(view), s_(services) {}

// Stands in for Dispose when that was not called; otherwise the source and the undo list are
// already empty.
FriendsPanelMediatorUI::~FriendsPanelMediatorUI() {
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    for (auto& undo : unsubscribe_) undo();
    flows_.clear();
}

void FriendsPanelMediatorUI::Initialize() {
    FriendsPanelViewUI* view = View.Get();
    if (!view) return;
    unsubscribe_.push_back(SubscribeFriendsButtons(*view, *this));
    FriendsDirector* director = s_.friendsDirector;
    const int update = director->OnUpdatePanel.Subscribe([this] { Run(UpdateView()); });
    // The director is captured as a pointer of its own, so it must still exist when the undo step
    // runs.
    unsubscribe_.emplace_back([director, update] { director->OnUpdatePanel.Unsubscribe(update); });
    // The bus is optional. Without it, cancelled battles bring up no notice.
    if (s_.signalBus)
        subscriptions_.push_back(s_.signalBus->Subscribe<M::CancelBattleInviteSignal>(
            std::function<void(const M::CancelBattleInviteSignal&)>([this](const auto& s) { ShowBattleCancelledNotification(s.reason); })));
    if (view->_friendsScroller) view->_friendsScroller->SetSource(this);
    cancellationTokenSource = std::make_shared<Tasks::CancellationTokenSource>();
}

// Holds tasks that are still waiting, after clearing out those that are done.
void FriendsPanelMediatorUI::Run(Tasks::Task<void> task) {
    std::erase_if(flows_, [](const Tasks::Task<void>& t) { return t.IsCompleted(); });
    if (!task.IsCompleted()) flows_.push_back(std::move(task));
}

bool FriendsPanelMediatorUI::Busy() const {
    // Finished tasks stay in flows_ until the next Run, so a non-empty vector does not yet mean
    // work is going on.
    return std::any_of(flows_.begin(), flows_.end(), [](const Tasks::Task<void>& t) { return !t.IsCompleted(); });
}

// Re-reads the currency and the player's id on each call, then starts a load. It does nothing once
// disposed.
void FriendsPanelMediatorUI::Show() {
    FriendsPanelViewUI* view = View.Get();
    if (!view || disposed_) return;
    if (view->_currencyDisplayUI) view->_currencyDisplayUI->UpdateView(s_.platform->Gold(), s_.platform->Gems());
    // The text carries the id at its "{0}"; one without a place for it gets the id after a colon.
    std::string yourId = Localize(FriendsYourIdLocalizationKey);
    const std::string id = s_.playerData->GetUserId();
    // With the id A1B2, "Your ID {0}" becomes "Your ID A1B2" and "Your ID" becomes "Your ID:
    // A1B2".
    if (const size_t at = yourId.find("{0}"); at != std::string::npos)
        yourId.replace(at, 3, id);
    else
        yourId += ": " + id;
    view->SetCurrentUserId(yourId);
    Run(UpdateView());
}

Tasks::Task<void> FriendsPanelMediatorUI::UpdateView() { return Refresh(cancellationTokenSource); }

// Holds its own reference to the source, so a cancellation is still visible after the member has
// been reset.
Tasks::Task<void> FriendsPanelMediatorUI::Refresh(std::shared_ptr<Tasks::CancellationTokenSource> source) {
    if (Cancelled(source)) co_return;
    if (FriendsPanelViewUI* view = View.Get()) {
        // The rows are about to be replaced, so a panel placed at one of them is closed first.
        view->HideSelectedFriendPanel();
        view->SetActiveMissingFriendsMessageText(false);
        view->SetActiveLoader(true);
        if (view->_friendsSwitcher) view->_friendsSwitcher->SetActiveTabNotification(FriendTabType::Invites, false);
    }
    // Both calls start before either is awaited.
    auto friendsTask = s_.friendsDirector->GetFriends();
    auto invitesTask = s_.friendsDirector->GetFriendInvites();
    const std::optional<M::FriendStates> friends = co_await friendsTask;
    const std::optional<M::FriendInvites> invites = co_await invitesTask;
    // The panel may have been closed during the awaits; this comes before members are used, and
    // the view is looked up again.
    if (Cancelled(source)) co_return;
    FriendsPanelViewUI* view = View.Get();
    if (!view) co_return;
    RebuildRows(friends);
    // When the request call gives no answer, the badge stays off, as set at the start of the load.
    if (invites && view->_friendsSwitcher) {
        const size_t count = invites->friendInvites ? invites->friendInvites->size() : 0;
        view->_friendsSwitcher->SetActiveTabNotification(FriendTabType::Invites, count >= 1);
        view->_friendsSwitcher->SetNotificationText(FriendTabType::Invites, std::to_string(count));
    }
    const auto online = std::count_if(friendsData.begin(), friendsData.end(),
                                      [](const auto& d) { return d->FriendInfo && d->FriendInfo->isOnline; });
    view->UpdateCountFriendsAndOnline(static_cast<int32_t>(friendsData.size()), static_cast<int32_t>(online));
    view->SetActiveMissingFriendsMessageText(friendsData.empty());
    view->SetActiveLoader(false);
    // Must come before ReloadData: the row views still hold the users they were registered under,
    // and the reload gives them other data.
    UnregisterVisibleRows();
    if (view->_friendsScroller) view->_friendsScroller->ReloadData(0);
}

// Turns the director's answer into rows. No answer, no list and an empty list all leave
// friendsData empty.
void FriendsPanelMediatorUI::RebuildRows(const std::optional<M::FriendStates>& states) {
    if (!states || !states->friendStates || states->friendStates->empty()) {
        friendsData.clear();
        return;
    }
    std::vector<std::shared_ptr<FriendData>> rows;
    for (const auto& boxed : *states->friendStates) {
        if (!boxed) continue;
        const M::FriendState& state = *boxed;
        auto record = std::make_shared<FriendData>();
        record->UserId = state.userId.value_or(std::string());
        const M::PlayerProfileData* profile = state.profileData ? state.profileData.Get() : nullptr;
        record->Avatar = s_.platform->GetAvatarIcon(profile ? AvatarNumber(profile->avatar) : 0);
        record->ExperienceLevel = s_.platform->ExperienceLevel(profile ? profile->experience : 0);
        record->FriendInfo = state;
        // This flag is asked for without a user id: it tells whether any battle invitation is
        // active. The next one is about this friend alone.
        record->HasBattleInvite = s_.friendsDirector->HasActiveBattleInvites();
        record->ThisFriendRequestToBattle = s_.friendsDirector->HaveBattleInviteFromUserId(record->UserId);
        record->IsInvitePanel = false;
        rows.push_back(std::move(record));
    }
    friendsData = OrderFriendRows(std::move(rows), friendsData, [](FriendData& kept, const FriendData& fresh) {
        // Root is the row's place on screen and is not part of the loaded data, so it is put back
        // after the whole record is overwritten. TapFriend uses it to position the selected-friend
        // panel.
        Engine::Transform* root = kept.Root;
        kept = fresh;
        kept.Root = root;
    });
}

// Takes the timers off the director's observers under the user each row currently shows. Views
// that are gone or hold no data are skipped.
void FriendsPanelMediatorUI::UnregisterVisibleRows() {
    for (const auto& ref : shownRows_)
        if (FriendPlayerItemUI* row = ref.Get(); row && row->Data())
            s_.friendsDirector->RemoveProfileTimerObserver(row->ProfileTimer(), row->Data()->UserId);
}

int32_t FriendsPanelMediatorUI::GetNumberOfCells(Progression::RecycledCellList&) { return static_cast<int32_t>(friendsData.size()); }

// A friend with a battle invitation gets 106 instead of 88, which is 18 more. An index out of
// range gets the plain height. The director is asked directly, so the answer can be newer than the
// flags in the row.
float FriendsPanelMediatorUI::GetCellViewSize(Progression::RecycledCellList&, int32_t dataIndex) {
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= friendsData.size()) return 88;
    return s_.friendsDirector->HaveBattleInviteFromUserId(friendsData[static_cast<size_t>(dataIndex)]->UserId) ? 106.0f : 88.0f;
}

// Fills a reused cell for one friend, or returns null when the index, the template or the cell
// type does not fit.
Progression::RecycledCellView* FriendsPanelMediatorUI::GetCellView(Progression::RecycledCellList& list, int32_t dataIndex, int32_t) {
    if (!s_.rowTemplate || dataIndex < 0 || static_cast<size_t>(dataIndex) >= friendsData.size()) return nullptr;
    auto* row = dynamic_cast<FriendPlayerItemUI*>(list.GetCellView(*s_.rowTemplate));
    if (!row) return nullptr;
    const std::shared_ptr<FriendData>& data = friendsData[static_cast<size_t>(dataIndex)];
    row->DeSetup();
    row->Setup(data, nullptr);
    if (ProfileAvatarTimerUI* timer = row->ProfileTimer()) {
        timer->SetupNormalState();
        // Removed before it may be added again, so that filling the same cell twice does not
        // register its timer twice.
        s_.friendsDirector->RemoveProfileTimerObserver(timer, data->UserId);
        if (data->HasBattleInvite && data->ThisFriendRequestToBattle) s_.friendsDirector->AddProfileTimerObserver(*timer, data->UserId);
    }
    // Reused views come back here many times, but are listed once.
    if (std::none_of(shownRows_.begin(), shownRows_.end(), [row](const auto& r) { return r.Get() == row; })) shownRows_.emplace_back(row);
    RouteRowGestures(*row, list, [this](FriendPlayerItemUI& tapped) {
        if (tapped.Data()) TapFriend(tapped.Data());
    });
    row->OnClickPlayerAction.AddListener([this](PlayerAction action, const FriendData& d) { OnRowAction(action, d); });
    return row;
}

// Remembers the friend for the later profile and remove buttons. With no battle invitation active,
// the selected-friend panel opens at the row.
void FriendsPanelMediatorUI::TapFriend(const std::shared_ptr<FriendData>& data) {
    selectedFriendData = data;
    if (!data->HasBattleInvite && !data->ThisFriendRequestToBattle) {
        // The list's jump to the row ends with the selected-friend panel shown at it.
        if (FriendsPanelViewUI* view = View.Get()) view->ShowSelectedFriendPanel(data->Root);
        return;
    }
    // Otherwise the first active invitation sent by this friend opens in the request popup.
    for (const M::FriendlyBattleInvite& invite : s_.friendsDirector->ActiveBattlesInvites())
        if (invite.sourceUserId && *invite.sourceUserId == data->UserId) {
            s_.conductorUI->OpenFriendlyBattleRequestPopupPanel(invite);
            return;
        }
}

void FriendsPanelMediatorUI::OnRowAction(PlayerAction action, const FriendData& data) {
    if (action != PlayerAction::OnClickInviteBattle) return;
    // Finds the shared record behind the reference, because the coroutine has to keep the data
    // alive across its awaits.
    for (const auto& record : friendsData)
        if (record->UserId == data.UserId) {
            Run(InviteToBattle(record, cancellationTokenSource));
            return;
        }
}

// Creates the battle room, opens the waiting panel, then sends the invitation. The friend's data
// and the source are passed by value and so last until the coroutine ends.
Tasks::Task<void> FriendsPanelMediatorUI::InviteToBattle(std::shared_ptr<FriendData> data, std::shared_ptr<Tasks::CancellationTokenSource> source) {
    if (!data->FriendInfo) co_return;
    // A friend who is already fighting gets no room; the player sees a notice instead.
    if (data->FriendInfo->gameStatus == M::PlayerGameStatus::InBattle) {
        if (FriendsPanelViewUI* view = View.Get())
            view->ShowNotification(Localize(std::string(FriendlyBattleErrorLocalizationKey) + "InBattle"));
        co_return;
    }
    // The battle buttons of all known rows go off before the first await, so no second invitation
    // starts while the room is being made.
    for (const auto& ref : shownRows_)
        if (FriendPlayerItemUI* row = ref.Get()) {
            row->SetActiveBattleButton(false);
            row->SetActiveInactiveBattleButton(false);
        }
    const std::string requestId = s_.platform->NewGuid();
    // Player A1 inviting B2 with request id 7 gives "A1_vs_B2_7". The new id for each request
    // keeps repeated invitations between the same two players apart.
    const std::string roomName = s_.playerData->GetUserId() + "_vs_" + data->UserId + "_" + requestId;
    co_await s_.gameDirector->CreateFriendlyBattleRoom(roomName, requestId);
    // The room may be ready only after the panel was closed. The search is then called off, if the
    // director still allows it, and no invitation goes out.
    if (Cancelled(source)) {
        if (s_.gameDirector->CanCancelMatchSearch()) s_.gameDirector->CancelMatchSearch();
        co_return;
    }
    const auto mode = s_.gameDirector->CurrentBattleMode();
    const std::string location = s_.gameDirector->CurrentBattleLocationCode();
    // Stands in for a friend without a profile. It is static, so the reference below always has a
    // living object to refer to.
    static const M::PlayerProfileData noProfile;
    const M::PlayerProfileData& profile = data->FriendInfo->profileData ? *data->FriendInfo->profileData : noProfile;
    // Opened before the invitation is sent, so the player already sees it while the call is
    // running.
    s_.conductorUI->OpenNetworkPanelFriendlyBattle(FriendlyBattleTimeout, profile);
    co_await s_.friendsDirector->InviteFriendlyBattle(data->UserId, roomName, mode, location, FriendlyBattleTimeout);
    if (Cancelled(source)) co_return;
    if (FriendsPanelViewUI* view = View.Get()) view->HideSelectedFriendPanel();
}

Tasks::Task<void> FriendsPanelMediatorUI::AddFriend(std::string id, std::shared_ptr<Tasks::CancellationTokenSource> source) {
    FriendsPanelViewUI* view = View.Get();
    if (!view) co_return;
    // An id that is already in the list is turned down here, without a call to the director. The
    // comparison is exact, and the id arrives in upper case from GetInputUserId.
    if (std::any_of(friendsData.begin(), friendsData.end(), [&id](const auto& d) { return d->UserId == id; })) {
        view->ShowNotification(Localize(ExistsFriendLocalizationKey));
        view->SetInputUserId(std::string());
        co_return;
    }
    const SendFriendInviteResult result = co_await s_.friendsDirector->SendFriendInvite(id);
    if (Cancelled(source)) co_return;
    // Read again after the await, since the old pointer may no longer be valid.
    view = View.Get();
    if (!view) co_return;
    // A failure shows the text for its error code, a success the invite-sent notice. The input
    // field is cleared either way.
    if (result.status != M::FriendInviteResult::Success)
        view->ShowNotification(Localize(result.errorCode));
    else
        view->ShowInviteSentNotification({});
    view->SetInputUserId(std::string());
}

// Removes the friend chosen by the last tap, then uses Show to reload the list.
Tasks::Task<void> FriendsPanelMediatorUI::RemoveSelected(std::shared_ptr<Tasks::CancellationTokenSource> source) {
    if (!selectedFriendData) co_return;
    co_await s_.friendsDirector->RemoveFriend(selectedFriendData->UserId);
    if (Cancelled(source)) co_return;
    if (FriendsPanelViewUI* view = View.Get()) view->HideSelectedFriendPanel();
    Show();
}

void FriendsPanelMediatorUI::OnClickPanelButton(FriendPanelAction action) {
    FriendsPanelViewUI* view = View.Get();
    switch (action) {
        case FriendPanelAction::OnClickBack: s_.conductorUI->ClosePanel(); break;
        case FriendPanelAction::OnClickHome: s_.conductorUI->CloseAllExcept(1); break;
        case FriendPanelAction::OnClickGold: s_.conductorUI->OpenShopPanel(Category::Gold); break;
        case FriendPanelAction::OnClickGems: s_.conductorUI->OpenShopPanel(Category::Gems); break;
        case FriendPanelAction::OnClickProfile:
            // Without an earlier tap on a friend there is no profile to open.
            if (selectedFriendData) {
                s_.conductorUI->OpenRemotePlayerProfilePanel(selectedFriendData->UserId);
                if (view) view->HideSelectedFriendPanel();
            }
            break;
        case FriendPanelAction::OnClickRemove: {
            if (view) view->HideSelectedFriendPanel();
            // The confirmation can arrive after the panel has closed, so the callback goes on only
            // if the source still exists and is not cancelled. Hiding the panel above leaves
            // selectedFriendData set, which the removal needs.
            std::weak_ptr<Tasks::CancellationTokenSource> weak = cancellationTokenSource;
            s_.conductorUI->OpenConfirmationCollectionPanel(
                [this, weak](bool yes) {
                    auto source = weak.lock();
                    if (!yes || Cancelled(source) || !selectedFriendData) return;
                    Run(RemoveSelected(source));
                },
                Collection::ConfirmationCollectionConfig{"Remove", "Remove"});
            break;
        }
        case FriendPanelAction::OnClickAddFriend:
            if (view) Run(AddFriend(view->GetInputUserId(), cancellationTokenSource));
            break;
        case FriendPanelAction::OnClickShareInvite:
            // The player's id is appended to the end of the shared text, so that text has to lead
            // up to it.
            s_.platform->Share(Localize(ShareTitleLocalizationKey), Localize(ShareSubjectLocalizationKey),
                               Localize(ShareTextLocalizationKey) + s_.playerData->GetUserId());
            break;
        case FriendPanelAction::OnClickCancelSelectedFriendInfo:
            if (view) view->HideSelectedFriendPanel();
            break;
    }
}

void FriendsPanelMediatorUI::OnClickTabButton(FriendTabType tab) {
    // A click on the Friend tab needs no action, as that list is already open.
    if (tab == FriendTabType::Invites) s_.conductorUI->OpenFriendsInvitesPanel(true, {FriendTabType::Friend, FriendTabType::Invites});
}

void FriendsPanelMediatorUI::SetFriendsSwitcher(const std::optional<Collection::TabStartup<FriendTabType>>& tabStartup) {
    FriendsPanelViewUI* view = View.Get();
    IFriendsSwitcher* switcher = view ? view->_friendsSwitcher : nullptr;
    if (!switcher) return;
    // A start-up pair gives the smooth change between two tabs; otherwise Friend opens directly.
    if (tabStartup)
        switcher->OpenTabSmooth(tabStartup->OldCollectionTab, tabStartup->NewCollectionTab);
    else
        switcher->OpenTab(FriendTabType::Friend);
}

void FriendsPanelMediatorUI::SetFriendsSwitcher(std::optional<Client::Lobby::TabStartup> tab) {
    FriendsPanelViewUI* view = View.Get();
    // Used when the caller knows just a tab index. With no index, or no switcher, the overload
    // above decides.
    if (IFriendsSwitcher* switcher = view ? view->_friendsSwitcher : nullptr; switcher && tab)
        switcher->OpenTab(FriendTabFromIndex(tab->tab, FriendTabType::Friend));
    else
        SetFriendsSwitcher(std::nullopt);
}

// Casts an index to a tab only if it matches one of the two known values. Any other number yields
// the caller's fallback, so no invalid enum value reaches the switcher.
FriendTabType FriendTabFromIndex(int32_t index, FriendTabType otherwise) {
    return index == static_cast<int32_t>(FriendTabType::Friend) || index == static_cast<int32_t>(FriendTabType::Invites)
               ? static_cast<FriendTabType>(index)
               : otherwise;
}

// Builds the text key from a fixed prefix and the reason's name. Success brings up no notice.
void FriendsPanelMediatorUI::ShowBattleCancelledNotification(M::CancelFriendlyBattleReason reason) {
    if (reason == M::CancelFriendlyBattleReason::Success) return;
    const auto index = static_cast<size_t>(reason);
    // Rejects a reason outside the name table; a negative value would wrap to a huge index and be
    // stopped here as well.
    if (index >= M::CancelFriendlyBattleReasonNames.size()) return;
    if (FriendsPanelViewUI* view = View.Get())
        view->ShowNotification(Localize(std::string(FriendlyBattleErrorLocalizationKey) + std::string(M::CancelFriendlyBattleReasonNames[index])));
}

void FriendsPanelMediatorUI::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Done first, while the view's rows and their data are still there to name the timers to
    // remove.
    UnregisterVisibleRows();
    subscriptions_.clear();
    // Cancelling comes before letting go of the source, because waiting coroutines share it and
    // look at its flag when they resume.
    if (cancellationTokenSource) cancellationTokenSource->Cancel();
    cancellationTokenSource.reset();
    for (auto& undo : unsubscribe_) undo();
    unsubscribe_.clear();
    // The list keeps a pointer to this mediator as its source, so it is cleared before the
    // mediator goes away.
    if (FriendsPanelViewUI* view = View.Get())
        if (view->_friendsScroller) view->_friendsScroller->SetSource(nullptr);
    BaseMediatorUI::Dispose();
}

}  // namespace Halvrek::Client::Social
