// The model hash over the meta model's bytes: it moves with every stored member of every record, and
// a new player's model hashes the same wherever and however often it is built and re-read.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/hashing/Hashing.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/Samples.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace S = WireSamples;
namespace E = Wire::Testing::Expect;
namespace Serializer = Wire::MessagePackSerializer;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::Testing::ToHex;

// --- one change per stored member, found through the key tables --------------------------------

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<Wire::OrderedMap<K, V>> : std::true_type {};

// Walks a model in key-table order and numbers every place where one change can be made. With no
// target it only lists the places; with a target it makes that one change and stops. The same walk
// over an equal model reaches the same places in the same order, so no path to a member is stored.
struct Walker {
    static constexpr size_t kList = static_cast<size_t>(-1);
    size_t target = kList;
    size_t next = 0;
    bool applied = false;
    std::vector<std::string> places;
    std::set<std::string> records;
    std::set<std::string> notWalked;

    // One more place: true when it is the one to change.
    bool Take(std::string name) {
        if (target == kList) {
            places.push_back(std::move(name));
            ++next;
            return false;
        }
        if (next++ != target) return false;
        applied = true;
        return true;
    }

    // Not inlined: inlining the whole recursion into one function costs the optimiser most of this file.
    template <class M>
    [[gnu::noinline]] void Walk(M& now, const std::string& name) {
        if (applied) return;
        if constexpr (std::is_same_v<M, bool>) {
            if (Take(name)) now = !now;
        } else if constexpr (std::is_integral_v<M>) {
            if (Take(name)) now = static_cast<M>(static_cast<std::make_unsigned_t<M>>(now) + 1u);
        } else if constexpr (std::is_floating_point_v<M>) {
            if (Take(name)) now += 1;
        } else if constexpr (std::is_enum_v<M>) {
            using U = std::underlying_type_t<M>;
            if (Take(name)) now = static_cast<M>(static_cast<U>(static_cast<U>(now) + 1));
        } else if constexpr (std::is_same_v<M, DateTime>) {
            if (Take(name)) now = now.AddTicks(1);  // 100 ns
        } else if constexpr (std::is_same_v<M, std::string>) {
            if (Take(name)) now += "x";
        } else if constexpr (std::is_same_v<M, std::vector<uint8_t>>) {
            if (Take(name)) now.push_back(1);
        } else if constexpr (Wire::IsStdOptional<M>::value) {
            using T = typename M::value_type;
            if (now) {
                if (Take(name + " = null")) return now.reset();
                Walk<T>(*now, name);
            } else if constexpr (std::is_default_constructible_v<T>) {
                if (Take(name + " = value")) now.emplace();
            }
        } else if constexpr (Wire::BoxLike<M>) {
            using T = std::remove_cvref_t<decltype(*now)>;
            if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
                notWalked.insert(Wire::TypeNameOf<M>());
            } else if (now.HasValue()) {
                if (Take(name + " = null")) return now.Reset();
                Walk<T>(*now, name);
            } else {
                if (Take(name + " = record")) now.Emplace(T{});
            }
        } else if constexpr (IsVector<M>::value) {
            using T = typename M::value_type;
            if constexpr (std::is_default_constructible_v<T>) {
                if (Take(name + " + element")) return now.push_back(T{});
            }
            for (size_t i = 0; i < now.size(); ++i) Walk<T>(now[i], name + "[" + std::to_string(i) + "]");
        } else if constexpr (IsOrderedMap<M>::value) {
            using K = std::remove_cvref_t<decltype(now.begin()->first)>;
            using V = std::remove_cvref_t<decltype(now.begin()->second)>;
            std::vector<K> keys;
            for (const auto& entry : now) keys.push_back(entry.first);
            for (size_t i = 0; i < keys.size(); ++i) Walk<V>(*now.TryGet(keys[i]), name + "{" + std::to_string(i) + "}");
            if (now.size() >= 2 && Take(name + " reordered")) {
                M moved;
                auto it = now.begin();
                const auto first = *it;
                for (++it; it != now.end(); ++it) moved.InsertOrAssign(it->first, it->second);
                moved.InsertOrAssign(first.first, first.second);
                now = std::move(moved);
            }
        } else if constexpr (Wire::Record<M>) {
            records.insert(Wire::TypeNameOf<M>());
            static constexpr auto table = Wire::KeyTableOf<M>();
            Wire::ApplyFields([&](const auto&... f) { (WalkField(now, name, f), ...); }, table.fields);
        } else if constexpr (std::is_class_v<M> && requires { M::MessagePackTypeName; }) {
            records.insert(Wire::TypeNameOf<M>());  // a record with nothing stored
        } else {
            notWalked.insert(Wire::TypeNameOf<M>());
        }
    }

    template <class C, class F>
    [[gnu::noinline]] void WalkField(C& now, const std::string& name, const F& f) {
        using Field = std::remove_cvref_t<F>;
        const std::string key(Field::KeyType::Text.value, Field::KeyType::Length);
        Walk<typename Field::Member>(now.*(f.member), name + "." + key);
    }
};

TEST(MetaModelHash, EveryStoredMemberOfEveryRecordMovesTheHash) {
    const MetaModel base = S::Model();
    const auto baseBytes = Serializer::Serialize(base);
    const std::string baseHash = Hashing::GenerateHash(base);
    Walker walker;
    MetaModel listed = base;
    walker.Walk<MetaModel>(listed, "model");
    EXPECT_EQ(Serializer::Serialize(listed), baseBytes) << "listing the places changed the model";

    for (size_t i = 0; i < walker.places.size(); ++i) {
        const std::string& place = walker.places[i];
        MetaModel changed = base;
        Walker change;
        change.target = i;
        change.Walk<MetaModel>(changed, "model");
        ASSERT_TRUE(change.applied) << place;
        const auto bytes = Serializer::Serialize(changed);
        EXPECT_NE(Hashing::GenerateHash(changed), baseHash) << place;
        // The change survives a read, so the server's re-hash of what it received agrees.
        EXPECT_EQ(Serializer::Serialize(Serializer::Deserialize<MetaModel>(bytes)), bytes) << place;
    }
    EXPECT_EQ(Serializer::Serialize(base), baseBytes) << "a change to a copy reached the original";

    // The walk reached every record of the model, under the names the layouts give.
    const std::set<std::string> expected = {
        "Halvrek.SharedLogic.MetaModels.MetaModel",
        "Halvrek.SharedLogic.MetaModels.ResourceModel.GameResources",
        "Halvrek.SharedLogic.MetaModels.ResourceModel.BaseResourceModel",
        "Halvrek.SharedLogic.MetaModels.ResourceModel.TypeRuneModel",
        "Halvrek.SharedLogic.MetaModels.ResourceModel.TypeBookModel",
        "Halvrek.SharedLogic.MetaModels.GameProgression",
        "Halvrek.SharedLogic.MetaModels.RewardsModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.ExperienceModel.ExperienceModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.TrophyRoadModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.ArenaModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.TrophyRoadRewardModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.EndlessModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.WarPassModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.SeasonModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.WarPassLevel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.WarPassRewardModel",
        "Halvrek.SharedLogic.MetaModels.GameProgressionModel.WarPassModel.TokenPoolModel",
        "Halvrek.SharedLogic.MetaModels.CardsModel.CollectionModel.CollectionModel",
        "Halvrek.SharedLogic.MetaModels.CardsModel.CollectionModel.CardModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckSetsModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckSetModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckSlotModel",
        "Halvrek.SharedLogic.MetaModels.Cards.Decks.DeckCommanderSlotModel",
        "Halvrek.SharedLogic.MetaModels.Nations.NationsModel",
        "Halvrek.SharedLogic.MetaModels.Nations.NationModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleLocationsModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleLocationModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleVariantsModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleVariantModel",
        "Halvrek.SharedLogic.MetaModels.Battle.BattleVariantStatisticsModel",
        "Halvrek.SharedLogic.MetaModels.GameStatisticsModel.GameStatistics",
        "Halvrek.SharedLogic.MetaModels.GameStatisticsModel.WarPassStatistics",
        "Halvrek.SharedLogic.MetaModels.GameStatisticsModel.WarPassSeasonStatistics",
        "Halvrek.SharedLogic.MetaModels.Shop.ShopModel",
        "Halvrek.SharedLogic.MetaModels.Shop.ShopItems",
        "Halvrek.SharedLogic.MetaModels.Shop.GeneratedDailyProduct",
        "Halvrek.SharedLogic.MetaModels.Shop.SupplyPackState",
        "Halvrek.SharedLogic.MetaModels.Chests.ChestsModel",
        "Halvrek.SharedLogic.MetaModels.Chests.ChestFine",
        "Halvrek.SharedLogic.MetaModels.Chests.FineTypeGroup",
        "Halvrek.SharedLogic.MetaModels.Chests.Fine",
        "Halvrek.SharedLogic.MetaModels.Ads.AdsModel",
        "Halvrek.SharedLogic.MetaModels.Ads.BaseAdsRewardState",
        "Halvrek.SharedLogic.MetaModels.Ads.ConstAdsRewardState",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiCollectionModel",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiModel",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiDeckSetModel",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiDeckModel",
        "Halvrek.SharedLogic.MetaModels.Emoji.EmojiDeckSlot",
        "Halvrek.SharedLogic.MetaModels.Tutorials.TutorialsModel",
        "Halvrek.SharedLogic.MetaModels.Tutorials.TutorialModel",
        "Halvrek.SharedLogic.MetaModels.DailyLogins.DailyLoginModel",
        "Halvrek.SharedLogic.MetaModels.DailyLogins.DailyLoginRewardModel",
        "Halvrek.SharedLogic.Common.MetaGameTriggers",
        "Halvrek.SharedLogic.Common.GameTrigger",
        "Halvrek.SharedLogic.Common.ChangeLogModel",
        "Halvrek.SharedLogic.MetaModels.AutoBattle.AutoBattleModel",
    };
    for (const auto& name : expected) EXPECT_TRUE(walker.records.count(name)) << "not reached: " << name;
    EXPECT_GT(walker.places.size(), 250u);
}

// --- a new player's model ------------------------------------------------------------------------

struct ArenaSetting {
    int32_t Level = 0;
    RecordArray<int> Rewards;
};
struct TrophyRoadSetting {
    int32_t TrophyRoadVersion = 5;
    RecordArray<ArenaSetting> Arenas;
};
struct EmojiDeckSetting {
    int32_t DeckCount = 2;
    int32_t SlotCount = 3;
};
struct EmojiSystemSetting {
    Box<EmojiDeckSetting> DeckSettings = EmojiDeckSetting{};
};
struct Settings {
    Box<TrophyRoadSetting> TrophyRoadSettings;
    Box<EmojiSystemSetting> emojiSystemSettings = EmojiSystemSetting{};
    Settings() {
        TrophyRoadSetting road;
        road.Arenas = std::vector<Box<ArenaSetting>>{ArenaSetting{0, std::vector<Box<int>>{1, 2}},
                                                     ArenaSetting{1, std::vector<Box<int>>{3}}};
        TrophyRoadSettings = road;
    }
};

// The trophy road dates its maximum with the current time; the tests fix it to one instant.
MetaModel NewPlayer() {
    MetaModel m{Settings{}};
    m.gameProgression->TrophyRoadModel->DateMaximumTrophies = S::May2024();
    return m;
}

E::V NewPlayerBytes(const MetaModel& m) {
    const auto resource0 = S::ResourceBytes(0);
    const auto none = E::Arr({});
    auto reward = E::Map({{"IsObtained", E::Bool(false)}, {"IsUnlocked", E::Bool(false)}});
    auto arena = [&](int32_t level, int rewards) {
        return E::Map({{"Level", E::Int(level)},
                       {"IsUnlocked", E::Bool(false)},
                       {"IsViewed", E::Bool(false)},
                       {"IsRewardForArenaUnlockObtained", E::Bool(false)},
                       {"rewardModels", E::Arr(std::vector<E::V>(static_cast<size_t>(rewards), reward))}});
    };
    auto adCounter = E::Map({{"CountTodayShowAds", E::Int(0)}, {"LastDateTimeShowAds", E::ZeroDate()}});
    auto emojiDeck = E::Map({{"Slots", E::Arr(std::vector<E::V>(3, E::Map({{"Code", E::Nil()}})))}});
    return E::Map(
        {{"randomSeed", E::Int(0)},
         {"lastRandomState", E::Nil()},
         {"loadTime", E::ZeroDate()},
         {"gameResources", E::Map({{"Gold", resource0}, {"Gems", resource0}, {"TokenDoublers", resource0}, {"Runes", none}, {"Books", none}})},
         {"gameProgression",
          E::Map({{"WarPassModel", E::Map({{"CurrenSeasonId", E::Int(-1)},
                                           {"Seasons", none},
                                           {"TokenPool", E::Map({{"Tokens", E::Int(0)}, {"nextPoolRecoveryTime", E::ZeroDate()}})}})},
                  {"ExperienceModel", E::Map({{"points", E::Int(0)}})},
                  {"TrophyRoadModel", E::Map({{"Trophies", resource0},
                                              {"MaximumAchievedTrophies", resource0},
                                              {"EndlessModel", E::Map({{"AvailableRewardsIndex", E::Int(0)},
                                                                       {"CountObtainedRewards", E::Int(0)},
                                                                       {"HasEndlessReward", E::Bool(false)}})},
                                              {"ArenaModels", E::Arr({arena(0, 2), arena(1, 1)})},
                                              {"CurrentTrophyRoadVersion", E::Int(5)},
                                              {"DateMaximumTrophies", S::May2024Bytes()}})}})},
         {"collection", E::Map({{"Cards", none}})},
         {"nations", E::Map({{"Nations", none}})},
         {"deckSets", E::Map({{"DeckSets", none}})},
         {"battleLocations", E::Map({{"Locations", none}})},
         {"battleVariants", E::Map({{"SelectedBattleModeId", E::Int(-1)}, {"Variants", none}, {"RewardChest", E::Str("")}})},
         {"gameStatistics", E::Raw(Wire::Testing::W(
                                "8E AC 'TotalBattles' 00 AE 'TotalVictories' 00 A9 'TotalDraw' 00 B1 'DynamicsVictories' FE "
                                "AF 'VictoriesStrike' 00 D9 24 'CompensationChangingGraphicsReceived' C2 "
                                "BE 'IsFirstFlagCaptureBattlePlayed' C2 B6 'NoticeChangeNameViewed' C2 "
                                "B9 'NoticeLeaveFeedbackViewed' C2 B6 'NoticeTermsOfUseViewed' C2 "
                                "BE 'DiscordInvitationPrizeReceived' C2 B7 'DiscordInvitationViewed' C2 "
                                "B1 'WarPassStatistics' 82 B2 'WarpassBoughtTimes' 00 B9 'WarPassSeasonStatisticses' 90 "
                                "AD 'AdsWatchCount' 00"))},
         {"tutorials", E::Map({{"RewardForCompleteReceived", E::Bool(false)},
                               {"ConsolationPrizeReceived", E::Bool(false)},
                               {"HasConsolationPrize", E::Bool(false)},
                               {"LobbyTutorials", none},
                               {"BattleTutorials", none}})},
         {"emojiCollection", E::Map({{"Emojies", none}})},
         {"emojiDeckSet", E::Map({{"CurrentDeckId", E::Int(0)}, {"IsPresetSeted", E::Bool(false)}, {"Decks", E::Arr({emojiDeck, emojiDeck})}})},
         {"shop", E::Map({{"products", E::Map({{"specialOffers", none}, {"dailyOffers", none}, {"chests", none}, {"tokenDoublers", none},
                                               {"warPass", none}, {"gems", none}, {"gold", none}, {"content", none}})},
                          {"purchasedProducts", none},
                          {"generatedFreeDailyProducts", none},
                          {"generatedPaidDailyProducts", none},
                          {"supplyPackStates", none},
                          {"currentRandomOffset", E::Int(0)}})},
         {"metaGameTriggers", E::Map({{"values", none}})},
         {"questsModel", S::Theirs(m.questsModel)},
         {"questPlannerModel", S::Theirs(m.questPlannerModel)},
         {"rewardsModel", E::Map({})},
         {"chestsModel", E::Map({{"ChestFines", none}})},
         {"changeLogModel", E::Map({{"LastViewedChangeLog", E::Str("")}})},
         {"adsModel", E::Map({{"TokenPool", adCounter},
                              {"DailyDeals", adCounter},
                              {"DailyQuests", adCounter},
                              {"ShopChest", adCounter},
                              {"AutoBattle", adCounter},
                              {"VictoryChest", adCounter},
                              {"VictoryChestState", E::Map({{"DateOfReceiving", E::ZeroDate()}, {"ActiveReward", E::Nil()}})}})},
         {"autoBattle", E::Map({{"Tokens", E::Int(0)}, {"DateLastUpdateDailyTokens", E::UnixSeconds(0)}, {"ActiveBattleGuid", E::Str("")}})},
         {"dailyLogin", E::Map({{"RewardIteration", E::Int(-1)},
                                {"CurrentSettingsIndex", E::Int(0)},
                                {"StartActivationDate", E::ZeroDate()},
                                {"LastViewRewardsDate", E::ZeroDate()},
                                {"ActiveRewards", E::Nil()}})}});
}

TEST(MetaModelHash, NewPlayersModelHasTheLayoutsBytes) {
    const MetaModel m = NewPlayer();
    const auto expected = E::Bytes(NewPlayerBytes(m));
    EXPECT_EQ(ToHex(Serializer::Serialize(m)), ToHex(expected));
    EXPECT_EQ(Hashing::GenerateHash(m), Hashing::GenerateHash(expected));
}

TEST(MetaModelHash, NewPlayersModelHashIsStable) {
    const std::string first = Hashing::GenerateHash(NewPlayer());
    EXPECT_EQ(first.size(), 28u);
    // Built again, copied, or written, read and written again: the same hash.
    EXPECT_EQ(Hashing::GenerateHash(NewPlayer()), first);
    const MetaModel copy = NewPlayer();
    EXPECT_EQ(Hashing::GenerateHash(MetaModel(copy)), first);
    const auto reread = Serializer::Deserialize<MetaModel>(Serializer::Serialize(NewPlayer()));
    EXPECT_EQ(Hashing::GenerateHash(reread), first);
    // Pinned: SHA-1 of these bytes taken outside this code base. It covers the whole model, the quest
    // models included, so any change of any layout shows here.
    EXPECT_EQ(first, "hPEAsS6+p2OOx+/oSPW3Cx8IvwA=");
}

TEST(MetaModelHash, NullIsNotAnEmptyRecordAndEmptyIsNotNullText) {
    const std::string h = Hashing::GenerateHash(NewPlayer());
    MetaModel a = NewPlayer();
    a.rewardsModel.Reset();
    EXPECT_NE(Hashing::GenerateHash(a), h);
    MetaModel b = NewPlayer();
    b.changeLogModel->LastViewedChangeLog = std::nullopt;
    EXPECT_NE(Hashing::GenerateHash(b), h);
    MetaModel c = NewPlayer();
    c.dailyLogin->ActiveRewards = std::vector<Box<DailyLogins::DailyLoginRewardModel>>{};
    EXPECT_NE(Hashing::GenerateHash(c), h);
    // The kind of a date is not on the wire: an unspecified and a UTC value of the same ticks hash alike.
    MetaModel d = NewPlayer();
    d.gameProgression->TrophyRoadModel->DateMaximumTrophies =
        DateTime(S::May2024().Ticks(), DateTimeKind::Unspecified);
    EXPECT_EQ(Hashing::GenerateHash(d), h);
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
