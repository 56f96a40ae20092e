#pragma once
// A stand-in for the game settings: only the settings a new player's model reads, shaped like the
// settings records (nullable parts, arrays of boxed entries).
#include <vector>

#include "meta/model/Box.h"
#include "meta/model/MetaModel.h"
#include "meta/model/ModelSupport.h"

namespace Halvrek::SharedLogic::MetaModels::Testing {

struct ArenaSettingStandIn {
    int32_t Level = 0;
    RecordArray<int> Rewards = std::vector<Box<int>>{1, 2};
};
struct TrophyRoadSettingsStandIn {
    int32_t TrophyRoadVersion = 5;
    RecordArray<ArenaSettingStandIn> Arenas =
        std::vector<Box<ArenaSettingStandIn>>{ArenaSettingStandIn{0}, ArenaSettingStandIn{1}};
};
struct EmojiDeckSettingsStandIn {
    int32_t DeckCount = 3;
    int32_t SlotCount = 4;
};
struct EmojiSystemSettingsStandIn {
    Box<EmojiDeckSettingsStandIn> DeckSettings = EmojiDeckSettingsStandIn{};
};
struct GameSettingsStandIn {
    Box<TrophyRoadSettingsStandIn> TrophyRoadSettings = TrophyRoadSettingsStandIn{};
    Box<EmojiSystemSettingsStandIn> emojiSystemSettings = EmojiSystemSettingsStandIn{};
};

}  // namespace Halvrek::SharedLogic::MetaModels::Testing

// A new player's model from the stand-in reaches every record of the model: made once, in
// SettingsStandIn.cpp, for the model test files.
extern template Halvrek::SharedLogic::MetaModels::MetaModel::MetaModel(
    const Halvrek::SharedLogic::MetaModels::Testing::GameSettingsStandIn& gameSettings);
