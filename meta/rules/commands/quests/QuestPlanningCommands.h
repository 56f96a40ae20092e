#pragma once
// The commands that run the quest generators: setting quests up (calendar, pools, event, special and
// daily quests), bringing them up to date, and a daily generation alone. Every draw is the command's
// own, in a fixed order, so the server's replay gives the same model.
#include <string_view>

#include "meta/model/commands/BaseMetaCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands::Quests {

class InitQuestsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.InitQuestsCommand";
    const Wire::DateTime date;
    explicit InitQuestsCommand(Wire::DateTime date) : date(date) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(date); }
};

class UpdateActiveQuestsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.UpdateActiveQuestsCommand";
    const Wire::DateTime date;
    explicit UpdateActiveQuestsCommand(Wire::DateTime date) : date(date) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(date); }
};

class GenerateDailyQuestsCommand final : public BaseMetaCommand {
public:
    static constexpr std::string_view CommandTypeName = "Halvrek.SharedLogic.MetaModels.Commands.Quests.GenerateDailyQuestsCommand";
    const Wire::DateTime date;
    const bool considerTime;
    GenerateDailyQuestsCommand(Wire::DateTime date, bool considerTime) : date(date), considerTime(considerTime) {}
    [[nodiscard]] std::string_view GetCommandType() const override { return CommandTypeName; }
    void Execute() override;

protected:
    [[nodiscard]] CommandArgs GetArgs() const override { return CommandArguments::Args(date, considerTime); }
};

// The season calendar of the current war-pass season: one slot every 2 days from the first date
// (the season's start for a player whose quests were generated as a new user, else `date`).
class QuestCalendar {
public:
    QuestCalendar() = delete;
    // max(1, nearest whole days from `first` to `end`, halves to even, / 2 truncated).
    [[nodiscard]] static int32_t SlotCount(Wire::DateTime first, Wire::DateTime end);
};

}  // namespace Halvrek::SharedLogic::MetaModels::Commands::Quests
