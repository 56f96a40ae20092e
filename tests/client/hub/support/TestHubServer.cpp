/*
 * Plays the hub's server side over gRPC with scripted replies. Each incoming stream gets a reactor
 * that checks method and token, then reads client frames one after another and passes the calls to
 * the server, which records them and picks a reply. The reactor sends that reply, holds the call,
 * stays silent or ends the stream. Test threads and gRPC threads meet in the server's mutex, and
 * each reactor has a second one for its own writes. Where both are needed the server's is taken
 * first, so a reactor must not call the server while holding its own.
 */
#include "tests/client/hub/support/TestHubServer.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/security/server_credentials.h>

#include <condition_variable>
#include <deque>

#include "meta/model/hub/HubMethodId.h"

namespace Halvrek::Testing {

using SharedLogic::Hub::HubCall;
namespace Hub = SharedLogic::Hub;

namespace {

// A buffer may consist of several slices, which are joined in order. If it cannot be read the
// result is empty.
std::vector<uint8_t> ToBytes(const grpc::ByteBuffer& buffer) {
    std::vector<grpc::Slice> slices;
    std::vector<uint8_t> out;
    if (!buffer.Dump(&slices).ok()) return out;
    for (const auto& s : slices) out.insert(out.end(), s.begin(), s.end());
    return out;
}

}  // namespace

// Lives on the heap and deletes itself in OnDone. gRPC allows one write at a time per stream, so
// further frames wait in queue_ while writing_ is set.
class TestHubServer::StreamReactor final
    : public grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
public:
    StreamReactor(TestHubServer& server, grpc::GenericCallbackServerContext* context) : server_(server) {
        Headers headers;
        // gRPC's strings are views without a terminating zero, so they are copied with their
        // lengths.
        for (const auto& [k, v] : context->client_metadata())
            headers.emplace(std::string(k.data(), k.size()), std::string(v.data(), v.size()));
        std::string authorization;
        if (auto it = headers.find("authorization"); it != headers.end()) authorization = it->second;
        bool refuse = false;
        {
            std::lock_guard lock(server_.mutex_);
            server_.connections_.push_back(headers);
            // Connections are recorded above even when refused. A missing header leaves
            // authorization empty, which can never equal text that starts with "Bearer ".
            refuse = server_.refuseAll_ || authorization != "Bearer " + server_.token_;
        }
        server_.changed_.notify_all();
        // Checked before the token, so an unknown method is reported as such even with a wrong
        // token. Neither refusal registers the stream, and Push does not reach it.
        if (context->method() != Hub::HubConnectMethod) {
            FinishOnce(grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "unknown method"));
            return;
        }
        if (refuse) {
            FinishOnce(grpc::Status(grpc::StatusCode::UNAUTHENTICATED, RefusalDetail(authorization)));
            return;
        }
        // Registered before the headers are sent, so a client that has seen them can already be
        // reached by Push.
        server_.Register(this);
        StartSendInitialMetadata();
        StartRead(&readBuffer_);
    }

    void Enqueue(std::vector<uint8_t> bytes, bool thenDrop = false) {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        queue_.push_back(std::move(bytes));
        // Once set, the wish to drop stays. It takes effect in OnWriteDone when the queue has run
        // empty, so frames queued earlier or meanwhile still go out first.
        dropAfterWrites_ = dropAfterWrites_ || thenDrop;
        if (!writing_) StartNextLocked();
    }

    void FinishOnce(const grpc::Status& status) {
        std::lock_guard lock(mutex_);
        FinishLocked(status);
    }

    void OnReadDone(bool ok) override {
        // No more messages will come, because the client finished sending or the stream broke.
        if (!ok) {
            FinishOnce(grpc::Status::OK);
            return;
        }
        const auto bytes = ToBytes(readBuffer_);
        auto message = Hub::ReadClientMessage(bytes);
        if (auto* call = std::get_if<HubCall>(&message)) {
            // Called without this reactor's lock, since Handle takes the server's lock and may run
            // a test's handler, which may itself push frames to this stream.
            const Reply reply = server_.Handle(*call);
            // A call without a message id is recorded and handled, but the reply is ignored,
            // whatever its action.
            if (call->messageId) {
                switch (reply.action) {
                    case Action::Answer:
                        Enqueue(Hub::WriteAnswer(*call->messageId, call->methodId, reply.payload));
                        break;
                    case Action::ErrorAnswer:
                        Enqueue(Hub::WriteErrorAnswer(*call->messageId, reply.status, reply.detail,
                                                      "server error"));
                        break;
                    case Action::Stall:
                        break;
                    case Action::Hold:
                        server_.Hold(this, *call);
                        break;
                    case Action::DropStream:
                        FinishOnce(
                            grpc::Status(grpc::StatusCode::UNAVAILABLE, "stream dropped by the test server"));
                        // Returns without starting another read, since the stream is finished.
                        return;
                    case Action::AnswerThenDrop:
                        Enqueue(Hub::WriteAnswer(*call->messageId, call->methodId, reply.payload), true);
                        break;
                }
            }
        }
        std::lock_guard lock(mutex_);
        // The next read starts only now, so calls of one stream are handled one by one in order,
        // and readBuffer_ is not overwritten while in use.
        if (!finished_) StartRead(&readBuffer_);
    }

    void OnWriteDone(bool ok) override {
        std::lock_guard lock(mutex_);
        writing_ = false;
        if (!ok) {
            FinishLocked(grpc::Status::OK);
            return;
        }
        if (!queue_.empty())
            StartNextLocked();
        else if (dropAfterWrites_)
            FinishLocked(grpc::Status(grpc::StatusCode::UNAVAILABLE, "stream dropped after the answer"));
    }

    // The stream may have been finished already, in which case FinishOnce does nothing.
    void OnCancel() override { FinishOnce(grpc::Status::CANCELLED); }

    void OnDone() override {
        // Must come before the delete. Push, DropAll and ReleaseHeld use reactors from the set
        // under the server's lock, so once this returns none of them can still reach this object.
        server_.Unregister(this);
        delete this;
    }

private:
    // Needs mutex_ held, a non-empty queue and no write under way.
    void StartNextLocked() {
        writeBuffer_ = grpc::ByteBuffer();
        // The slice copies the bytes, so the front element can be popped. The buffer is a member
        // because it must stay untouched until OnWriteDone.
        grpc::Slice slice(queue_.front().data(), queue_.front().size());
        writeBuffer_ = grpc::ByteBuffer(&slice, 1);
        queue_.pop_front();
        writing_ = true;
        StartWrite(&writeBuffer_);
    }
    // Needs mutex_ held. Finish may be called only once per stream, and read errors, cancellation
    // and drops can all lead here, so the flag lets the first status win. Frames still queued are
    // discarded.
    void FinishLocked(const grpc::Status& status) {
        if (finished_) return;
        finished_ = true;
        queue_.clear();
        Finish(status);
    }

    TestHubServer& server_;
    grpc::ByteBuffer readBuffer_;
    grpc::ByteBuffer writeBuffer_;
    std::mutex mutex_;
    std::deque<std::vector<uint8_t>> queue_;
    bool writing_ = false;
    bool finished_ = false;
    bool dropAfterWrites_ = false;
};

// A generic service receives every method as raw bytes, which is why the reactor compares the
// method name itself.
class TestHubServer::Service final : public grpc::CallbackGenericService {
public:
    explicit Service(TestHubServer& server) : server_(server) {}
    grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* context) override {
        return new StreamReactor(server_, context);
    }

private:
    TestHubServer& server_;
};

TestHubServer::TestHubServer(const TestCertificates& certificates, std::string acceptedToken)
    : token_(std::move(acceptedToken)), service_(std::make_unique<Service>(*this)) {
    grpc::SslServerCredentialsOptions tls;
    // The pair is in the order private key, then certificate.
    tls.pem_key_cert_pairs.push_back({certificates.serverKeyPem, certificates.serverCertificatePem});
    grpc::ServerBuilder builder;
    // Port 0 asks the system for a free port, and port_ is filled in when the server starts.
    builder.AddListeningPort("127.0.0.1:0", grpc::SslServerCredentials(tls), &port_);
    // The client pings every 5 s on a quiet stream; let it.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, 1000);
    // Zero strikes means the server never closes a connection for pinging too often.
    builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
    // The server uses this object without owning it, so it must live until the server has shut
    // down.
    builder.RegisterCallbackGenericService(service_.get());
    server_ = builder.BuildAndStart();
    if (!server_ || port_ == 0) throw std::runtime_error("the test hub server did not start");
}

TestHubServer::~TestHubServer() {
    // Ends the streams first, because Shutdown would otherwise wait for them until its two-second
    // limit and then cancel them.
    DropAll();
    server_->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
    server_->Wait();
}

void TestHubServer::SetHandler(int32_t methodId, Handler handler) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier handler for the same method. A call already being handled keeps the copy
    // it took.
    handlers_[methodId] = std::move(handler);
}

void TestHubServer::SetModelBytes(std::vector<uint8_t> bytes) {
    std::lock_guard lock(mutex_);
    modelBytes_ = std::move(bytes);
}

void TestHubServer::SetRefuseAll(bool refuse) {
    std::lock_guard lock(mutex_);
    refuseAll_ = refuse;
}

std::string TestHubServer::RefusalDetail(const std::string& authorization) {
    // The header is repeated as received, "Bearer " and token included, so this text reaches the
    // client in the status.
    return "token refused: " + authorization;
}

// A test's handler comes before the built-in replies, so Keepalive and LoadMetaModel can be
// overridden as well.
TestHubServer::Reply TestHubServer::Handle(const HubCall& call) {
    Handler handler;
    std::vector<uint8_t> model;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        if (auto it = handlers_.find(call.methodId); it != handlers_.end()) handler = it->second;
        model = modelBytes_;
    }
    // The call is recorded and announced before its handler runs, so a test can wait for its
    // arrival even if the handler blocks.
    changed_.notify_all();
    // Runs on the copy and without the lock, so a handler may call the server's own methods, which
    // lock the same mutex.
    if (handler) return handler(call);
    if (call.methodId == Hub::HubMethods::Keepalive) return Reply::Answer({0xC3});
    if (call.methodId == Hub::HubMethods::LoadMetaModel && !model.empty()) return Reply::Answer(model);
    // LoadMetaModel also ends here as long as no model bytes have been set.
    return Reply::Error(12, "no handler for the method");
}

void TestHubServer::Register(StreamReactor* r) {
    {
        std::lock_guard lock(mutex_);
        streams_.insert(r);
    }
    changed_.notify_all();
}

void TestHubServer::Unregister(StreamReactor* r) {
    {
        std::lock_guard lock(mutex_);
        streams_.erase(r);
    }
    changed_.notify_all();
}

void TestHubServer::Hold(StreamReactor* r, const HubCall& call) {
    {
        std::lock_guard lock(mutex_);
        // Only the reactor's address is kept, and it may end before the release. ReleaseHeld has
        // to check it against streams_ before using it.
        held_.emplace_back(r, call);
    }
    changed_.notify_all();
}

size_t TestHubServer::HeldCalls() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

size_t TestHubServer::ReleaseHeld(const Handler& answer) {
    std::vector<std::pair<StreamReactor*, HubCall>> held;
    {
        std::lock_guard lock(mutex_);
        // Takes the whole list at once, so no call is answered twice, and calls held from now on
        // wait for the next release.
        held.swap(held_);
    }
    std::vector<std::pair<StreamReactor*, std::vector<uint8_t>>> out;
    for (const auto& [r, call] : held) {
        // The answers are made without the lock, for the same reason as in Handle.
        const Reply reply = answer(call);
        if (!call.messageId) continue;
        // Only ErrorAnswer is told apart. Any other action, Stall included, is sent as a plain
        // answer with its payload.
        if (reply.action == Action::ErrorAnswer)
            out.emplace_back(r, Hub::WriteErrorAnswer(*call.messageId, reply.status, reply.detail, "server error"));
        else
            out.emplace_back(r, Hub::WriteAnswer(*call.messageId, call.methodId, reply.payload));
    }
    size_t answered = 0;
    // Held across check and Enqueue, so a reactor found in the set cannot unregister and delete
    // itself in between.
    std::lock_guard lock(mutex_);
    for (auto& [r, bytes] : out) {
        if (!streams_.contains(r)) continue;  // that stream has ended: the reactor may be gone
        r->Enqueue(std::move(bytes));
        ++answered;
    }
    // Counts only answers handed to streams still registered, so it can be lower than the number
    // of held calls.
    return answered;
}

void TestHubServer::Push(const std::vector<uint8_t>& bytes) {
    std::lock_guard lock(mutex_);
    for (auto* s : streams_) s->Enqueue(bytes);
}

void TestHubServer::DropAll() {
    std::lock_guard lock(mutex_);
    // Finishing does not change the set during the loop, since reactors leave it in OnDone, which
    // has to wait for this lock. OpenStreams may therefore still count them right after this call.
    for (auto* s : streams_)
        s->FinishOnce(grpc::Status(grpc::StatusCode::UNAVAILABLE, "stream dropped by the test server"));
}

std::vector<HubCall> TestHubServer::Calls() const {
    std::lock_guard lock(mutex_);
    // Returned as a copy, so the caller can read it while new calls arrive.
    return calls_;
}

std::vector<TestHubServer::Headers> TestHubServer::Connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

size_t TestHubServer::OpenStreams() const {
    std::lock_guard lock(mutex_);
    return streams_.size();
}

bool TestHubServer::WaitUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition runs without the lock, because it usually calls methods such as Calls that
    // take this non-recursive mutex.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::unique_lock lock(mutex_);
        // A change between the check and this wait would go unnoticed, so the wait is cut into 10
        // ms slices. The main-thread queue is not pumped meanwhile.
        changed_.wait_for(lock, std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace Halvrek::Testing
