#pragma once
// Hash helpers: the 64-bit stream hash behind frame checksums, and the 32-bit field hashes that
// event hashes fold (h = h * 31 + field hash, wrapping).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FrameBool.h"
#include "platform/simkit/FrameHeapRef.h"

namespace Halvrek::SimKit {

// Word-wise FNV-1a over little-endian 64-bit words, then an avalanche step. Each step
// h = (h ^ w) * p is a bijection of h and of w, so two streams of equal length that differ in any one
// word always give different results; the length is folded in at the end.
class StreamHash64 {
public:
    static constexpr uint64_t Offset = 0xcbf29ce484222325ull;
    static constexpr uint64_t Prime = 0x100000001b3ull;

    void AddWord(uint64_t w) {
        h_ = (h_ ^ w) * Prime;
        ++words_;
    }
    void AddBytes(const void* data, size_t size);
    [[nodiscard]] uint64_t Finish() const;

private:
    uint64_t h_ = Offset;
    uint64_t words_ = 0;
};

// The frame checksum's hash: bytes in 64-byte stripes over eight independent lanes (one 64-bit
// little-endian word each), so the lanes' multiplies overlap. Each lane step
// acc = rotl(acc + w, 29) * P1 is a bijection of acc and of w, so two byte streams of equal length
// that differ in one word give different lane states; the lanes and the length are folded by
// bijective steps at the end.
class LaneHash64 {
public:
    static constexpr uint64_t P1 = 0x9E3779B185EBCA87ull;
    static constexpr uint64_t P2 = 0xC2B2AE3D27D4EB4Full;
    static constexpr size_t Lanes = 8;
    static constexpr size_t Stripe = 8 * Lanes;

    void Add(const void* data, size_t size) {
        const auto* p = static_cast<const std::byte*>(data);
        total_ += size;
        if (used_ != 0) {
            const size_t take = size < Stripe - used_ ? size : Stripe - used_;
            std::memcpy(buffer_ + used_, p, take);
            used_ += take;
            p += take;
            size -= take;
            if (used_ < Stripe) return;
            Stripes(buffer_, 1);
            used_ = 0;
        }
        if (size >= Stripe) {
            Stripes(p, size / Stripe);
            p += size / Stripe * Stripe;
            size %= Stripe;
        }
        if (size > 0) {
            std::memcpy(buffer_, p, size);
            used_ = size;
        }
    }
    void AddWord(uint64_t w) { Add(&w, sizeof w); }
    // n whole stripes, when the bytes added so far are a whole number of stripes.
    void AddStripes(const void* data, size_t n) {
        total_ += n * Stripe;
        Stripes(static_cast<const std::byte*>(data), n);
    }
    [[nodiscard]] bool AtStripe() const { return used_ == 0; }
    [[nodiscard]] uint64_t Finish() const;

private:
    static uint64_t Round(uint64_t acc, uint64_t w) {
        acc += w;
        acc = (acc << 29) | (acc >> 35);
        return acc * P1;
    }
    static uint64_t Word(const std::byte* p) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        return w;
    }
    // n whole stripes from p into the lanes (SimHash.cpp).
    void Stripes(const std::byte* p, size_t n);

    uint64_t lanes_[Lanes] = {P1, P2, P1 + P2, P1 ^ P2, 0 - P1, 0 - P2, P1 * 3, P2 * 5};
    std::byte buffer_[Stripe] = {};
    size_t used_ = 0;
    uint64_t total_ = 0;
};

// Bytes for a LaneHash64 gathered in a small buffer first: a value costs one short copy, and the
// lanes take the whole stripes each time the buffer fills, so the copies and the lanes' multiplies
// overlap instead of the stream being written out whole and read again. The lane hash depends only
// on the byte stream, so where the buffer is cut (or whether a long span bypasses it) never changes
// the result.
class LaneHashGather {
public:
    static constexpr size_t BufferSize = 4096;
    static constexpr size_t DirectSize = 256;  // spans at least this long are hashed where they lie

    LaneHashGather(LaneHash64& lanes, std::vector<std::byte>& buffer) : lanes_(lanes), buffer_(buffer) {
        if (buffer_.size() < BufferSize + Slack || buffer_.size() % LaneHash64::Stripe != 0) buffer_.resize(BufferSize + Slack);
        Reset();
    }
    LaneHashGather(const LaneHashGather&) = delete;
    LaneHashGather& operator=(const LaneHashGather&) = delete;

    void Add(const void* data, size_t size) {
        const auto* from = static_cast<const std::byte*>(data);
        if (size >= DirectSize) {
            AddLong(from, size);
            return;
        }
        std::byte* to = Room(size);
        // Short values (most of them): fixed-size copies the compiler inlines.
        size_t i = 0;
        for (; i + 8 <= size; i += 8) std::memcpy(to + i, from + i, 8);
        if (i + 4 <= size) {
            std::memcpy(to + i, from + i, 4);
            i += 4;
        }
        for (; i < size; ++i) to[i] = from[i];
        at_ += size;
    }
    template <class T>
    void AddValue(const T& value) {
        std::memcpy(Room(sizeof(T)), &value, sizeof(T));
        at_ += sizeof(T);
    }
    void AddWord(uint64_t w) { AddValue(w); }
    // Space for size bytes at the end of the gathered ones; Commit(size) once they are written.
    [[nodiscard]] std::byte* Room(size_t size) {
        if (static_cast<size_t>(end_ - at_) < size) MakeRoom(size);
        return at_;
    }
    void Commit(size_t size) { at_ += size; }
    // The buffer's free part as two pointers, for a loop that keeps them in registers (a store into
    // the buffer could otherwise alias them): write from Cursor() up to Limit(), give the new end
    // back with SetCursor before anything else adds to the hash.
    [[nodiscard]] std::byte* Cursor() const { return at_; }
    [[nodiscard]] std::byte* Limit() const { return end_; }
    void SetCursor(std::byte* at) { at_ = at; }
    // Hashes what was gathered and empties the buffer.
    void Flush() {
        if (at_ == begin_) return;
        lanes_.Add(begin_, static_cast<size_t>(at_ - begin_));
        at_ = begin_;
    }

private:
    // Past the end the buffer gives out: room for the last stripe's copy to the front.
    static constexpr size_t Slack = LaneHash64::Stripe;

    // The whole stripes gathered go to the lanes, the rest (under a stripe) to the buffer's front.
    void Drain() {
        const auto held = static_cast<size_t>(at_ - begin_);
        if (!lanes_.AtStripe()) {
            Flush();
            return;
        }
        const size_t whole = held / LaneHash64::Stripe * LaneHash64::Stripe;
        if (whole == 0) return;
        lanes_.AddStripes(begin_, whole / LaneHash64::Stripe);
        // The rest, and bytes of no meaning after it (the buffer's room is whole stripes, so the
        // copy stays inside it).
        if (held > whole) std::memcpy(begin_, begin_ + whole, LaneHash64::Stripe);
        at_ = begin_ + (held - whole);
    }
    void MakeRoom(size_t size) {
        Drain();
        if (static_cast<size_t>(end_ - at_) >= size) return;
        Flush();
        if (size + Slack > buffer_.size()) {
            buffer_.resize((size + LaneHash64::Stripe - 1) / LaneHash64::Stripe * LaneHash64::Stripe + Slack);
            Reset();
        }
    }
    // A long span: the buffer topped up to a whole stripe from its start, its whole stripes hashed
    // where they lie, its tail gathered.
    void AddLong(const std::byte* from, size_t size) {
        if (!lanes_.AtStripe()) {
            Flush();
            lanes_.Add(from, size);
            return;
        }
        const size_t held = static_cast<size_t>(at_ - begin_) % LaneHash64::Stripe;
        const size_t fill = held == 0 ? 0 : LaneHash64::Stripe - held;
        std::memcpy(at_, from, fill);
        at_ += fill;
        from += fill;
        size -= fill;
        Drain();
        const size_t stripes = size / LaneHash64::Stripe;
        lanes_.AddStripes(from, stripes);
        from += stripes * LaneHash64::Stripe;
        size -= stripes * LaneHash64::Stripe;
        std::memcpy(at_, from, size);
        at_ += size;
    }
    void Reset() {
        begin_ = at_ = buffer_.data();
        end_ = begin_ + (buffer_.size() - Slack);
    }

    LaneHash64& lanes_;
    std::vector<std::byte>& buffer_;
    // The buffer's bytes as pointers, so a value costs one comparison before its copy.
    std::byte* begin_ = nullptr;
    std::byte* at_ = nullptr;
    std::byte* end_ = nullptr;
};

// Plain byte-wise FNV-1a 64 (standard test vectors apply), for texts and small keys.
[[nodiscard]] constexpr uint64_t Fnv1a64(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

// 32-bit field hashes used by event hashes.
struct SimHash {
    [[nodiscard]] static constexpr int32_t Combine(int32_t h, int32_t field) {
        return static_cast<int32_t>(static_cast<uint32_t>(h) * 31u + static_cast<uint32_t>(field));
    }
    [[nodiscard]] static constexpr int32_t Of(int32_t v) { return v; }
    [[nodiscard]] static constexpr int32_t Of(FrameBool v) { return v.Value; }
    [[nodiscard]] static constexpr int32_t Of(EntityHandle e) {
        return static_cast<int32_t>(static_cast<uint32_t>(e.Index) * 59209u + static_cast<uint32_t>(e.Version));
    }
    [[nodiscard]] static constexpr int32_t Of(int64_t v) {
        return static_cast<int32_t>(static_cast<uint32_t>(v) ^ static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32));
    }
    [[nodiscard]] static constexpr int32_t Of(FixedPoint v) { return Of(v.RawValue); }
    [[nodiscard]] static constexpr int32_t Of(FrameHeapRef r) { return static_cast<int32_t>(r.Value); }
    // Texts: the low half of FNV-1a 64 folded with the high half (stable across runs and machines).
    [[nodiscard]] static constexpr int32_t Of(std::string_view text) { return Of(static_cast<int64_t>(Fnv1a64(text))); }
};

}  // namespace Halvrek::SimKit
