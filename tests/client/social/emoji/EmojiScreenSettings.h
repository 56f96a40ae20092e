#pragma once
// The emoji screens rig's settings and its reading of the model's decks, written in
// support/EmojiScreenSettings.cpp: the one file of the rig that reads the whole settings and model.
#include <cstdint>
#include <string>
#include <vector>

#include "meta/model/MetaModelForward.h"
#include "meta/rules/settings/GameSettingsForward.h"
#include "meta/rules/settings/emoji/EmojiSettings.h"

namespace Halvrek::Testing {

// The emoji entries, a preset and two decks of four slots.
void UseEmojis(SharedLogic::GameSettingsModels::GameSettings& settings, std::vector<SharedLogics::EmojiSettings> emojis,
               std::vector<std::string> preset);
// The codes in the deck's slots ("-" for an empty slot).
std::vector<std::string> DeckCodes(const SharedLogic::MetaModels::MetaModel& model, int32_t id);

}  // namespace Halvrek::Testing
