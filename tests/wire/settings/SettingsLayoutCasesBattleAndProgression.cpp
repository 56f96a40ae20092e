// The layout cases of locations, variants, matchmaking, auto battle, trophy road, experience and war pass.
#include "tests/wire/settings/SettingsLayoutCase.h"

namespace Halvrek::SettingsWireTesting {

// Supplies the middle block of layout rows, each tying a record name to a ZeroLayout instantiation
// and the dump it must give. Building the list only takes the address of each ZeroLayout; no
// record is read or written until the test loop calls layout(), compares the result with the
// expected text and prints the name on a mismatch. That matters because kLayouts calls this
// function while static objects are being initialised, ahead of the tests. kLayouts appends these
// rows after the root block and before the events block, so a new row runs at the place where it
// is listed.
std::vector<LayoutCase> BattleAndProgressionLayouts() {
    // Keys are compared letter for letter and in written order. ExperienceSettings and PlayerLevel
    // start from the empty array 0x90 and dump in square brackets without keys, so their rows pin
    // just the count and the zero form at each position. StartDate is extension type -1: four
    // bytes of nanoseconds (00000000), then signed 64-bit seconds FFFFFFF1886E0900 = -62135596800,
    // midnight on 1 January of year 1; the shorter timestamp forms cannot hold negative seconds.
    return {
        // Locations, variants, matchmaking, auto battle
        {"BattleLocationsSettings", ZeroLayout<Locations::BattleLocationsSettings>, "{s:Locations=nil}"},
        {"BattleLocationSettings", ZeroLayout<Locations::BattleLocationSettings>, "{s:Code=nil,s:AvailableOnStart=false}"},
        {"BattleVariantsSettings", ZeroLayout<GSM::BattleVariantsSettings>, "{s:Variants=nil}"},
        {"BattleVariantSettings", ZeroLayout<GSM::BattleVariantSettings>,
         "{s:BattleMode=0,s:AvailableOnStart=false,s:IsDisabled=false,s:BattleVariantType=0,s:SpecialEventCode=nil,"
         "s:AutoBattleAvailable=false,s:RewardTokensForUnlock=0,s:RewardType=0,s:AvailableLocations=nil,"
         "s:Matchmaking=nil}"},
        {"LocationWithProbability", ZeroLayout<GSM::LocationWithProbability>, "{s:Code=nil,s:Probability=f32:0}"},
        {"MatchmakingSettings", ZeroLayout<GSM::MatchmakingSettings>, "{s:SpreadPercent=f32:0,s:MinSpread=0,s:MaxSpread=0}"},
        {"AutoBattleSettings", ZeroLayout<GSM::AutoBattleSettings>, "{s:TokensDaily=0,s:TokensForWarPass=0,s:TokenPrice=0}"},
        // Trophy road and experience
        {"TrophyRoadSettings", ZeroLayout<GSM::TrophyRoadSettings>,
         "{s:TrophyRoadVersion=0,s:Arenas=nil,s:RewardForBattleSettings=nil,s:Endless=nil}"},
        {"ArenaSettings", ZeroLayout<GSM::ArenaSettings>,
         "{s:Level=0,s:MinTrophies=0,s:RewardForArenaUnlock=nil,s:AvailableCards=nil,s:Locations=nil,"
         "s:GoldRewardMin=0,s:GoldRewardMax=0,s:Rewards=nil}"},
        {"TrophyRoadRewardSettings", ZeroLayout<GSM::TrophyRoadRewardSettings>, "{s:MinTrophies=0,s:Reward=nil}"},
        {"EndlessSettings", ZeroLayout<GSM::EndlessSettings>,
         "{s:RewardStep=0,s:ScaleStep=0,s:MinTrophies=0,s:RewardForArenaUnlock=nil,s:Rewards=nil}"},
        {"TrophyRewardForBattleSettings", ZeroLayout<GSM::TrophyRewardForBattleSettings>,
         "{s:TrophyWinFactor=0,s:TrophyLoseFactor=0,s:MinTrophyForLose=0}"},
        {"ExperienceSettings", ZeroLayout<GSM::ExperienceSettings>, "[nil,nil]"},
        {"PlayerLevel", ZeroLayout<GSM::PlayerLevel>, "[0,0,nil]"},
        // War pass (the zero date-time is the 96-bit timestamp)
        {"WarPassSettings", ZeroLayout<WarPass::WarPassSettings>, "{s:Seasons=nil,s:TokenPoolSettings=nil}"},
        {"SeasonSettings", ZeroLayout<WarPass::SeasonSettings>,
         "{s:SeasonId=0,s:StartDate=x-1:00000000FFFFFFF1886E0900,s:Duration=0,s:LevelsSettings=nil,"
         "s:RepeatableRewardSettings=nil}"},
        {"WarPassLevelSettings", ZeroLayout<WarPass::WarPassLevelSettings>,
         "{s:Level=0,s:SkipLevePrice=0,s:MinTokens=0,s:FreeRewardCode=nil,s:PremiumRewardCode=nil}"},
        {"RepeatableRewardSettings", ZeroLayout<WarPass::RepeatableRewardSettings>, "{s:RewardCode=nil,s:MinPoints=0}"},
        {"TokenPoolSettings", ZeroLayout<WarPass::TokenPoolSettings>,
         "{s:BattleTokenPool=0,s:TokensForWin=0,s:TokensForLose=0,s:TokensForDraw=0,s:PartsOfAccrual=0,"
         "s:TimeToAllTokenPoolRecoveryInHours=0}"},
    };
}

}  // namespace Halvrek::SettingsWireTesting
