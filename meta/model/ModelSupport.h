#pragma once
// Small shared pieces of the model records: the nullable array form and the helpers that let the
// model read settings records of the layer above without naming their types (the settings are
// passed in as template arguments, so this layer never includes them).
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "meta/model/Box.h"

namespace Halvrek::SharedLogic {

// An array or list of records that may itself be null; each element is a record reference.
// Elements live on the heap, so a record keeps its address when the array grows and a queued
// notification that refers to it stays valid.
template <class T>
using RecordArray = std::optional<std::vector<Box<T>>>;

// Nullable text: null and the empty text are different values on the wire.
using NullableString = std::optional<std::string>;

namespace Detail {

template <class T>
concept PointerLike = requires(const T& t) {
    static_cast<bool>(t);
    *t;
};

// Whether a possibly-null settings member is present.
template <class T>
[[nodiscard]] bool IsPresent(const T& value) {
    if constexpr (PointerLike<T>)
        return static_cast<bool>(value);
    else
        return true;
}

// The record behind a possibly-null settings member; a null one throws.
template <class T>
[[nodiscard]] decltype(auto) Deref(const T& value) {
    if constexpr (PointerLike<T>) {
        if (!value) throw NullReferenceError("null settings reference");
        return *value;
    } else {
        return (value);
    }
}

// Number of elements of a possibly-null settings array; a null array throws.
template <class T>
[[nodiscard]] int32_t CountOf(const T& value) {
    return static_cast<int32_t>(Deref(value).size());
}

// Appends to a nullable record array the way the model's Add... operations do: the old elements,
// then the new ones. A null array is a fault of the caller (it throws, as dereferencing it would).
template <class T>
void AppendRecords(RecordArray<T>& member, std::vector<Box<T>> list) {
    if (!member) throw NullReferenceError("null record array");
    member->reserve(member->size() + list.size());
    for (auto& item : list) member->push_back(std::move(item));
}

}  // namespace Detail
}  // namespace Halvrek::SharedLogic
