#pragma once
// Adds (or, negative, takes) trophies, raises the best count reached, moves the selected deck's
// nation rating by the same amount and opens what the new count reaches.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class AddTrophiesCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.AddTrophiesCommand";

    const int32_t Amount;
    const Wire::DateTime time;

    AddTrophiesCommand(int32_t Amount_, Wire::DateTime time_)
        : Amount(Amount_), time(time_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Amount, time);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
