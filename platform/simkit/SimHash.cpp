#include "platform/simkit/SimHash.h"

#include <cstring>

namespace Halvrek::SimKit {

void StreamHash64::AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (size >= 8) {
        uint64_t w = 0;
        for (int i = 7; i >= 0; --i) w = (w << 8) | p[i];
        AddWord(w);
        p += 8;
        size -= 8;
    }
    if (size > 0) {
        uint64_t w = 0;
        for (size_t i = size; i > 0; --i) w = (w << 8) | p[i - 1];
        AddWord(w | (static_cast<uint64_t>(size) << 56));
    }
}

uint64_t StreamHash64::Finish() const {
    uint64_t h = (h_ ^ words_) * Prime;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

void LaneHash64::Stripes(const std::byte* p, size_t n) {
    if (n == 0) return;
    // The eight lanes spelled out, so each stays in a register across the stripes.
    uint64_t a0 = lanes_[0], a1 = lanes_[1], a2 = lanes_[2], a3 = lanes_[3];
    uint64_t a4 = lanes_[4], a5 = lanes_[5], a6 = lanes_[6], a7 = lanes_[7];
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // Each lane's add, rotate and multiply kept together. A rotate writes only some flags, so it
    // waits for whatever set the flags before it: with the lanes' steps in the order a compiler
    // schedules them, those waits chain the lanes together and a stripe costs about 13 cycles where
    // its eight multiplies need 8.
    const std::byte* const end = p + n * Stripe;
    asm("1:\n\t"
        "addq 0(%[p]), %[a0]\n\t"
        "rolq $29, %[a0]\n\t"
        "imulq %[k], %[a0]\n\t"
        "addq 8(%[p]), %[a1]\n\t"
        "rolq $29, %[a1]\n\t"
        "imulq %[k], %[a1]\n\t"
        "addq 16(%[p]), %[a2]\n\t"
        "rolq $29, %[a2]\n\t"
        "imulq %[k], %[a2]\n\t"
        "addq 24(%[p]), %[a3]\n\t"
        "rolq $29, %[a3]\n\t"
        "imulq %[k], %[a3]\n\t"
        "addq 32(%[p]), %[a4]\n\t"
        "rolq $29, %[a4]\n\t"
        "imulq %[k], %[a4]\n\t"
        "addq 40(%[p]), %[a5]\n\t"
        "rolq $29, %[a5]\n\t"
        "imulq %[k], %[a5]\n\t"
        "addq 48(%[p]), %[a6]\n\t"
        "rolq $29, %[a6]\n\t"
        "imulq %[k], %[a6]\n\t"
        "addq 56(%[p]), %[a7]\n\t"
        "rolq $29, %[a7]\n\t"
        "imulq %[k], %[a7]\n\t"
        "addq $64, %[p]\n\t"
        "cmpq %[end], %[p]\n\t"
        "jne 1b"
        : [a0] "+r"(a0), [a1] "+r"(a1), [a2] "+r"(a2), [a3] "+r"(a3), [a4] "+r"(a4), [a5] "+r"(a5), [a6] "+r"(a6),
          [a7] "+r"(a7), [p] "+r"(p)
        : [k] "r"(P1), [end] "r"(end)
        : "cc", "memory");
#else
    for (size_t i = 0; i < n; ++i, p += Stripe) {
        a0 = Round(a0, Word(p));
        a1 = Round(a1, Word(p + 8));
        a2 = Round(a2, Word(p + 16));
        a3 = Round(a3, Word(p + 24));
        a4 = Round(a4, Word(p + 32));
        a5 = Round(a5, Word(p + 40));
        a6 = Round(a6, Word(p + 48));
        a7 = Round(a7, Word(p + 56));
    }
#endif
    lanes_[0] = a0;
    lanes_[1] = a1;
    lanes_[2] = a2;
    lanes_[3] = a3;
    lanes_[4] = a4;
    lanes_[5] = a5;
    lanes_[6] = a6;
    lanes_[7] = a7;
}

uint64_t LaneHash64::Finish() const {
    // The tail: whole words, then the last bytes zero-padded (the length tells them apart).
    uint64_t lanes[Lanes];
    std::memcpy(lanes, lanes_, sizeof lanes);
    for (size_t i = 0; i < used_; i += 8) {
        uint64_t w = 0;
        std::memcpy(&w, buffer_ + i, used_ - i < 8 ? used_ - i : 8);
        lanes[i / 8] = Round(lanes[i / 8], w);
    }
    uint64_t h = static_cast<uint64_t>(total_) * P1;
    for (const uint64_t lane : lanes) h = Round(h, lane) ^ P2;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

}  // namespace Halvrek::SimKit
