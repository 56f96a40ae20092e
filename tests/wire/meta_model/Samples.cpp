// The samples' bodies, compiled once for the layout and hash tests: resources to daily login here, the
// shop, chests, ads, triggers and the root in SamplesShopToRoot.cpp.
#include "tests/wire/meta_model/Samples.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

DateTime May2023() { return DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc); }
E::V May2023Bytes() { return E::UnixSeconds(0x644F0100u); }
DateTime May2024() { return DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc); }
E::V May2024Bytes() { return E::UnixSeconds(1714979289u); }
ResourceModel::BaseResourceModel Resource(int32_t v) { return ResourceModel::BaseResourceModel(v); }
E::V ResourceBytes(int32_t v) { return E::Map({{"Value", E::Int(v)}}); }
ResourceModel::GameResources Resources() {
    ResourceModel::GameResources r(250, 0, 3);
    r.Runes->emplace_back(ResourceModel::TypeRuneModel(11, 300));
    r.Runes->emplace_back(nullptr);
    r.Books->emplace_back(ResourceModel::TypeBookModel(2, 70000));
    return r;
}
E::V ResourcesBytes() {
    return E::Map({{"Gold", ResourceBytes(250)},
                   {"Gems", ResourceBytes(0)},
                   {"TokenDoublers", ResourceBytes(3)},
                   {"Runes", E::Arr({E::Map({{"TypeId", E::Int(11)}, {"Amount", E::Int(300)}}), E::Nil()})},
                   {"Books", E::Arr({E::Map({{"TypeId", E::Int(2)}, {"Amount", E::Int(70000)}})})}});
}
WP::WarPassModel WarPass() {
    WP::WarPassModel w;
    w.CurrenSeasonId = 4;
    WP::SeasonModel season;
    season.SeasonId = 4;
    season.Tokens = Resource(65535);
    WP::WarPassLevel level;
    level.IsUnlocked = true;
    level.freeRewardModel->IsObtained = true;
    level.premiumRewardModel = nullptr;
    season.Levels = std::vector<Box<WP::WarPassLevel>>{level, WP::WarPassLevel{}};
    season.PremiumPassIsActive = true;
    w.Seasons->emplace_back(season);
    w.TokenPool->Tokens = -40;
    w.TokenPool->nextPoolRecoveryTime = May2023();
    return w;
}
E::V WarPassBytes() {
    auto levelBytes = [](bool unlocked, E::V free, E::V premium) {
        return E::Map({{"IsUnlocked", E::Bool(unlocked)}, {"freeRewardModel", free}, {"premiumRewardModel", premium}});
    };
    auto reward = [](bool obtained) { return E::Map({{"IsObtained", E::Bool(obtained)}}); };
    return E::Map({{"CurrenSeasonId", E::Int(4)},
                   {"Seasons", E::Arr({E::Map({{"SeasonId", E::Int(4)},
                                               {"Tokens", ResourceBytes(65535)},
                                               {"Levels", E::Arr({levelBytes(true, reward(true), E::Nil()),
                                                                  levelBytes(false, reward(false), reward(false))})},
                                               {"PremiumPassIsActive", E::Bool(true)}})})},
                   {"TokenPool", E::Map({{"Tokens", E::Int(-40)}, {"nextPoolRecoveryTime", May2023Bytes()}})}});
}
GameProgressionModel::TrophyRoadModel TrophyRoad() {
    GameProgressionModel::TrophyRoadModel t;
    t.Trophies = Resource(130);
    t.MaximumAchievedTrophies = Resource(256);
    GameProgressionModel::EndlessModel endless;
    endless.AvailableRewardsIndex = 5;
    endless.CountObtainedRewards = -3;
    endless.HasEndlessReward = true;
    t.EndlessModel = endless;
    GameProgressionModel::ArenaModel arena;
    arena.Level = 1;
    arena.IsUnlocked = true;
    arena.IsViewed = false;
    arena.IsRewardForArenaUnlockObtained = true;
    GameProgressionModel::TrophyRoadRewardModel obtained;
    obtained.IsObtained = true;
    GameProgressionModel::TrophyRoadRewardModel unlocked;
    unlocked.IsUnlocked = true;
    arena.rewardModels = std::vector<Box<GameProgressionModel::TrophyRoadRewardModel>>{obtained, unlocked};
    t.ArenaModels = std::vector<Box<GameProgressionModel::ArenaModel>>{arena, nullptr};
    t.CurrentTrophyRoadVersion = 7;
    t.DateMaximumTrophies = May2024();
    return t;
}
E::V TrophyRoadBytes() {
    auto reward = [](bool obtained, bool unlocked) {
        return E::Map({{"IsObtained", E::Bool(obtained)}, {"IsUnlocked", E::Bool(unlocked)}});
    };
    return E::Map(
        {{"Trophies", ResourceBytes(130)},
         {"MaximumAchievedTrophies", ResourceBytes(256)},
         {"EndlessModel", E::Map({{"AvailableRewardsIndex", E::Int(5)},
                                  {"CountObtainedRewards", E::Int(-3)},
                                  {"HasEndlessReward", E::Bool(true)}})},
         {"ArenaModels", E::Arr({E::Map({{"Level", E::Int(1)},
                                         {"IsUnlocked", E::Bool(true)},
                                         {"IsViewed", E::Bool(false)},
                                         {"IsRewardForArenaUnlockObtained", E::Bool(true)},
                                         {"rewardModels", E::Arr({reward(true, false), reward(false, true)})}}),
                                 E::Nil()})},
         {"CurrentTrophyRoadVersion", E::Int(7)},
         {"DateMaximumTrophies", May2024Bytes()}});
}
GameProgression Progression() {
    GameProgression g;
    g.WarPassModel = WarPass();
    g.ExperienceModel = GameProgressionModel::ExperienceModel::ExperienceModel{};
    g.ExperienceModel->points = 1234;
    g.TrophyRoadModel = TrophyRoad();
    return g;
}
E::V ProgressionBytes() {
    return E::Map({{"WarPassModel", WarPassBytes()},
                   {"ExperienceModel", E::Map({{"points", E::Int(1234)}})},
                   {"TrophyRoadModel", TrophyRoadBytes()}});
}
CardsModel::CollectionModel::CollectionModel Collection() {
    CardsModel::CollectionModel::CardModel card;
    card.Code = "knight";
    card.Copies = 200;
    card.Grade = -1;
    card.IsNew = true;
    card.RecentlyReceived = false;
    card.Experience = 300;
    card.Glory = 70000;
    card.PerkSlots = std::vector<int32_t>{1, 0};
    card.Rank = -129;
    CardsModel::CollectionModel::CollectionModel c;
    c.Cards = std::vector<Box<CardsModel::CollectionModel::CardModel>>{card, nullptr};
    return c;
}
E::V CollectionBytes() {
    return E::Map({{"Cards", E::Arr({E::Map({{"Code", E::Str("knight")},
                                             {"Copies", E::Int(200)},
                                             {"Grade", E::Int(-1)},
                                             {"IsNew", E::Bool(true)},
                                             {"RecentlyReceived", E::Bool(false)},
                                             {"Experience", E::Int(300)},
                                             {"Glory", E::Int(70000)},
                                             {"PerkSlots", E::Arr({E::Int(1), E::Int(0)})},
                                             {"Rank", E::Int(-129)}}),
                                     E::Nil()})}});
}
Cards::Decks::DeckSetsModel DeckSets() {
    namespace D = Cards::Decks;
    D::DeckModel deck(2);
    deck.CommanderSlot->Code = "general";
    (*deck.Slots)[0]->CardCode = "archer";
    (*deck.Slots)[0]->Amount = 3;
    D::DeckModel bare;  // no commander slot, no slot array
    D::DeckSetModel set;
    set.BattleModeId = 2;
    set.SelectedDeck = 1;
    set.Decks = std::vector<Box<D::DeckModel>>{deck, bare};
    D::DeckSetsModel sets;
    sets.DeckSets->emplace_back(set);
    return sets;
}
E::V DeckSetsBytes() {
    auto slot = [](const char* code, int32_t amount) {
        return E::Map({{"CardCode", E::Str(code)}, {"Amount", E::Int(amount)}});
    };
    return E::Map(
        {{"DeckSets",
          E::Arr({E::Map({{"BattleModeId", E::Int(2)},
                          {"SelectedDeck", E::Int(1)},
                          {"Decks", E::Arr({E::Map({{"CommanderSlot", E::Map({{"Code", E::Str("general")}})},
                                                    {"Slots", E::Arr({slot("archer", 3), slot("", 0)})}}),
                                            E::Map({{"CommanderSlot", E::Nil()}, {"Slots", E::Nil()}})})}})})}});
}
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
    noStats.Statistics = nullptr;
    Battle::BattleVariantsModel m;
    m.SelectedBattleModeId = -1;
    m.Variants = std::vector<Box<Battle::BattleVariantModel>>{v, noStats};
    m.RewardChest = "";
    return m;
}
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
    auto& five = s.WarPassStatistics->CreateSeasonStatistics(5);
    five.WarTokensFromBattles = 150;
    five.WarTokensDoubledFromBattles = 20;
    auto& six = s.WarPassStatistics->CreateSeasonStatistics(6);
    six.WarTokensFromBattles = 1;
    six.WarTokensDoubledFromBattles = 2;
    six.WarpassLevelSkipCount = 3;
    s.AdsWatchCount = 9;
    return s;
}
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
    Emoji::EmojiDeckModel deck(3);
    (*deck.Slots)[1]->Code = "";
    (*deck.Slots)[2]->Code = "wave";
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
