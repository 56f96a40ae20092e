/*
 * Runs friendly-battle invitations from arrival to end and reports friend counts. An arriving
 * signal adds the invitation and starts a countdown in the inviter's entry; a time-out, revoke,
 * cancel or agreement goes through RemoveInvite, which clears the invitation, the countdown and
 * the entry together. Views attach to an entry by user id, or to a shared waiting entry that
 * ReKeyGlobal hands to the next user named. Friend calls go to the hub, and a removed or accepted
 * friend starts a recount that fires FriendsCountChangedSignal.
 */
#include "client/social/friends/FriendsDirector.h"

#include <algorithm>

#include "client/connection/HubsDirector.h"
#include "client/shell/contracts/ClientSignals.h"

namespace Halvrek::Client::Social {

namespace {
std::string IdOf(const Messages::FriendlyBattleInvite& invite) { return invite.sourceUserId.value_or(std::string()); }
}  // namespace

// --- one user's countdown entry ---

void FriendsDirector::UsersProfileTimerSettings::Add(ProfileAvatarTimerUI& view) {
    // A view listed twice would be set up and filled twice on every pass.
    for (const auto& v : Observes)
        if (v.Get() == &view) return;
    Observes.emplace_back(&view);
}
void FriendsDirector::UsersProfileTimerSettings::Remove(const ProfileAvatarTimerUI& view) {
    std::erase_if(Observes, [&view](const auto& v) { return v.Get() == &view; });
}
void FriendsDirector::UsersProfileTimerSettings::DropDestroyed() {
    std::erase_if(Observes, [](const auto& v) { return v.IsDestroyed(); });
}
void FriendsDirector::UsersProfileTimerSettings::SetupAll(bool isTimerState) {
    bool destroyed = false;
    for (auto& v : Observes) {
        if (auto* view = v.Get())
            view->Setup(isTimerState, true);
        else
            destroyed = true;
    }
    // Erasing waits until the loop is over, because it would invalidate the loop's iterators.
    if (destroyed) DropDestroyed();
}

// --- the director ---

FriendsDirector::FriendsDirector(IFriendsHub& hubsDirector, Signals::SignalHub& signalBus, Tasks::StepRoutines& holder,
                                 IPlayerIdentity& playerData)
    : hub_(hubsDirector), signalBus_(signalBus), stepRoutineHolder_(holder), playerData_(playerData) {
    subscriptions_.push_back(signalBus_.Subscribe<Network::RequestFriendArrivedSignal>(
        std::function<void(const Network::RequestFriendArrivedSignal&)>([this](const auto& s) { OnRequestFriendArrived.Invoke(s.invite); })));
    subscriptions_.push_back(signalBus_.Subscribe<Network::FriendlyBattleRequestArrivedSignal>(
        std::function<void(const Network::FriendlyBattleRequestArrivedSignal&)>([this](const auto& s) { OnFriendlyBattleRequestArrived(s.invite); })));
    subscriptions_.push_back(signalBus_.Subscribe<Messages::CancelBattleInviteSignal>(
        std::function<void(const Messages::CancelBattleInviteSignal&)>([this](const auto& s) { OnCancelBattleInvite(s); })));
    subscriptions_.push_back(signalBus_.Subscribe<Messages::RevokeBattleInviteSignal>(
        std::function<void(const Messages::RevokeBattleInviteSignal&)>([this](const auto& s) { RemoveInvite(s.requestUserId.value_or(std::string())); })));
    subscriptions_.push_back(signalBus_.Subscribe<Client::ActiveQuestsUpdateSignal>(
        std::function<void(const Client::ActiveQuestsUpdateSignal&)>([this](const auto&) { counts_.push_back(CountFriends()); })));
}

// The holder outlives the director, and a countdown left in it would go on using hub_ and the
// lists through this.
FriendsDirector::~FriendsDirector() {
    for (auto& [key, entry] : usersInvitesSetup) StopCountdown(*entry);
}

// Returns shared ownership, so a caller can go on using the entry after Erase has dropped it from
// the list.
FriendsDirector::Entry FriendsDirector::Find(const std::string& key) const {
    for (const auto& [k, e] : usersInvitesSetup)
        if (k == key) return e;
    return nullptr;
}
// Does not look for an existing key, so callers try Find first to keep keys unique. The returned
// reference lasts only until the list next changes.
FriendsDirector::Entry& FriendsDirector::Add(const std::string& key) {
    usersInvitesSetup.emplace_back(key, std::make_shared<UsersProfileTimerSettings>());
    return usersInvitesSetup.back().second;
}
// Does not stop the countdown, which holds the entry by itself; RemoveInvite and StopTimerByUserId
// stop it first.
void FriendsDirector::Erase(const std::string& key) {
    std::erase_if(usersInvitesSetup, [&key](const auto& p) { return p.first == key; });
}

// The views waiting for any invitation follow this user; when the user has an entry already, they
// join it instead of making a second entry with the same key.
void FriendsDirector::ReKeyGlobal(const std::string& key) {
    auto global = std::find_if(usersInvitesSetup.begin(), usersInvitesSetup.end(), [](const auto& p) { return p.first == GlobalObserversKey; });
    if (global == usersInvitesSetup.end() || key == GlobalObserversKey) return;
    // With a waiting entry {v1} and an entry a{v2}, the key a gives a{v2, v1} and the waiting
    // entry's countdown stops. The key b instead renames the waiting entry to b{v1}, and a
    // countdown it has runs on.
    if (auto existing = Find(key)) {
        for (auto& v : global->second->Observes)
            if (auto* view = v.Get()) existing->Add(*view);
        StopCountdown(*global->second);
        usersInvitesSetup.erase(global);
        return;
    }
    global->first = key;
}

void FriendsDirector::StopCountdown(UsersProfileTimerSettings& entry) {
    if (entry.routine) stepRoutineHolder_.Stop(*entry.routine);
    entry.routine.reset();
}

void FriendsDirector::StartCountdown(const Entry& entry, std::optional<Messages::FriendlyBattleInvite> invite) {
    entry->routine = stepRoutineHolder_.Start(Countdown(entry, std::move(invite)));
}

// Both parameters are taken by value, so the coroutine keeps its entry and invitation alive after
// they leave the director's lists. Views first get the full circle, 30 of 30; with frames of 0.5 s
// the next value is 29.5, and the loop ends after 60 frames.
Tasks::Task<void> FriendsDirector::Countdown(Entry entry, std::optional<Messages::FriendlyBattleInvite> invite) {
    auto& loop = stepRoutineHolder_.Loop();
    float remaining = MaxTimeDelay;
    // The first step runs inside the start; the routine's own handle is known once it is stored.
    while (remaining > 0) {
        bool destroyed = false;
        for (auto& v : entry->Observes) {
            if (auto* view = v.Get())
                view->FillCircleValue(remaining, MaxTimeDelay);
            else
                destroyed = true;
        }
        if (destroyed) entry->DropDestroyed();
        // Waiting here lets StartCountdown store the id before the reset below can run; remaining
        // starts above 0, so this point is reached at least once.
        co_await loop.WaitForEndOfFrame();
        remaining -= loop.DeltaTime();
    }
    // RemoveInvite calls StopCountdown on this same entry; with the id still set, the routine
    // would be stopping itself in the middle of its work.
    entry->routine.reset();  // this routine ends by itself: nothing may stop it now
    // Only a countdown started by an arriving invitation carries one; the hub then hears TimeOut
    // and the invitation goes. OnFriendlyBattleCancelled is not raised on this path.
    if (invite) {
        hub_.CancelFriendlyBattle(IdOf(*invite), Messages::CancelFriendlyBattleReason::TimeOut);
        RemoveInvite(IdOf(*invite));
    }
    entry->SetupAll(false);
}

// A user may have an entry without an invitation, or the reverse, so the two are looked up
// separately. OnUpdatePanel is raised even when neither was found.
void FriendsDirector::RemoveInvite(const std::string& sourceUserId) {
    auto it = std::find_if(activeBattlesInvites.begin(), activeBattlesInvites.end(),
                           [&](const auto& i) { return IdOf(i) == sourceUserId; });
    if (it != activeBattlesInvites.end()) activeBattlesInvites.erase(it);
    if (auto entry = Find(sourceUserId)) {
        StopCountdown(*entry);
        entry->SetupAll(false);
        Erase(sourceUserId);
    }
    OnUpdatePanel.Invoke();
}

void FriendsDirector::OnFriendlyBattleRequestArrived(const Messages::FriendlyBattleInvite& invite) {
    const std::string key = IdOf(invite);
    if (!usersInvitesSetup.empty()) ReKeyGlobal(key);
    Entry entry = Find(key);
    if (!entry) entry = Add(key);
    entry->SetupAll(true);
    // Stored before the event goes out, so handlers already find it through LastInvites.
    activeBattlesInvites.push_back(invite);
    // Another invitation from the same user starts again at the full 30 seconds instead of running
    // two countdowns on one entry.
    StopCountdown(*entry);
    OnFriendlyBattleRequest.Invoke(invite);
    StartCountdown(entry, invite);
}

void FriendsDirector::OnCancelBattleInvite(const Messages::CancelBattleInviteSignal& signal) {
    // The server ended the invitation of the user it names (the newest when it names no one): it
    // goes now, with its countdown, so no time-out cancel follows for an invitation already over.
    std::optional<std::string> key;
    // With invitations from a and then b, a signal naming a removes a, one naming nobody removes
    // b, and one naming c removes nothing. The event below is raised in all three cases.
    if (signal.cancelledUserId && !signal.cancelledUserId->empty()) {
        if (HaveBattleInviteFromUserId(*signal.cancelledUserId)) key = *signal.cancelledUserId;
    } else if (const auto last = LastInvites()) {
        key = IdOf(*last);
    }
    if (key) RemoveInvite(*key);
    OnFriendlyBattleCancelled.Invoke(signal.reason);
}

std::optional<Messages::FriendlyBattleInvite> FriendsDirector::LastInvites() const {
    if (activeBattlesInvites.empty()) return std::nullopt;
    return activeBattlesInvites.back();
}

bool FriendsDirector::HaveBattleInviteFromUserId(const std::string& userId) const {
    return std::any_of(activeBattlesInvites.begin(), activeBattlesInvites.end(), [&](const auto& i) { return IdOf(i) == userId; });
}

void FriendsDirector::CancelFriendlyBattle(const Messages::FriendlyBattleInvite& invite) {
    hub_.CancelFriendlyBattle(IdOf(invite), Messages::CancelFriendlyBattleReason::UserCancelled);
    RemoveInvite(IdOf(invite));
    OnFriendlyBattleCancelled.Invoke(Messages::CancelFriendlyBattleReason::UserCancelled);
}

void FriendsDirector::AgreeFriendlyBattle(const Messages::FriendlyBattleInvite& invite) {
    // Ends the countdown before the panel opens; otherwise it could run out and send a time-out
    // cancel for a battle already agreed to.
    RemoveInvite(IdOf(invite));
    signalBus_.Fire(OpenFriendlyBattleNetworkPanelSignal{invite});
}

void FriendsDirector::AddProfileTimerObserver(ProfileAvatarTimerUI& view, std::string userId) {
    if (!userId.empty() && userId != GlobalObserversKey) ReKeyGlobal(userId);
    // A view with no particular user joins the last entry in the list: with keys a and b it goes
    // to b, and with no entries it opens the waiting one.
    if (!usersInvitesSetup.empty() && userId == GlobalObserversKey) userId = usersInvitesSetup.back().first;
    Entry entry = Find(userId);
    if (!entry) entry = Add(userId);
    entry->Add(view);
    view.Setup(entry->routine.has_value(), true);
}

void FriendsDirector::AddProfileTimerToLastActiveInviteOrDefault(ProfileAvatarTimerUI& view) {
    // Newest invitation first. One can lack an entry, because StopTimerByUserId with clearAll
    // drops the entry and leaves the invitation.
    for (auto it = activeBattlesInvites.rbegin(); it != activeBattlesInvites.rend(); ++it)
        if (auto entry = Find(IdOf(*it))) {
            entry->Add(view);
            return;
        }
    AddProfileTimerObserver(view, GlobalObserversKey);
}

// Leaves the entry and its countdown in place even when no view is left, since the countdown still
// has to end the invitation.
void FriendsDirector::RemoveProfileTimerObserver(ProfileAvatarTimerUI* view, const std::string& userId) {
    if (!view || userId.empty()) return;
    if (auto entry = Find(userId)) entry->Remove(*view);
}

void FriendsDirector::RemoveProfileTimerObserverFromAll(ProfileAvatarTimerUI& view) {
    for (auto& [key, entry] : usersInvitesSetup) entry->Remove(view);
}

void FriendsDirector::StartNewTimerByUserId(const std::string& userId) {
    const std::string key = userId.empty() ? GlobalObserversKey : userId;
    ReKeyGlobal(key);
    Entry entry = Find(key);
    // Restarts only an entry that already exists. The new countdown carries no invitation, so
    // running out just resets the views and tells the hub nothing.
    if (!entry) return;
    entry->SetupAll(true);
    StopCountdown(*entry);
    StartCountdown(entry, std::nullopt);
}

void FriendsDirector::StopTimerByUserId(const std::string& userId, bool clearAll) {
    std::string key = userId.empty() ? GlobalObserversKey : userId;
    // A user without an entry falls back to the waiting one, if there is one; with neither,
    // nothing happens.
    if (!Find(key) && (userId.empty() || Find(GlobalObserversKey))) key = GlobalObserversKey;
    Entry entry = Find(key);
    if (!entry) return;
    entry->SetupAll(false);
    StopCountdown(*entry);
    if (clearAll) Erase(key);
}

std::vector<std::string> FriendsDirector::EntryKeys() const {
    std::vector<std::string> out;
    for (const auto& [k, e] : usersInvitesSetup) out.push_back(k);
    return out;
}

bool FriendsDirector::CountdownRuns(const std::string& key) const {
    auto entry = Find(key);
    return entry && entry->routine && stepRoutineHolder_.IsRunning(*entry->routine);
}

// --- server calls ---

Tasks::Task<SendFriendInviteResult> FriendsDirector::SendFriendInvite(std::string playerId) {
    // Both checks answer without a hub call and share the status NotExists, so only errorCode
    // tells them apart.
    if (playerId.empty()) co_return SendFriendInviteResult{Messages::FriendInviteResult::NotExists, EmptyIdLocalizationKey};
    if (playerId == playerData_.GetUserId()) co_return SendFriendInviteResult{Messages::FriendInviteResult::NotExists, YourIdLocalizationKey};
    const auto result = co_await hub_.InviteFriend(playerId);
    switch (result) {
        case Messages::FriendInviteResult::Success: co_return SendFriendInviteResult{result, ""};
        case Messages::FriendInviteResult::AlreadySent: co_return SendFriendInviteResult{result, AlreadySentLocalizationKey};
        case Messages::FriendInviteResult::NotExists: co_return SendFriendInviteResult{result, NotFoundLocalizationKey};
        default: co_return SendFriendInviteResult{Messages::FriendInviteResult::Unknown, UnknownErrorLocalizationKey};
    }
}

Tasks::Task<bool> FriendsDirector::RemoveFriend(std::string userId) {
    const bool removed = co_await hub_.RemoveFriend(std::move(userId));
    if (removed) counts_.push_back(CountFriends());
    co_return removed;
}

Tasks::Task<void> FriendsDirector::AcceptFriend(std::string userId, bool isAccepted) {
    co_await hub_.AcceptFriend(std::move(userId), isAccepted);
    if (isAccepted) counts_.push_back(CountFriends());
}

Tasks::Task<int32_t> FriendsDirector::CountFriendsOnline() {
    const auto friends = co_await hub_.GetFriends();
    int32_t n = 0;
    // List items may be null: online, null, offline, online counts 2. A failed call gives 0, just
    // like an empty list.
    if (friends && friends->friendStates)
        for (const auto& f : *friends->friendStates) n += f && f->isOnline;
    co_return n;
}

Tasks::Task<int32_t> FriendsDirector::CountFriendInvites() {
    const auto invites = co_await hub_.GetFriendInvites();
    co_return invites && invites->friendInvites ? static_cast<int32_t>(invites->friendInvites->size()) : 0;
}

Tasks::Task<void> FriendsDirector::CountFriends() {
    std::erase_if(counts_, [](const auto& t) { return t.IsCompleted(); });
    const auto friends = co_await hub_.GetFriends();
    // A failed call fires nothing, so listeners keep their last count; an answer without a list is
    // reported as 0.
    if (!friends) co_return;
    const auto count = friends->friendStates ? static_cast<int32_t>(friends->friendStates->size()) : 0;
    signalBus_.Fire(FriendsCountChangedSignal{count});
}

}  // namespace Halvrek::Client::Social
