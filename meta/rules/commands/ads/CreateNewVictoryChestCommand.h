#pragma once
// Offers the victory chest whose reward code the caller chose, restarting its view counter; a
// code no victory-chest entry has offers nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Ads {

class CreateNewVictoryChestCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Ads.CreateNewVictoryChestCommand";

    const Wire::DateTime dateOfCreation;
    const std::string rewardCode;

    CreateNewVictoryChestCommand(Wire::DateTime dateOfCreation_, std::string rewardCode_)
        : dateOfCreation(dateOfCreation_), rewardCode(std::move(rewardCode_)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(dateOfCreation, rewardCode);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Ads
