/*
 * Runs the duplex gRPC endpoint. The service creates a Stream for each incoming call; its
 * constructor checks method, version and token, then registers it with the hub and starts reading.
 * Each message read is run through HandleHubCall and its answer queued, while other streams may
 * queue callbacks on it through Push. Two kinds of lock are used, always in the order hub first,
 * stream second: Push and the destructor hold the hub's while taking a stream's, so a stream must
 * not call the hub with its own mutex held.
 */
#include "server/HubServer.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/security/server_credentials.h>

#include <deque>
#include <stdexcept>

#include "server/HubCalls.h"
#include "server/HubContract.h"

namespace Halvrek::Server {

namespace {

// Joins the slices of a message into one block, as the reader needs contiguous bytes. A failed
// dump gives an empty vector.
std::vector<uint8_t> ToBytes(const grpc::ByteBuffer& buffer) {
    std::vector<grpc::Slice> slices;
    std::vector<uint8_t> out;
    if (!buffer.Dump(&slices).ok()) return out;
    for (const auto& s : slices) out.insert(out.end(), s.begin(), s.end());
    return out;
}

// Accepts digits, one dot, digits, at most 23 characters: "1.20" passes; ".5", "3." and "12" do
// not. In "1.2.3" the second dot fails the digit test, since only the first is exempt.
bool MajorMinor(const std::string& text) {
    const size_t dot = text.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == text.size() || text.size() > 23) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != dot && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

}  // namespace

// Allocated with new for each call and deletes itself in OnDone. mutex_ guards the queue, its
// counters and the writing_ and finished_ flags, because reactions and pushes from other streams
// run on different threads.
class HubServer::Stream final : public grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
public:
    Stream(HubServer& hub, grpc::GenericCallbackServerContext* context) : hub_(hub), context_(context) {
        // Each refusal returns before session_ is created and before a read starts. registered_
        // stays false, which keeps OnDone from calling UserId() without a session.
        if (context->method() != Hub::ConnectMethod) {
            Refuse(grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "unknown method"), "hub: a call of an unknown method");
            return;
        }
        std::string authorization, version;
        // Metadata keys and values are not null-terminated, so they are copied by length.
        for (const auto& [k, v] : context->client_metadata()) {
            const std::string key(k.data(), k.size());
            if (key == "authorization") authorization.assign(v.data(), v.size());
            if (key == "versionbalancer") version.assign(v.data(), v.size());
        }
        if (!MajorMinor(version)) {
            Refuse(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "the versionbalancer header must be major.minor"),
                   "hub: refused a connection without a version");
            return;
        }
        std::string userId;
        // The prefix is matched exactly, and 7 is its length with the space. Any other scheme, or
        // no header, counts as Refused.
        const TokenCheck check = authorization.rfind("Bearer ", 0) == 0
                                     ? hub_.service_.CheckAccessToken(authorization.substr(7), userId)
                                     : TokenCheck::Refused;
        if (check != TokenCheck::Valid) {
            const char* why = check == TokenCheck::Expired ? "the access token has expired" : "the access token is not valid";
            Refuse(grpc::Status(grpc::StatusCode::UNAUTHENTICATED, why), std::string("hub: refused a connection: ") + why);
            return;
        }
        // Must exist before Register: from then on Push and IsOnline on other threads read the
        // user id through it.
        session_ = std::make_unique<ModelSession>(userId);
        hub_.Register(this);
        registered_ = true;
        if (hub_.log_) hub_.log_("hub: " + userId + " connected");
        StartSendInitialMetadata();
        StartRead(&readBuffer_);
    }

    [[nodiscard]] const std::string& UserId() const { return session_->UserId(); }

    // May be called from any thread. The limit covers waiting and in-flight bytes: with a limit of
    // 1000 and 900 queued, 100 more fit and 101 end the stream. After the finish, messages are
    // dropped silently.
    void Enqueue(std::vector<uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        if (queuedBytes_ + bytes.size() > hub_.maxQueuedBytes_) {
            if (hub_.log_) hub_.log_("hub: dropped " + UserId() + ", which does not read its answers");
            FinishLocked(grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED, "the answers are not read"));
            // The answers in flight wait on the client's window: cancelling the call frees them now.
            context_->TryCancel();
            return;
        }
        queuedBytes_ += bytes.size();
        queue_.push_back(std::move(bytes));
        // gRPC allows one write at a time. If one is in flight, OnWriteDone starts the next.
        if (!writing_) StartNextLocked();
    }

    void FinishOnce(const grpc::Status& status) {
        std::lock_guard lock(mutex_);
        FinishLocked(status);
    }

    void OnReadDone(bool ok) override {
        // No further message will come, for instance because the client closed its side.
        if (!ok) {
            FinishOnce(grpc::Status::OK);
            return;
        }
        const auto bytes = ToBytes(readBuffer_);
        auto message = Hub::ReadCall(bytes);
        if (auto* bad = std::get_if<Hub::Malformed>(&message)) {
            if (hub_.log_) hub_.log_("hub: " + UserId() + " sent a message that is not a call: " + bad->reason);
            FinishOnce(grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "not a hub call: " + bad->reason));
            return;
        }
        const auto& call = std::get<Hub::Call>(message);
        // The next read starts only after this returns, so calls of one stream run one at a time
        // and in order. mutex_ is not held here, since the call may push through the hub, even to
        // this same stream.
        const HubReply reply = HandleHubCall(hub_.service_, hub_, *session_, call);
        if (!reply.ok && hub_.log_)
            hub_.log_("hub: call " + std::to_string(call.methodId) + " of " + UserId() + " failed: " + reply.detail);
        if (call.messageId) {
            Enqueue(reply.ok ? Hub::WriteAnswer(*call.messageId, call.methodId, reply.result)
                             : Hub::WriteErrorAnswer(*call.messageId, reply.status, reply.detail));
        }
        // Enqueue above, or a cancellation, may have finished the stream meanwhile. Checking and
        // starting under one lock keeps a read from starting after the finish.
        std::lock_guard lock(mutex_);
        if (!finished_) StartRead(&readBuffer_);
    }

    void OnWriteDone(bool ok) override {
        std::lock_guard lock(mutex_);
        writing_ = false;
        // The bytes stay counted until the write is done, so a client that stops reading cannot
        // hide them from the limit.
        queuedBytes_ -= writingBytes_;
        writingBytes_ = 0;
        if (!ok) {
            FinishLocked(grpc::Status::OK);
            return;
        }
        if (!queue_.empty()) StartNextLocked();
    }

    void OnCancel() override { FinishOnce(grpc::Status::CANCELLED); }

    // gRPC's last reaction for this object. Unregister waits for the hub's lock, so no Push is
    // still using the pointer when the object is deleted.
    void OnDone() override {
        if (registered_) {
            hub_.Unregister(this);
            if (hub_.log_) hub_.log_("hub: " + UserId() + " disconnected");
        }
        delete this;
    }

private:
    void Refuse(const grpc::Status& status, const std::string& line) {
        if (hub_.log_) hub_.log_(line);
        FinishOnce(status);
    }
    // Needs mutex_ held, a non-empty queue and no write in flight. The slice copies the bytes, so
    // the front may be popped at once, but writeBuffer_ has to stay untouched until OnWriteDone.
    void StartNextLocked() {
        grpc::Slice slice(queue_.front().data(), queue_.front().size());
        writeBuffer_ = grpc::ByteBuffer(&slice, 1);
        writingBytes_ = queue_.front().size();
        queue_.pop_front();
        writing_ = true;
        StartWrite(&writeBuffer_);
    }
    // Finish may be called only once per call, while read, write, cancel and shutdown paths can
    // all end here. The first status wins.
    void FinishLocked(const grpc::Status& status) {
        if (finished_) return;
        finished_ = true;
        queue_.clear();
        // Only the write in flight is still counted. OnWriteDone will subtract it, and a plain
        // zero here would make that subtraction wrap around.
        queuedBytes_ = writingBytes_;
        Finish(status);
    }

    HubServer& hub_;
    grpc::GenericCallbackServerContext* context_;
    std::unique_ptr<ModelSession> session_;
    bool registered_ = false;
    grpc::ByteBuffer readBuffer_;
    grpc::ByteBuffer writeBuffer_;
    std::mutex mutex_;
    std::deque<std::vector<uint8_t>> queue_;
    size_t queuedBytes_ = 0;   // queued and in flight
    size_t writingBytes_ = 0;  // in flight
    bool writing_ = false;
    bool finished_ = false;
};

// The generic service receives calls of every method name, so checking the name is left to the
// Stream.
class HubServer::Service final : public grpc::CallbackGenericService {
public:
    explicit Service(HubServer& hub) : hub_(hub) {}
    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
        return new Stream(hub_, context);
    }

private:
    HubServer& hub_;
};

HubServer::HubServer(MetaService& service, HubServerOptions options, Log log)
    : service_(service), log_(std::move(log)), maxQueuedBytes_(options.maxQueuedBytes), grpcService_(std::make_unique<Service>(*this)) {
    grpc::SslServerCredentialsOptions tls;
    tls.pem_key_cert_pairs.push_back({options.keyPem, options.certificatePem});
    grpc::ServerBuilder builder;
    // port_ receives the port actually bound, which matters when the options ask for port 0. It
    // stays 0 when binding fails, and the check after the start relies on that.
    builder.AddListeningPort(options.host + ":" + std::to_string(options.port), grpc::SslServerCredentials(tls), &port_);
    // The client pings every 5 s on a quiet stream; let it.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, 1000);
    // Zero turns off the strike limit, so pings that come too often do not close the connection.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
    builder.SetMaxReceiveMessageSize(static_cast<int>(options.maxMessageBytes));
    builder.RegisterCallbackGenericService(grpcService_.get());
    server_ = builder.BuildAndStart();
    if (!server_ || port_ == 0) throw std::runtime_error("the hub did not start on " + options.host + ":" + std::to_string(options.port));
}

// Streams are asked to finish under the lock, which keeps them alive during the loop. It must be
// released before Shutdown and Wait, because each OnDone needs it in Unregister and Wait would
// otherwise not return. Calls still open after two seconds are cancelled.
HubServer::~HubServer() {
    {
        std::lock_guard lock(mutex_);
        for (auto* s : streams_) s->FinishOnce(grpc::Status(grpc::StatusCode::UNAVAILABLE, "the server is stopping"));
    }
    server_->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    server_->Wait();
}

void HubServer::Register(Stream* s) {
    std::lock_guard lock(mutex_);
    streams_.insert(s);
}

void HubServer::Unregister(Stream* s) {
    std::lock_guard lock(mutex_);
    streams_.erase(s);
}

size_t HubServer::OpenConnections() const {
    std::lock_guard lock(mutex_);
    return streams_.size();
}

bool HubServer::IsOnline(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    for (auto* s : streams_)
        if (s->UserId() == userId) return true;
    return false;
}

// Queues a copy on each of the user's streams, as one user may be connected several times. Holding
// the lock for the whole loop keeps those streams from being deleted. True means a stream was
// found, not that the message was delivered.
bool HubServer::Push(const std::string& userId, const std::vector<uint8_t>& message) {
    std::lock_guard lock(mutex_);
    bool any = false;
    for (auto* s : streams_)
        if (s->UserId() == userId) {
            s->Enqueue(message);
            any = true;
        }
    return any;
}

}  // namespace Halvrek::Server
