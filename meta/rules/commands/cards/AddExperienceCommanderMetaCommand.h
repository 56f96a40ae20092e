/*
 * Carries an amount of experience and shares the lookups of the card command base, although it
 * lives in the commanders' namespace.
 */
#pragma once
// Experience for the commander leading the selected deck of the selected battle mode.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "meta/rules/commands/cards/BaseCardMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Commanders {

class AddExperienceCommanderMetaCommand final
    : public ::Halvrek::SharedLogic::Source::MetaModel::Commands::Cards::BaseCardMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Commanders.AddExperienceCommanderMetaCommand";

    // The sole argument: the command names no commander, so who gains the experience depends on
    // the state of the model when Execute runs, not when the command is created.
    const int32_t Experience;

    explicit AddExperienceCommanderMetaCommand(int32_t experience_) : Experience(experience_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(Experience);
    }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Commanders
