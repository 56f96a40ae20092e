/*
 * Changes single bits in the word array of a bit set of whatever size, after checking the bit
 * against that size.
 */
#include "sim/schema/components/FrameBitSet.h"

#include "platform/simkit/SimLog.h"

namespace Halvrek::Systems::Detail {

namespace {
bool Refuse(int32_t bit, int32_t size) {
    SimKit::SimLog::Error("Schema", "bit {} is outside a bit set of {} bits", bit, size);
    return false;
}
}  // namespace

bool SetBit(uint64_t* words, int32_t size, int32_t bit) {
    if (bit < 0 || bit >= size) return Refuse(bit, size);
    // For bit 70 the word is 70 >> 6 = 1 and the mask 1 << 6. The 1 must be 64 bits wide, since
    // shifts reach 63.
    words[static_cast<uint32_t>(bit) >> 6] |= uint64_t{1} << (bit & 63);
    return true;
}

bool ClearBit(uint64_t* words, int32_t size, int32_t bit) {
    if (bit < 0 || bit >= size) return Refuse(bit, size);
    words[static_cast<uint32_t>(bit) >> 6] &= ~(uint64_t{1} << (bit & 63));
    return true;
}

}  // namespace Halvrek::Systems::Detail
