#pragma once
// A text field of an event that may be absent (an emoji code sent without one), hashed like any
// event text; absent hashes to 0.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/simkit/SimHash.h"

namespace Halvrek::Systems {

struct EventText : std::optional<std::string> {
    EventText() = default;
    EventText(std::optional<std::string> text)
        : std::optional<std::string>(std::move(text)) {}                          // NOLINT: implicit
    EventText(std::string text) : std::optional<std::string>(std::move(text)) {}  // NOLINT: implicit
    [[nodiscard]] int32_t GetHash() const {
        return has_value() ? SimKit::SimHash::Of(std::string_view(**this)) : 0;
    }
};

}  // namespace Halvrek::Systems
