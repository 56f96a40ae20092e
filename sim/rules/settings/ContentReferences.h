/*
 * Checks typed references by recursing through field tables, containers and optionals at
 * compile-time-chosen branches. CheckAsset climbs to the base classes first, CheckFields visits
 * one table, and Check handles a single value, calling CheckFields again for nested structs. The
 * path grows on the way down, so an error names the exact place, such as
 * Difficulties[1].ActionsPresets[0]. The first failure ends the check and is the one reported.
 */
#pragma once
// Walks an asset's fields (its base classes' first) and checks that every typed reference in them
// names an asset of the right class in the database: the load-time guarantee that content never
// leaves a battle with a reference that resolves to nothing.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/simkit/AssetDatabase.h"
#include "platform/simkit/FieldTable.h"
#include "platform/simkit/SimAsset.h"
#include "sim/schema/assets/AssetRef.h"

namespace Halvrek::Systems::ContentReferences {

// Matches by shape: a nested AssetType and an Id whose Value converts to int64_t. An id without
// AssetType does not match, as there is no class to check it against.
template <class T>
concept TypedReference = requires(const T& r) {
    typename T::AssetType;
    { r.Id.Value } -> std::convertible_to<int64_t>;
};

// Declared ahead because CheckFields and Check call each other.
template <class T>
bool Check(const T& value, const std::string& path, const SimKit::AssetDatabase& db, std::string& error);

template <class T>
bool CheckFields(const T& value, const std::string& path, const SimKit::AssetDatabase& db, std::string& error) {
    bool ok = true;
    SimKit::ForEachField<T>([&](std::string_view name, auto member) {
        // The callback cannot stop the walk, so after a failure the remaining fields are passed
        // over and error keeps the first message.
        if (!ok) return;
        const std::string where = path.empty() ? std::string(name) : path + "." + std::string(name);
        ok = Check(value.*member, where, db, error);
    });
    return ok;
}

template <class T>
bool Check(const T& value, const std::string& path, const SimKit::AssetDatabase& db, std::string& error) {
    if constexpr (TypedReference<T>) {
        // An unset reference is valid content.
        if (value.Id.IsNone()) return true;
        using A = typename T::AssetType;
        const SimKit::SimAsset* asset = db.FindAny(value.Id);
        if (asset == nullptr) {
            error = path + ": id " + std::to_string(value.Id.Value) + " names no asset (a " + std::string(A::ClassName) +
                    " is expected)";
            return false;
        }
        // IsA rather than equality, so a reference to a base class may name an asset of a derived
        // one.
        if (!asset->Class().IsA(A::StaticClass())) {
            error = path + ": id " + std::to_string(value.Id.Value) + " names a " + std::string(asset->Class().Name) +
                    ", not a " + std::string(A::ClassName);
            return false;
        }
        return true;
    } else if constexpr (requires { value.begin(); value.end(); typename T::value_type; } &&
                         !std::is_same_v<T, std::string>) {
        // Strings are kept out of this branch, since they too have begin, end and value_type and
        // would be walked character by character.
        size_t i = 0;
        for (const auto& item : value) {
            if (!Check(item, path + "[" + std::to_string(i++) + "]", db, error)) return false;
        }
        return true;
    } else if constexpr (requires { value.has_value(); *value; }) {
        return !value.has_value() || Check(*value, path, db, error);
    } else if constexpr (SimKit::HasFieldTable<T>) {
        return CheckFields(value, path, db, error);
    } else {
        // Plain values such as numbers, enums and strings hold no reference.
        return true;
    }
}

// Every reference of an asset of class T, its base classes' fields first.
template <class T>
bool CheckAsset(const T& asset, const SimKit::AssetDatabase& db, std::string& error) {
    // T is the static type: called with a base class, this leaves the derived class's fields
    // unchecked. The climb ends at SimAsset.
    if constexpr (requires { typename T::BaseAsset; }) {
        using B = typename T::BaseAsset;
        if constexpr (!std::is_same_v<B, SimKit::SimAsset>) {
            if (!CheckAsset<B>(asset, db, error)) return false;
            if constexpr (SimKit::HasFieldTable<B>) {
                // A class without its own table finds its base's through inheritance; the equal
                // address shows that those fields were just checked.
                if (static_cast<const void*>(&T::Fields) == static_cast<const void*>(&B::Fields)) return true;
            }
        }
    }
    if constexpr (SimKit::HasFieldTable<T>) {
        return CheckFields(asset, "", db, error);
    } else {
        return true;
    }
}

}  // namespace Halvrek::Systems::ContentReferences
