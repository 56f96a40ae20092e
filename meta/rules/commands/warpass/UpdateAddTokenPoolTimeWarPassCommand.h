/*
 * Holds the one moment a refill is counted from; the delay itself is worked out in Execute from
 * the pool and its settings at that time.
 */
#pragma once
// Schedules the next refill of the token pool one portion's time after checkTime.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class UpdateAddTokenPoolTimeWarPassCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.UpdateAddTokenPoolTimeWarPassCommand";

    const Wire::DateTime checkTime;

    explicit UpdateAddTokenPoolTimeWarPassCommand(Wire::DateTime checkTime_)
        : checkTime(checkTime_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    // Reports the same single DateTime the constructor takes and the factory entry declares, so a
    // new argument has to be added in all three places.
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(checkTime);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
