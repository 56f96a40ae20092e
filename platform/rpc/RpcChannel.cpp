/*
 * Builds a gRPC channel over TLS from a configuration, reports its state and lets it go, with a
 * null channel_ standing for the disposed state.
 */
#include "platform/rpc/RpcChannel.h"

#include <grpcpp/grpcpp.h>

#include <stdexcept>

namespace Halvrek::Rpc {

RpcChannel::RpcChannel(const RpcChannelConfig& config) {
    if (config.target.empty()) throw std::invalid_argument("channel without a target");
    if (config.pemRootCertificates.empty()) throw std::invalid_argument("channel without trusted roots");
    grpc::SslCredentialsOptions tls;
    tls.pem_root_certs = config.pemRootCertificates;
    grpc::ChannelArguments args;
    args.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, config.keepaliveTimeMs);
    args.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, config.keepaliveTimeoutMs);
    if (config.serverNameOverride) args.SetSslTargetNameOverride(*config.serverNameOverride);
    channel_ = grpc::CreateCustomChannel(config.target, grpc::SslCredentials(tls), args);
}

RpcChannel::~RpcChannel() = default;

ConnectivityState RpcChannel::State() const {
    if (!channel_) return ConnectivityState::Shutdown;
    // Passing false only reads the state and does not make an idle channel connect. The cast
    // carries the number over unchanged, so ConnectivityState must keep gRPC's numbering.
    return static_cast<ConnectivityState>(channel_->GetState(false));
}

void RpcChannel::Dispose() {
    channel_.reset();
}

}  // namespace Halvrek::Rpc
