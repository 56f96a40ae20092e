#pragma once
// A fixed-card chest: its cards; a card given as new takes the amount of its rarity.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/chests/BaseOpenChestCommand.h"
#include "meta/rules/settings/cards/Rarity.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class OpenStaticCardCommand final : public BaseOpenChestCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.OpenStaticCardCommand";

    OpenStaticCardCommand(GameSettingsModels::BaseChestSettings* chestSettings, Source::RewardData::BaseReward reward, int32_t visualId,
       ::Halvrek::SharedLogic::MetaModels::Commands::RewardSource rewardSource)
        : BaseOpenChestCommand(chestSettings, std::move(reward), visualId, rewardSource) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

    // Copies of a card given as new: Common 50, Rare 10, Epic 2, any other rarity 1.
    [[nodiscard]] static int32_t GetCardAmountByRarity(Source::GameSettings::CardsSettings::Rarity rarity);
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
