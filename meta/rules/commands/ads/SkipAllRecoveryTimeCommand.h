#pragma once
// Moves the last view of every counter to the start of the day of `time`, keeping the counts, so
// any wait measured from the last view counts from midnight.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class SkipAllRecoveryTimeCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Ads.SkipAllRecoveryTimeCommand";

    const Wire::DateTime time;

    explicit SkipAllRecoveryTimeCommand(Wire::DateTime time_)
        : time(time_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(time);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
