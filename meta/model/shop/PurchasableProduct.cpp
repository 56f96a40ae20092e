/*
 * Turns a catalogue entry's price text into a double. Missing or unreadable text gives 0, the same
 * as a real price of zero.
 */
#include "meta/model/shop/PurchasableProduct.h"

#include <charconv>
#include <cmath>

namespace Halvrek::SharedLogic::Shop {

double PurchasableProduct::GetParsedPrice() const {
    if (!price) return 0.0;
    std::string text;
    for (char c : *price)
        if (c != '$') text.push_back(c);
    // Surrounding blanks are allowed, a leading '+' too; nothing else may follow the number.
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return 0.0;
    double value = 0.0;
    // from_chars rejects a leading '+', hence the skip above. Fixed format takes no exponent: "$
    // +4.99" gives 4.99, but "1e3" stops at the 'e' and gives 0.
    const auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, value, std::chars_format::fixed);
    // "inf" and "nan" parse without an error, so they need the finite check.
    if (ec != std::errc{} || end != text.data() + e || !std::isfinite(value)) return 0.0;
    return value;
}

}  // namespace Halvrek::SharedLogic::Shop
