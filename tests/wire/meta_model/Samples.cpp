// The samples' bodies, compiled once for the layout and hash tests: resources to decks here, nations
// to daily login in SamplesNationsToDailyLogin.cpp, the shop in SamplesShop.cpp, chests, ads,
// triggers and the root in SamplesChestsToRoot.cpp.
#include "tests/wire/meta_model/Samples.h"

namespace Halvrek::SharedLogic::MetaModels::WireSamples {

DateTime May2023() { return DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc); }
// The same instant as May2023: 0x644F0100 is 1682899200 seconds after 1970. It is written as a
// number, not computed from the DateTime, so an error in the date conversion cannot cancel itself
// out.
E::V May2023Bytes() { return E::UnixSeconds(0x644F0100u); }
DateTime May2024() { return DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc); }
// 1714953600 is midnight of 6 May 2024 UTC; adding 25689 seconds for 07:08:09 gives this value.
// Change it together with May2024.
E::V May2024Bytes() { return E::UnixSeconds(1714979289u); }
ResourceModel::BaseResourceModel Resource(int32_t v) { return ResourceModel::BaseResourceModel(v); }
// A resource is a map with one entry, not a bare number, so each place that holds a resource nests
// one more map.
E::V ResourceBytes(int32_t v) { return E::Map({{"Value", E::Int(v)}}); }
// Each sample function is paired with a Bytes function that spells out the expected encoding by
// hand. A value changed in one must be changed in the other.
ResourceModel::GameResources Resources() {
    ResourceModel::GameResources r(250, 0, 3);
    r.Runes->emplace_back(ResourceModel::TypeRuneModel(11, 300));
    // A null element keeps its place in the list and is expected as nil, so the array still counts
    // two runes.
    r.Runes->emplace_back(nullptr);
    r.Books->emplace_back(ResourceModel::TypeBookModel(2, 70000));
    return r;
}
// The entries stand in the order in which the record's keys are written; the expected bytes depend
// on that order as well as on the values.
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
    // 65535 is the largest value that fits MessagePack's uint16 form.
    season.Tokens = Resource(65535);
    WP::WarPassLevel level;
    level.IsUnlocked = true;
    // The constructor has already made both reward records, so this one is written through
    // directly, while the premium one is set to null to get a nil in the expected map.
    level.freeRewardModel->IsObtained = true;
    level.premiumRewardModel = nullptr;
    // The second level is left as constructed: locked, with both rewards present and not obtained.
    // It covers the defaults next to the first level's changed values.
    season.Levels = std::vector<Box<WP::WarPassLevel>>{level, WP::WarPassLevel{}};
    season.PremiumPassIsActive = true;
    w.Seasons->emplace_back(season);
    // The pool exists from construction. -40 lies below -32, the lowest value of the one-byte
    // negative form, so its shortest form is int8.
    w.TokenPool->Tokens = -40;
    w.TokenPool->nextPoolRecoveryTime = May2023();
    return w;
}
E::V WarPassBytes() {
    // The rewards are passed as finished values and not as flags, so that a caller can also give
    // nil for a missing reward.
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
    // 130 is past 127, the end of the one-byte form, and 256 is the first value that no longer
    // fits uint8, so the two resources differ in encoded size.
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
    // One reward has only IsObtained set and the other only IsUnlocked, so swapping the two flags
    // or the two elements would change the bytes.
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
    // Arguments go in key order, obtained before unlocked. Both are bool, so the compiler will not
    // catch them being swapped.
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
    // Puts a record in place first, because the next line writes points through it.
    g.ExperienceModel = GameProgressionModel::ExperienceModel::ExperienceModel{};
    g.ExperienceModel->points = 1234;
    g.TrophyRoadModel = TrophyRoad();
    return g;
}
// Built from the sub-models' own Bytes functions, so a change to the war pass or trophy road
// sample needs no edit here.
E::V ProgressionBytes() {
    return E::Map({{"WarPassModel", WarPassBytes()},
                   {"ExperienceModel", E::Map({{"points", E::Int(1234)}})},
                   {"TrophyRoadModel", TrophyRoadBytes()}});
}
CardsModel::CollectionModel::CollectionModel Collection() {
    CardsModel::CollectionModel::CardModel card;
    card.Code = "knight";
    // The numbers span several integer widths: 200 needs uint8, 300 uint16, 70000 uint32, -1 fits
    // one byte, and -129 is the first value below int8. Rounding them to simpler values would lose
    // that coverage.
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
    // The argument makes a deck with a commander slot and two card slots. Only the first slot is
    // filled below; the second keeps the empty text and amount 0, which DeckSetsBytes expects as
    // slot("", 0).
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
// The second deck's members are expected as nil under their keys: a null member is still written,
// not left out of the map.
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

}  // namespace Halvrek::SharedLogic::MetaModels::WireSamples
