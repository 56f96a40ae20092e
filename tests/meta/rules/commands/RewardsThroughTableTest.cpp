// Map, mode and war-pass rewards applied through the production command table, with no stand-in:
// the unlock and premium-pass commands they run by name are real, and the server's replay of the
// transaction reaches the same hash (checked by the runner).
#include <gtest/gtest.h>

#include <string>

#include "meta/rules/commands/battle/CheckStateBattleLocationsCommand.h"
#include "meta/rules/commands/battle/CheckStateBattleVariantsCommand.h"
#include "meta/rules/commands/rewards/ApplyRewardCommand.h"
#include "meta/rules/commands/rewards/OtherAreaCommandNames.h"
#include "meta/rules/commands/warpass/CheckSeasonAvailabilityWarPassCommand.h"
#include "tests/meta/rules/commands/RulesCommandFixture.h"

using namespace Halvrek::SharedLogic;
using Halvrek::SharedLogic::MetaModels::Commands::ApplyRewardCommand;
using Halvrek::SharedLogic::MetaModels::Commands::RewardSource;
using Halvrek::SharedLogic::PlayerData::CardsData::BattleMode;
using Halvrek::SharedLogic::Source::RewardData::BaseReward;
using Halvrek::SharedLogic::Source::RewardData::RewardType;
using Halvrek::SharedLogic::Testing::RulesCommandRun;
using Halvrek::Wire::DateTime;
namespace Names = Halvrek::SharedLogic::MetaModels::Commands::CommandNames;

namespace {

// A locked "desert" location, a locked KingOfTheHill mode and a running season 1.
GameSettingsModels::GameSettings UnlockSettings() {
    auto settings = Testing::NewPlayerSettings();
    Battle::BattleLocationsSettings locations;
    locations.Locations.emplace();
    Battle::BattleLocationSettings desert;
    desert.Code = "desert";
    locations.Locations->emplace_back(desert);
    settings.BattleLocations = locations;
    GameSettingsModels::BattleVariantsSettings variants;
    variants.Variants.emplace();
    GameSettingsModels::BattleVariantSettings king;
    king.BattleMode = BattleMode::KingOfTheHill;
    variants.Variants->emplace_back(king);
    settings.BattleVariants = variants;
    GameSettingsModels::WarPass::WarPassSettings pass;
    pass.TokenPoolSettings = GameSettingsModels::WarPass::TokenPoolSettings{};
    pass.Seasons.emplace();
    GameSettingsModels::WarPass::SeasonSettings season;
    season.SeasonId = 1;
    season.StartDate = DateTime(2026, 1, 1);
    season.Duration = 60;
    season.LevelsSettings.emplace();
    pass.Seasons->emplace_back(season);
    settings.WarPassSettings = pass;
    GameSettingsModels::AutoBattleSettings autoBattle;
    autoBattle.TokensForWarPass = 3;
    settings.AutoBattleSettings = autoBattle;
    return settings;
}

struct UnlockRun : RulesCommandRun {
    UnlockRun() : RulesCommandRun(UnlockSettings()) {
        Run<Commands::Battle::CheckStateBattleLocationsCommand>();
        Run<Commands::Battle::CheckStateBattleVariantsCommand>();
        Run<MetaModels::Commands::CheckSeasonAvailabilityWarPassCommand>(DateTime(2026, 1, 10));
    }
    bool DesertOpen() { return model.battleLocations->Locations->at(0)->IsUnlocked; }
    bool KingOpen() { return model.battleVariants->Variants->at(0)->IsUnlocked; }
    bool Premium() { return model.gameProgression->WarPassModel->GetCurrentSeason()->PremiumPassIsActive; }
};

}  // namespace

TEST(RewardsThroughTableTest, EveryCommandThatRewardsAndChestsRunByNameIsInTheTable) {
    // A reward of any type reaches a real command: none fails with an unknown command type.
    for (const auto name :
         {Names::OpenChestCommand, Names::AddCopiesCardCommand, Names::UnlockBattleLocationCommand,
          Names::UnlockBattleVariantCommand, Names::EmojiRewardCommand, Names::AccessToQuestsRewardCommand,
          Names::ActivatePremiumPassWarPassCommandRewardCommand})
        EXPECT_TRUE(MetaModels::MetaCommandTable().Contains(name)) << name;
}

TEST(RewardsThroughTableTest, AMapRewardOpensTheLocation) {
    UnlockRun run;
    ASSERT_FALSE(run.DesertOpen());
    run.Run<ApplyRewardCommand>(BaseReward(RewardType::AccessMap, "desert", 0), -1, RewardSource::TrophyRoad);
    EXPECT_TRUE(run.DesertOpen());
}

TEST(RewardsThroughTableTest, AModeRewardOpensTheBattleVariant) {
    UnlockRun run;
    ASSERT_FALSE(run.KingOpen());
    run.Run<ApplyRewardCommand>(BaseReward(RewardType::AccessBattleMode, "KingOfTheHill", 0), -1, RewardSource::TrophyRoad);
    EXPECT_TRUE(run.KingOpen());
}

TEST(RewardsThroughTableTest, AWarPassRewardAndABundleWithOneSwitchOnThePremiumPass) {
    UnlockRun run;
    ASSERT_FALSE(run.Premium());
    run.Run<ApplyRewardCommand>(BaseReward(RewardType::Warpass, "warpass", 1), -1, RewardSource::Shop);
    EXPECT_TRUE(run.Premium());
    EXPECT_EQ(run.model.autoBattle->Tokens, 3) << "the premium pass brings its auto-battle share";

    UnlockRun bundle;
    bundle.Run<ApplyRewardCommand>(BaseReward(RewardType::Bundle, R"({"gold":"100","warpass":"x"})", 0), 4,
                                   RewardSource::Shop);
    EXPECT_TRUE(bundle.Premium());
    EXPECT_EQ(bundle.model.gameResources->Gold->Value, 100);
    EXPECT_EQ(bundle.model.gameStatistics->WarPassStatistics->WarpassBoughtTimes, 1);
}
