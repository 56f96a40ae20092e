#include "client/hub/MetaGameHubClient.h"

#include <fmt/format.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <variant>

#include "client/hub/HubArguments.h"
#include "client/hub/HubMessages.h"
#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "meta/model/MetaModel.h"
#include "platform/msgpack/MessagePackReader.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendInvites.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/PlayerProfileData.h"

namespace Halvrek::SharedLogic::Hub {

namespace {

using Rpc::RpcException;
using Rpc::StatusCode;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class R>
R ReadResult(std::span<const uint8_t> payload) {
    if constexpr (IsOptional<R>::value) {
        // A record result the server may leave out.
        if (payload.size() == 1 && payload[0] == 0xC0) return std::nullopt;
        return ReadPayload<typename R::value_type>(payload);
    } else if constexpr (std::is_same_v<R, Nil>) {
        Wire::MessagePackReader r(payload);
        r.Skip();
        return Nil{};
    } else {
        return ReadPayload<R>(payload);
    }
}

template <class T>
std::vector<uint8_t> Arg(const T& value) {
    return WritePayload<T>(value);
}

}  // namespace

// Keeps the calls' deadlines off the main thread and posts a check there when one has passed.
class MetaGameHubClient::Watchdog {
public:
    Watchdog(std::weak_ptr<MetaGameHubClient> client, Rpc::IMainThreadDispatcher& dispatcher)
        : client_(std::move(client)), dispatcher_(dispatcher) {
        thread_ = std::thread([this] { Run(); });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Add(std::chrono::steady_clock::time_point deadline) {
        {
            std::lock_guard lock(mutex_);
            deadlines_.insert(deadline);
        }
        changed_.notify_all();
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            if (deadlines_.empty()) {
                changed_.wait(lock);
                continue;
            }
            const auto first = *deadlines_.begin();
            changed_.wait_until(lock, first);
            const auto now = std::chrono::steady_clock::now();
            if (stop_ || now < first) continue;
            while (!deadlines_.empty() && *deadlines_.begin() <= now) deadlines_.erase(deadlines_.begin());
            lock.unlock();
            dispatcher_.Post([weak = client_] {
                if (auto c = weak.lock()) c->ExpireCalls();
            });
            lock.lock();
        }
    }

    std::weak_ptr<MetaGameHubClient> client_;
    Rpc::IMainThreadDispatcher& dispatcher_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::multiset<std::chrono::steady_clock::time_point> deadlines_;
    bool stop_ = false;
    std::thread thread_;
};

MetaGameHubClient::MetaGameHubClient(std::string accessToken, IMetaGameHubReceiver& receiver, IClientLog& log)
    : accessToken_(std::move(accessToken)), receiver_(receiver), log_(log) {}

MetaGameHubClient::~MetaGameHubClient() = default;

void MetaGameHubClient::ExpireCalls() {
    const auto now = std::chrono::steady_clock::now();
    std::vector<int32_t> expired;
    for (const auto& [id, call] : pending_)
        if (call.deadline <= now) expired.push_back(id);
    for (int32_t id : expired) {
        log_.Write(LogChannel::Network, fmt::format("A hub call (message id {}) had no answer in time", id));
        FailCall(id, std::make_exception_ptr(RpcException(StatusCode::DeadlineExceeded, "no answer in time")));
    }
}

Rpc::Metadata MetaGameHubClient::ConnectHeaders(std::string_view accessToken,
                                                const VersionFormatter& version) {
    return {{"authorization", "Bearer " + std::string(accessToken)},
            {"versionbalancer", fmt::format("{}.{}", version.FirstPart, version.SecondPart)}};
}

std::shared_ptr<MetaGameHubClient> MetaGameHubClient::Open(Rpc::RpcChannel& channel, std::string accessToken,
                                                           const VersionFormatter& version,
                                                           IMetaGameHubReceiver& receiver,
                                                           Rpc::IMainThreadDispatcher& dispatcher,
                                                           IClientLog& log) {
    auto client = std::make_shared<MetaGameHubClient>(accessToken, receiver, log);
    std::weak_ptr<MetaGameHubClient> weak = client;
    client->watchdog_ = std::make_unique<Watchdog>(weak, dispatcher);
    client->stream_ =
        Rpc::DuplexStream::Open(channel, std::string(HubConnectMethod), ConnectHeaders(accessToken, version),
                                dispatcher, [weak](std::vector<uint8_t> message) {
                                    if (auto c = weak.lock()) c->OnMessage(std::move(message));
                                });
    client->stream_->Connected().Then([weak](const Pending<Nil>& done) {
        auto c = weak.lock();
        if (!c) return;
        if (!done.HasError()) {
            c->connected_.SetValue(Nil{});
            return;
        }
        try {
            std::rethrow_exception(done.Error());
        } catch (const RpcException& e) {
            c->connected_.Fail(RpcException(e.Code(), c->Scrub(e.Detail())));
        } catch (...) {
            c->connected_.SetError(std::current_exception());
        }
    });
    client->stream_->WaitForDisconnect().Then([weak](const Pending<Rpc::RpcStatus>& status) {
        if (auto c = weak.lock()) c->OnDisconnected(status.Get());
    });
    return client;
}

Pending<std::shared_ptr<MetaGameHubClient>> MetaGameHubClient::ConnectAsync(
    Rpc::RpcChannel& channel, std::string accessToken, const VersionFormatter& version,
    IMetaGameHubReceiver& receiver, Rpc::IMainThreadDispatcher& dispatcher, IClientLog& log) {
    Rpc::Promise<std::shared_ptr<MetaGameHubClient>> result;
    std::shared_ptr<MetaGameHubClient> client;
    try {
        client = Open(channel, std::move(accessToken), version, receiver, dispatcher, log);
    } catch (...) {
        result.SetError(std::current_exception());
        return result.GetPending();
    }
    client->Connected().Then([result, client](const Pending<Nil>& done) mutable {
        if (done.HasError())
            result.SetError(done.Error());
        else
            result.SetValue(client);
    });
    return result.GetPending();
}

std::string MetaGameHubClient::Scrub(std::string text) const {
    if (accessToken_.empty()) return text;
    for (size_t at = text.find(accessToken_); at != std::string::npos; at = text.find(accessToken_, at))
        text.replace(at, accessToken_.size(), "***");
    return text;
}

Pending<Nil> MetaGameHubClient::DisposeAsync() {
    if (!stream_) return Pending<Nil>::FromValue(Nil{});
    return stream_->DisposeAsync();
}

int32_t MetaGameHubClient::NextMessageId() {
    // Ids only need to be unique among the calls pending on this connection.
    while (pending_.contains(nextMessageId_)) ++nextMessageId_;
    const int32_t id = nextMessageId_;
    nextMessageId_ = nextMessageId_ == INT32_MAX ? 1 : nextMessageId_ + 1;
    return id;
}

Pending<Nil> MetaGameHubClient::WriteMessage(std::vector<uint8_t> message) {
    if (!stream_ || !stream_->IsOpen())
        return Pending<Nil>::FromError(RpcException(StatusCode::Unavailable, "the hub is not connected"));
    return stream_->Write(std::move(message));
}

template <class R>
Pending<R> MetaGameHubClient::Call(int32_t methodId, std::vector<uint8_t> argument) {
    Rpc::Promise<R> result;
    if (!stream_ || !stream_->IsOpen()) {
        result.Fail(RpcException(StatusCode::Unavailable, "the hub is not connected"));
        return result.GetPending();
    }
    const int32_t id = NextMessageId();
    PendingCall call;
    call.methodId = methodId;
    call.complete = [result](std::span<const uint8_t> payload) mutable {
        try {
            result.SetValue(ReadResult<R>(payload));
        } catch (...) {
            result.SetError(std::current_exception());
        }
    };
    call.fail = [result](std::exception_ptr e) mutable { result.SetError(std::move(e)); };
    call.deadline = std::chrono::steady_clock::now() + callTimeout_;
    if (watchdog_) watchdog_->Add(call.deadline);
    pending_.emplace(id, std::move(call));
    std::weak_ptr<MetaGameHubClient> weak = weak_from_this();
    stream_->Write(WriteCall(id, methodId, argument)).Then([weak, id](const Pending<Nil>& written) {
        if (!written.HasError()) return;
        if (auto c = weak.lock()) c->FailCall(id, written.Error());
    });
    return result.GetPending();
}

void MetaGameHubClient::FailCall(int32_t messageId, std::exception_ptr error) {
    auto it = pending_.find(messageId);
    if (it == pending_.end()) return;
    PendingCall call = std::move(it->second);
    pending_.erase(it);
    call.fail(std::move(error));
}

void MetaGameHubClient::OnDisconnected(const Rpc::RpcStatus& status) {
    const Rpc::RpcStatus clean{status.code, Scrub(status.detail)};
    auto calls = std::move(pending_);
    pending_.clear();
    for (auto& [id, call] : calls) call.fail(std::make_exception_ptr(RpcException(clean)));
    disconnected_.SetValue(clean);
}

void MetaGameHubClient::OnMessage(std::vector<uint8_t> message) {
    ServerMessage m = ReadServerMessage(message);
    if (auto* refused = std::get_if<HubRefused>(&m)) {
        log_.Write(LogChannel::Network, fmt::format("Dropped a hub message of {} bytes: {}", message.size(),
                                                    Scrub(refused->reason)));
        // An answer that does not read is no answer the call will ever get.
        if (refused->messageId && pending_.contains(*refused->messageId))
            FailCall(*refused->messageId,
                     std::make_exception_ptr(RpcException(StatusCode::Internal,
                                                          "the answer does not read: " + Scrub(refused->reason))));
        return;
    }
    if (auto* answer = std::get_if<HubAnswer>(&m)) {
        auto it = pending_.find(answer->messageId);
        if (it == pending_.end()) {
            log_.Write(LogChannel::Network,
                       fmt::format("Dropped an answer to no pending call (message id {}, method id {})",
                                   answer->messageId, answer->methodId));
            return;
        }
        OnResponseEvent(answer->methodId, it->second, answer->result);
        return;
    }
    if (auto* error = std::get_if<HubErrorAnswer>(&m)) {
        if (!pending_.contains(error->messageId)) {
            log_.Write(
                LogChannel::Network,
                fmt::format("Dropped an error answer to no pending call (message id {})", error->messageId));
            return;
        }
        FailCall(error->messageId,
                 std::make_exception_ptr(RpcException(static_cast<StatusCode>(error->statusCode),
                                                      Scrub(error->detail.value_or("")))));
        return;
    }
    const auto& callback = std::get<HubCallback>(m);
    OnBroadcastEvent(callback.methodId, callback.argument);
}

void MetaGameHubClient::OnResponseEvent(int32_t methodId, PendingCall& call,
                                        std::span<const uint8_t> payload) {
    namespace M = HubMethods;
    static constexpr int32_t known[] = {M::LoadMetaModel,
                                        M::ApproveCommand,
                                        M::ApproveCommands,
                                        M::GetLeaderboards,
                                        M::AddLeaderboardEntry,
                                        M::LoadProfile,
                                        M::SaveBattleResult,
                                        M::LoadBattleResults,
                                        M::ConfirmPurchase,
                                        M::GetFriends,
                                        M::GetFriendInvites,
                                        M::InviteFriend,
                                        M::RemoveFriend,
                                        M::AcceptFriend,
                                        M::InviteFriendlyBattle,
                                        M::CancelFriendlyBattle,
                                        M::RevokeFriendlyBattle,
                                        M::UpdateGameStatus,
                                        M::Keepalive};
    bool isKnown = false;
    for (int32_t k : known) isKnown = isKnown || k == methodId;
    if (!isKnown) {
        // The call stays pending: an answer it cannot be matched to does not complete it.
        log_.Write(LogChannel::Network,
                   fmt::format("Dropped an answer with an unknown method id {}", methodId));
        return;
    }
    // Find the call again by identity: completing it removes it first, so a continuation that makes
    // a new call sees a consistent table.
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (&it->second != &call) continue;
        PendingCall done = std::move(it->second);
        pending_.erase(it);
        if (done.methodId != methodId) {
            log_.Write(LogChannel::Network,
                       fmt::format("An answer of method id {} came for a call of method id {}", methodId,
                                   done.methodId));
            done.fail(std::make_exception_ptr(
                RpcException(StatusCode::Internal, "the answer names another method than the call")));
            return;
        }
        done.complete(payload);
        return;
    }
}

void MetaGameHubClient::OnBroadcastEvent(int32_t methodId, std::span<const uint8_t> payload) {
    namespace R = ReceiverMethods;
    try {
        if (methodId == R::OnModelUpdated) {
            receiver_.OnModelUpdated(ReadPayload<MetaModels::MetaModel>(payload));
        } else if (methodId == R::OnRequestAddFriend) {
            receiver_.OnRequestAddFriend(ReadPayload<Messages::FriendInvite>(payload));
        } else if (methodId == R::OnFriendRequestAccepted) {
            receiver_.OnFriendRequestAccepted(ReadPayload<std::optional<std::string>>(payload));
        } else if (methodId == R::OnFriendlyBattleInviteArrived) {
            receiver_.OnFriendlyBattleInviteArrived(ReadPayload<Messages::FriendlyBattleInvite>(payload));
        } else if (methodId == R::OnFriendlyBattleCancelled) {
            receiver_.OnFriendlyBattleCancelled(ReadPayload<Messages::CancelBattleInviteSignal>(payload));
        } else if (methodId == R::OnFriendlyBattleRevoked) {
            receiver_.OnFriendlyBattleRevoked(ReadPayload<Messages::RevokeBattleInviteSignal>(payload));
        } else {
            log_.Write(LogChannel::Network,
                       fmt::format("Dropped a callback with an unknown method id {}", methodId));
        }
    } catch (const Wire::MessagePackSerializationException& e) {
        log_.Write(LogChannel::Network,
                   fmt::format("Dropped an unreadable callback (method id {}): {} {}", methodId,
                               Scrub(e.what()), Scrub(std::string(e.InnerMessage()))));
    }
}

// Every call as its method id and argument, for either transport.

template <class Transport>
template <class R>
Pending<R> HubCallsOver<Transport>::Out(int32_t methodId, std::vector<uint8_t> argument) {
    return static_cast<Transport&>(*this).template Call<R>(methodId, std::move(argument));
}

template <class Transport>
Pending<MetaModels::MetaModel> HubCallsOver<Transport>::LoadMetaModel() {
    return Out<MetaModels::MetaModel>(HubMethods::LoadMetaModel, HubArguments::Write());
}
template <class Transport>
Pending<bool> HubCallsOver<Transport>::ApproveCommand(const MetaModels::CommandTransaction& t) {
    return Out<bool>(HubMethods::ApproveCommand, Arg(t));
}
template <class Transport>
Pending<bool> HubCallsOver<Transport>::ApproveCommands(const std::vector<MetaModels::CommandTransaction>& t) {
    return Out<bool>(HubMethods::ApproveCommands, Arg(t));
}
template <class Transport>
Pending<Messages::LeaderboardEntries> HubCallsOver<Transport>::GetLeaderboards(const Text& region) {
    return Out<Messages::LeaderboardEntries>(HubMethods::GetLeaderboards, Arg(region));
}
template <class Transport>
Pending<bool> HubCallsOver<Transport>::AddLeaderboardEntry(const Messages::LeaderboardEntry& entry) {
    return Out<bool>(HubMethods::AddLeaderboardEntry, Arg(entry));
}
template <class Transport>
Pending<std::optional<Messages::PlayerProfileData>> HubCallsOver<Transport>::LoadProfile(const Text& userId) {
    return Out<std::optional<Messages::PlayerProfileData>>(HubMethods::LoadProfile, Arg(userId));
}
template <class Transport>
Pending<bool> HubCallsOver<Transport>::SaveBattleResult(const Messages::BattleResultData& result) {
    return Out<bool>(HubMethods::SaveBattleResult, Arg(result));
}
template <class Transport>
Pending<Messages::BattleResults> HubCallsOver<Transport>::LoadBattleResults() {
    return Out<Messages::BattleResults>(HubMethods::LoadBattleResults, HubArguments::Write());
}
template <class Transport>
Pending<bool> HubCallsOver<Transport>::ConfirmPurchase(const Text& productId) {
    return Out<bool>(HubMethods::ConfirmPurchase, Arg(productId));
}
template <class Transport>
Pending<std::optional<Messages::FriendStates>> HubCallsOver<Transport>::GetFriends() {
    return Out<std::optional<Messages::FriendStates>>(HubMethods::GetFriends, HubArguments::Write());
}
template <class Transport>
Pending<Messages::FriendInvites> HubCallsOver<Transport>::GetFriendInvites() {
    return Out<Messages::FriendInvites>(HubMethods::GetFriendInvites, HubArguments::Write());
}
template <class Transport>
Pending<Messages::FriendInviteResult> HubCallsOver<Transport>::InviteFriend(const Text& userId) {
    return Out<Messages::FriendInviteResult>(HubMethods::InviteFriend, Arg(userId));
}
template <class Transport>
Pending<bool> HubCallsOver<Transport>::RemoveFriend(const Text& userId) {
    return Out<bool>(HubMethods::RemoveFriend, Arg(userId));
}
template <class Transport>
Pending<Nil> HubCallsOver<Transport>::AcceptFriend(const Text& userId, bool isAccepted) {
    return Out<Nil>(HubMethods::AcceptFriend, HubArguments::Write(userId, isAccepted));
}
template <class Transport>
Pending<bool> HubCallsOver<Transport>::InviteFriendlyBattle(const Text& userId, const Text& roomId,
                                                          int32_t timeout,
                                                          PlayerData::CardsData::BattleMode battleMode,
                                                          const Text& locationCode) {
    return Out<bool>(HubMethods::InviteFriendlyBattle,
                     HubArguments::Write(userId, roomId, timeout, battleMode, locationCode));
}
template <class Transport>
Pending<Nil> HubCallsOver<Transport>::CancelFriendlyBattle(const Text& toUserId,
                                                         Messages::CancelFriendlyBattleReason reason) {
    return Out<Nil>(HubMethods::CancelFriendlyBattle, HubArguments::Write(toUserId, reason));
}
template <class Transport>
Pending<Nil> HubCallsOver<Transport>::RevokeFriendlyBattle(const Text& userId) {
    return Out<Nil>(HubMethods::RevokeFriendlyBattle, Arg(userId));
}
template <class Transport>
Pending<Nil> HubCallsOver<Transport>::UpdateGameStatus(Messages::PlayerGameStatus gameStatus) {
    return Out<Nil>(HubMethods::UpdateGameStatus, Arg(gameStatus));
}
template <class Transport>
Pending<bool> HubCallsOver<Transport>::Keepalive() {
    return Out<bool>(HubMethods::Keepalive, HubArguments::Write());
}

// Calls without an awaited answer.

template <class R>
Pending<R> MetaGameHubClient::FireAndForgetClient::Call(int32_t methodId, std::vector<uint8_t> argument) {
    Rpc::Promise<R> result;
    parent.WriteMessage(WriteFireAndForget(methodId, argument))
        .Then([result](const Pending<Nil>& written) mutable {
            if (written.HasError())
                result.SetError(written.Error());
            else
                result.SetValue(R{});
        });
    return result.GetPending();
}

using FireAndForgetClient = MetaGameHubClient::FireAndForgetClient;

IMetaGameHub& FireAndForgetClient::FireAndForget() {
    throw std::logic_error("the fire-and-forget client has no fire-and-forget variant");
}
Pending<Nil> FireAndForgetClient::DisposeAsync() {
    throw std::logic_error("the fire-and-forget client does not own the connection");
}
Pending<Rpc::RpcStatus> FireAndForgetClient::WaitForDisconnect() {
    throw std::logic_error("the fire-and-forget client does not own the connection");
}

template class HubCallsOver<MetaGameHubClient>;
template class HubCallsOver<FireAndForgetClient>;

}  // namespace Halvrek::SharedLogic::Hub
