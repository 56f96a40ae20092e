/*
 * Carries a gRPC status as a plain value or as an exception that keeps the code and detail beside
 * a formatted message.
 */
#pragma once
// A failed call or connection: the transport's status code (gRPC numbering) and its detail text.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Halvrek::Rpc {

enum class StatusCode : int32_t {
    OK = 0,
    Cancelled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    DeadlineExceeded = 4,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    ResourceExhausted = 8,
    FailedPrecondition = 9,
    Aborted = 10,
    OutOfRange = 11,
    Unimplemented = 12,
    Internal = 13,
    Unavailable = 14,
    DataLoss = 15,
    Unauthenticated = 16,
};

struct RpcStatus {
    StatusCode code = StatusCode::OK;
    std::string detail;
};

class RpcException : public std::runtime_error {
public:
    // The base class is initialised before the members, so the message is built from detail before
    // detail is moved into detail_. The code appears as its number: Unavailable with the detail
    // "down" gives Status(StatusCode="14", Detail="down").
    RpcException(StatusCode code, std::string detail)
        : std::runtime_error("Status(StatusCode=\"" + std::to_string(static_cast<int32_t>(code)) +
                             "\", Detail=\"" + detail + "\")"),
          code_(code),
          detail_(std::move(detail)) {}
    explicit RpcException(const RpcStatus& status) : RpcException(status.code, status.detail) {}

    [[nodiscard]] StatusCode Code() const { return code_; }
    [[nodiscard]] const std::string& Detail() const { return detail_; }

private:
    StatusCode code_;
    std::string detail_;
};

}  // namespace Halvrek::Rpc
