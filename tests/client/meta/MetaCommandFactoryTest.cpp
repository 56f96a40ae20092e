// The executor's command factory over the client's command table.
#include <gtest/gtest.h>

#include "client/meta/MetaCommandFactory.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/rules/commands/MetaCommandTable.h"
#include "meta/rules/commands/emoji/RemoveEmojiAtDeckCommand.h"

namespace Halvrek::Testing {
namespace {

using Client::Common::MetaCommandFactory;
using SharedLogic::MetaModels::ArgumentOrder;
using SharedLogic::MetaModels::CommandArgumentsError;
using SharedLogic::MetaModels::UnknownCommandTypeError;
using SharedLogic::MetaModels::CommandArguments::Args;
using SharedLogic::MetaModels::Commands::Emoji::RemoveEmojiAtDeckCommand;

// Two integers reach the constructor's two integer parameters in the order they are listed, in both
// argument orders.
TEST(MetaCommandFactoryTest, ArgumentsOfOneTypeFillTheParametersInTheirOrder) {
    const MetaCommandFactory factory(SharedLogic::MetaModels::MetaCommandTable());
    for (auto order : {ArgumentOrder::Constructor, ArgumentOrder::Transaction}) {
        // Adds the argument order to failure messages, which would otherwise not tell the two
        // passes apart.
        SCOPED_TRACE(static_cast<int>(order));
        // The same two numbers both ways round: a factory that sorted its arguments would pass 3,
        // 7 but give deck 3 instead of 7 for 7, 3.
        for (auto [deck, slot] : {std::pair{3, 7}, std::pair{7, 3}}) {
            auto command = factory.InstantiateCommand(RemoveEmojiAtDeckCommand::CommandTypeName, Args(deck, slot), order);
            auto* made = dynamic_cast<RemoveEmojiAtDeckCommand*>(command.get());
            // The cast gives null if another class was made. ASSERT then leaves the whole test,
            // before the fields are read through that pointer.
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->DeckId, deck);
            EXPECT_EQ(made->SlotId, slot);
        }
    }
}

TEST(MetaCommandFactoryTest, AnUnknownClassOrArgumentsNoConstructorTakesAreErrors) {
    const MetaCommandFactory factory(SharedLogic::MetaModels::MetaCommandTable());
    // The name alone must cause this error, although the argument list is empty too. The cast to
    // void discards a result that is not needed.
    EXPECT_THROW((void)factory.InstantiateCommand("Halvrek.SharedLogic.MetaModels.Commands.NoSuchCommand", {}), UnknownCommandTypeError);
    // The class is known, but one integer cannot fill two parameters, so the error is about the
    // arguments, not the type.
    EXPECT_THROW((void)factory.InstantiateCommand(RemoveEmojiAtDeckCommand::CommandTypeName, Args(3)), CommandArgumentsError);
    // The count is right and 7 fits, so only the text is at fault: "3" must not be converted to
    // the number 3.
    EXPECT_THROW((void)factory.InstantiateCommand(RemoveEmojiAtDeckCommand::CommandTypeName, Args(std::string("3"), 7)),
                 CommandArgumentsError);
}

} // namespace
} // namespace Halvrek::Testing
