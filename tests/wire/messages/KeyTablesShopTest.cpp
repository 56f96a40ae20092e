#include "tests/wire/messages/KeyTables.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using ShopRecords = ::testing::Types<Shop::PurchasableProduct, Shop::PurchasedProduct, RandomState>;
INSTANTIATE_TYPED_TEST_SUITE_P(Shop, EveryRecord, ShopRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
