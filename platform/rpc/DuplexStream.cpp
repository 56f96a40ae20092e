/*
 * Runs one gRPC bidirectional call on behalf of an owner on the main thread. Transport callbacks
 * touch only the reactor's own fields, with the write queue under its mutex; promises and the
 * message handler live in Shared and are reached through posted work. A write gets a ticket, its
 * promise waits in Shared under that ticket while the bytes pass through the reactor's queue, and
 * the ticket comes back in posted work to settle the promise. That work holds Shared weakly, so
 * results still queued when the stream is destroyed are dropped.
 */
#include "platform/rpc/DuplexStream.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace Halvrek::Rpc {

namespace {

// One message may be spread over several slices, which are joined here in order; a buffer that
// cannot be dumped gives an empty vector.
std::vector<uint8_t> ToBytes(const grpc::ByteBuffer& buffer) {
    std::vector<grpc::Slice> slices;
    std::vector<uint8_t> out;
    if (!buffer.Dump(&slices).ok()) return out;
    out.reserve(buffer.Length());
    for (const auto& s : slices) out.insert(out.end(), s.begin(), s.end());
    return out;
}

grpc::ByteBuffer ToBuffer(const std::vector<uint8_t>& bytes) {
    // This slice constructor copies the bytes, so the caller may free the vector as soon as the
    // buffer is made.
    grpc::Slice slice(bytes.data(), bytes.size());
    return grpc::ByteBuffer(&slice, 1);
}

RpcStatus ToStatus(const grpc::Status& s) {
    return RpcStatus{static_cast<StatusCode>(s.error_code()), s.error_message()};
}

// Set as the last thing the transport does with a call.
struct DoneLatch {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    void Set() {
        std::lock_guard lock(mutex);
        done = true;
        cv.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex);
        // The flag is checked before sleeping, so a Set that came earlier is not missed.
        cv.wait(lock, [&] { return done; });
    }
};

}  // namespace

// Main-thread state: touched only by work run on the main thread.
struct DuplexStream::Shared {
    MessageHandler onMessage;
    Promise<Nil> connected;
    Promise<RpcStatus> disconnected;
    // Promises of writes not yet settled, by ticket; an entry leaves when its write finishes, is
    // dropped or the call ends.
    std::map<uint64_t, Promise<Nil>> writes;
    uint64_t nextTicket = 1;
    bool ended = false;
};

class DuplexStream::Reactor final : public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
public:
    // Locking the weak pointer gives null for a dispatcher no shared_ptr owns; then only the plain
    // reference is held.
    Reactor(IMainThreadDispatcher& dispatcher, std::weak_ptr<Shared> shared)
        : dispatcher_(dispatcher), keptDispatcher_(dispatcher.weak_from_this().lock()), shared_(std::move(shared)),
          latch_(std::make_shared<DoneLatch>()) {}

    grpc::ClientContext context;

    void Start(grpc::GenericStub& stub, const std::string& method) {
        stub.PrepareBidiStreamingCall(&context, method, grpc::StubOptions(), this);
        // Queued before StartCall so that the first message already has a buffer to land in.
        StartRead(&readBuffer_);
        StartCall();
    }

    // False when the call can take no more writes.
    bool Enqueue(uint64_t ticket, std::vector<uint8_t> bytes) {
        std::lock_guard lock(mutex_);
        if (closed_) return false;
        queue_.emplace_back(ticket, std::move(bytes));
        // With a write in flight the message just waits, and OnWriteDone starts it; gRPC allows
        // one outstanding write per call.
        if (!writing_) StartNextLocked();
        return true;
    }

    void Cancel() { context.TryCancel(); }
    void WaitDone() { latch_->Wait(); }

    void OnReadInitialMetadataDone(bool ok) override {
        if (!ok) return;  // the status follows in OnDone
        Post([](Shared& s) { s.connected.SetValue(Nil{}); });
    }

    void OnReadDone(bool ok) override {
        // A failed read means no more messages, so no new read starts; OnDone reports the end.
        if (!ok) return;
        // The bytes are copied out before the next StartRead reuses the buffer.
        auto bytes = std::make_shared<std::vector<uint8_t>>(ToBytes(readBuffer_));
        Post([bytes](Shared& s) {
            if (s.onMessage && !s.ended) s.onMessage(std::move(*bytes));
        });
        StartRead(&readBuffer_);
    }

    void OnWriteDone(bool ok) override {
        uint64_t done = 0;
        std::vector<uint64_t> dropped;
        {
            std::lock_guard lock(mutex_);
            // Read before StartNextLocked overwrites it. If ticket 1 fails while 2 and 3 are
            // queued, done is 1 and dropped holds 2 and 3, and all three promises fail.
            done = current_;
            writing_ = false;
            if (!ok) {
                closed_ = true;
                for (auto& q : queue_) dropped.push_back(q.first);
                queue_.clear();
            } else if (!queue_.empty()) {
                StartNextLocked();
            }
        }
        Post([done, ok, dropped](Shared& s) {
            auto finish = [&](uint64_t t, bool written) {
                auto it = s.writes.find(t);
                if (it == s.writes.end()) return;
                // The entry is erased before the promise completes, because completion runs
                // continuations inline and they may call Write, which changes this map.
                Promise<Nil> p = it->second;
                s.writes.erase(it);
                if (written)
                    p.SetValue(Nil{});
                else
                    p.Fail(RpcException(StatusCode::Unavailable, "the call has ended"));
            };
            finish(done, ok);
            for (uint64_t t : dropped) finish(t, false);
        });
    }

    void OnDone(const grpc::Status& status) override {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
            queue_.clear();
        }
        const RpcStatus st = ToStatus(status);
        Post([st](Shared& s) {
            // Set before any promise fails, so a continuation that calls Write is refused at once
            // instead of adding a ticket that nothing would settle.
            s.ended = true;
            if (!s.connected.IsDone()) s.connected.Fail(RpcException(st));
            // Moved out first so that continuations cannot alter the map while it is being walked.
            auto writes = std::move(s.writes);
            s.writes.clear();
            for (auto& [t, p] : writes) p.Fail(RpcException(StatusCode::Unavailable, "the call has ended"));
            s.disconnected.SetValue(st);
        });
        auto latch = latch_;  // the reactor may be gone as soon as the latch is set
        // Comes after Post, which still uses the reactor's members; the destructor may proceed
        // from here on.
        latch->Set();
    }

private:
    template <class F>
    void Post(F work) {
        dispatcher_.Post([weak = shared_, work = std::move(work)]() mutable {
            // The locked pointer keeps Shared alive while the work runs, even if a handler lets go
            // of the stream.
            if (auto s = weak.lock()) work(*s);
        });
    }

    // Needs mutex_ held, a non-empty queue and no write in flight. The two names refer into the
    // front entry, so both are used before it is popped.
    void StartNextLocked() {
        auto& [ticket, bytes] = queue_.front();
        current_ = ticket;
        writeBuffer_ = ToBuffer(bytes);
        queue_.pop_front();
        writing_ = true;
        StartWrite(&writeBuffer_);
    }

    IMainThreadDispatcher& dispatcher_;
    std::shared_ptr<IMainThreadDispatcher> keptDispatcher_;
    std::weak_ptr<Shared> shared_;
    std::shared_ptr<DoneLatch> latch_;
    grpc::ByteBuffer readBuffer_;
    // A member because gRPC needs the buffer to stay valid until OnWriteDone.
    grpc::ByteBuffer writeBuffer_;
    std::mutex mutex_;
    std::deque<std::pair<uint64_t, std::vector<uint8_t>>> queue_;
    uint64_t current_ = 0;
    bool writing_ = false;
    bool closed_ = false;
};

std::shared_ptr<DuplexStream> DuplexStream::Open(RpcChannel& channel, const std::string& method,
                                                 const Metadata& headers, IMainThreadDispatcher& dispatcher,
                                                 MessageHandler onMessage) {
    if (channel.IsDisposed()) throw RpcException(StatusCode::Unavailable, "the channel was disposed");
    std::shared_ptr<DuplexStream> stream(new DuplexStream());
    stream->shared_ = std::make_shared<Shared>();
    stream->shared_->onMessage = std::move(onMessage);
    stream->reactor_ = std::make_shared<Reactor>(dispatcher, stream->shared_);
    // Request headers must be in the context before the call starts.
    for (const auto& [key, value] : headers) stream->reactor_->context.AddMetadata(key, value);
    grpc::GenericStub stub(channel.Raw());
    stream->reactor_->Start(stub, method);
    return stream;
}

DuplexStream::~DuplexStream() {
    if (!reactor_) return;
    // Cancelling first keeps the wait short. The wait blocks this thread but cannot deadlock on
    // it, as OnDone only posts its work and never waits for it to run.
    reactor_->Cancel();
    reactor_->WaitDone();
}

Pending<Nil> DuplexStream::Connected() const {
    return shared_->connected.GetPending();
}

Pending<Nil> DuplexStream::Write(std::vector<uint8_t> message) {
    if (shared_->ended)
        return Pending<Nil>::FromError(RpcException(StatusCode::Unavailable, "the call has ended"));
    const uint64_t ticket = shared_->nextTicket++;
    Promise<Nil> p;
    shared_->writes.emplace(ticket, p);
    // The reactor closes on a transport thread before the main thread sees ended, so a write in
    // between is refused here while its promise stays in the map until the end work fails it.
    if (!reactor_->Enqueue(ticket, std::move(message))) {
        // Already closing: the end of the call, already posted, fails it.
    }
    return p.GetPending();
}

Pending<RpcStatus> DuplexStream::WaitForDisconnect() const {
    return shared_->disconnected.GetPending();
}

Pending<Nil> DuplexStream::DisposeAsync() {
    reactor_->Cancel();
    Promise<Nil> done;
    // Runs at once when the call has already ended, so disposing again also completes. Unlike the
    // destructor, this does not block.
    shared_->disconnected.GetPending().Then(
        [done](const Pending<RpcStatus>&) mutable { done.SetValue(Nil{}); });
    return done.GetPending();
}

bool DuplexStream::IsOpen() const {
    return !shared_->ended && shared_->connected.IsDone() && !shared_->connected.GetPending().HasError();
}

}  // namespace Halvrek::Rpc
