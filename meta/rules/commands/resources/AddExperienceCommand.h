/*
 * Carries an amount of experience points as a fixed command value. GetArgs lists that number as
 * the command's one argument, and Execute passes it, with the experience settings, to the player's
 * experience model, which applies the limits.
 */
#pragma once
// Adds player experience, held within 0 and the settings' maximum.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

class AddExperienceCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.AddExperienceCommand";

    const int32_t amount;

    explicit AddExperienceCommand(int32_t amount) : amount(amount) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(amount); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
