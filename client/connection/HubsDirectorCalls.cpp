// The hub director's calls on the hub: apart from its connection and its callbacks in HubsDirector.cpp,
// so that no one file compiles every coroutine of the director.
#include <fmt/format.h>

#include <stdexcept>

#include "client/connection/HubFailures.h"
#include "client/connection/HubsDirector.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::Client::Network {

namespace Messages = SharedLogic::Messages;

// ---- hub calls ----

namespace {

// The call on the hub, or a failed result when there is none or the call cannot start.
template <class Call>
auto StartCall(const HubsDirector::HubClient& hub, Call call) -> decltype(call(*hub)) {
    using P = decltype(call(*hub));
    // With an empty hub, call is not run at all. The caller gets a pending result that has already
    // failed with NoHub, so a missing connection reaches Guarded the same way as a failed answer.
    if (!hub) return P::FromError(NoHub());
    try {
        // The lambdas passed in capture by reference. That holds because call runs here, before
        // StartCall returns, while the caller's parameters are still in place.
        return call(*hub);
    } catch (...) {
        // An exception thrown while the call is being started becomes a failed result too, so the
        // coroutines below need no try block of their own. Just the text from Describe is carried
        // on, not the original exception type.
        return P::FromError(std::runtime_error(Describe(std::current_exception())));
    }
}

}  // namespace

// Awaits a started call and turns any failure into one log line plus the fallback onFailure. The
// answer type R may differ from T: emplace builds the T from it, which is how a plain message
// becomes an optional one. failureLine is held as a bare pointer across the wait, so it must
// outlive the coroutine, as a string literal does.
template <class T, class R>
Tasks::Task<T> HubsDirector::Guarded(Rpc::Pending<R> pending, T onFailure, const char* failureLine) {
    // The outer optional records whether the call succeeded, apart from what it answered. If the
    // hub answers false, value holds false and is returned without a log line; if the call throws,
    // value stays empty and onFailure is used.
    std::optional<T> value;
    std::exception_ptr failure;
    try {
        value.emplace(co_await pending);
    } catch (...) {
        // The exception is kept so that it can be logged after the handler has ended.
        failure = std::current_exception();
    }
    if (value) co_return std::move(*value);
    // fmt::runtime is needed because the format arrives as a variable and cannot be checked at
    // compile time. One argument is supplied, so a failureLine with a second {} would make the
    // formatting itself throw out of this coroutine.
    Log(fmt::format(fmt::runtime(failureLine), Describe(failure)));
    co_return onFailure;
}

// The call is started in a statement of its own: a temporary with a destructor inside a co_await
// expression is destroyed twice by this compiler.
Tasks::Task<std::optional<Messages::LeaderboardEntries::Boards>> HubsDirector::LoadLeaderboards(Text region) {
    auto pending = StartCall(metaGameHub_, [&](auto& hub) { return hub.GetLeaderboards(region); });
    auto answer = co_await Guarded<std::optional<Messages::LeaderboardEntries>>(std::move(pending), std::nullopt,
                                                                               "Load leaderboard fail: {}");
    // An empty result means that the call failed. A hub that answered without entries gives a
    // filled optional whose boards are empty, so callers can tell the two apart.
    if (!answer) co_return std::nullopt;
    co_return std::move(answer->values);
}

// False stands both for a hub that answered false and for a call that failed; the difference shows
// in the log alone.
Tasks::Task<bool> HubsDirector::AddLeaderboardEntry(Messages::LeaderboardEntry entry) {
    auto pending = StartCall(metaGameHub_, [&](auto& hub) { return hub.AddLeaderboardEntry(entry); });
    co_return co_await Guarded<bool>(std::move(pending), false, "Add leaderboard entry fail: {}");
}

Tasks::Task<std::optional<Messages::PlayerProfileData>> HubsDirector::LoadRemotePlayerProfile(Text userId) {
    auto pending = StartCall(metaGameHub_, [&](auto& hub) { return hub.LoadProfile(userId); });
    co_return co_await Guarded<std::optional<Messages::PlayerProfileData>>(std::move(pending), std::nullopt,
                                                                          "Load remote player profile fail: {}");
}

// Starts the save and returns without waiting. The hub's answer is dropped, so the caller learns
// nothing of the outcome and a failure shows up just as the log line from Guarded.
void HubsDirector::SaveBattleResult(Messages::BattleResultData battleResultData) {
    auto pending = StartCall(metaGameHub_, [&](auto& hub) { return hub.SaveBattleResult(battleResultData); });
    Guarded<bool>(std::move(pending), false, "Save battle result fail: {}").Forget();
}

Tasks::Task<std::optional<Messages::BattleResults>> HubsDirector::LoadBattleResults() {
    auto pending = StartCall(metaGameHub_, [](auto& hub) { return hub.LoadBattleResults(); });
    co_return co_await Guarded<std::optional<Messages::BattleResults>>(std::move(pending), std::nullopt,
                                                                      "Load battle results fail: {}");
}

Tasks::Task<std::optional<Messages::FriendStates>> HubsDirector::GetFriends() {
    auto pending = StartCall(metaGameHub_, [](auto& hub) { return hub.GetFriends(); });
    co_return co_await Guarded<std::optional<Messages::FriendStates>>(std::move(pending), std::nullopt,
                                                                     "Load friends fail: {}");
}

Tasks::Task<std::optional<Messages::FriendInvites>> HubsDirector::GetFriendInvites() {
    auto pending = StartCall(metaGameHub_, [](auto& hub) { return hub.GetFriendInvites(); });
    co_return co_await Guarded<std::optional<Messages::FriendInvites>>(std::move(pending), std::nullopt,
                                                                      "Get friend invites fail: {}");
}

// A failed call is reported as FriendInviteResult::Unknown, so callers have to handle that value
// besides the hub's own answers.
Tasks::Task<Messages::FriendInviteResult> HubsDirector::InviteFriend(Text userId) {
    auto pending = StartCall(metaGameHub_, [&](auto& hub) { return hub.InviteFriend(userId); });
    co_return co_await Guarded<Messages::FriendInviteResult>(std::move(pending), Messages::FriendInviteResult::Unknown,
                                                            "invite friend fail: {}");
}

Tasks::Task<bool> HubsDirector::RemoveFriend(Text userId) {
    auto pending = StartCall(metaGameHub_, [&](auto& hub) { return hub.RemoveFriend(userId); });
    co_return co_await Guarded<bool>(std::move(pending), false, "remove friend fail: {}");
}

// Sends the player's decision, acceptance or refusal, through the same hub call. The task finishes
// normally even when the call fails, so its completion is no proof that the hub took the decision.
Tasks::Task<void> HubsDirector::AcceptFriend(Text userId, bool isAccepted) {
    auto pending = StartCall(metaGameHub_, [&](auto& hub) { return hub.AcceptFriend(userId, isAccepted); });
    (void)co_await Guarded<std::optional<Rpc::Nil>>(std::move(pending), std::nullopt, "accept friend fail: {}");
}

// False covers a failed call as well as a hub answer of false.
Tasks::Task<bool> HubsDirector::InviteFriendlyBattle(Text userId, Text roomId,
                                                     SharedLogic::PlayerData::CardsData::BattleMode battleMode,
                                                     Text locationCode, int32_t timeout) {
    // The hub call takes the timeout before the mode and the location.
    auto pending = StartCall(metaGameHub_, [&](auto& hub) {
        return hub.InviteFriendlyBattle(userId, roomId, timeout, battleMode, locationCode);
    });
    co_return co_await Guarded<bool>(std::move(pending), false, "InviteFriendlyBattle fail: {}");
}

// A plain function, not a coroutine: userId may be a reference because it is used before the
// function returns. The hub's return value is discarded, so the handler covers a missing hub and a
// call that throws while starting.
void HubsDirector::CancelFriendlyBattle(const Text& userId, Messages::CancelFriendlyBattleReason reason) {
    try {
        if (!metaGameHub_) throw NoHub();
        (void)metaGameHub_->CancelFriendlyBattle(userId, reason);
    } catch (...) {
        Log("Cancel friendly battle fail: " + Describe(std::current_exception()));
    }
}

void HubsDirector::RevokeFriendlyBattle(const Text& userId) {
    try {
        if (!metaGameHub_) throw NoHub();
        (void)metaGameHub_->RevokeFriendlyBattle(userId);
    } catch (...) {
        Log("Revoke friendly battle fail: " + Describe(std::current_exception()));
    }
}

// Runs detached like SaveBattleResult: the caller can neither wait for the confirmation nor see
// its result.
void HubsDirector::ConfirmPurchase(Text productId) {
    auto pending = StartCall(metaGameHub_, [&](auto& hub) { return hub.ConfirmPurchase(productId); });
    Guarded<bool>(std::move(pending), false, "Confirm purchase save fail: {}").Forget();
}

}  // namespace Halvrek::Client::Network
