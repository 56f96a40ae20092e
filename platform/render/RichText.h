#pragma once
// The rich-text tags a Text may hold. Drawn: <b>, <i>, <size=N|Nem|N%>, <color=#RRGGBB[AA]|name>,
// <alpha=#AA>, <voffset=N|Nem> and the inline pictures <sprite=N>, <sprite index=N>, <sprite name="x">.
// Taken out without a look of their own: the layout and decoration tags screens' texts may carry (<u>, <s>,
// <font=...>, <cspace=...>, <nobr>...). An end tag closes the nearest open tag of its name and whatever was
// opened inside it. A tag of another name, or an end tag with nothing of its name open, stays in the text as
// written.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/mathf/Vector.h"

namespace Halvrek::Render {

// A length in the text's units, or in ems of the run's font size.
struct TextLength {
    float value = 0;
    bool em = false;
    friend bool operator==(const TextLength&, const TextLength&) = default;
};

// An inline picture of the text's sprite set, by index or by name.
struct SpriteTag {
    int index = -1;
    std::string name;
    friend bool operator==(const SpriteTag&, const SpriteTag&) = default;
};

struct TextRun {
    TextRun() = default;
    TextRun(std::string text, bool bold, bool italic, std::optional<float> size = {}, std::optional<Mathf::Color> color = {})
        : text(std::move(text)), bold(bold), italic(italic), size(size), color(color) {}

    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<float> size;         // font size in the text's units
    std::optional<Mathf::Color> color; // none: the graphic's colour
    std::optional<float> alpha;        // replaces the colour's alpha
    float sizeScale = 1;               // of the size in force (em and percent sizes)
    TextLength voffset;                // raises the run above the baseline
    std::optional<SpriteTag> sprite;   // a picture in place of text (text is empty)
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

[[nodiscard]] std::vector<TextRun> ParseRichText(std::string_view text, bool rich);
[[nodiscard]] std::optional<Mathf::Color> ParseColor(std::string_view value);

} // namespace Halvrek::Render
