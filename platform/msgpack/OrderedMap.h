#pragma once
// A dictionary that enumerates in first-insertion order. The meta model's maps are written in that
// order and the order enters the model hash, so no hash map may stand in for it.
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Halvrek::Wire {

template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& kv : items) InsertOrAssign(kv.first, kv.second);
    }

    [[nodiscard]] size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] size_t Count() const { return entries_.size(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    [[nodiscard]] bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }
    [[nodiscard]] V* TryGet(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    [[nodiscard]] const V* TryGet(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // Throws std::out_of_range for a missing key.
    [[nodiscard]] V& At(const K& key) {
        if (V* v = TryGet(key)) return *v;
        throw std::out_of_range("key not found in dictionary");
    }
    [[nodiscard]] const V& At(const K& key) const {
        if (const V* v = TryGet(key)) return *v;
        throw std::out_of_range("key not found in dictionary");
    }

    // Fails (false, map unchanged) when the key is present, like a dictionary's Add.
    bool TryAdd(K key, V value) {
        if (ContainsKey(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // A new key goes to the end; an existing key keeps its place and takes the new value.
    V& InsertOrAssign(const K& key, V value) {
        if (V* v = TryGet(key)) return *v = std::move(value);
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }
    // Indexer: an existing entry, or a new default-valued one at the end.
    V& operator[](const K& key) {
        if (V* v = TryGet(key)) return *v;
        return InsertOrAssign(key, V{});
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const size_t at = it->second;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        index_.erase(it);
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    // Equal entries in equal order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<value_type> entries_;
    std::map<K, size_t> index_;
};

} // namespace Halvrek::Wire
