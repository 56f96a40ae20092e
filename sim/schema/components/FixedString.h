#pragma once
// Fixed-capacity text stored inline in frame records: UTF-16 code units (little-endian) with a byte
// count, so a record holding one stays a plain value of one size on every participant. Texts are
// handed in and out as UTF-8; a character outside the basic plane takes two units of the capacity.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvrek::Systems {

namespace Detail {
// UTF-8 to UTF-16 code units; an invalid byte sequence becomes U+FFFD, as the text decoders do.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view units);
int32_t FixedStringHash(int32_t seed, uint16_t byteCount, const uint8_t* bytes);
// Writes the template-truncation error to the simulation log.
void LogFixedStringTruncated(size_t capacityUnits, size_t units);
void LogFixedStringBroken(uint16_t byteCount);
}  // namespace Detail

template <size_t TotalSize, int32_t HashSeed>
struct FixedString {
    static constexpr size_t Capacity = TotalSize - 2;  // bytes of text
    static constexpr size_t CapacityUnits = Capacity / 2;

    uint16_t ByteCount = 0;
    std::array<uint8_t, Capacity> Bytes{};

    constexpr FixedString() = default;
    // Rejects a text that does not fit (std::invalid_argument); nothing is built then.
    FixedString(std::string_view text) { *this = FromUnits(Detail::Utf8ToUtf16(text), true).value(); }  // NOLINT: implicit as texts are
    // A null text is the empty text.
    FixedString(const char* text) : FixedString(text == nullptr ? std::string_view{} : std::string_view{text}) {}  // NOLINT
    FixedString(const std::string& text) : FixedString(std::string_view{text}) {}  // NOLINT

    // The value for a text, or none when it does not fit.
    [[nodiscard]] static std::optional<FixedString> TryCreate(std::string_view text) {
        return FromUnits(Detail::Utf8ToUtf16(text), false);
    }
    [[nodiscard]] static std::optional<FixedString> TryCreate(std::u16string_view units) { return FromUnits(units, false); }

    // Assignment from a component template's text: keeps the longest prefix that fits and logs an
    // error when the text was longer.
    void AssignFromTemplate(std::string_view text) {
        std::u16string units = Detail::Utf8ToUtf16(text);
        if (units.size() > CapacityUnits) {
            Detail::LogFixedStringTruncated(CapacityUnits, units.size());
            units.resize(CapacityUnits);
        }
        *this = FromUnits(units, false).value();
    }

    [[nodiscard]] size_t Length() const { return ByteCount / 2; }
    [[nodiscard]] std::u16string ToUtf16() const {
        uint16_t count = ByteCount;
        if ((count & 1u) != 0 || count > Capacity) {
            Detail::LogFixedStringBroken(count);
            count = static_cast<uint16_t>(std::min<size_t>(count & ~1u, Capacity));
        }
        std::u16string out(count / 2, u'\0');
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] = static_cast<char16_t>(Bytes[2 * i] | (Bytes[2 * i + 1] << 8));
        }
        return out;
    }
    [[nodiscard]] std::string ToString() const { return Detail::Utf16ToUtf8(ToUtf16()); }
    operator std::string() const { return ToString(); }  // NOLINT: implicit as in the record's users

    // Ordinal comparison of the used bytes with a byte range: 0 when equal, else the sign of the
    // first difference (a shorter prefix sorts first).
    [[nodiscard]] int32_t CompareOrdinal(const uint8_t* bytes, uint16_t byteCount) const {
        const size_t own = std::min<size_t>(ByteCount, Capacity);
        const size_t n = std::min<size_t>(own, byteCount);
        const int c = n == 0 ? 0 : std::memcmp(Bytes.data(), bytes, n);
        if (c != 0) return c < 0 ? -1 : 1;
        if (own == byteCount) return 0;
        return own < byteCount ? -1 : 1;
    }
    template <size_t S, int32_t H>
    [[nodiscard]] bool Equals(const FixedString<S, H>& other) const {
        return ByteCount == other.ByteCount && CompareOrdinal(other.Bytes.data(), other.ByteCount) == 0;
    }
    [[nodiscard]] bool Equals(std::string_view text) const {
        const auto other = FixedString<TotalSize, HashSeed>::TryCreate(text);
        return other.has_value() && Equals(*other);
    }
    template <size_t S, int32_t H>
    bool operator==(const FixedString<S, H>& other) const {
        return Equals(other);
    }
    bool operator==(std::string_view text) const { return Equals(text); }

    // Value hash (never part of a checksum).
    [[nodiscard]] int32_t GetHash() const {
        return Detail::FixedStringHash(HashSeed, static_cast<uint16_t>(std::min<size_t>(ByteCount, Capacity)), Bytes.data());
    }

private:
    static std::optional<FixedString> FromUnits(std::u16string_view units, bool throwIfTooLong) {
        if (units.size() > CapacityUnits) {
            if (throwIfTooLong) {
                throw std::invalid_argument("text of " + std::to_string(units.size()) + " UTF-16 units does not fit in " +
                                            std::to_string(CapacityUnits));
            }
            return std::nullopt;
        }
        FixedString s;
        for (size_t i = 0; i < units.size(); ++i) {
            s.Bytes[2 * i] = static_cast<uint8_t>(units[i] & 0xFF);
            s.Bytes[2 * i + 1] = static_cast<uint8_t>(units[i] >> 8);
        }
        s.ByteCount = static_cast<uint16_t>(units.size() * 2);
        return s;
    }
};

}  // namespace Halvrek::Systems
