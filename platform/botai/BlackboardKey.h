#pragma once
// A blackboard entry's name. Entries are stored in the frame under a 64-bit id derived from the
// text (FNV-1a over its UTF-8 bytes), so a lookup compares integers and an entry is a small POD.
// Loaders check that no two different texts of one asset share an id.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/botai/AiLoadError.h"

namespace Halvrek::BotAI {

[[nodiscard]] constexpr uint64_t BlackboardKeyId(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

class BlackboardKey {
public:
    BlackboardKey() = default;
    explicit BlackboardKey(std::string text) : text_(std::move(text)), id_(BlackboardKeyId(text_)) {}

    [[nodiscard]] const std::string& Text() const { return text_; }
    [[nodiscard]] uint64_t Id() const { return id_; }
    [[nodiscard]] bool IsEmpty() const { return text_.empty(); }

    bool operator==(const BlackboardKey& o) const { return text_ == o.text_; }

private:
    std::string text_;
    uint64_t id_ = BlackboardKeyId({});
};

// The key texts one asset uses, by id; refuses a second text with the same id.
class BlackboardKeyTable {
public:
    void Note(const BlackboardKey& key, const std::string& where) {
        const auto [it, added] = texts_.emplace(key.Id(), key.Text());
        if (!added && it->second != key.Text())
            throw AiLoadError(where + ": key '" + key.Text() + "' has the same id as key '" + it->second +
                              "'; rename one of them");
    }
    [[nodiscard]] const std::map<uint64_t, std::string>& Texts() const { return texts_; }

private:
    std::map<uint64_t, std::string> texts_;
};

}  // namespace Halvrek::BotAI
