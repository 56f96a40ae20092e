#pragma once
// Logs a game trigger with the time it happened. The log keeps every occurrence: a trigger whose
// id is already there is appended again with its own time.
#include <string>
#include <string_view>
#include <utility>

#include "meta/model/MetaModel.h"
#include "meta/model/commands/BaseMetaCommand.h"
#include "meta/model/common/GameTrigger.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::Common {

class AddGameTriggerCommand final : public MetaModels::BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.Common.AddGameTriggerCommand";

    const std::string triggerId;
    const Wire::DateTime time;

    AddGameTriggerCommand(std::string triggerId, Wire::DateTime time)
        : triggerId(std::move(triggerId)), time(time) {}

    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override {
        auto& values = metaModel().metaGameTriggers->values;
        if (!values) throw NullReferenceError("null trigger list");
        GameTrigger trigger;
        trigger.triggerId = triggerId;
        trigger.activationDate = time;
        values->emplace_back(std::move(trigger));
    }

protected:
    [[nodiscard]] MetaModels::CommandArgs GetArgs() const override {
        return MetaModels::CommandArguments::Args(triggerId, time);
    }
};

}  // namespace Halvrek::SharedLogic::Common
