/*
 * Declares the director and the two interfaces it needs from outside, the hub and the player's
 * identity. Inside, the invitations and the countdown entries are separate lists matched by the
 * inviter's user id, so that views can wait in an entry before any invitation exists. Plain hub
 * calls pass straight through, while removing or accepting a friend is wrapped so that a recount
 * follows. Screens listen to the public handler lists, and other services hear through the signal
 * hub.
 */
#pragma once
// The client's friends service: forwards the friend calls of the meta-server hub, turns the server's
// friend pushes into its events, keeps the friendly-battle invitations the player received with a
// 30-second countdown per inviter (on the application-lifetime routine holder), and drives the avatar
// countdown views that watch an inviter's countdown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/progression/trophy_road/HandlerList.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/social/friends/ProfileAvatarTimerUI.h"
#include "platform/signals/SignalHub.h"
#include "platform/tasks/StepRoutines.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendInviteResult.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"
#include "meta/rules/settings/battle/BattleMode.h"

namespace Halvrek::Client::Social {

namespace Messages = SharedLogic::Messages;

// Fired by this service; their records sit below the lobby and the quests that answer them.
using Client::FriendsCountChangedSignal;
using Client::OpenFriendlyBattleNetworkPanelSignal;

// The hub's friend calls; failures come back as none, Unknown or false, never as exceptions.
class IFriendsHub {
public:
    virtual ~IFriendsHub() = default;
    virtual Tasks::Task<std::optional<Messages::FriendStates>> GetFriends() = 0;
    virtual Tasks::Task<std::optional<Messages::FriendInvites>> GetFriendInvites() = 0;
    virtual Tasks::Task<Messages::FriendInviteResult> InviteFriend(std::string userId) = 0;
    virtual Tasks::Task<bool> RemoveFriend(std::string userId) = 0;
    virtual Tasks::Task<void> AcceptFriend(std::string userId, bool isAccepted) = 0;
    virtual Tasks::Task<bool> InviteFriendlyBattle(std::string userId, std::string roomId,
                                                   SharedLogic::PlayerData::CardsData::BattleMode battleMode,
                                                   std::string locationCode, int32_t timeout) = 0;
    // Returns nothing to wait for, so the director drops its own invitation without knowing the
    // server's answer.
    virtual void CancelFriendlyBattle(const std::string& userId, Messages::CancelFriendlyBattleReason reason) = 0;
};

// The player's own user id.
class IPlayerIdentity {
public:
    virtual ~IPlayerIdentity() = default;
    [[nodiscard]] virtual std::string GetUserId() const = 0;
};


// errorCode is a localization key for the message to show, and stays empty on success.
struct SendFriendInviteResult {
    Messages::FriendInviteResult status = Messages::FriendInviteResult::Unknown;
    std::string errorCode;
    friend bool operator==(const SendFriendInviteResult&, const SendFriendInviteResult&) = default;
};

class FriendsDirector {
public:
    // In seconds; both the starting value and the full-circle value of a countdown. It must stay
    // above 0, because Countdown has to wait at least one frame before it ends.
    static constexpr float MaxTimeDelay = 30;
    // Takes the place of a user id in the entry list, for views waiting for whoever invites next,
    // so it must never equal a real user id.
    static constexpr const char* GlobalObserversKey = "GLOBAL_USERS_OBSERVERS";
    static constexpr const char* NotFoundLocalizationKey = "Friends/ErrorAddFriend/NotFound";
    static constexpr const char* AlreadySentLocalizationKey = "Friends/ErrorAddFriend/AlreadySent";
    static constexpr const char* UnknownErrorLocalizationKey = "Friends/ErrorAddFriend/UnknownError";
    static constexpr const char* EmptyIdLocalizationKey = "Friends/ErrorAddFriend/EmptyId";
    static constexpr const char* YourIdLocalizationKey = "Friends/ErrorAddFriend/YourId";

    // The hub must have the friend push signals, ActiveQuestsUpdateSignal, FriendsCountChangedSignal and
    // OpenFriendlyBattleNetworkPanelSignal declared.
    FriendsDirector(IFriendsHub& hubsDirector, Signals::SignalHub& signalBus, Tasks::StepRoutines& stepRoutineHolder,
                    IPlayerIdentity& playerData);
    ~FriendsDirector();
    // Signal handlers and countdown routines hold this object's address, so it can be neither
    // copied nor moved.
    FriendsDirector(const FriendsDirector&) = delete;
    FriendsDirector& operator=(const FriendsDirector&) = delete;

    Tasks::Task<std::optional<Messages::FriendStates>> GetFriends() { return hub_.GetFriends(); }
    Tasks::Task<std::optional<Messages::FriendInvites>> GetFriendInvites() { return hub_.GetFriendInvites(); }
    // Passes the hub's bare result on; SendFriendInvite adds the checks for an empty id and the
    // player's own id, and a message key.
    Tasks::Task<Messages::FriendInviteResult> InviteFriend(std::string userId) { return hub_.InviteFriend(std::move(userId)); }
    Tasks::Task<SendFriendInviteResult> SendFriendInvite(std::string playerId);
    Tasks::Task<bool> RemoveFriend(std::string userId);
    Tasks::Task<void> AcceptFriend(std::string userId, bool isAccepted);
    Tasks::Task<bool> InviteFriendlyBattle(std::string userId, std::string roomId,
                                           SharedLogic::PlayerData::CardsData::BattleMode battleMode, std::string locationCode,
                                           int32_t timeout) {
        return hub_.InviteFriendlyBattle(std::move(userId), std::move(roomId), battleMode, std::move(locationCode), timeout);
    }
    Tasks::Task<int32_t> CountFriendsOnline();
    Tasks::Task<int32_t> CountFriendInvites();

    // In order of arrival, newest last. The reference follows the live list, so a loop that also
    // removes invitations needs a copy.
    [[nodiscard]] const std::vector<Messages::FriendlyBattleInvite>& ActiveBattlesInvites() const { return activeBattlesInvites; }
    [[nodiscard]] bool HasActiveBattleInvites() const { return !activeBattlesInvites.empty(); }
    [[nodiscard]] std::optional<Messages::FriendlyBattleInvite> LastInvites() const;
    [[nodiscard]] bool HaveBattleInviteFromUserId(const std::string& userId) const;
    void CancelFriendlyBattle(const Messages::FriendlyBattleInvite& invite);
    void AgreeFriendlyBattle(const Messages::FriendlyBattleInvite& invite);

    void AddProfileTimerObserver(ProfileAvatarTimerUI& view, std::string userId);
    void AddProfileTimerToLastActiveInviteOrDefault(ProfileAvatarTimerUI& view);
    void RemoveProfileTimerObserver(ProfileAvatarTimerUI* view, const std::string& userId);
    void RemoveProfileTimerObserverFromAll(ProfileAvatarTimerUI& view);
    void StartNewTimerByUserId(const std::string& userId);
    // clearAll also drops the entry with its views; without it the views stay attached for the
    // next countdown.
    void StopTimerByUserId(const std::string& userId, bool clearAll);

    Progression::HandlerList<const Messages::FriendlyBattleInvite&> OnFriendlyBattleRequest;
    Progression::HandlerList<const Messages::FriendInvite&> OnRequestFriendArrived;
    // Raised with the reason when the player declines and when the server's cancel signal arrives;
    // a revoke or a local time-out raises only OnUpdatePanel.
    Progression::HandlerList<Messages::CancelFriendlyBattleReason> OnFriendlyBattleCancelled;
    // Raised each time RemoveInvite runs, after the lists are up to date; an arriving invitation
    // raises OnFriendlyBattleRequest instead.
    Progression::HandlerList<> OnUpdatePanel;

    // The keys of the countdown entries, in map order (for diagnostics and tests).
    [[nodiscard]] std::vector<std::string> EntryKeys() const;
    [[nodiscard]] bool CountdownRuns(const std::string& key) const;

private:
    struct UsersProfileTimerSettings {
        // Set while a countdown runs: Countdown clears it when time is up, StopCountdown when it
        // is cut short. It also tells a newly added view whether to show the timer.
        std::optional<Tasks::StepRoutines::RoutineId> routine;
        std::vector<Engine::Ref<ProfileAvatarTimerUI>> Observes;
        void Add(ProfileAvatarTimerUI& view);
        void Remove(const ProfileAvatarTimerUI& view);
        void DropDestroyed();
        void SetupAll(bool isTimerState);
    };
    using Entry = std::shared_ptr<UsersProfileTimerSettings>;

    [[nodiscard]] Entry Find(const std::string& key) const;
    Entry& Add(const std::string& key);
    void Erase(const std::string& key);
    void ReKeyGlobal(const std::string& key);
    void StopCountdown(UsersProfileTimerSettings& entry);
    void StartCountdown(const Entry& entry, std::optional<Messages::FriendlyBattleInvite> invite);
    Tasks::Task<void> Countdown(Entry entry, std::optional<Messages::FriendlyBattleInvite> invite);
    void RemoveInvite(const std::string& sourceUserId);
    void OnFriendlyBattleRequestArrived(const Messages::FriendlyBattleInvite& invite);
    void OnCancelBattleInvite(const Messages::CancelBattleInviteSignal& signal);
    Tasks::Task<void> CountFriends();

    // None of these four is owned; they must outlive the director, whose destructor still uses the
    // routine holder.
    IFriendsHub& hub_;
    Signals::SignalHub& signalBus_;
    Tasks::StepRoutines& stepRoutineHolder_;
    IPlayerIdentity& playerData_;
    std::vector<Messages::FriendlyBattleInvite> activeBattlesInvites;
    // The order counts here, since a view with no user of its own joins the last entry. Keys are
    // unique because Add follows a failed Find and ReKeyGlobal merges instead of repeating a key.
    std::vector<std::pair<std::string, Entry>> usersInvitesSetup;
    std::vector<Signals::SignalSubscription> subscriptions_;
    // Recounts under way, plus finished ones that the next CountFriends clears out.
    std::vector<Tasks::Task<void>> counts_;
};

}  // namespace Halvrek::Client::Social
