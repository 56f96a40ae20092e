#pragma once
// Opens, in road order, every arena and arena reward the current trophy count has reached, each
// with its notices and game trigger. Nothing is ever locked again.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class CheckTrophyRoadArenaAndRewardUnlockCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.CheckTrophyRoadArenaAndRewardUnlockCommand";

    const Wire::DateTime time;

    explicit CheckTrophyRoadArenaAndRewardUnlockCommand(Wire::DateTime time_)
        : time(time_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(time);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
