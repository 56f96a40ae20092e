#pragma once
// Gold and trophies of a battle: a won battle draws gold from the arena of the best count reached;
// a Default-mode battle triples the gold and pays the trophies the client computed.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class AddRewardForBattleTrophyRoadCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.AddRewardForBattleTrophyRoadCommand";

    const int32_t BattleResult;
    const PlayerData::CardsData::BattleMode BattleMode;
    const int32_t TrophyReward;
    const Wire::DateTime time;

    AddRewardForBattleTrophyRoadCommand(int32_t BattleResult_, PlayerData::CardsData::BattleMode BattleMode_, int32_t TrophyReward_, Wire::DateTime time_)
        : BattleResult(BattleResult_), BattleMode(BattleMode_), TrophyReward(TrophyReward_), time(time_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(BattleResult, BattleMode, TrophyReward, time);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
