#pragma once
// Pays the reward for reaching an arena and marks it obtained; the claim state is the client's.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class IssueRewardForArenaUnlockCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.IssueRewardForArenaUnlockCommand";

    const int32_t ArenaLevel;

    explicit IssueRewardForArenaUnlockCommand(int32_t ArenaLevel_)
        : ArenaLevel(ArenaLevel_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(ArenaLevel);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
