#pragma once
// The token-pool ad's reward: the pool is set (not raised) to the ad's amount, at most the pool's
// size, and its recovery clock restarts at checkTime.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class RefreshCountTokensForAdsCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.RefreshCountTokensForAdsCommand";

    const Wire::DateTime checkTime;

    explicit RefreshCountTokensForAdsCommand(Wire::DateTime checkTime_)
        : checkTime(checkTime_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(checkTime);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
