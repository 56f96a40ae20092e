#pragma once
// Byte storage of a frame (component pages, the heap arena), aligned to 64 bytes. Frames are copied
// every tick (prediction, rollback, sync test); with both sides on 64-byte boundaries the block copy
// never sees a destination a few bytes ahead of its source modulo the page size, which some
// processors' string-copy instructions run at a fraction of memory speed.
//
// A buffer of its own rather than a vector with an aligned allocator: a vector copy-constructs and
// grows through its allocator one element at a time. Here every copy is one memcpy and every growth
// one memset, and freed blocks wait in a small per-thread cache for the next frame copy: a page of
// a frame is larger than malloc's mapping threshold, so without it every copy of a frame mapped and
// faulted in fresh pages, which made copying a frame ten times slower than assigning one. The cache
// holds memory only; what a frame holds is always written before it is read.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

namespace Halvrek::SimKit {

class FrameBytes {
public:
    FrameBytes() = default;
    explicit FrameBytes(size_t size) { resize(size); }
    FrameBytes(const FrameBytes& other) { CopyFrom(other); }
    FrameBytes(FrameBytes&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    FrameBytes& operator=(const FrameBytes& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    FrameBytes& operator=(FrameBytes&& other) noexcept {
        if (this != &other) {
            Free();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            capacity_ = std::exchange(other.capacity_, 0);
        }
        return *this;
    }
    ~FrameBytes() { Free(); }

    [[nodiscard]] std::byte* data() noexcept { return data_; }
    [[nodiscard]] const std::byte* data() const noexcept { return data_; }
    [[nodiscard]] size_t size() const noexcept { return size_; }
    [[nodiscard]] size_t capacity() const noexcept { return capacity_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }

    // Keeps the bytes held; more room, when needed, at least doubles what there is.
    void reserve(size_t capacity) {
        if (capacity > capacity_) Reallocate(capacity);
    }
    // New bytes are zero, as a vector's would be.
    void resize(size_t size) {
        if (size > capacity_) Reallocate(std::max(size, capacity_ * 2));
        if (size > size_) std::memset(data_ + size_, 0, size - size_);
        size_ = size;
    }
    void clear() noexcept { size_ = 0; }

    friend bool operator==(const FrameBytes& a, const FrameBytes& b) noexcept {
        return a.size_ == b.size_ && (a.size_ == 0 || std::memcmp(a.data_, b.data_, a.size_) == 0);
    }

private:
    static constexpr std::align_val_t Alignment{64};

    void CopyFrom(const FrameBytes& other) {
        if (other.size_ > capacity_) {
            Free();
            data_ = Take(other.size_, capacity_);
        }
        size_ = other.size_;
        if (size_ > 0) std::memcpy(data_, other.data_, size_);
    }
    void Reallocate(size_t capacity) {
        size_t got = 0;
        std::byte* fresh = Take(capacity, got);
        if (size_ > 0) std::memcpy(fresh, data_, size_);
        Free();
        data_ = fresh;
        capacity_ = got;
    }
    void Free() noexcept {
        if (data_ != nullptr) Give(data_, capacity_);
        data_ = nullptr;
        capacity_ = 0;
    }

    struct Block {
        std::byte* data;
        size_t capacity;
    };
    struct Cache {
        static constexpr size_t MaxBlocks = 64;
        static constexpr size_t MaxBytes = size_t{32} << 20;
        Block blocks[MaxBlocks];
        size_t count = 0, bytes = 0;
        ~Cache() {
            for (size_t i = 0; i < count; ++i) ::operator delete(blocks[i].data, Alignment);
        }
    };
    static Cache& ThreadCache() noexcept {
        thread_local Cache cache;
        return cache;
    }
    // A cached block of at least `size` bytes and at most twice that, else a new one of `size`.
    static std::byte* Take(size_t size, size_t& capacity) {
        Cache& c = ThreadCache();
        for (size_t i = c.count; i-- > 0;) {
            const Block b = c.blocks[i];
            if (b.capacity < size || b.capacity / 2 > size) continue;
            c.blocks[i] = c.blocks[--c.count];
            c.bytes -= b.capacity;
            capacity = b.capacity;
            return b.data;
        }
        capacity = size;
        return static_cast<std::byte*>(::operator new(size, Alignment));
    }
    static void Give(std::byte* data, size_t capacity) noexcept {
        Cache& c = ThreadCache();
        if (c.count < Cache::MaxBlocks && c.bytes + capacity <= Cache::MaxBytes) {
            c.blocks[c.count++] = {data, capacity};
            c.bytes += capacity;
            return;
        }
        ::operator delete(data, Alignment);
    }

    std::byte* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace Halvrek::SimKit
