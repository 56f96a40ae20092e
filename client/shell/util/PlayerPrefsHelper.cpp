/*
 * Reads and writes typed values in one process-wide preferences store, which is set once by
 * pointer and then reached through Store(). The reads here ask HasKey first, so a missing key can
 * be told from a stored zero or empty text. Transaction lists are layered on the string
 * operations: MessagePack, then Base64, then a JSON string, undone in reverse order on reading.
 * The date-time functions stand apart from the store and only convert between a value and its JSON
 * form.
 */
#include "client/shell/util/PlayerPrefsHelper.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "client/shell/util/Base64.h"
#include "platform/engine/JsonText.h"
#include "platform/log/EngineLog.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::Client {

namespace {
// Returns a reference to the static pointer, so SetStore assigns through it. It is null until
// then, and the store is not owned here.
Prefs::PrefsStore*& CurrentStore() {
    static Prefs::PrefsStore* store = nullptr;
    return store;
}

// Holds for 0 to 99 only: 7 gives "07", while a negative or larger value would give characters
// that are not digits.
std::string TwoDigits(int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }
} // namespace

namespace PrefsJson {

std::string DateTimeText(Wire::DateTime value) {
    std::string text = value.ToString().substr(0, 19); // yyyy-MM-ddTHH:mm:ss
    int64_t fraction = value.Ticks() % Wire::TimeSpan::TicksPerSecond;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // The fraction counts ticks of a seven-digit second, so leading zeros must be restored
        // before trailing ones are cut: 500000 becomes "0500000", then ".05". The cutting loop
        // ends because the fraction is not zero here.
        digits.insert(0, 7 - digits.size(), '0');
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    switch (value.Kind()) {
    case Wire::DateTimeKind::Utc: text += "Z"; break;
    case Wire::DateTimeKind::Local: {
        const int64_t offsetMinutes = (value - value.ToUniversalTime()).Ticks() / Wire::TimeSpan::TicksPerMinute;
        // The sign is taken off before the division, because a negative remainder would break
        // TwoDigits: -210 minutes gives 3 and 30, written "-03:30".
        const int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        text += (offsetMinutes < 0 ? "-" : "+") + TwoDigits(static_cast<int>(magnitude / 60)) + ":" +
                TwoDigits(static_cast<int>(magnitude % 60));
        break;
    }
    case Wire::DateTimeKind::Unspecified: break;
    }
    return text;
}

Wire::DateTime ParseDateTime(std::string_view json) {
    const std::string text = Halvrek::Engine::ParseJson(json).get<std::string>();
    if (!text.empty() && text.back() == 'Z') {
        auto value = Wire::DateTime::TryParse(std::string_view(text).substr(0, text.size() - 1));
        if (!value) throw std::invalid_argument("not a date-time: " + text);
        // The Z was cut off before parsing, so the parsed value no longer tells that it is UTC and
        // the kind is set here.
        return Wire::DateTime::SpecifyKind(*value, Wire::DateTimeKind::Utc);
    }
    auto value = Wire::DateTime::TryParse(text);
    if (!value) throw std::invalid_argument("not a date-time: " + text);
    return *value;
}

} // namespace PrefsJson

void PlayerPrefsHelper::SetStore(Prefs::PrefsStore* store) { CurrentStore() = store; }

Prefs::PrefsStore& PlayerPrefsHelper::Store() {
    if (!CurrentStore()) throw std::logic_error("no preferences store is set");
    return *CurrentStore();
}

bool PlayerPrefsHelper::TryGetString(std::string_view key, std::string& value) {
    const bool has = Store().HasKey(key);
    value = has ? Store().GetString(key) : std::string();
    return has;
}

bool PlayerPrefsHelper::TryGetInt(std::string_view key, int32_t& value) {
    const bool has = Store().HasKey(key);
    value = has ? Store().GetInt(key) : 0;
    return has;
}

bool PlayerPrefsHelper::TryGetFloat(std::string_view key, float& value) {
    const bool has = Store().HasKey(key);
    value = has ? Store().GetFloat(key) : 0.0f;
    return has;
}

bool PlayerPrefsHelper::TryGetBool(std::string_view key, bool& value) {
    const bool has = Store().HasKey(key);
    // Only a stored 1 reads as true. A stored 2 gives value false, yet the result is still true
    // because the key exists.
    value = has && Store().GetInt(key) == 1;
    return has;
}

// The default stands in for a missing key only; a stored integer other than 1 gives false even
// when the default is true.
bool PlayerPrefsHelper::GetBool(std::string_view key, bool defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    return Store().GetInt(key) == 1;
}

void PlayerPrefsHelper::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }

// Must be called from within a catch handler, as there is no current exception elsewhere.
void PlayerPrefsHelper::LogFailure() { Halvrek::Log::EngineLog::Exception(std::current_exception()); }

void PlayerPrefsHelper::SetTransactionList(std::string_view key, const std::vector<CommandTransaction>& list) {
    const std::vector<uint8_t> bytes = Wire::MessagePackSerializer::Serialize(list);
    Store().SetString(key, Halvrek::Engine::JsonText(nlohmann::json(Base64::Encode(bytes))));
}

bool PlayerPrefsHelper::TryGetTransactionList(std::string_view key,
                                              std::optional<std::vector<CommandTransaction>>& list) {
    // Cleared first, so the caller never keeps an old list when the key is missing or a later step
    // throws. A stored empty list comes back as a set optional, unlike a missing key.
    list.reset();
    std::string text;
    if (!TryGetString(key, text)) return false;
    const auto json = Halvrek::Engine::ParseJson(text);
    if (!json.is_string()) throw std::invalid_argument("a transaction list is stored as a JSON string");
    const auto bytes = Base64::Decode(json.get<std::string>());
    if (!bytes) throw std::invalid_argument("a transaction list is stored as Base64");
    list = Wire::MessagePackSerializer::Deserialize<std::vector<CommandTransaction>>(*bytes);
    return true;
}

} // namespace Halvrek::Client
