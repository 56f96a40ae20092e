#pragma once
// Byte storage of a frame (component pages, the heap arena), aligned to 64 bytes. Frames are copied
// every tick (prediction, rollback, sync test); with both sides on 64-byte boundaries the block copy
// never sees a destination a few bytes ahead of its source modulo the page size, which some
// processors' string-copy instructions run at a fraction of memory speed.
#include <cstddef>
#include <new>
#include <vector>

namespace Halvrek::SimKit {

template <class T>
struct CacheLineAllocator {
    using value_type = T;
    static constexpr std::align_val_t Alignment{64};

    CacheLineAllocator() = default;
    template <class U>
    constexpr CacheLineAllocator(const CacheLineAllocator<U>& /*other*/) noexcept {}

    [[nodiscard]] T* allocate(size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), Alignment)); }
    void deallocate(T* p, size_t /*n*/) noexcept { ::operator delete(p, Alignment); }

    template <class U>
    bool operator==(const CacheLineAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

using FrameBytes = std::vector<std::byte, CacheLineAllocator<std::byte>>;

}  // namespace Halvrek::SimKit
