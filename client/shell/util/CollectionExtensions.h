#pragma once
// Dictionary, enumeration and array helpers.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <chrono>
#include <type_traits>
#include <vector>

#include "platform/msgpack/OrderedMap.h"

namespace Halvrek::Client {

namespace DictionaryExtensions {

// Adds the pair, or replaces the stored value by merge(stored, value) when the key is present.
template <class K, class V, class Merge>
void AddSafe(Wire::OrderedMap<K, V>& dictionary, const K& key, V value, Merge&& merge) {
    if (V* stored = dictionary.TryGet(key))
        *stored = merge(*stored, std::move(value));
    else
        dictionary.InsertOrAssign(key, std::move(value));
}

// A new dictionary with the same pairs in a random order that repeats for the same seed and source
// order (seed 0: seeded from the clock). Pairs with equal draws keep their source order.
template <class K, class V>
Wire::OrderedMap<K, V> Shuffle(const Wire::OrderedMap<K, V>& dictionary, int32_t seed) {
    std::mt19937 generator(seed != 0 ? static_cast<uint32_t>(seed)
                                     : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::vector<std::pair<uint32_t, const std::pair<K, V>*>> draws;
    for (const auto& pair : dictionary) draws.emplace_back(generator() >> 1, &pair);
    std::stable_sort(draws.begin(), draws.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Wire::OrderedMap<K, V> shuffled;
    for (const auto& [draw, pair] : draws) shuffled.InsertOrAssign(pair->first, pair->second);
    return shuffled;
}

} // namespace DictionaryExtensions

// Every value of an enumeration, declared next to it (C++ cannot list them by itself):
//   template <> struct EnumValues<MyEnum> { static constexpr std::array values{MyEnum::A, MyEnum::B}; };
template <class T>
struct EnumValues;

namespace EnumExtensions {

// Every value of T in ascending order of the value compared as unsigned; the argument only picks T.
template <class T>
    requires std::is_enum_v<T>
std::vector<T> ConvertToValuesArray(T) {
    std::vector<T> values(EnumValues<T>::values.begin(), EnumValues<T>::values.end());
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    std::stable_sort(values.begin(), values.end(),
                     [](T a, T b) { return static_cast<U>(a) < static_cast<U>(b); });
    return values;
}

} // namespace EnumExtensions

namespace ArrayExtensions {

template <class T>
[[nodiscard]] bool IsNullOrEmpty(const std::optional<std::vector<T>>& array) {
    return !array || array->size() < 1;
}
template <class T>
[[nodiscard]] bool IsNullOrEmpty(const std::vector<T>* array) {
    return !array || array->size() < 1;
}

} // namespace ArrayExtensions

namespace IListExtensions {
// Shuffles in place: each index from the first to the second-to-last swaps with an index drawn
// uniformly from itself to the end; the generator is seeded from the clock at every call.
template <class T>
void Shuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    std::mt19937 random(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        std::uniform_int_distribution<size_t> pick(i, list.size() - 1);
        std::swap(list[i], list[pick(random)]);
    }
}
} // namespace IListExtensions

} // namespace Halvrek::Client
