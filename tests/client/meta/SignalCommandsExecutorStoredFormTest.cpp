// The executor's saved list as the preferences store holds it: JSON text under three keys.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "meta/model/MetaModel.h"
#include "tests/client/meta/ExecutorTestRig.h"

namespace Halvrek::Testing {
namespace {

using namespace ExecutorTestRig;
namespace Store = Meta::NotApprovedTransactionStore;

// The key names are spelled out rather than taken from the store's constants, because a renamed
// key would cut players off from lists they already saved.
TEST_F(ExecutorTest, TheStoredFormIsJsonTextUnderTheThreeKeys) {
    Fire(12);
    const auto& saved = store.Saved();
    // An assertion that stops the test, since at() below would throw on a missing key.
    ASSERT_TRUE(saved.contains("notApprovedTransactionsSavekey"));
    // The list is a JSON string, not a JSON array.
    const auto list = nlohmann::json::parse(saved.at("notApprovedTransactionsSavekey"));
    EXPECT_TRUE(list.is_string());
    EXPECT_EQ(nlohmann::json::parse(saved.at("notApprovedTransactionsTimeSavekey")).get<std::string>(),
              clock.now.ToString());
    EXPECT_EQ(nlohmann::json::parse(saved.at("notApprovedTransactionsVersionSaveKey")).get<std::string>(),
              "1.2.1");
    // Reading the stamp back gives the clock's exact value, so its text form loses nothing.
    EXPECT_EQ(Store::LoadTime(store), clock.now);
}

}  // namespace
}  // namespace Halvrek::Testing
