/*
 * Carries an arena position to the model, where Execute sets that arena's viewed flag.
 */
#pragma once
// Marks an arena as seen.
#include <cstdint>
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::TrophyRoad {

class ShowArenaCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.TrophyRoad.ShowArenaCommand";

    // A zero-based position in the model's arena array; one outside the array makes Execute throw,
    // and no flag changes.
    const int32_t ArenaLevel;

    explicit ShowArenaCommand(int32_t ArenaLevel_)
        : ArenaLevel(ArenaLevel_) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(ArenaLevel);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::TrophyRoad
