#pragma once
#include <cstddef>
#include <cstdint>

namespace Halvrek::Engine {

// Where a cache of what a world's tree holds got to (see World::Rescan). While objects are only added
// (created, copied with their components, or moved to other parents) its earlier finds stay good, and it looks at the new objects
// alone: a pool filled a few objects a frame costs the cache those, not the whole tree again.
struct TreeScan {
    uint64_t structure = 0, reshape = 0;
    size_t slots = 0;
    bool built = false;
};

} // namespace Halvrek::Engine
