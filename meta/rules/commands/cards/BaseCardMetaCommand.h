#pragma once
// Base of the card and commander commands: lookups of card models and of the card, rarity and
// perk settings (the first entry that matches wins; a missing settings part finds nothing), and
// the opening of perk slots.
#include <cstdint>
#include <optional>
#include <string_view>

#include "meta/model/ModelSupport.h"
#include "meta/model/cards/CardModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/rules/settings/cards/CardRaritySettings.h"
#include "meta/rules/settings/cards/CardSettings.h"
#include "meta/rules/settings/cards/CommanderRaritySettings.h"
#include "meta/rules/settings/cards/PerkRaritySettings.h"
#include "meta/rules/settings/cards/Rarity.h"

namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards {

class BaseCardMetaCommand : public MetaModels::BaseMetaCommand {
protected:
    using CardModel = MetaModels::CardsModel::CollectionModel::CardModel;
    using CardSettings = GameSettings::CardsSettings::CardSettings;
    using CardRaritySettings = GameSettings::CardsSettings::CardRaritySettings;
    using CommanderRaritySettings = GameSettings::CardsSettings::CommanderRaritySettings;
    using PerkRaritySettings = GameSettings::CardsSettings::PerkRaritySettings;
    using Rarity = GameSettings::CardsSettings::Rarity;

    bool TryGetModel(std::optional<std::string_view> code, CardModel*& model) const;
    bool TryGetSettings(std::optional<std::string_view> code, const CardSettings*& settings) const;
    bool TryGetCardRaritySettings(Rarity rarity, const CardRaritySettings*& settings) const;
    bool TryGetCommanderRaritySettings(Rarity rarity, const CommanderRaritySettings*& settings) const;
    bool TryGetPerkRaritySettings(Rarity rarity, const PerkRaritySettings*& settings) const;
    // Locked (grade and rank -1), no copies, not new, no perk slots.
    [[nodiscard]] static CardModel CreateEmptyModel(const NullableString& code);
    [[nodiscard]] bool IsAvailableOnStart(const NullableString& code) const;
    // Opens, in order, every perk slot whose card grade the card has reached, announcing each;
    // whether any opened. A locked card or a rarity without perk settings opens none.
    bool TryUnlockPerks(CardModel& cardModel, const CardSettings& cardSettings);
};

}  // namespace Halvrek::SharedLogic::Source::MetaModel::Commands::Cards
