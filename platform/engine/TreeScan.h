#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halvrek::Engine {

// A cache of what a world's tree holds (the canvases, the sound sources, the cameras), kept up by
// World::Rescan: each find is kept with its object's place in the creation order, so that a later scan
// looks at the objects created since and at those destroyed or given a component since, and not at the
// whole tree again. The finds are in the objects' creation order, as a walk of every object would give.
template <class T>
class TreeFinds {
public:
    struct Entry {
        uint64_t serial;  // the object's place in the creation order
        T value;
    };
    [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
    [[nodiscard]] std::vector<Entry>& entries() { return entries_; }
    [[nodiscard]] size_t size() const { return entries_.size(); }
    // Forgets every find: the next scan walks the whole tree.
    void Reset() {
        entries_.clear();
        built_ = false;
    }

private:
    friend class World;
    std::vector<Entry> entries_;
    uint64_t world_ = 0, structure_ = 0, lastSerial_ = 0;
    bool built_ = false;
};

} // namespace Halvrek::Engine
