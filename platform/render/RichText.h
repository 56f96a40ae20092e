#pragma once
// The rich-text tags a Text may hold: <b>, <i>, <size=N> and <color=#RRGGBB[AA]> or <color=name>, each closed
// by its end tag. A tag that is not one of these, or not closed well, stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mathf/Vector.h"

namespace Halvrek::Render {

struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<float> size;         // font size in the text's units
    std::optional<Mathf::Color> color; // none: the graphic's colour
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, bool rich);
[[nodiscard]] std::optional<Mathf::Color> ParseColor(std::string_view value);

} // namespace Halvrek::Render
