#pragma once
// Daily reset: a daily counter whose last view was on an earlier day starts again from 0. The
// victory-chest counter is not reset here.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class CheckAdsRewardsCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Ads.CheckAdsRewardsCommand";

    const Wire::DateTime checkTime;

    explicit CheckAdsRewardsCommand(Wire::DateTime checkTime_)
        : checkTime(checkTime_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(checkTime);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
