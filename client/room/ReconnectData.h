#pragma once
// What a client keeps of a running room battle so it can get back into the room after a drop or a
// restart: the room, the connection, the battle and an expiry on the local wall clock. Stored as one
// JSON object under the preference "reconnection_data".
#include <cstdint>
#include <optional>
#include <string>

#include "client/room/Guid.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client {

class ReconnectData {
public:
    static constexpr const char* PrefsKey = "reconnection_data";

    std::optional<std::string> Room;
    std::optional<std::string> Region;
    std::optional<std::string> AppVersion;
    std::optional<std::string> UserId;
    std::optional<std::string> MasterServerAddress;
    std::optional<std::string> AuthToken;  // never set
    // The room's secret for this player's seat: without it the room refuses the rejoin.
    std::optional<std::string> SeatSecret;
    int64_t TimeoutInTicks = 0;
    int32_t BattleGameMode = 0;
    std::optional<std::string> MapCode;
    int32_t GameType = 0;
    Guid BattleRequestGuid;

    [[nodiscard]] Wire::DateTime Timeout() const { return Wire::DateTime(TimeoutInTicks, Wire::DateTimeKind::Local); }
    void SetTimeout(Wire::DateTime value) { TimeoutInTicks = value.Ticks(); }
    // Valid while the expiry is at or after `localNow`.
    [[nodiscard]] bool IsValid(Wire::DateTime localNow) const { return TimeoutInTicks >= localNow.Ticks(); }

    [[nodiscard]] std::string ToJson(Wire::DateTime localNow) const;
    // None when the text is not such an object (the reason in error).
    [[nodiscard]] static std::optional<ReconnectData> FromJson(const std::string& text, std::string& error);
};

}  // namespace Halvrek::Client
