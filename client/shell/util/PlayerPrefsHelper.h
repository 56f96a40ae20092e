#pragma once
// Typed access to the preferences store: every read first asks whether the key exists and says so.
// Booleans are stored as the integers 1 and 0; any value as its JSON text (SetGeneric, the only
// operation that saves the store); the unapproved command transactions as their MessagePack bytes in a
// JSON string of standard Base64.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/model/serialization/CommandTransaction.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client {

namespace PrefsJson {
// A date-time as the JSON serializer writes it: "yyyy-MM-ddTHH:mm:ss[.fffffff]" with the fraction's
// trailing zeros cut, then "Z" for UTC, the local offset for local time, nothing when unspecified.
[[nodiscard]] std::string DateTimeText(Wire::DateTime value);
// Throws std::invalid_argument for text that is not such a JSON string.
[[nodiscard]] Wire::DateTime ParseDateTime(std::string_view json);
} // namespace PrefsJson

class PlayerPrefsHelper {
public:
    using CommandTransaction = SharedLogic::MetaModels::CommandTransaction;

    // The store the helpers use (the composition root sets it).
    static void SetStore(Prefs::PrefsStore* store);
    [[nodiscard]] static Prefs::PrefsStore& Store();

    static bool TryGetString(std::string_view key, std::string& value);
    static bool TryGetInt(std::string_view key, int32_t& value);
    static bool TryGetFloat(std::string_view key, float& value);
    static bool TryGetBool(std::string_view key, bool& value);
    [[nodiscard]] static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    // Any value as its JSON text; defined in PlayerPrefsGeneric.h, which brings the JSON library.
    template <class T>
    static void SetGeneric(std::string_view key, const T& value);
    // On text that does not parse as T: the failure is logged as an exception entry, value is T's empty
    // value and the result false; the stored text stays.
    template <class T>
    static bool TryGetGeneric(std::string_view key, T& value);

    static void SetTransactionList(std::string_view key, const std::vector<CommandTransaction>& list);
    // Not caught: a stored text that is not a Base64 JSON string of a transaction list throws.
    static bool TryGetTransactionList(std::string_view key, std::optional<std::vector<CommandTransaction>>& list);

private:
    static void LogFailure();
    template <class T>
    static std::string ToJson(const T& value);
    template <class T>
    static T FromJson(const std::string& text);
};

} // namespace Halvrek::Client
