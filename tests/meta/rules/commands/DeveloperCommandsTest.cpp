// The list of commands a release client never sends, kept beside the command table.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "meta/rules/commands/MetaCommandTable.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

// With no dot, rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back. The result
// is a view into the caller's text and must not outlive it.
std::string_view ShortName(std::string_view fullName) { return fullName.substr(fullName.rfind('.') + 1); }

TEST(DeveloperCommands, EveryCheatAndUnlockAllCommandOfTheTableIsListedAndNoRuleCommandIs) {
    int listed = 0;
    for (const auto& entry : MetaCommandTable().Entries()) {
        const std::string_view name = ShortName(entry.commandType);
        const bool developer = name.starts_with("Cheat") || name.starts_with("UnlockAll") || name == "RandomTestCommand";
        EXPECT_EQ(IsDeveloperCommand(entry.commandType), developer) << entry.commandType;
        listed += developer ? 1 : 0;
    }
    // The loop only visits names the table holds, so it can't notice a listed name that is missing
    // there. Comparing the totals does: one extra listed name makes the size one larger than the
    // count.
    EXPECT_EQ(listed, static_cast<int>(DeveloperCommandNames().size())) << "a listed name the table does not hold";
    for (const std::string_view name :
         {"Halvrek.SharedLogic.MetaModels.Commands.AddGoldCommand", "Halvrek.SharedLogic.MetaModels.Commands.SpendGemsCommand"})
        EXPECT_FALSE(IsDeveloperCommand(name)) << name;
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
