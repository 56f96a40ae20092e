#pragma once
// Runtime-player data: the start data each participant sends into the running simulation
// (SimulationSession::SetPlayerData). The session reads the bytes with the game's reader when they
// arrive with a tick's input; from that tick on the frame gives the decoded value:
//
//     const RuntimePlayer* p = GetPlayerData<RuntimePlayer>(frame, player);   // while a tick runs
//
// Bytes that fail to read leave the player's earlier data in place.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/simkit/Frame.h"
#include "platform/simkit/SimulationContext.h"

namespace Halvrek::SimKit {

struct PlayerDataReader {
    const void* Tag = nullptr;
    // The decoded value, or nullptr when the bytes do not read (may also throw std::exception).
    std::function<std::shared_ptr<const void>(const std::vector<uint8_t>&)> Read;

    // read: T(const std::vector<uint8_t>&) or std::optional<T>(...), throwing or returning nullopt on
    // failure.
    template <class T, class F>
    [[nodiscard]] static PlayerDataReader Of(F read) {
        PlayerDataReader r;
        r.Tag = &Detail::TypeTag<T>::Tag;
        r.Read = [read = std::move(read)](const std::vector<uint8_t>& bytes) -> std::shared_ptr<const void> {
            auto value = read(bytes);
            if constexpr (std::is_same_v<decltype(value), std::optional<T>>) {
                if (!value) return nullptr;
                return std::make_shared<const T>(std::move(*value));
            } else {
                return std::make_shared<const T>(std::move(value));
            }
        };
        return r;
    }
};

// The player's data in effect at the tick the frame is simulating; nullptr outside a tick, before
// any data of the player arrived, or when T is not the type the session's reader makes.
template <class T>
[[nodiscard]] const T* GetPlayerData(const Frame& frame, int32_t player) {
    const ISessionInput* input = frame.Input();
    if (input == nullptr) return nullptr;
    return static_cast<const T*>(input->GetPlayerData(player, &Detail::TypeTag<T>::Tag));
}

}  // namespace Halvrek::SimKit
