#pragma once
// A TLS channel to one endpoint. The server certificate is checked against the roots given in the
// configuration; there is no plain-text mode. Creating a channel does not connect.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/rpc/ConnectivityState.h"

namespace grpc {
class Channel;
}

namespace Halvrek::Rpc {

struct RpcChannelConfig {
    std::string target;               // "host:port"
    std::string pemRootCertificates;  // the trusted roots, PEM; required
    // The name the certificate must carry when it differs from the target's host.
    std::optional<std::string> serverNameOverride;
    int32_t keepaliveTimeMs = 5000;
    int32_t keepaliveTimeoutMs = 5000;
};

class RpcChannel {
public:
    // std::invalid_argument without a target or without roots.
    explicit RpcChannel(const RpcChannelConfig& config);
    ~RpcChannel();
    RpcChannel(const RpcChannel&) = delete;
    RpcChannel& operator=(const RpcChannel&) = delete;

    // Shutdown once disposed.
    [[nodiscard]] ConnectivityState State() const;
    // Drops the channel (streams opened on it keep their connection until disposed).
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return channel_ == nullptr; }
    [[nodiscard]] const std::shared_ptr<grpc::Channel>& Raw() const { return channel_; }

private:
    std::shared_ptr<grpc::Channel> channel_;
};

}  // namespace Halvrek::Rpc
