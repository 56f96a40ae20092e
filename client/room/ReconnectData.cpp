/*
 * Turns the reconnect record into JSON and back. ToJson writes absent texts as null, and FromJson
 * takes null and a missing key alike as none. Wrong types and broken JSON surface as exceptions,
 * which FromJson catches and returns as error text, so callers need no try block of their own.
 */
#include "client/room/ReconnectData.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

namespace Halvrek::Client {

namespace {

nlohmann::ordered_json Text(const std::optional<std::string>& v) { return v ? nlohmann::ordered_json(*v) : nullptr; }

std::optional<std::string> ReadText(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    // Throws when the value is not a string; FromJson's catch turns that into an error.
    return it->get<std::string>();
}

// yyyy-MM-ddTHH:mm:ss.fffffff, no zone.
std::string IsoText(Wire::DateTime t) {
    std::string s = Wire::DateTime::SpecifyKind(t, Wire::DateTimeKind::Unspecified).ToString();
    return s;
}

}  // namespace

std::string ReconnectData::ToJson(Wire::DateTime localNow) const {
    // The ordered variant keeps the keys in the order they are added here.
    nlohmann::ordered_json j;
    j["Room"] = Text(Room);
    j["Region"] = Text(Region);
    j["AppVersion"] = Text(AppVersion);
    j["UserId"] = Text(UserId);
    j["MasterServerAddress"] = Text(MasterServerAddress);
    j["AuthToken"] = Text(AuthToken);
    j["TimeoutInTicks"] = TimeoutInTicks;
    j["BattleGameMode"] = BattleGameMode;
    j["MapCode"] = Text(MapCode);
    j["GameType"] = GameType;
    j["BattleRequestGuid"] = BattleRequestGuid.ToString();
    // The expiry goes out twice, as ticks and as text. FromJson lets the text win, so whoever
    // changes the format must keep both in step.
    j["Timeout"] = IsoText(Wire::DateTime(TimeoutInTicks));
    // A snapshot for the moment of writing. It goes stale as time passes, which is why reading
    // works from the ticks.
    j["IsValid"] = IsValid(localNow);
    if (SeatSecret) j["SeatSecret"] = *SeatSecret;  // only when known, so a record without one reads as before
    return Halvrek::Engine::JsonText(j);
}

std::optional<ReconnectData> ReconnectData::FromJson(const std::string& text, std::string& error) {
    try {
        const nlohmann::json j = Halvrek::Engine::ParseJson(text);
        if (!j.is_object()) {
            error = "not an object";
            return std::nullopt;
        }
        ReconnectData d;
        d.Room = ReadText(j, "Room");
        d.Region = ReadText(j, "Region");
        d.AppVersion = ReadText(j, "AppVersion");
        d.UserId = ReadText(j, "UserId");
        d.MasterServerAddress = ReadText(j, "MasterServerAddress");
        d.AuthToken = ReadText(j, "AuthToken");
        d.SeatSecret = ReadText(j, "SeatSecret");
        // A missing number becomes 0, and with 0 ticks the record counts as long expired unless
        // the Timeout text supplies a value.
        d.TimeoutInTicks = j.value("TimeoutInTicks", int64_t{0});
        d.BattleGameMode = j.value("BattleGameMode", 0);
        d.MapCode = ReadText(j, "MapCode");
        d.GameType = j.value("GameType", 0);
        // A missing id leaves the all-zero Guid, while one that is present but malformed rejects
        // the whole record.
        if (auto g = ReadText(j, "BattleRequestGuid")) {
            auto parsed = Guid::Parse(*g);
            if (!parsed) {
                error = "bad BattleRequestGuid";
                return std::nullopt;
            }
            d.BattleRequestGuid = *parsed;
        }
        // "Timeout" sets the same ticks again; "IsValid" is derived and ignored.
        if (auto t = ReadText(j, "Timeout")) {
            auto parsed = Wire::DateTime::TryParse(*t);
            if (!parsed) {
                error = "bad Timeout";
                return std::nullopt;
            }
            d.TimeoutInTicks = parsed->Ticks();
        }
        return d;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace Halvrek::Client
