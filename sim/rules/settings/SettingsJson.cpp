/*
 * Holds the non-template part of row reading: parsing text, reading asset ids and range-checking
 * decimals, with failures reported as false plus a message.
 */
#include "sim/rules/settings/SettingsJson.h"

namespace Halvrek::Systems::SettingsJson {

bool ParseRowText(std::string_view text, nlohmann::json& row, std::string& error) {
    // The false argument turns parse exceptions off; bad text gives a discarded value instead.
    row = nlohmann::json::parse(text, nullptr, false);
    if (row.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    return true;
}

bool ReadAssetId(const nlohmann::json& j, int64_t& id, std::string& error) { return SimKit::ReadAssetIdJson(j, id, error); }

bool ReadFloat(const nlohmann::json& j, float& out, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    const double number = j.get<double>();
    // Far beyond the range either way; also keeps the narrowing below defined.
    if (!std::isfinite(number) || std::fabs(number) > 1e15) {
        error = "number out of range";
        return false;
    }
    const float value = static_cast<float>(number);
    // The raw limit of 2^63 means values from 2^47 up are refused: 2e14 passes the first check but
    // scales to about 1.3e19.
    const float scaled = value * 65536.0f;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9223372036854775808.0f) {
        error = "number out of range";
        return false;
    }
    out = value;
    return true;
}

}  // namespace Halvrek::Systems::SettingsJson
