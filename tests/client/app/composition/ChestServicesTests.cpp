// A chest's estimate through the application scope's real chest data, over the rarities of the cards
// the real cards director built from the hub's model.
#include <gtest/gtest.h>

#include "client/services/ChestDataProvider.h"
#include "client/shell/settings/SettingsProvider.h"
#include "tests/client/app/composition/CardSettingsFixtures.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

struct ChestServicesTest : Testing::SignedInApplicationTest {
};

// A static chest's estimate counts its cards by the rarities of the cards the director holds.
TEST_F(ChestServicesTest, AChestsDataReadsTheRealCardRarities) {
    auto provider = App().Resolve<SettingsProvider>();
    provider->SetGameSettings(Testing::StarterChestGameSettings(*provider->GameSettings()));
    ASSERT_TRUE(LoadModel());

    auto data = App().Resolve<Services::ChestDataProvider>();
    EXPECT_EQ(data->GetAmountCards("starter", 0), 9);
    using R = Services::ChestRarity;
    // The horseman has no card object, so no rarity counts its copies.
    EXPECT_EQ(data->GetAmountCardsByRarity("starter", 0),
              (std::vector<Services::RarityMinMaxData>{{R::Hero, {0, 0}}, {R::Legendary, {0, 0}}, {R::Epic, {0, 0}},
                                                       {R::Rare, {2, 2}}, {R::Common, {3, 3}}}));
    EXPECT_EQ(data->GetAmountCardsByRarity("no-such-chest", 0), std::nullopt);
}

} // namespace
} // namespace Halvrek::Client
