#pragma once
// Adds the glory a nation's cards earned in battle to the nation's total. Glory for a nation that
// has no state yet is lost.
#include <cstdint>
#include <string_view>

#include "meta/rules/commands/nations/BaseNationMetaCommand.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Nations {

class AddGloryNationMetaCommand final : public BaseNationMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.MetaModels.Commands.Nations.AddGloryNationMetaCommand";

    const int32_t Glory;
    const int32_t NationId;

    AddGloryNationMetaCommand(int32_t glory, int32_t nationId) : Glory(glory), NationId(nationId) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override {
        MetaModels::Nations::NationModel* nation = nullptr;
        if (TryGetNationModel(NationId, nation)) nation->AddGlory(Glory);
    }

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(Glory, NationId); }
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Nations
