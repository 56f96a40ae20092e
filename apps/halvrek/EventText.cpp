/*
 * Turns a battle event into one line of text. DescribeEvent finds the concrete type by the event's
 * id, Record walks that type's field table, and Value formats each field, calling Record again for
 * nested records. Strings pass through Printable and fixed-point numbers through Decimal on the
 * way.
 */
#include "EventText.h"

#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"
#include "sim/schema/frame/events/BattleEvents.h"

namespace Halvrek::App {

namespace {

using namespace Halvrek::Systems;

}  // namespace

// Works on the magnitude, negated in unsigned arithmetic so that the lowest raw value does not
// overflow. Digits past the fourth are cut, not rounded: raw -98304 gives whole 1 and fraction
// 32768 * 10000 >> 16 = 5000, so "-1.5000".
std::string Decimal(SimKit::FixedPoint v) {
    const bool negative = v.RawValue < 0;
    const uint64_t raw = negative ? 0 - static_cast<uint64_t>(v.RawValue) : static_cast<uint64_t>(v.RawValue);
    const uint64_t whole = raw >> 16;
    const uint64_t fraction = ((raw & 0xFFFF) * 10000) >> 16;
    return fmt::format("{}{}.{:04}", negative ? "-" : "", whole, fraction);
}

namespace {

// Declared ahead because Record and Value call each other.
template <class T>
std::string Value(const T& v);

template <class T>
std::string Record(const T& record) {
    std::string out = "{";
    bool first = true;
    SimKit::ForEachFieldOf(record, [&](std::string_view name, const auto& value) {
        out += fmt::format("{}{}{}{}", first ? "" : ", ", name, name.empty() ? "" : "=", Value(value));
        first = false;
    });
    return out + "}";
}

// The order of the branches matters. bool is also an integral type and would print as 1 or 0
// further down, and a type with ToString prints as that text even if it has a field table.
template <class T>
std::string Value(const T& v) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, SimKit::FrameBool>) {
        return static_cast<bool>(v) ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else if constexpr (std::is_same_v<T, SimKit::FixedPoint>) {
        return Decimal(v);
    } else if constexpr (std::is_same_v<T, SimKit::FixedVector3>) {
        return fmt::format("({}, {}, {})", Decimal(v.X), Decimal(v.Y), Decimal(v.Z));
    } else if constexpr (std::is_same_v<T, SimKit::EntityHandle>) {
        return v.IsNone() ? "none" : fmt::format("{}:{}", v.Index, v.Version);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return fmt::format("\"{}\"", Printable(v));
    } else if constexpr (std::is_same_v<T, Systems::EventText>) {
        return v.has_value() ? fmt::format("\"{}\"", Printable(*v)) : "absent";
    } else if constexpr (requires {
                             typename T::ElementType;
                             v.Ref;
                         }) {
        return v.IsNone() ? "no list" : fmt::format("list {}", v.Ref.Value);
    } else if constexpr (requires { v.ToString(); }) {
        return fmt::format("\"{}\"", Printable(v.ToString()));
    } else if constexpr (SimKit::HasFieldTable<T>) {
        return Record(v);
    } else if constexpr (requires { v.GetHash(); }) {
        return fmt::format("#{}", v.GetHash());
    } else {
        return "?";
    }
}

// Tries each event type in turn; the first match fills the string and the later ones return at
// once. An id without a matching class falls through to "event <id>".
template <size_t... I>
std::string Describe(const SimKit::SimEvent& event, std::index_sequence<I...>) {
    std::string out;
    (([&] {
         using T = std::tuple_element_t<I, BattleEventTypes>;
         if (!out.empty() || event.Id != T::ID) return;
         const auto* typed = dynamic_cast<const T*>(&event);
         if (typed == nullptr) return;
         out = std::string(*BattleEvents::GetEventTypeName(T::ID));
         if constexpr (SimKit::HasFieldTable<T>) {
             // Swaps Record's braces for parentheses: "{PlayerIndex=1}" becomes "(PlayerIndex=1)".
             std::string fields = Record(*typed);
             out += "(" + fields.substr(1, fields.size() - 2) + ")";
         }
     }()),
     ...);
    return out.empty() ? fmt::format("event {}", event.Id) : out;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters. Cast first, they pass unchanged and UTF-8 text stays whole.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            out += fmt::format("\\x{:02x}", u);
        } else {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out;
}

std::string DescribeEvent(const SimKit::SimEvent& event) {
    return Describe(event, std::make_index_sequence<BattleEventCount>{});
}

}  // namespace Halvrek::App
