/*
 * Numbers the states of a channel from 0 to 4 and gives each its name as text, also at compile
 * time.
 */
#pragma once
// The connectivity state of a channel, with the transport's own numbering.
#include <cstdint>
#include <string_view>

namespace Halvrek::Rpc {

enum class ConnectivityState : int32_t {
    Idle = 0,
    Connecting = 1,
    Ready = 2,
    TransientFailure = 3,
    Shutdown = 4,
};

[[nodiscard]] constexpr std::string_view ConnectivityStateName(ConnectivityState state) {
    switch (state) {
        case ConnectivityState::Idle:
            return "Idle";
        case ConnectivityState::Connecting:
            return "Connecting";
        case ConnectivityState::Ready:
            return "Ready";
        case ConnectivityState::TransientFailure:
            return "TransientFailure";
        case ConnectivityState::Shutdown:
            return "Shutdown";
    }
    // A number outside the enum, such as 7 cast to it, matches no case and gives an empty name.
    return "";
}

}  // namespace Halvrek::Rpc
