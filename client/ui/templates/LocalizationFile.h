#pragma once
// A language's texts as the content holds them (client/localization/<language>.json):
//   {"language": "en", "texts": {"Common/Close": "Close", ...}}
#include <string>
#include <string_view>

#include "client/shell/util/LocalizationTable.h"

namespace Halvrek::Client::UI {

inline constexpr std::string_view EnglishTextsFile = "client/localization/en.json";

// Puts every text into the table; false with the reason (file and key), the table untouched then.
bool ReadLocalizationFile(std::string_view file, std::string_view text, LocalizationTable& table, std::string& error);

} // namespace Halvrek::Client::UI
