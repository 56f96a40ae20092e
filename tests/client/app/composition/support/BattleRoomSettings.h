#pragma once
// The battle-room rig's model and settings edits, apart from the rig so that the model and game
// settings headers and the rig's are never compiled in one file.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Halvrek::SharedLogic::GameSettingsModels {
class GameSettings;
}

namespace Halvrek::SharedLogic::MetaModels {
class MetaModel;
}

namespace Halvrek::Client::Testing {

// The hub's bytes of a new account's model from these settings, with that many battles played.
[[nodiscard]] std::vector<uint8_t> VeteranModelBytes(const SharedLogic::GameSettingsModels::GameSettings& settings, int32_t totalBattles);
// The hub's bytes of a new account's model from these settings, the player owning these cards (code,
// copies) at grade 1.
[[nodiscard]] std::vector<uint8_t> OwnedCardsModelBytes(const SharedLogic::GameSettingsModels::GameSettings& settings,
                                                        const std::vector<std::pair<std::string, int32_t>>& cards);
// The model's collection holds just these cards (code, copies) at grade 1.
void SetOwnedCards(SharedLogic::MetaModels::MetaModel& model, const std::vector<std::pair<std::string, int32_t>>& cards);
// Every battle variant plays on the location, which is open from the start.
void AddOpenBattleLocation(SharedLogic::GameSettingsModels::GameSettings& settings, const std::string& location);

} // namespace Halvrek::Client::Testing
