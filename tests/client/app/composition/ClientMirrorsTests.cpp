// Services the application composes over the model and the client settings: the nations mirror, the
// battle modes' looks (the variants and the reward views read the same asset) and the battle's
// victory chest, which is the rewarded ads' constant reward.
#include <gtest/gtest.h>

#include "client/battle/scene/BattleServices.h"
#include "client/integrations/ads/AdsRewardsDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/services/MetaModelHolder.h"
#include "client/services/NationsDirector.h"
#include "client/app/composition/RewardViewAdapters.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/app/composition/CompositionRig.h"

namespace Halvrek::Client {
namespace {

using ClientMirrorsTest = Testing::SignedInApplicationTest;
using BattleMode = SharedLogic::PlayerData::CardsData::BattleMode;

// The director is resolved before the load, so this covers a mirror that fills itself when the
// model arrives and then keeps up with later additions.
TEST_F(ClientMirrorsTest, TheNationsMirrorFollowsTheLoadedModel) {
    auto nations = App().Resolve<Nations::NationsDirector>();
    ASSERT_TRUE(LoadModel());
    auto* model = App().Resolve<IMetaModelHolder>()->CurrentMetaModel();
    // These checks have to stop the test, because the code below dereferences the model and its
    // nation list.
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->nations && model->nations->Nations);
    // Equal sizes keep the shared index in range for both lists. If the model holds no nations,
    // the loop compares nothing and the nation added below is the one real comparison.
    ASSERT_EQ(nations->Nations().size(), model->nations->Nations->size());
    for (size_t i = 0; i < nations->Nations().size(); ++i)
        EXPECT_EQ(nations->Nations()[i]->NationId(), (*model->nations->Nations)[i]->NationId);
    // A nation the model adds later is mirrored too.
    SharedLogic::MetaModels::Nations::NationModel added;
    // The id must not be taken in the loaded model, or the lookup could return the older nation.
    added.NationId = 99;
    std::vector<SharedLogic::Box<SharedLogic::MetaModels::Nations::NationModel>> more;
    more.emplace_back(added);
    model->nations->AddNation(std::move(more));
    std::shared_ptr<Nations::Nation> found;
    ASSERT_TRUE(nations->TryGetNation(99, found));
    // Addresses are compared, not fields: a mirror that kept its own copy of the NationModel would
    // fail even with equal contents.
    EXPECT_EQ(&found->Model(), model->nations->Nations->back().Get());
}

TEST_F(ClientMirrorsTest, TheBattleModesLooksComeFromTheClientSettings) {
    auto variants = App().Resolve<Services::BattleVariantsDirector>();
    ASSERT_TRUE(LoadModel());
    // An empty list would let the loop pass without checking a single mode.
    ASSERT_FALSE(variants->Variants().empty());
    for (const auto& v : variants->Variants()) {
        // Stops here on a missing view, which the next line dereferences; the message gives the
        // mode's number.
        ASSERT_NE(v->View(), nullptr) << static_cast<int32_t>(v->GetBattleMode());
        EXPECT_EQ(v->View()->_battleMode, v->GetBattleMode());
    }
    // The built-in asset gives WinPoints this colour; the reward views read it under the mode's name.
    const BattleVariantView* winPoints = variants->GetVariant(BattleMode::WinPoints) ? variants->GetVariant(BattleMode::WinPoints)->View() : nullptr;
    ASSERT_NE(winPoints, nullptr);
    EXPECT_EQ(winPoints->_battleModeColor, (Mathf::Color{0.36f, 0.78f, 1, 1}));
    SettingsBattleVariantViews views(App().Resolve<SettingsProvider>());
    // Without this flag the loop would also pass when no view is named WinPoints.
    bool found = false;
    for (const auto& v : views.BattleVariantViews())
        if (v.battleModeName == "WinPoints") {
            found = true;
            EXPECT_EQ(v.battleModeColor, winPoints->_battleModeColor);
        }
    EXPECT_TRUE(found);
}

TEST_F(ClientMirrorsTest, TheBattlesVictoryChestIsTheAdsConstantReward) {
    // One chest in the victory pool, always drawn.
    auto settings = NewGameSettings();
    if (!settings->adsRewardSettings) settings->adsRewardSettings = SharedLogic::Source::GameSettings::Ads::AdsRewardSettings{};
    SharedLogic::Source::GameSettings::Ads::ConstBaseSettingsForAdsReward entry;
    SharedLogic::Source::RewardData::BaseReward chest(SharedLogic::Source::RewardData::RewardType::Chest, std::string("silver"));
    chest.Value = 1;
    entry.Reward = chest;
    entry.DropPercentage = 100;
    entry.SelfDestroyTimeInSeconds = 3600;
    // emplace() starts a new list in place of one already there, so the pool holds exactly this
    // entry.
    settings->adsRewardSettings->VictoryChestConstSettings.emplace().emplace_back(entry);
    // Replaces the settings SetUp gave, and has to come before the model loads.
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    ASSERT_TRUE(LoadModel());

    auto meta = App().Resolve<Battle::IBattleMetaServices>();
    auto ads = App().Resolve<Integrations::Ads::AdsRewardsDirector>();
    // Shows that the chest found later comes from the command and was not there already.
    ASSERT_FALSE(meta->HasActiveVictoryChest());
    meta->CreateNewVictoryChest();
    EXPECT_TRUE(SentOne("CreateNewVictoryChestCommand"));
    EXPECT_TRUE(meta->HasActiveVictoryChest()) << "the battle sees the chest the ads offer";
    // The optional must hold a reward before the next line reads its Code.
    ASSERT_TRUE(ads->GetActiveConstReward(AdsRewardType::VictoryChest).has_value());
    EXPECT_EQ(ads->GetActiveConstReward(AdsRewardType::VictoryChest)->Code, std::string("silver"));
}

} // namespace
} // namespace Halvrek::Client
