#pragma once
// The built-in game settings (content/settings/) written out in code, member by member, to check
// what the loader makes of the tables.
#include <cstdint>
#include <vector>

#include "meta/rules/settings/GameSettings.h"

namespace LoaderTests {
[[nodiscard]] Halvrek::SharedLogic::GameSettingsModels::GameSettings BuiltInSettingsInCode();
// The settings' MessagePack bytes (compiled here once for the loader tests).
[[nodiscard]] std::vector<uint8_t> Bytes(const Halvrek::SharedLogic::GameSettingsModels::GameSettings& settings);
// The two halves of BuiltInSettingsInCode.
void FillCardsAndBattle(Halvrek::SharedLogic::GameSettingsModels::GameSettings& s);
void FillProgressionAndShop(Halvrek::SharedLogic::GameSettingsModels::GameSettings& s);
}
