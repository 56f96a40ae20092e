/*
 * Names one reward by arena and position; Execute finds its settings and its state, applies the
 * reward and then sets the obtained flag.
 */
#pragma once
// Pays one reward of an arena and marks it obtained; the claim state is the client's.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class IssueTrophyRoadRewardCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.IssueTrophyRoadRewardCommand";

    // A zero-based position in both the settings' arena table and the model's arena array, not
    // matched against the arena's Level field.
    const int32_t ArenaLevel;
    // A position within that arena, used for the reward settings and the reward states alike.
    const int32_t RewardIndex;
    const int32_t RewardVisualId;

    IssueTrophyRoadRewardCommand(int32_t ArenaLevel_, int32_t RewardIndex_, int32_t RewardVisualId_)
        : ArenaLevel(ArenaLevel_), RewardIndex(RewardIndex_), RewardVisualId(RewardVisualId_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(ArenaLevel, RewardIndex, RewardVisualId);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
