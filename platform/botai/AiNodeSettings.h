#pragma once
// Configured settings of a node, described once next to the node type:
//
//   class CommonSetBoolAction final : public AiActionNode {
//   public:
//       BlackboardKey BoolValueKey;
//       bool Value = false;
//       static constexpr auto Settings() {
//           return SimKit::FieldTable{AiSetting("BoolValueKey", &CommonSetBoolAction::BoolValueKey),
//                                     AiSetting("Value", &CommonSetBoolAction::Value)};
//       }
//       void Update(SimKit::Frame&, SimKit::EntityHandle) const override;
//   };
//
// The JSON binding is derived from that table (a plain aggregate, see platform/simkit/FieldTable.h,
// rather than std::tuple, whose instantiation is paid in every file that includes a node). Setting types: BlackboardKey (a non-empty text),
// FixedPoint, bool, int32_t, FixedVector2 and FixedVector3. A setting missing from the file keeps its
// default; an unknown setting name or a value of the wrong form refuses the file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/botai/AiJsonValues.h"
#include "platform/botai/AiLoadError.h"
#include "platform/botai/AiSetting.h"
#include "platform/botai/BlackboardKey.h"
#include "platform/simkit/FieldTable.h"

namespace Halvrek::BotAI {

namespace AiSettingsDetail {

template <class T>
inline constexpr bool IsSettingType =
    std::is_same_v<T, BlackboardKey> || std::is_same_v<T, SimKit::FixedPoint> || std::is_same_v<T, bool> ||
    std::is_same_v<T, int32_t> || std::is_same_v<T, SimKit::FixedVector2> || std::is_same_v<T, SimKit::FixedVector3>;

inline void Read(const nlohmann::json& v, BlackboardKey& out, const std::string& where, BlackboardKeyTable* keys) {
    std::string text = AiJson::ReadText(v, where);
    if (text.empty()) throw AiLoadError(where + ": expects a non-empty key text");
    out = BlackboardKey(std::move(text));
    if (keys != nullptr) keys->Note(out, where);
}
inline void Read(const nlohmann::json& v, SimKit::FixedPoint& out, std::string_view where) {
    out = AiJson::ReadFixedPoint(v, where);
}
inline void Read(const nlohmann::json& v, bool& out, std::string_view where) { out = AiJson::ReadBool(v, where); }
inline void Read(const nlohmann::json& v, int32_t& out, std::string_view where) { out = AiJson::ReadInt32(v, where); }
inline void Read(const nlohmann::json& v, SimKit::FixedVector2& out, std::string_view where) {
    out = AiJson::ReadVector2(v, where);
}
inline void Read(const nlohmann::json& v, SimKit::FixedVector3& out, std::string_view where) {
    out = AiJson::ReadVector3(v, where);
}

template <class T>
void Read(const nlohmann::json& v, T& out, const std::string& where, BlackboardKeyTable*) {
    Read(v, out, where);
}

template <class Table>
constexpr bool NamesUnique(const Table& table) {
    const auto names = SimKit::ApplyFields(
        [](const auto&... s) { return std::array<std::string_view, sizeof...(s)>{s.Name...}; }, table);
    for (size_t a = 0; a < names.size(); ++a) {
        if (names[a].empty()) return false;
        for (size_t b = a + 1; b < names.size(); ++b)
            if (names[a] == names[b]) return false;
    }
    return true;
}

}  // namespace AiSettingsDetail

template <class TNode>
concept HasAiSettings = requires { TNode::Settings(); };

// Fills a node's settings from the JSON object `settings` (null or absent: all defaults).
// Key settings are noted in `keys` when given.
template <class TNode>
void BindAiSettings(TNode& node, const nlohmann::json* settings, const std::string& where,
                    BlackboardKeyTable* keys = nullptr) {
    if (settings == nullptr || settings->is_null()) return;
    if (!settings->is_object())
        throw AiLoadError(where + ": settings must be an object, got " + AiJson::Describe(*settings));
    if constexpr (HasAiSettings<TNode>) {
        constexpr auto table = TNode::Settings();
        static_assert(AiSettingsDetail::NamesUnique(table), "setting names of a node must be non-empty and distinct");
        for (const auto& item : settings->items()) {
            // Named copies: lambdas may not capture structured bindings on every compiler.
            const std::string& name = item.key();
            const nlohmann::json& value = item.value();
            bool found = false;
            SimKit::ApplyFields(
                [&](const auto&... s) {
                    (([&] {
                         using Field = std::remove_cvref_t<decltype(node.*(s.Member))>;
                         static_assert(AiSettingsDetail::IsSettingType<Field>, "unsupported node setting type");
                         if (!found && s.Name == name) {
                             AiSettingsDetail::Read(value, node.*(s.Member), where + " setting '" + name + "'", keys);
                             found = true;
                         }
                     }()),
                     ...);
                },
                table);
            if (!found) throw AiLoadError(where + ": unknown setting '" + name + "'");
        }
    } else {
        if (!settings->empty())
            throw AiLoadError(where + ": unknown setting '" + settings->begin().key() + "' (the node has no settings)");
    }
}

}  // namespace Halvrek::BotAI
