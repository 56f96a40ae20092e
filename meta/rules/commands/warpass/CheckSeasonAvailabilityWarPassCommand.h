#pragma once
// Starts the first season of the settings that has begun, has not ended and has a higher id than
// the current one, unless the current season still runs; a started season gets its statistics
// record and one recovery portion of the token pool.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class CheckSeasonAvailabilityWarPassCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.CheckSeasonAvailabilityWarPassCommand";

    const Wire::DateTime CheckTime;

    explicit CheckSeasonAvailabilityWarPassCommand(Wire::DateTime CheckTime_)
        : CheckTime(CheckTime_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(CheckTime);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
