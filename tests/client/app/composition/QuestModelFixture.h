#pragma once
// A new account's game settings and model for quest tests: the quests a test adds, no quest pools and no
// quest counts (the quest commands then generate nothing of their own), and the model with quests on.
#include <memory>
#include <string>
#include <vector>

#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettingsForward.h"

namespace Halvrek::Client::Testing {

// Empty quest pools and counts, and an empty quest catalogue for the test's quests.
void WithoutQuestGeneration(SharedLogic::GameSettingsModels::GameSettings& settings);
// The model of these settings, seeded, with quests enabled and these codes planned as daily quests (their
// states are the test's to add).
std::unique_ptr<SharedLogic::MetaModels::MetaModel> QuestModel(const SharedLogic::GameSettingsModels::GameSettings& settings,
                                                               const std::vector<std::string>& dailyCodes);

} // namespace Halvrek::Client::Testing
