/*
 * Lists the shop commands for the command table, each with the argument types it is built from.
 */
#include "meta/rules/commands/shop/ShopCommandEntries.h"

#include <cstdint>
#include <string>

#include "meta/rules/commands/shop/BuyProductCommand.h"
#include "meta/rules/commands/shop/UpdateDailyDealsByRewardCommand.h"
#include "meta/rules/commands/shop/UpdateProductStateCommand.h"
#include "meta/rules/commands/shop/UpdateShopStateCommand.h"
#include "platform/msgpack/DateTime.h"

namespace Halvrek::SharedLogic::MetaModels::Commands {

std::vector<CommandFactoryEntry> ShopCommandEntries() {
    using namespace Shop;
    // The types follow the order of the constructor parameters, as in BuyProductCommand: product
    // id, time, visual id. Changing a constructor means changing its entry here. Three of the
    // commands take the time as an argument, after the product id if there is one.
    return {
        MakeCommandEntry<UpdateShopStateCommand, CommandConstructor<Wire::DateTime>>(),
        MakeCommandEntry<BuyProductCommand, CommandConstructor<std::string, Wire::DateTime, int32_t>>(),
        MakeCommandEntry<UpdateProductStateCommand, CommandConstructor<std::string, Wire::DateTime>>(),
        MakeCommandEntry<UpdateDailyDealsByRewardCommand, CommandConstructor<Wire::DateTime>>(),
    };
}

}  // namespace Halvrek::SharedLogic::MetaModels::Commands
