#pragma once
// The built-in game settings: the 22 tabs of content/settings/ (one .csv file per tab, named after
// the tab's property), built into the library and read through the real loader.
#include <string>
#include <utility>
#include <vector>

#include "meta/rules/loader/GameSettingsLoader.h"

namespace Halvrek::SharedLogic::Settings {

class BuiltInGameSettings {
public:
    BuiltInGameSettings() = delete;

    // File name and text of every built-in tab, in name order.
    [[nodiscard]] static const std::vector<std::pair<std::string, std::string>>& EmbeddedTabs();
    // The addresses of the built-in tabs (their file names).
    [[nodiscard]] static GameSettingsURLs URLs() { return GameSettingsURLs::Named(); }
    // The built-in tabs loaded by GameSettingsLoader.
    [[nodiscard]] static GameSettingsLoadResult Load();
};

}  // namespace Halvrek::SharedLogic::Settings
