/*
 * Turns marked-up text into a flat list of runs, each in one style, and reads colour values. The
 * parser copies the text between tags into runs under the current style; most opening tags push
 * the style before them on a stack, and an end tag restores it from there. Small helpers split a
 * tag into its name and attributes and read its numbers, lengths and hex digits. A drawn tag whose
 * value cannot be read is put back into the text as written.
 */
#include "platform/render/RichText.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace Halvrek::Render {
namespace {

// The look in force at one point of the text. Open tags keep whole copies on the stack, so an end
// tag undoes whatever changed since, an alpha tag inside it included.
struct Style {
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Mathf::Color> color;
    std::optional<float> alpha;
    float sizeScale = 1;
    TextLength voffset;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

bool Number(std::string_view v, float& out) {
    // from_chars takes no leading plus sign, so it is dropped first. Requiring end to reach the
    // last character refuses trailing text, as in 12abc.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc{} && end == v.data() + v.size();
}

// "12", "12px", "0.5em" or "50%" (half an em).
std::optional<TextLength> Length(std::string_view v) {
    TextLength l;
    if (v.ends_with("em")) {
        l.em = true;
        v.remove_suffix(2);
    } else if (v.ends_with('%')) {
        v.remove_suffix(1);
        if (!Number(v, l.value)) return std::nullopt;
        return TextLength{l.value / 100, true};
    } else if (v.ends_with("px")) {
        v.remove_suffix(2);
    }
    if (!Number(v, l.value)) return std::nullopt;
    return l;
}

// Tags without an end tag.
bool Standalone(std::string_view name) { return name == "sprite" || name == "alpha" || name == "space" || name == "br"; }

// Tags that are taken out of the text and change nothing in how it is drawn here.
bool Silent(std::string_view name) {
    // Names listed here that are not Standalone still go on the style stack, so their end tags are
    // found and taken out too.
    static constexpr std::string_view names[] = {"u",      "s",       "mark",      "font",   "cspace",    "mspace",
                                                 "line-height", "line-indent", "nobr", "noparse", "align", "uppercase",
                                                 "lowercase", "smallcaps", "allcaps", "sup", "sub", "link", "margin",
                                                 "indent", "pos", "space", "width", "rotate", "style", "gradient",
                                                 "font-weight", "material", "br"};
    for (std::string_view n : names)
        if (name == n) return true;
    return false;
}

// The attributes of a tag: `sprite=3`, `sprite name="gold"`, `sprite index=1 tint=1`.
struct Attributes {
    // Views into the tag's text, which must outlive them. value is what follows the name's own
    // equals sign; the later pairs go to more.
    std::string_view name, value;
    std::vector<std::pair<std::string_view, std::string_view>> more;
};

Attributes Split(std::string_view tag) {
    Attributes a;
    size_t i = 0;
    while (i < tag.size() && tag[i] != '=' && tag[i] != ' ') ++i;
    a.name = tag.substr(0, i);
    // Reads one value at the given place and moves the place past it. A quoted value may hold
    // spaces and ends at the matching quote; an unquoted one ends at the next space.
    auto value = [&](size_t& at) {
        if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
            const size_t close = tag.find(tag[at], at + 1);
            const size_t stop = close == std::string_view::npos ? tag.size() : close + 1;
            std::string_view v = tag.substr(at, stop - at);
            at = stop;
            return Unquote(v);
        }
        const size_t start = at;
        while (at < tag.size() && tag[at] != ' ') ++at;
        return tag.substr(start, at - start);
    };
    if (i < tag.size() && tag[i] == '=') {
        ++i;
        a.value = value(i);
    }
    // For sprite name="gold" tint=1 this gives the pairs (name, gold) and (tint, 1). A key without
    // an equals sign is kept with an empty value.
    while (i < tag.size()) {
        while (i < tag.size() && tag[i] == ' ') ++i;
        const size_t start = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ') ++i;
        const std::string_view key = tag.substr(start, i - start);
        std::string_view v;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            v = value(i);
        }
        if (!key.empty()) a.more.emplace_back(key, v);
    }
    return a;
}

} // namespace

std::optional<Mathf::Color> ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    struct Named {
        std::string_view name;
        Mathf::Color color;
    };
    static const Named names[] = {{"red", {1, 0, 0, 1}},    {"green", {0, 0.5f, 0, 1}}, {"lime", {0, 1, 0, 1}},
                                  {"blue", {0, 0, 1, 1}},   {"white", {1, 1, 1, 1}},    {"black", {0, 0, 0, 1}},
                                  {"yellow", {1, 1, 0, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                  {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}}};
    for (const auto& n : names)
        if (v == n.name) return n.color;
    // Accepts #rgb (4), #rrggbb (7) and #rrggbbaa (9). The length is tested first, so front()
    // below does not meet an empty view.
    if (v.size() != 7 && v.size() != 9 && v.size() != 4) return std::nullopt;
    if (v.front() != '#') return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    if (v.size() == 4) {  // #rgb
        for (int i = 0; i < 3; ++i) {
            const int h = Hex(v[1 + i]);
            if (h < 0) return std::nullopt;
            // One digit stands for a doubled pair: times 17 turns f (15) into 255 and 8 into 136,
            // which is 0x88.
            c[i] = static_cast<float>(h * 17) / 255.0f;
        }
    } else {
        // n is 3 or 4; with 3 the alpha keeps its initial 1.
        const size_t n = (v.size() - 1) / 2;
        for (size_t i = 0; i < n; ++i) {
            const int hi = Hex(v[1 + 2 * i]), lo = Hex(v[2 + 2 * i]);
            if (hi < 0 || lo < 0) return std::nullopt;
            c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
    }
    return Mathf::Color{c[0], c[1], c[2], c[3]};
}

std::vector<TextRun> ParseRichText(std::string_view text, bool rich) {
    std::vector<TextRun> runs;
    std::vector<std::pair<std::string, Style>> stack;  // open tags with the style before them
    Style style;
    // A picture run does not match, so text after a picture starts a run of its own instead of
    // being appended to the picture.
    auto same = [&](const TextRun& r) {
        return !r.sprite && r.bold == style.bold && r.italic == style.italic && r.size == style.size && r.color == style.color &&
               r.alpha == style.alpha && r.sizeScale == style.sizeScale && r.voffset == style.voffset;
    };
    auto run = [&](std::string piece) {
        TextRun r(std::move(piece), style.bold, style.italic, style.size, style.color);
        r.alpha = style.alpha;
        r.sizeScale = style.sizeScale;
        r.voffset = style.voffset;
        return r;
    };
    // Neighbouring text of equal style is joined, so a tag that changes nothing does not split a
    // word into two runs.
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!runs.empty() && same(runs.back())) {
            runs.back().text.append(piece);
            return;
        }
        runs.push_back(run(std::string(piece)));
    };
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = rich ? text.find('<', i) : std::string_view::npos;
        if (open == std::string_view::npos) {
            emit(text.substr(i));
            break;
        }
        emit(text.substr(i, open - i));
        const size_t close = text.find('>', open);
        if (close == std::string_view::npos) {
            emit(text.substr(open));
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        bool taken = false;
        if (!tag.empty() && tag.front() == '/') {
            const std::string_view name = tag.substr(1);
            auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const auto& e) { return e.first == name; });
            if (it != stack.rend()) {
                // Closing a tag closes what was opened inside it too.
                style = it->second;
                // The search ran from the newest entry backwards, and base() points one past the
                // entry found, so prev gives the entry itself. With b and i open, an end tag for b
                // erases both.
                stack.erase(std::prev(it.base()), stack.end());
                taken = true;
            }
        } else {
            const Attributes a = Split(tag);
            // Changes go into next, and style takes it over after the old style was pushed, so the
            // stack holds the look to return to.
            Style next = style;
            if (a.name == "b" && a.value.empty()) {
                next.bold = taken = true;
            } else if (a.name == "i" && a.value.empty()) {
                next.italic = taken = true;
            } else if (a.name == "color") {
                if (auto c = ParseColor(a.value)) {
                    next.color = c;
                    taken = true;
                }
            } else if (a.name == "alpha") {
                const std::string_view v = a.value;
                const int hi = v.size() == 3 && v[0] == '#' ? Hex(v[1]) : -1, lo = v.size() == 3 ? Hex(v[2]) : -1;
                if (hi >= 0 && lo >= 0) {
                    // Written to style directly: alpha has no end tag and is not pushed. It lasts
                    // until the next alpha tag, or until an enclosing tag closes and restores the
                    // older style.
                    style.alpha = static_cast<float>(hi * 16 + lo) / 255.0f;
                    taken = true;
                }
            } else if (a.name == "size") {
                if (auto l = Length(a.value); l && l->value > 0) {
                    if (l->em) {
                        // Relative sizes multiply and an absolute one starts over: 50% inside 50%
                        // gives a scale of 0.25, and a size of 20 inside that gives 20 with scale
                        // 1.
                        next.sizeScale = style.sizeScale * l->value;
                    } else {
                        next.size = l->value;
                        next.sizeScale = 1;
                    }
                    taken = true;
                }
            } else if (a.name == "voffset") {
                if (auto l = Length(a.value)) {
                    next.voffset = *l;
                    taken = true;
                }
            } else if (a.name == "sprite") {
                SpriteTag sprite;
                float index = -1;
                if (!a.value.empty() && Number(a.value, index)) sprite.index = static_cast<int>(index);
                for (const auto& [key, v] : a.more) {
                    // An index attribute overrides the number that stood after the tag's name.
                    if (key == "index" && Number(v, index)) sprite.index = static_cast<int>(index);
                    if (key == "name") sprite.name = std::string(v);
                }
                if (sprite.index >= 0 || !sprite.name.empty()) {
                    TextRun picture = run({});
                    picture.sprite = std::move(sprite);
                    runs.push_back(std::move(picture));
                    taken = true;
                }
            } else if (Silent(a.name)) {
                taken = true;
            }
            if (taken && !Standalone(a.name)) {
                stack.emplace_back(std::string(a.name), style);
                style = next;
            }
        }
        // Put back with its brackets, under the style that was in force before it.
        if (!taken) emit(text.substr(open, close - open + 1));
        i = close + 1;
    }
    return runs;
}

} // namespace Halvrek::Render
