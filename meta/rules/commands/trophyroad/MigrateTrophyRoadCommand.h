#pragma once
// Brings the trophy road up to a newer settings version: starts a due war-pass season, then grants
// again the obtained arena rewards whose kind is content (emoji, cards, maps, modes, quests), so a
// reward that changed content is not lost. Currencies and chests are not granted again.
#include <array>
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/rewards/RewardType.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class MigrateTrophyRoadCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.MigrateTrophyRoadCommand";

    const Wire::DateTime CheckTime;
    // Fixed by the class, not an argument.
    const std::array<Source::RewardData::RewardType, 5> AffectedRewardTypes{
        Source::RewardData::RewardType::Emoji, Source::RewardData::RewardType::Card,
        Source::RewardData::RewardType::AccessMap, Source::RewardData::RewardType::AccessBattleMode,
        Source::RewardData::RewardType::AccessToQuests};

    explicit MigrateTrophyRoadCommand(Wire::DateTime CheckTime_) : CheckTime(CheckTime_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(CheckTime);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
