#pragma once
// One long-lived bidirectional streaming call carrying raw byte messages. The transport runs on
// the transport's own threads; everything it reports (the connection, each message read, each write
// done, the end of the call) is posted to the main-thread dispatcher, and every operation of this
// class is called on the main thread.
//
// Writes are queued and written one at a time, in order. The call counts as connected once the
// server's initial metadata arrives; a call that ends before that fails `Connected()` with the
// call's status.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rpc/IMainThreadDispatcher.h"
#include "platform/rpc/Pending.h"
#include "platform/rpc/RpcChannel.h"
#include "platform/rpc/RpcException.h"

namespace Halvrek::Rpc {

using Metadata = std::vector<std::pair<std::string, std::string>>;

class DuplexStream {
public:
    using MessageHandler = std::function<void(std::vector<uint8_t> message)>;

    // Starts the call `method` ("/Service/Method") on the channel with the request headers (keys in
    // lower case). A dispatcher owned by a shared_ptr is kept alive by the
    // stream (the call may end on a transport thread after its owner is gone); any other must outlive it. `onMessage` runs on the main thread.
    // Fails with RpcException(Unavailable) when the channel was disposed.
    [[nodiscard]] static std::shared_ptr<DuplexStream> Open(RpcChannel& channel, const std::string& method,
                                                            const Metadata& headers,
                                                            IMainThreadDispatcher& dispatcher,
                                                            MessageHandler onMessage);
    // Cancels the call if it is still running and waits for the transport to let go of it.
    ~DuplexStream();
    DuplexStream(const DuplexStream&) = delete;
    DuplexStream& operator=(const DuplexStream&) = delete;

    // Completes when the server has accepted the call; fails with the call's status otherwise.
    [[nodiscard]] Pending<Nil> Connected() const;
    // Completes once the message is written; fails with RpcException when the call has ended.
    Pending<Nil> Write(std::vector<uint8_t> message);
    // Completes with the final status when the call ends, for whatever reason.
    [[nodiscard]] Pending<RpcStatus> WaitForDisconnect() const;
    // Cancels the call; completes when it has ended.
    Pending<Nil> DisposeAsync();
    [[nodiscard]] bool IsOpen() const;

    struct Shared;
    class Reactor;

private:
    DuplexStream() = default;
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<Reactor> reactor_;
};

}  // namespace Halvrek::Rpc
