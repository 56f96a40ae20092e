#pragma once
// Loads simulation assets from the project's JSON content files into an AssetDatabase.
//
//     {
//       "assets": [
//         { "id": 1001, "class": "SquadCardSettings", "path": "cards/knight",
//           "data": { "Code": "knight", "Mana": 3, "Speed": 1.5, "Attack": 2001 } }
//       ]
//     }
//
// "id" is the SimAssetId (a non-zero signed 64-bit integer, unique in the database), "class" a class
// registered with the loader, "path" an optional name for messages, "data" the fields by their
// field-table names (a class's table and those of its base classes). A missing member leaves the
// field at its default; an unknown member is ignored. Forms: integers and enums as JSON integers;
// bool/FrameBool as true/false; FixedPoint as a JSON number, converted by multiplying by 65536 in
// single precision and truncating toward zero (0.1 -> raw 6553), or exactly as {"Raw": n};
// FixedVector2/3 as {"X":..,"Y":..,"Z":..} or [x, y, z]; SimAssetId and asset references as the
// integer id; texts as strings; std::vector/std::array as arrays; std::optional as null or a value;
// records with a field table as objects. Specialise JsonTraits<T> for other forms.
//
// A file with any error (bad JSON, unknown class, id 0 or taken, a member of the wrong form) adds
// nothing and reports the first error, naming the asset.
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/JsonTraits.h"
#include "platform/simkit/SimAsset.h"

namespace Halvrek::SimKit {

namespace JsonRead {

// The settings rule: decimal * 65536 in single precision, truncated toward zero.
[[nodiscard]] FixedPoint FixedFromDecimal(double value);
// The same, or nothing for a value that is not a number or does not fit the fixed-point range
// (content must not load with a silently clamped value).
[[nodiscard]] std::optional<FixedPoint> TryFixedFromDecimal(double value);

template <class T>
bool Value(const nlohmann::json& j, T& out, std::string& error);

}  // namespace JsonRead

// An enumeration's template wrapper (a record holding only its 32-bit Value) reads as the integer.
// Declared here, where every reader sees it.
template <class T>
    requires(std::is_class_v<T> && sizeof(T) == sizeof(int32_t) && !std::is_same_v<T, FrameBool> &&
             std::is_same_v<decltype(T::Value), int32_t>)
struct JsonTraits<T> {
    static bool Read(const nlohmann::json& j, T& out, std::string& error) { return JsonRead::Value(j, out.Value, error); }
};

namespace JsonRead {

template <class T>
bool Fields(const nlohmann::json& j, T& out, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    bool ok = true;
    ForEachFieldOf(out, [&](std::string_view name, auto& field) {
        if (!ok || name.empty()) return;
        auto it = j.find(std::string(name));
        if (it == j.end()) return;
        if (!Value(*it, field, error)) {
            error = std::string(name) + ": " + error;
            ok = false;
        }
    });
    return ok;
}

// An asset's fields: the base classes' tables first, then its own.
template <class T>
bool AssetFields(const nlohmann::json& j, T& out, std::string& error) {
    if constexpr (requires { typename T::BaseAsset; }) {
        using B = typename T::BaseAsset;
        if constexpr (!std::is_same_v<B, SimAsset> && HasFieldTable<B>) {
            if (!AssetFields<B>(j, out, error)) return false;
            if (static_cast<const void*>(&T::Fields) == static_cast<const void*>(&B::Fields)) return true;
        }
    }
    if constexpr (HasFieldTable<T>) {
        return Fields(j, out, error);
    } else {
        return true;
    }
}

template <class T>
bool Value(const nlohmann::json& j, T& out, std::string& error) {
    if constexpr (requires { JsonTraits<T>::Read(j, out, error); }) {
        return JsonTraits<T>::Read(j, out, error);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, FrameBool>) {
        if (!j.is_boolean()) {
            error = "expected true or false";
            return false;
        }
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) {
            error = "expected an integer";
            return false;
        }
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                error = "integer out of range";
                return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        const auto v = j.get<int64_t>();
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
            error = "integer out of range";
            return false;
        }
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> v{};
        if (!Value(j, v, error)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, FixedPoint>) {
        if (j.is_object() && j.contains("Raw")) return Value(j["Raw"], out.RawValue, error);
        if (!j.is_number()) {
            error = "expected a number";
            return false;
        }
        const std::optional<FixedPoint> value = TryFixedFromDecimal(j.get<double>());
        if (!value) {
            error = "decimal outside the fixed-point range";
            return false;
        }
        out = *value;
        return true;
    } else if constexpr (std::is_same_v<T, FixedVector2> || std::is_same_v<T, FixedVector3>) {
        constexpr int n = std::is_same_v<T, FixedVector2> ? 2 : 3;
        FixedPoint* parts[3] = {&out.X, &out.Y, nullptr};
        if constexpr (n == 3) parts[2] = &out.Z;
        static constexpr const char* names[3] = {"X", "Y", "Z"};
        if (j.is_array()) {
            if (j.size() != static_cast<size_t>(n)) {
                error = "expected " + std::to_string(n) + " numbers";
                return false;
            }
            for (int i = 0; i < n; ++i) {
                if (!Value(j[static_cast<size_t>(i)], *parts[i], error)) return false;
            }
            return true;
        }
        if (!j.is_object()) {
            error = "expected a vector";
            return false;
        }
        for (int i = 0; i < n; ++i) {
            auto it = j.find(names[i]);
            if (it != j.end() && !Value(*it, *parts[i], error)) return false;
        }
        return true;
    } else if constexpr (std::is_same_v<T, SimAssetId>) {
        return Value(j, out.Value, error);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) {
            error = "expected a string";
            return false;
        }
        out = j.get<std::string>();
        return true;
    } else if constexpr (requires { typename T::value_type; out.push_back(typename T::value_type{}); }) {
        if (!j.is_array()) {
            error = "expected an array";
            return false;
        }
        out.clear();
        for (const auto& element : j) {
            typename T::value_type v{};
            if (!Value(element, v, error)) return false;
            out.push_back(std::move(v));
        }
        return true;
    } else if constexpr (requires { typename T::value_type; out.has_value(); out.reset(); }) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v{};
        if (!Value(j, v, error)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (requires { std::tuple_size<T>::value; out[0]; }) {
        if (!j.is_array() || j.size() > std::tuple_size<T>::value) {
            error = "expected an array of at most " + std::to_string(std::tuple_size<T>::value) + " elements";
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            if (!Value(j[i], out[i], error)) return false;
        }
        return true;
    } else if constexpr (HasFieldTable<T>) {
        return Fields(j, out, error);
    } else if constexpr (requires { out.Id.Value; }) {
        if (j.is_object() && j.contains("Id")) return Value(j["Id"], out.Id.Value, error);
        return Value(j, out.Id.Value, error);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: give it a field table or a JsonTraits");
    }
}

}  // namespace JsonRead

class AssetLoader {
public:
    // Makes class T loadable under T::ClassName.
    template <class T>
    void RegisterClass() {
        factories_[std::string(T::ClassName)] = [](const nlohmann::json& data, std::string& error) -> std::unique_ptr<SimAsset> {
            auto asset = std::make_unique<T>();
            if (!JsonRead::AssetFields<T>(data, *asset, error)) return nullptr;
            return asset;
        };
    }

    // A reader of the asset's "data" object, for classes that need more than their field table
    // (for example state-machine graphs, which resolve node types through a registry).
    using Factory = std::function<std::unique_ptr<SimAsset>(const nlohmann::json&, std::string&)>;
    void RegisterFactory(std::string className, Factory factory) {
        factories_[std::move(className)] = std::move(factory);
    }

    // Loads every asset of the text into db; see the header comment for failures.
    bool LoadText(std::string_view json, AssetDatabase& db, std::string& error) const;
    bool LoadFile(const std::filesystem::path& file, AssetDatabase& db, std::string& error) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace Halvrek::SimKit
