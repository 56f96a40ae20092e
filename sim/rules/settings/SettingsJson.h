#pragma once
// JSON forms shared by the settings assets: typed asset references as plain ids, and the reading of
// one balance-table row into an import adapter.
//
// A row is read into an adapter record by the adapter's field table: members are filled by name, a
// missing member keeps its zero value, an unknown one is ignored. Decimals are single-precision
// numbers turned into FixedPoint by the settings rule (value * 65536 in single precision, truncated
// toward zero: 0.1 -> raw 6553); one whose raw value would not fit in 64 bits is refused. A row that
// is not JSON, is not an object, or holds a member of the wrong form is refused with the member
// named ("Parameters.Damage: expected a number"); callers fill a fresh adapter and copy it into the
// asset only when the whole row read, so a refused row changes nothing.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/simkit/AssetLoader.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/assets/AssetRef.h"

namespace Halvrek::Systems::SettingsJson {

// A JSON number as a single-precision value whose FixedPoint form fits in 64 bits.
bool ReadFloat(const nlohmann::json& j, float& out, std::string& error);

template <class T>
bool RowValue(const nlohmann::json& j, T& out, std::string& error);

template <class T>
bool RowFields(const nlohmann::json& j, T& out, std::string& error) {
    if (!j.is_object()) {
        error = "expected an object";
        return false;
    }
    bool ok = true;
    SimKit::ForEachFieldOf(out, [&](std::string_view name, auto& field) {
        if (!ok || name.empty()) return;
        auto it = j.find(std::string(name));
        if (it == j.end()) return;
        if (!RowValue(*it, field, error)) {
            error = std::string(name) + (error.starts_with("[") ? "" : ": ") + error;
            ok = false;
        }
    });
    return ok;
}

template <class T>
bool RowValue(const nlohmann::json& j, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(j, out, error);
    } else if constexpr (std::is_same_v<T, SimKit::FixedPoint>) {
        float value = 0.0f;
        if (!ReadFloat(j, value, error)) return false;
        out = SimKit::FixedPoint::FromFloat(value);
        return true;
    } else if constexpr (std::is_same_v<T, SimKit::FixedVector2> || std::is_same_v<T, SimKit::FixedVector3>) {
        if (!j.is_object()) {
            error = "expected an object with X and Y";
            return false;
        }
        static constexpr const char* names[3] = {"X", "Y", "Z"};
        SimKit::FixedPoint* parts[3] = {&out.X, &out.Y, nullptr};
        if constexpr (std::is_same_v<T, SimKit::FixedVector3>) parts[2] = &out.Z;
        for (int i = 0; i < 3 && parts[i] != nullptr; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (!RowValue(*it, *parts[i], error)) {
                error = std::string(names[i]) + ": " + error;
                return false;
            }
        }
        return true;
    } else if constexpr (requires { typename T::value_type; out.push_back(typename T::value_type{}); } &&
                         !std::is_same_v<T, std::string>) {
        if (!j.is_array()) {
            error = "expected an array";
            return false;
        }
        T items;
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type v{};
            if (!RowValue(j[i], v, error)) {
                error = "[" + std::to_string(i) + "]" + (error.starts_with("[") ? "" : ": ") + error;
                return false;
            }
            items.push_back(std::move(v));
        }
        out = std::move(items);
        return true;
    } else if constexpr (SimKit::HasFieldTable<T> && !Systems::IsAssetRefV<T>) {
        return RowFields(j, out, error);
    } else {
        return SimKit::JsonRead::Value(j, out, error);
    }
}

// Parses a row's text (compiled once: the parser is the costliest part of the JSON library).
bool ParseRowText(std::string_view text, nlohmann::json& row, std::string& error);

// Parses text and fills the adapter; see the file comment for the failures.
template <class Adapter>
bool ReadRow(std::string_view text, Adapter& adapter, std::string& error) {
    nlohmann::json row;
    if (!ParseRowText(text, row, error)) return false;
    return RowFields(row, adapter, error);
}

}  // namespace Halvrek::Systems::SettingsJson
