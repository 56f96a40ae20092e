#pragma once
// The lobby's look of one battle mode: the two frame pictures of its button and its two colours.
#include <string>

#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client {

struct BattleVariantView {
    SharedLogic::PlayerData::CardsData::BattleMode _battleMode = SharedLogic::PlayerData::CardsData::BattleMode::FlagCapture;
    std::string _frameBattleModeTopSprite;
    std::string _frameBattleModeBottomSprite;
    Mathf::Color _battleModeColor{1, 1, 1, 1};
    Mathf::Color _descriptionColor{1, 1, 1, 1};
};

} // namespace Halvrek::Client
