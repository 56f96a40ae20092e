/*
 * Turns the saved queue and its companion values into texts and back. Each value goes out through
 * SaveText, which wraps it as a JSON string, and comes back through LoadText, which gives none for
 * what it cannot read. The list is packed to MessagePack bytes and then to Base64, since the store
 * holds text only. SaveModelTime only sets its key, so it has to run before Save for both to
 * become durable together.
 */
#include <cstdio>
#include "client/meta/NotApprovedTransactionStore.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::Meta::NotApprovedTransactionStore {

namespace {

std::string Base64(const std::vector<uint8_t>& bytes) {
    // The extra byte is for the NUL that EVP_EncodeBlock writes after the text and leaves out of
    // its result: 4 bytes need 4 * 2 + 1 = 9 and give a text of 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<uint8_t> FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) throw std::runtime_error("not Base64 text");
    std::vector<uint8_t> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) throw std::runtime_error("not Base64 text");
    size_t size = static_cast<size_t>(n);
    // EVP_DecodeBlock counts padding as zero bytes, so each trailing '=' takes one off: 8
    // characters ending in "==" decode to 6 bytes, of which 4 are real.
    if (!text.empty() && text.back() == '=') --size;
    if (text.size() > 1 && text[text.size() - 2] == '=') --size;
    out.resize(size);
    return out;
}

}  // namespace

std::optional<std::string> LoadText(const IKeyValueStore& store, std::string_view key) {
    const auto raw = store.GetString(key);
    if (!raw) return std::nullopt;
    // With exceptions off a bad text parses to a discarded value, so broken JSON and JSON of
    // another type both read as none.
    const auto json = nlohmann::json::parse(*raw, nullptr, false);
    if (json.is_discarded() || !json.is_string()) return std::nullopt;
    return json.get<std::string>();
}

void SaveText(IKeyValueStore& store, std::string_view key, std::string_view text) {
    store.SetString(key, nlohmann::json(std::string(text)).dump());
}

void Save(IKeyValueStore& store, const std::vector<SharedLogic::MetaModels::CommandTransaction>& list,
          Wire::DateTime saveTime, std::string_view version) {
    SaveText(store, NotApprovedTransactionsSaveKey, Base64(Wire::MessagePackSerializer::Serialize(list)));
    SaveText(store, NotApprovedTransactionsTimeSaveKey,
             Wire::DateTime::SpecifyKind(saveTime, Wire::DateTimeKind::Utc).ToString());
    SaveText(store, NotApprovedTransactionsVersionSaveKey, version);
    store.Save();
}

void SaveModelTime(IKeyValueStore& store, Wire::DateTime loadTime) {
    SaveText(store, ModelTimeSaveKey,
             std::to_string(loadTime.Ticks()) + " " + std::to_string(static_cast<int>(loadTime.Kind())));
}

std::optional<Wire::DateTime> LoadModelTime(const IKeyValueStore& store) {
    const auto text = LoadText(store, ModelTimeSaveKey);
    if (!text) return std::nullopt;
    long long ticks = 0;
    int kind = 0;
    char rest = 0;
    // The %c catches trailing text: "500 1" converts two fields and passes, "500 1x" converts
    // three and is refused.
    if (std::sscanf(text->c_str(), "%lld %d%c", &ticks, &kind, &rest) != 2 || kind < 0 || kind > 2 || ticks < 0)
        return std::nullopt;
    return Wire::DateTime(static_cast<int64_t>(ticks), static_cast<Wire::DateTimeKind>(kind));
}

std::optional<std::string> LoadVersion(const IKeyValueStore& store) {
    return LoadText(store, NotApprovedTransactionsVersionSaveKey);
}

std::optional<Wire::DateTime> LoadTime(const IKeyValueStore& store) {
    const auto text = LoadText(store, NotApprovedTransactionsTimeSaveKey);
    if (!text || text->empty() || text->back() != 'Z') return std::nullopt;
    const auto parsed = Wire::DateTime::TryParse(*text);
    if (!parsed) return std::nullopt;
    return Wire::DateTime::SpecifyKind(parsed->ToUniversalTime(), Wire::DateTimeKind::Utc);
}

std::vector<SharedLogic::MetaModels::CommandTransaction> LoadList(const IKeyValueStore& store,
                                                                  const Wire::SerializerOptions& options) {
    // Asked of the store first because LoadText gives none for a missing key and a broken text
    // alike; here the first is an empty list, the second an error.
    if (!store.GetString(NotApprovedTransactionsSaveKey)) return {};
    const auto text = LoadText(store, NotApprovedTransactionsSaveKey);
    if (!text) throw std::runtime_error("the saved list is not a JSON string");
    return Wire::MessagePackSerializer::Deserialize<std::vector<SharedLogic::MetaModels::CommandTransaction>>(
        FromBase64(*text), options);
}

}  // namespace Halvrek::Meta::NotApprovedTransactionStore
