#include "platform/render/RichText.h"

#include <charconv>

namespace Halvrek::Render {
namespace {

struct Style {
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Mathf::Color> color;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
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
    if (v.size() != 7 && v.size() != 9 && v.size() != 4) return std::nullopt;
    if (v.front() != '#') return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    if (v.size() == 4) {  // #rgb
        for (int i = 0; i < 3; ++i) {
            const int h = Hex(v[1 + i]);
            if (h < 0) return std::nullopt;
            c[i] = static_cast<float>(h * 17) / 255.0f;
        }
    } else {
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
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.bold == style.bold && last.italic == style.italic && last.size == style.size && last.color == style.color) {
                last.text.append(piece);
                return;
            }
        }
        runs.push_back({std::string(piece), style.bold, style.italic, style.size, style.color});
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
            if (!stack.empty() && stack.back().first == name) {
                style = stack.back().second;
                stack.pop_back();
                taken = true;
            }
        } else {
            const size_t eq = tag.find('=');
            const std::string_view name = tag.substr(0, eq);
            const std::string_view value = eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
            Style next = style;
            if (name == "b" && eq == std::string_view::npos) {
                next.bold = taken = true;
            } else if (name == "i" && eq == std::string_view::npos) {
                next.italic = taken = true;
            } else if (name == "color") {
                if (auto c = ParseColor(value)) {
                    next.color = c;
                    taken = true;
                }
            } else if (name == "size") {
                float s = 0;
                auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), s);
                if (ec == std::errc{} && end == value.data() + value.size() && s > 0) {
                    next.size = s;
                    taken = true;
                }
            }
            if (taken) {
                stack.emplace_back(std::string(name), style);
                style = next;
            }
        }
        if (!taken) emit(text.substr(open, close - open + 1));
        i = close + 1;
    }
    return runs;
}

} // namespace Halvrek::Render
