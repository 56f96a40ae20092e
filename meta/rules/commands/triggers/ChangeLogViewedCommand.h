#pragma once
// Remembers the version text of the last change log the player saw. Any text overwrites the
// stored one, an older or an empty one too.
#include <string>
#include <string_view>
#include <utility>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"

namespace Halvrek::SharedLogic::Commands::Common {

class ChangeLogViewedCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName =
        "Halvrek.SharedLogic.Commands.Common.ChangeLogViewedCommand";

    const std::string changeLogVersion;

    explicit ChangeLogViewedCommand(std::string changeLogVersion)
        : changeLogVersion(std::move(changeLogVersion)) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override { metaModel().changeLogModel->LastViewedChangeLog = changeLogVersion; }

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(changeLogVersion);
    }
};

}  // namespace Halvrek::SharedLogic::Commands::Common
