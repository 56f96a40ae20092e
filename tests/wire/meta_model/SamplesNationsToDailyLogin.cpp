// The samples' bodies from the nations to the daily login, compiled once for the layout and hash tests.
#include "tests/wire/meta_model/Samples.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

// Glory and Rating sit just past MessagePack's single-byte integers, which cover -32 to 127: 128
// and -33 each need a type byte followed by a value byte.
Nations::NationsModel NationsSample() {
    Nations::NationModel n;
    n.NationId = 3;
    n.Glory = 128;
    n.Rating = -33;
    Nations::NationsModel m;
    m.Nations->emplace_back(n);
    return m;
}
E::V NationsBytes() {
    return E::Map({{"Nations", E::Arr({E::Map({{"NationId", E::Int(3)}, {"Glory", E::Int(128)}, {"Rating", E::Int(-33)}})})}});
}
// The second location is left at its defaults to pin how an unset record is written:
// LocationsBytes expects nil for Code and false for IsUnlocked, with both keys present.
Battle::BattleLocationsModel Locations() {
    Battle::BattleLocationModel hills;
    hills.Code = "hills";
    hills.IsUnlocked = true;
    Battle::BattleLocationsModel m;
    m.Locations->emplace_back(hills);
    m.Locations->emplace_back(Battle::BattleLocationModel{});
    return m;
}
E::V LocationsBytes() {
    return E::Map({{"Locations", E::Arr({E::Map({{"Code", E::Str("hills")}, {"IsUnlocked", E::Bool(true)}}),
                                         E::Map({{"Code", E::Nil()}, {"IsUnlocked", E::Bool(false)}})})}});
}
Battle::BattleVariantsModel Variants() {
    Battle::BattleVariantModel v;
    v.BattleModeId = 5;
    v.IsUnlocked = true;
    v.IsRewardReceived = false;
    v.Statistics->TotalBattles = 1000;
    v.Statistics->TotalVictories = 600;
    v.Statistics->TotalDraw = 50;
    v.Statistics->BotStrength = 7;
    Battle::BattleVariantModel noStats;
    // Statistics exists by default, as the writes through v.Statistics above rely on, so it has to
    // be cleared explicitly to get the nil that VariantsBytes expects. Without this line the
    // second variant would carry a nested map.
    noStats.Statistics = nullptr;
    Battle::BattleVariantsModel m;
    m.SelectedBattleModeId = -1;
    m.Variants = std::vector<Box<Battle::BattleVariantModel>>{v, noStats};
    m.RewardChest = "";
    return m;
}
// The second variant's 0 and false values are the model's defaults, since the sample sets nothing
// on it but the null Statistics. A changed default in BattleVariantModel therefore shows here.
E::V VariantsBytes() {
    return E::Map(
        {{"SelectedBattleModeId", E::Int(-1)},
         {"Variants", E::Arr({E::Map({{"BattleModeId", E::Int(5)},
                                      {"IsUnlocked", E::Bool(true)},
                                      {"IsRewardReceived", E::Bool(false)},
                                      {"Statistics", E::Map({{"TotalBattles", E::Int(1000)},
                                                             {"TotalVictories", E::Int(600)},
                                                             {"TotalDraw", E::Int(50)},
                                                             {"BotStrength", E::Int(7)}})}}),
                              E::Map({{"BattleModeId", E::Int(0)},
                                      {"IsUnlocked", E::Bool(false)},
                                      {"IsRewardReceived", E::Bool(false)},
                                      {"Statistics", E::Nil()}})})},
         {"RewardChest", E::Str("")}});
}
// The totals probe the edges of the integer forms: 255 is the largest value for one unsigned byte,
// 128 the first that no longer fits a single-byte integer, and 40000 exceeds a signed 16-bit value
// but fits an unsigned one. The seven flags in a row alternate between true and false, so swapping
// two neighbouring keys changes the bytes.
GameStatisticsModel::GameStatistics Statistics() {
    GameStatisticsModel::GameStatistics s;
    s.TotalBattles = 40000;
    s.TotalVictories = 255;
    s.TotalDraw = 31;
    s.DynamicsVictories = -2;
    s.VictoriesStrike = 128;
    s.CompensationChangingGraphicsReceived = true;
    s.IsFirstFlagCaptureBattlePlayed = false;
    s.NoticeChangeNameViewed = true;
    s.NoticeLeaveFeedbackViewed = false;
    s.NoticeTermsOfUseViewed = true;
    s.DiscordInvitationPrizeReceived = false;
    s.DiscordInvitationViewed = true;
    s.WarPassStatistics->WarpassBoughtTimes = 2;
    // CreateSeasonStatistics hands back a reference to the new season's record, so the fields are
    // set in place. Season 5 is finished before season 6 is created, so nothing is written through
    // the first reference after another season is added.
    auto& five = s.WarPassStatistics->CreateSeasonStatistics(5);
    five.WarTokensFromBattles = 150;
    five.WarTokensDoubledFromBattles = 20;
    auto& six = s.WarPassStatistics->CreateSeasonStatistics(6);
    six.WarTokensFromBattles = 1;
    six.WarTokensDoubledFromBattles = 2;
    // Set for season 6 only. Season 5 keeps the default, which is why StatisticsBytes passes 0 as
    // its last argument, as in (5, 150, 20, 0) against (6, 1, 2, 3).
    six.WarpassLevelSkipCount = 3;
    s.AdsWatchCount = 9;
    return s;
}
// Arguments follow the wire order of the keys. All four are int32_t, so the compiler does not
// notice two of them being swapped at a call.
E::V SeasonStatisticsBytes(int32_t season, int32_t fromBattles, int32_t doubled, int32_t skipped) {
    return E::Map({{"SeasonId", E::Int(season)},
                   {"WarTokensFromBattles", E::Int(fromBattles)},
                   {"WarTokensDoubledFromBattles", E::Int(doubled)},
                   {"WarpassLevelSkipCount", E::Int(skipped)}});
}
E::V StatisticsBytes() {
    return E::Map({{"TotalBattles", E::Int(40000)},
                   {"TotalVictories", E::Int(255)},
                   {"TotalDraw", E::Int(31)},
                   {"DynamicsVictories", E::Int(-2)},
                   {"VictoriesStrike", E::Int(128)},
                   {"CompensationChangingGraphicsReceived", E::Bool(true)},
                   {"IsFirstFlagCaptureBattlePlayed", E::Bool(false)},
                   {"NoticeChangeNameViewed", E::Bool(true)},
                   {"NoticeLeaveFeedbackViewed", E::Bool(false)},
                   {"NoticeTermsOfUseViewed", E::Bool(true)},
                   {"DiscordInvitationPrizeReceived", E::Bool(false)},
                   {"DiscordInvitationViewed", E::Bool(true)},
                   {"WarPassStatistics",
                    E::Map({{"WarpassBoughtTimes", E::Int(2)},
                            {"WarPassSeasonStatisticses",
                             E::Arr({SeasonStatisticsBytes(5, 150, 20, 0), SeasonStatisticsBytes(6, 1, 2, 3)})}})},
                   {"AdsWatchCount", E::Int(9)}});
}
// One list gets a filled tutorial and the other a default one, so swapping the LobbyTutorials and
// BattleTutorials keys changes the bytes. The default entry is expected as nil for Code and false
// for IsCompleted.
Tutorials::TutorialsModel TutorialsSample() {
    Tutorials::TutorialsModel t;
    t.RewardForCompleteReceived = true;
    t.ConsolationPrizeReceived = false;
    t.HasConsolationPrize = true;
    Tutorials::TutorialModel intro;
    intro.Code = "intro";
    intro.IsCompleted = true;
    t.LobbyTutorials->emplace_back(intro);
    t.BattleTutorials->emplace_back(Tutorials::TutorialModel{});
    return t;
}
E::V TutorialsBytes() {
    return E::Map({{"RewardForCompleteReceived", E::Bool(true)},
                   {"ConsolationPrizeReceived", E::Bool(false)},
                   {"HasConsolationPrize", E::Bool(true)},
                   {"LobbyTutorials", E::Arr({E::Map({{"Code", E::Str("intro")}, {"IsCompleted", E::Bool(true)}})})},
                   {"BattleTutorials", E::Arr({E::Map({{"Code", E::Nil()}, {"IsCompleted", E::Bool(false)}})})}});
}
Emoji::EmojiCollectionModel Emojis() {
    Emoji::EmojiCollectionModel c;
    // The constructor takes availability before newness, while the wire has IsNew before
    // IsAvailable. The two flags differ, so false, true here must come out as IsNew true and
    // IsAvailable false; equal flags would hide a mix-up.
    c.Emojies->emplace_back(Emoji::EmojiModel("wave", /*isAvailableOnStart=*/false, /*isNew=*/true));
    return c;
}
E::V EmojisBytes() {
    return E::Map({{"Emojies", E::Arr({E::Map({{"Code", E::Str("wave")}, {"IsNew", E::Bool(true)}, {"IsAvailable", E::Bool(false)}})})}});
}
Emoji::EmojiDeckSetModel EmojiDecks() {
    Emoji::EmojiDeckSetModel s;
    s.CurrentDeckId = 9;  // written as stored, even though no such deck exists
    s.IsPresetSeted = true;
    // The argument is the number of slots, numbered from 0. Slot 0 is not touched below and so
    // keeps a null Code, which EmojiDecksBytes expects as nil in the first of its three slot maps.
    Emoji::EmojiDeckModel deck(3);
    (*deck.Slots)[1]->Code = "";
    (*deck.Slots)[2]->Code = "wave";
    // Assigns the whole list, so the sample holds exactly this one deck whatever a default set
    // contains.
    s.Decks = std::vector<Box<Emoji::EmojiDeckModel>>{deck};
    return s;
}
E::V EmojiDecksBytes() {
    return E::Map({{"CurrentDeckId", E::Int(9)},
                   {"IsPresetSeted", E::Bool(true)},
                   {"Decks", E::Arr({E::Map({{"Slots", E::Arr({E::Map({{"Code", E::Nil()}}), E::Map({{"Code", E::Str("")}}),
                                                                E::Map({{"Code", E::Str("wave")}})})}})})}});
}
DailyLogins::DailyLoginModel DailyLogin() {
    DailyLogins::DailyLoginModel d;
    d.RewardIteration = -1;
    d.CurrentSettingsIndex = 2;
    d.StartActivationDate = May2023();
    d.LastViewRewardsDate = May2024();
    DailyLogins::DailyLoginRewardModel obtained;
    obtained.IsObtained = true;
    // The null second element must keep its place in the array as nil. The first reward sets only
    // IsObtained, so its IsUnlocked is expected as the default false.
    d.ActiveRewards = std::vector<Box<DailyLogins::DailyLoginRewardModel>>{obtained, nullptr};
    return d;
}
E::V DailyLoginBytes() {
    return E::Map({{"RewardIteration", E::Int(-1)},
                   {"CurrentSettingsIndex", E::Int(2)},
                   {"StartActivationDate", May2023Bytes()},
                   {"LastViewRewardsDate", May2024Bytes()},
                   {"ActiveRewards", E::Arr({E::Map({{"IsObtained", E::Bool(true)}, {"IsUnlocked", E::Bool(false)}}), E::Nil()})}});
}

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
