#pragma once
// The game settings' name for headers that pass them by reference or pointer: their own header
// costs every includer seconds of parsing.
namespace Halvrek::SharedLogic::GameSettingsModels {

class GameSettings;

}  // namespace Halvrek::SharedLogic::GameSettingsModels
