/*
 * Generates the memberwise copy, move and destruction of the settings root once, so that including
 * files only call these definitions.
 */
#include "meta/rules/settings/GameSettings.h"

namespace Halvrek::SharedLogic::GameSettingsModels {

GameSettings::GameSettings(const GameSettings&) = default;
GameSettings::GameSettings(GameSettings&&) noexcept = default;
GameSettings& GameSettings::operator=(const GameSettings&) = default;
GameSettings& GameSettings::operator=(GameSettings&&) noexcept = default;
GameSettings::~GameSettings() = default;

}  // namespace Halvrek::SharedLogic::GameSettingsModels
