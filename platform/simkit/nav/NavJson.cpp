/*
 * Reads JSON so that fractional numbers reach FixedPoint without passing through a double, and
 * writes FixedPoint back as short decimal text. Parse runs nlohmann's SAX parser into a handler
 * that stores such a number as a string, a mark byte followed by its literal. ToFixed recognises
 * the mark and hands the rest to ParseDecimal, which works in 128-bit integers. FormatFixed goes
 * the other way and checks each candidate text with ParseDecimal.
 */
#include "platform/simkit/nav/NavJson.h"

#include <vector>

namespace Halvrek::SimKit::NavJson {
namespace {

using json = nlohmann::json;
// Tells a number's literal from an ordinary JSON string in the tree; number_float writes it and
// ToFixed tests for it.
constexpr char LiteralMark = '\x01';

// Builds a DOM like nlohmann's own parser, but keeps fractional numbers as their literal text.
class KeepLiteralSax {
public:
    json root;
    std::string error;

    bool null() { return Put(json(nullptr)); }
    bool boolean(bool v) { return Put(json(v)); }
    bool number_integer(json::number_integer_t v) { return Put(json(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(json(v)); }
    // The double is ignored, as it may already be rounded. Literals with an exponent, such as 1e3,
    // and integers too large for 64 bits arrive here too.
    bool number_float(json::number_float_t, const json::string_t& s) { return Put(json(std::string(1, LiteralMark) + s)); }
    bool string(json::string_t& s) { return Put(json(s)); }
    bool binary(json::binary_t&) { return Put(json(nullptr)); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool key(json::string_t& k) {
        key_ = k;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        error = "JSON syntax error at byte " + std::to_string(position) + ": " + ex.what();
        return false;
    }

private:
    // Places a finished value in the innermost open container, or as the root when none is open. A
    // repeated object key overwrites the earlier value.
    bool Put(json v) {
        if (stack_.empty()) {
            root = std::move(v);
        } else if (stack_.back()->is_array()) {
            stack_.back()->push_back(std::move(v));
        } else {
            (*stack_.back())[key_] = std::move(v);
        }
        return true;
    }
    // Like Put, but also pushes the address of the stored container, so that the values that
    // follow land inside it.
    bool Open(json v) {
        json* slot = nullptr;
        if (stack_.empty()) {
            root = std::move(v);
            slot = &root;
        } else if (stack_.back()->is_array()) {
            stack_.back()->push_back(std::move(v));
            slot = &stack_.back()->back();
        } else {
            slot = &((*stack_.back())[key_] = std::move(v));
        }
        stack_.push_back(slot);
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    // The open containers, outermost first. The pointers stay valid because a container gains no
    // further element while a child of it is open, so no array reallocates under a pointer held
    // here.
    std::vector<json*> stack_;
    // One key is enough for any depth: Put or Open uses it before a nested object can replace it.
    std::string key_;
};

}  // namespace

std::optional<json> Parse(std::string_view text, std::string* error) {
    KeepLiteralSax sax;
    bool ok = json::sax_parse(text.begin(), text.end(), &sax);
    if (!ok) {
        if (error) *error = sax.error.empty() ? "JSON syntax error" : sax.error;
        return std::nullopt;
    }
    return std::move(sax.root);
}

// Accepts an optional sign, digits with at most one point, and an optional exponent; ".5", "5."
// and "+5" pass as well. Anything left over makes the result empty.
std::optional<FixedPoint> ParseDecimal(std::string_view s) {
    using i128 = __int128;
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    i128 mantissa = 0;
    int digits = 0, fractionDigits = 0;
    bool seenDigit = false, seenPoint = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (mantissa == 0 && c == '0' && !seenPoint) continue;  // leading zeros
            if (digits >= 30) {
                // Dropped without counting in fractionDigits, so the scale still matches the
                // digits kept in mantissa.
                if (seenPoint) continue;  // digits far below the raw resolution
                return std::nullopt;      // integer part too large
            }
            mantissa = mantissa * 10 + (c - '0');
            ++digits;
            if (seenPoint) ++fractionDigits;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return std::nullopt;
    int exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) expNegative = s[i++] == '-';
        if (i >= s.size()) return std::nullopt;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            exponent = exponent * 10 + (s[i] - '0');
            // Checked at each digit, so exponent cannot overflow however long the text is. It
            // applies to both signs and to a zero mantissa: "0e61" is refused.
            if (exponent > 60) return std::nullopt;
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != s.size()) return std::nullopt;
    // "1.25e1" has mantissa 125, two fraction digits and exponent 1, so scale is 1 and the value
    // 125 / 10. The raw result is (8192000 + 5) / 10 = 819200, which is 12.5.
    int scale = fractionDigits - exponent;  // value = mantissa / 10^scale
    if (mantissa == 0) return FixedPoint::Zero;
    i128 raw = 0;
    if (scale <= 0) {
        for (int k = 0; k < -scale; ++k) {
            mantissa *= 10;
            // Stops the growth early: at most 2^80 remains, which the shift below still fits in
            // 128 bits.
            if (mantissa > (i128{1} << 80)) return std::nullopt;
        }
        raw = mantissa << FixedPoint::FractionBits;
    } else {
        if (scale > 36) return FixedPoint::Zero;  // far below one raw step
        i128 den = 1;
        for (int k = 0; k < scale; ++k) den *= 10;
        // mantissa < 10^30 and 2^16 * 10^30 < 2^127: no overflow; round half away from zero.
        i128 num = mantissa << FixedPoint::FractionBits;
        raw = (num + den / 2) / den;
    }
    // The magnitude is tested before the sign is applied, so the accepted raw range is symmetric
    // around zero.
    if (raw > INT64_MAX) return std::nullopt;
    return FixedPoint::FromRaw(static_cast<int64_t>(negative ? -raw : raw));
}

std::optional<FixedPoint> ToFixed(const json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            auto u = value.get<uint64_t>();
            // 2^46 shifted by the 16 fraction bits is 2^62, which still fits a signed 64-bit raw
            // value.
            if (u > (uint64_t{1} << 46)) return std::nullopt;
            return FixedPoint::FromInt(static_cast<int64_t>(u));
        }
        auto v = value.get<int64_t>();
        if (v > (int64_t{1} << 46) || v < -(int64_t{1} << 46)) return std::nullopt;
        return FixedPoint::FromInt(v);
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        // A quoted number such as "1.5" has no mark and is not taken as a number.
        if (s.empty() || s[0] != LiteralMark) return std::nullopt;
        return ParseDecimal(std::string_view(s).substr(1));
    }
    return std::nullopt;
}

// Tries 0, 1, 2 and more decimals and returns the first text that ParseDecimal turns back into the
// same raw value. Raw 6554 is 0.100006103515625: "0" fails, but "0.1" reads back as 65541 / 10 =
// 6554 and is returned.
std::string FormatFixed(FixedPoint value) {
    int64_t raw = value.RawValue;
    bool negative = raw < 0;
    // Widened before negating, because -INT64_MIN does not fit in 64 bits.
    unsigned __int128 mag = negative ? static_cast<unsigned __int128>(-static_cast<__int128>(raw)) : raw;
    unsigned __int128 whole = mag >> 16;
    unsigned __int128 frac = mag & 0xFFFF;
    // frac / 65536 is exactly frac * 5^16 / 10^16: sixteen decimals always suffice.
    unsigned __int128 exact = frac * 152587890625ull;  // 5^16
    std::string best;
    for (int d = 0; d <= 16; ++d) {
        unsigned __int128 div = 1;
        for (int k = d; k < 16; ++k) div *= 10;
        unsigned __int128 rounded = (exact + div / 2) / div;
        unsigned __int128 w = whole;
        unsigned __int128 lim = 1;
        for (int k = 0; k < d; ++k) lim *= 10;
        // With d = 0, lim is 1, so the rounded fraction goes wholly into w: raw 65535 first gives
        // "1", which reads back as 65536 and is rejected.
        if (rounded >= lim) {  // rounding carried into the integer part
            rounded -= lim;
            w += 1;
        }
        std::string text;
        {
            std::string ws;
            unsigned __int128 t = w;
            do {
                ws.insert(ws.begin(), static_cast<char>('0' + static_cast<int>(t % 10)));
                t /= 10;
            } while (t > 0);
            text = (negative ? "-" : "") + ws;
        }
        if (d > 0) {
            // Filled with zeros and written from the right, so that leading zeros of the fraction
            // survive, as in "0.05".
            std::string fs(static_cast<size_t>(d), '0');
            unsigned __int128 t = rounded;
            for (int k = d - 1; k >= 0; --k) {
                fs[static_cast<size_t>(k)] = static_cast<char>('0' + static_cast<int>(t % 10));
                t /= 10;
            }
            text += "." + fs;
        }
        auto back = ParseDecimal(text);
        // back can be empty when rounding up near the largest value leaves the range; a further
        // decimal then avoids the carry. Five decimals are off by at most 0.000005, less than half
        // a raw step (about 0.0000076).
        if (back && back->RawValue == raw) return text;
        best = text;
    }
    return best;
}

}  // namespace Halvrek::SimKit::NavJson
