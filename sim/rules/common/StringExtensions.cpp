/*
 * Splits and joins keys around one underscore; a joined key splits back into its two parts only
 * when neither part contains an underscore itself.
 */
#include "sim/rules/common/StringExtensions.h"

namespace Halvrek::Common {

bool StringExtensions::SplitComplexKey(std::string_view complexKey, std::string& baseKey, std::string& dataKey) {
    baseKey = std::string(complexKey);
    dataKey = "default";
    const size_t first = complexKey.find('_');
    // "a_b" goes on to be cut into "a" and "b"; "a_b_c" has a second underscore, so the fallback
    // values set above stand.
    if (first == std::string_view::npos || complexKey.find('_', first + 1) != std::string_view::npos) return false;
    baseKey = std::string(complexKey.substr(0, first));
    dataKey = std::string(complexKey.substr(first + 1));
    return true;
}

std::string StringExtensions::CombineKey(std::string_view key, std::string_view dataKey) {
    std::string out(key);
    out += '_';
    out += dataKey;
    return out;
}

}  // namespace Halvrek::Common
