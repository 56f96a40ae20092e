/*
 * Runs the commands that record what a player has seen or set off: four notices, the change log
 * version and the game triggers. A test builds a RulesCommandRun, executes commands against its
 * model, then checks the changed field together with the type name and arguments of the returned
 * object. The notice test takes a fresh run for each table row, so rows can't influence one
 * another. The other two tests keep a single run on purpose, because they check what a later
 * command does to a value stored by an earlier one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "meta/rules/commands/triggers/AddGameTriggerCommand.h"
#include "meta/rules/commands/triggers/ChangeLogViewedCommand.h"
#include "meta/rules/commands/triggers/DiscordInvitationViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeChangeNameViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeLeaveFeedbackViewedCommand.h"
#include "meta/rules/commands/triggers/NoticeTermsOfUseViewedCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using namespace Halvrek::SharedLogic::MetaModels;
using GameStatisticsModel::GameStatistics;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Halvrek::Wire::DateTime;
using Halvrek::Wire::DateTimeKind;
namespace Notices = Halvrek::SharedLogic::MetaModels::Commands;
namespace CommonCommands = Halvrek::SharedLogic::Commands::Common;

TEST(NoticeCommandsTest, EachNoticeSetsItsOwnFlagOnlyAndStaysSetWhenRepeated) {
    struct Case {
        std::string_view name;
        std::function<std::unique_ptr<BaseMetaCommand>()> make;
        // A pointer to member lets one loop body set and compare a different field per row, so
        // another notice needs just another row.
        bool GameStatistics::*flag;
    };
    const Case cases[] = {
        {Notices::NoticeChangeNameViewedCommand::CommandTypeName,
         [] { return std::make_unique<Notices::NoticeChangeNameViewedCommand>(); },
         &GameStatistics::NoticeChangeNameViewed},
        {Notices::NoticeLeaveFeedbackViewedCommand::CommandTypeName,
         [] { return std::make_unique<Notices::NoticeLeaveFeedbackViewedCommand>(); },
         &GameStatistics::NoticeLeaveFeedbackViewed},
        {Notices::NoticeTermsOfUseViewedCommand::CommandTypeName,
         [] { return std::make_unique<Notices::NoticeTermsOfUseViewedCommand>(); },
         &GameStatistics::NoticeTermsOfUseViewed},
        {Notices::DiscordInvitationViewedCommand::CommandTypeName,
         [] { return std::make_unique<Notices::DiscordInvitationViewedCommand>(); },
         &GameStatistics::DiscordInvitationViewed},
    };
    for (const auto& c : cases) {
        RulesCommandRun run;
        // The copy is taken before the command runs and gets the row's flag by hand. Comparing
        // whole records then also catches a command that touches a neighbouring field.
        GameStatistics expected = *run.model.gameStatistics;
        expected.*c.flag = true;
        auto first = c.make();
        const auto t = run.Execute(*first);
        EXPECT_EQ(t->GetCommandType(), c.name);
        // This has to be an ASSERT, since the next line dereferences the list. The list is present
        // but empty, which differs from having no list.
        ASSERT_TRUE(t->GetArgs().has_value());
        EXPECT_TRUE(t->GetArgs()->empty());
        EXPECT_EQ(run.queuedCount, 0u) << c.name;
        EXPECT_TRUE(*run.model.gameStatistics == expected) << c.name << ": only its flag changes";

        const std::string once = run.Hash();
        auto second = c.make();
        run.Execute(*second);
        EXPECT_EQ(run.Hash(), once) << c.name << ": a second view changes nothing";
    }
}

TEST(NoticeCommandsTest, ChangeLogVersionIsOverwrittenByAnyText) {
    RulesCommandRun run;
    // The run outlives the loop, so each text replaces the previous one: 1.2.9 is stored over
    // 1.4.0, and the empty text over 1.2.9.
    for (const std::string version : {"1.4.0", "1.2.9", ""}) {
        const auto t = run.Run<CommonCommands::ChangeLogViewedCommand>(version);
        EXPECT_EQ(run.model.changeLogModel->LastViewedChangeLog, version)
            << "older and empty texts overwrite too";
        EXPECT_EQ(t->GetCommandType(), "Halvrek.SharedLogic.Commands.Common.ChangeLogViewedCommand");
        EXPECT_EQ(*t->GetArgs(), CommandArgs{UntaggedValue(version)});
    }
}

TEST(NoticeCommandsTest, TriggersAreAppendedInExecutionOrderKeepingRepeats) {
    RulesCommandRun run;
    const DateTime first(2026, 3, 1, 10, 0, 0, DateTimeKind::Utc);
    const DateTime second(2026, 3, 2, 11, 30, 0, DateTimeKind::Utc);
    const auto t =
        run.Run<Common::AddGameTriggerCommand>(Common::GameTrigger::GetArenaUnlockTrigger(2), first);
    run.Run<Common::AddGameTriggerCommand>(Common::GameTrigger::GetArenaUnlockTrigger(2), second);
    // This trigger runs last but carries the earlier date. Sorting by date would put it before
    // values[1], so its place at index 2 proves execution order.
    run.Run<Common::AddGameTriggerCommand>(Common::GameTrigger::GetNotBoughtProductTrigger("pack"), first);

    const auto& values = *run.model.metaGameTriggers->values;
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0]->triggerId, "Arena2_Unlock");
    EXPECT_EQ(values[0]->activationDate, first);
    EXPECT_EQ(values[1]->triggerId, "Arena2_Unlock") << "the same id is kept once per occurrence";
    EXPECT_EQ(values[1]->activationDate, second);
    EXPECT_EQ(values[2]->triggerId, "Shop_pack_NotBought");
    EXPECT_EQ(t->GetCommandType(), "Halvrek.SharedLogic.Common.AddGameTriggerCommand");
    // The trigger object travels as its id text, followed by the activation date.
    EXPECT_EQ(*t->GetArgs(),
              (CommandArgs{UntaggedValue(std::string("Arena2_Unlock")), UntaggedValue(first)}));
}
