#pragma once
// The built-in game settings (content/settings/) written out in code, member by member, to check
// what the loader makes of the tables.
#include "meta/rules/settings/GameSettings.h"

namespace LoaderTests {
[[nodiscard]] Halvrek::SharedLogic::GameSettingsModels::GameSettings BuiltInSettingsInCode();
}
