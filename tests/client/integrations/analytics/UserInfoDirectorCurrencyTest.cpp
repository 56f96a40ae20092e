// The analytics profile: the model's currency changes and the spends signalled.
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "meta/model/common/RewardSource.h"
#include "tests/client/integrations/analytics/UserInfoDirectorRig.h"

namespace Halvrek::Testing {
namespace {

// Adds 120 gold and spends 50 through the routed commands, then compares the director's counters
// with what those signals asked for. The director is started before the model is installed, and
// both changes follow the installation.
TEST_F(UserInfoDirectorTest, CurrencyChangesOfTheModelAreCountedAndSpendsAreSignalled) {
    auto d = Start();
    rig.Install();
    rig.FireMetaSignal("AddGoldSignal", SharedLogic::MetaModels::CommandArguments::Args(120, SharedLogic::MetaModels::Commands::RewardSource::Shop));
    rig.FireMetaSignal("SpendGoldSignal", SharedLogic::MetaModels::CommandArguments::Args(50));
    const auto s = d->Info().Statistics;
    EXPECT_EQ(s.GoldTotalAcquired, 120);
    EXPECT_EQ(s.GoldTotalSpent, 50);
    // Compared with the model instead of a number, so the starting amount does not matter.
    EXPECT_EQ(s.GoldBalance, rig.model->gameResources->Gold->Value);
    // Adding gold raises no spend signal, hence one record for two changes.
    ASSERT_EQ(gold->size(), 1u);
    EXPECT_EQ((*gold)[0].count, 50);
}

}  // namespace
}  // namespace Halvrek::Testing
