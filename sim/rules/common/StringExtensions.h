#pragma once
// Complex keys: a base key and a data key joined by "_".
#include <string>
#include <string_view>

namespace Halvrek::Common {

struct StringExtensions {
    // Exactly one "_": true with the two parts. Otherwise false, with baseKey the whole key and
    // dataKey "default".
    static bool SplitComplexKey(std::string_view complexKey, std::string& baseKey, std::string& dataKey);
    [[nodiscard]] static std::string CombineKey(std::string_view key, std::string_view dataKey);
};

}  // namespace Halvrek::Common
