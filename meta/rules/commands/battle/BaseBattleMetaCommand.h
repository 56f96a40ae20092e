#pragma once
// Base of the battle-variant and battle-location commands: lookups of the player's variants and
// locations and of the variant settings (the first match wins; a missing part finds nothing), and
// the choice of the default mode.
#include <cstdint>
#include <string_view>

#include "meta/model/battle/BattleLocationModel.h"
#include "meta/model/battle/BattleVariantModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/rules/settings/battle/BattleVariantSettings.h"

namespace Halvrek::SharedLogic::Commands::Battle {

class BaseBattleMetaCommand : public MetaModels::BaseMetaCommand {
protected:
    using BattleLocationModel = MetaModels::Battle::BattleLocationModel;
    using BattleVariantModel = MetaModels::Battle::BattleVariantModel;
    using BattleVariantSettings = GameSettingsModels::BattleVariantSettings;

    bool TryGetBattleLocationModel(std::string_view code, BattleLocationModel*& model) const;
    bool TryGetBattleVariantModel(int32_t battleMode, BattleVariantModel*& model) const;
    bool TryGetBattleVariantSettings(int32_t battleMode, const BattleVariantSettings*& settings) const;
    // Selects the first settings entry open from the start and not disabled, opening the player's
    // variant of it when there is one; nothing changes when no entry qualifies.
    void SetDefaultBattleVariant();
};

}  // namespace Halvrek::SharedLogic::Commands::Battle
