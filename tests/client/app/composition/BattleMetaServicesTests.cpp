// The battle scene's meta services in the application scope, on the real rewards, trophy road, war pass,
// cards, command executor and hub: a won battle's reward changes the model as the trophy road and the
// war pass rule it, and a card's battle experience goes through its meta signal into the model.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/battle/scene/BattleServices.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/BattleRewardManager.h"
#include "client/services/TrophyRoadSystem.h"
#include "client/shell/settings/SettingsProvider.h"
#include "sim/schema/components/BattleMode.h"
#include "tests/client/app/composition/BattleMetaChecks.h"
#include "tests/client/app/composition/BattleMetaFixtures.h"

namespace Halvrek::Client {
namespace {

using Testing::BattleMetaContentTest;
using Testing::BattleMetaServicesTest;

// A won rated battle through the meta services: the trophy road adds what its own rule gives for the
// win, the war pass adds its tokens, the reward tells both, and the commands reach the hub.
TEST_F(BattleMetaServicesTest, AWinsRewardChangesTheModelAsTheTrophyRoadAndWarPassRuleIt) {
    auto checks = Checks();
    ASSERT_TRUE(checks.LoadModel());
    auto meta = App().Resolve<Battle::IBattleMetaServices>();
    auto road = App().Resolve<Services::TrophyRoadSystem>();
    auto warPass = App().Resolve<WarPass::WarPassSystem>();
    const int32_t trophies = road->Trophies();
    const int32_t tokens = warPass->Tokens();
    const int32_t gain = meta->CalculateTrophiesReward(LocalPlayerBattleResult::Win, trophies, 0, GameType::Multiplayer);
    EXPECT_EQ(gain, road->CalculateTrophiesReward(Services::LocalPlayerBattleResult::Win, trophies, 0, GameType::Multiplayer));
    ASSERT_GT(gain, 0);
    EXPECT_EQ(meta->CalculateTrophiesReward(LocalPlayerBattleResult::Draw, trophies, 0, GameType::Multiplayer), 0);

    meta->CachePlayerData();
    const BattleReward reward = meta->ApplyReward(LocalPlayerBattleResult::Win, GameType::Multiplayer, 0, false);
    EXPECT_EQ(road->Trophies(), trophies + gain);
    EXPECT_EQ(reward.RaitingReward, gain);
    EXPECT_EQ(reward.TokenReward, warPass->Tokens() - tokens);
    // The battle scope's reward manager is this one: the results read the same record.
    ASSERT_TRUE(App().Resolve<BattleRewardManager>()->GetLastReward().has_value());
    EXPECT_EQ(App().Resolve<BattleRewardManager>()->GetLastReward()->RaitingReward, gain);
    EXPECT_EQ(App().Resolve<BattleRewardManager>()->RatingOnStartBattle(), trophies);
    EXPECT_TRUE(checks.SentOne(".AddRewardForBattleTrophyRoadCommand"));
    EXPECT_TRUE(checks.SentOne(".AddTokensForBattleWarPassCommand"));
    EXPECT_TRUE(FramesUntil([&] { return checks.HubApproved("AddRewardForBattleTrophyRoadCommand"); }));
}

// The battle's card experience: the card asset's code is the card's, its experience rises by the
// experience table's win share through the real meta signal and command, and the command reaches the
// hub; an asset that is no card of the player has no code, a code without a card no experience.
TEST_F(BattleMetaContentTest, ACardsExperienceGoesThroughItsMetaSignalIntoTheModel) {
    auto provider = App().Resolve<SettingsProvider>();
    provider->SetGameSettings(Testing::CardExperienceGameSettings(*provider->GameSettings()));
    auto checks = Checks();
    ASSERT_TRUE(checks.LoadModel());
    auto meta = App().Resolve<Battle::IBattleMetaServices>();
    const int64_t knight = checks.CardAsset("knight");
    ASSERT_NE(knight, 0);
    EXPECT_EQ(meta->CardCodeOfAsset(knight), std::optional<std::string>("knight"));
    EXPECT_EQ(meta->CardCodeOfAsset(0), std::nullopt);
    EXPECT_EQ(meta->CardCodeOfAsset(checks.CardAsset("horseman")), std::nullopt);  // no view: not a card of the client
    EXPECT_EQ(meta->CardExperience("no-such-card"), std::nullopt);
    const std::optional<int64_t> before = meta->CardExperience("knight");
    ASSERT_TRUE(before.has_value());

    meta->AddExperienceCard("knight", 1.0f, Systems::BattleMode::WinPoints, LocalPlayerBattleResult::Win);
    // 2 (a win) x 1.0 x 100 per battle.
    EXPECT_EQ(meta->CardExperience("knight"), *before + 200);
    meta->AddExperienceCard("knight", 0.5f, Systems::BattleMode::WinPoints, LocalPlayerBattleResult::Lose);
    EXPECT_EQ(meta->CardExperience("knight"), *before + 250);
    EXPECT_TRUE(checks.SentOne(".AddExperienceCardMetaCommand"));
    EXPECT_TRUE(FramesUntil([&] { return checks.HubApproved("AddExperienceCardMetaCommand"); }));
}

}  // namespace
}  // namespace Halvrek::Client
