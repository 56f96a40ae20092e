#pragma once
// The card types a squad's counter perk is strong against, read from the perk's settings.
#include <cstdint>
#include <string_view>
#include <vector>

namespace Halvrek::Systems {
class EffectSettings;
}

namespace Halvrek::Client::Battle {

// Of the counter perk's variant `dataKey`, its first grade's damage modifiers above 1 give their
// types (duplicates kept); any other perk, a missing variant or an empty one gives none.
[[nodiscard]] std::vector<int32_t> EffectiveAgainstTypes(const Systems::EffectSettings* settings, std::string_view dataKey);

}  // namespace Halvrek::Client::Battle
