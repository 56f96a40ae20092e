// The byte examples of the meta-model layouts, written out as the layouts give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "meta/model/MetaModel.h"
#include "meta/model/progression/warpass/RepeatableReward.h"
#include "tests/platform/msgpack/Hex.h"
#include "tests/wire/meta_model/Wire.h"
#include "platform/msgpack/MessagePackSerializer.h"

namespace Halvrek::SharedLogic::MetaModels {
namespace {

namespace Serializer = Wire::MessagePackSerializer;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::Testing::ToHex;
using Wire::Testing::W;
using Wire::Testing::ZeroDateHex;
namespace WP = GameProgressionModel::WarPassModel;

std::string Z() { return std::string(ZeroDateHex); }

template <class T>
std::string Written(const T& value) {
    return ToHex(Serializer::Serialize(value));
}
std::string Expected(std::string_view w) { return ToHex(W(w)); }

struct Example {
    std::string name;
    std::function<std::vector<uint8_t>()> written;
    std::string expected;  // in W() notation
};

template <class T>
Example Ex(std::string name, std::function<T()> make, std::string expected) {
    return {std::move(name), [make] { return Serializer::Serialize(make()); }, std::move(expected)};
}

std::vector<Example> Examples() {
    using ResourceModel::BaseResourceModel;
    return {
        Ex<GameProgressionModel::ExperienceModel::ExperienceModel>(
            "experience of 0 points still has its key", [] { return GameProgressionModel::ExperienceModel::ExperienceModel{}; },
            "81 A6 'points' 00"),
        Ex<ResourceModel::GameResources>(
            "resources: 250 gold, no gems, 3 doublers, no runes, null books",
            [] {
                ResourceModel::GameResources r(250, 0, 3);
                r.Books = std::nullopt;
                return r;
            },
            "85 A4 'Gold' 81 A5 'Value' CC FA A4 'Gems' 81 A5 'Value' 00 AD 'TokenDoublers' 81 A5 'Value' 03 "
            "A5 'Runes' 90 A5 'Books' C0"),
        Ex<ResourceModel::TypeRuneModel>("rune stack 11 x 300", [] { return ResourceModel::TypeRuneModel(11, 300); },
                                         "82 A6 'TypeId' 0B A6 'Amount' CD 01 2C"),
        Ex<ResourceModel::TypeBookModel>("book stack, same layout", [] { return ResourceModel::TypeBookModel(1, -1); },
                                         "82 A6 'TypeId' 01 A6 'Amount' FF"),
        Ex<GameProgressionModel::ArenaModel>(
            "arena 0 without rewards",
            [] {
                GameProgressionModel::ArenaModel a;
                a.rewardModels.emplace();
                return a;
            },
            "85 A5 'Level' 00 AA 'IsUnlocked' C2 A8 'IsViewed' C2 BE 'IsRewardForArenaUnlockObtained' C2 "
            "AC 'rewardModels' 90"),
        Ex<GameProgressionModel::TrophyRoadModel>(
            "trophy road whose maximum date was never set",
            [] {
                GameProgressionModel::TrophyRoadModel t;
                t.Trophies = BaseResourceModel(0);
                t.MaximumAchievedTrophies = BaseResourceModel(0);
                t.EndlessModel = GameProgressionModel::EndlessModel{};
                t.ArenaModels.emplace();
                return t;
            },
            "86 A8 'Trophies' 81 A5 'Value' 00 B7 'MaximumAchievedTrophies' 81 A5 'Value' 00 "
            "AC 'EndlessModel' 83 B5 'AvailableRewardsIndex' 00 B4 'CountObtainedRewards' 00 B0 'HasEndlessReward' C2 "
            "AB 'ArenaModels' 90 B8 'CurrentTrophyRoadVersion' 00 B3 'DateMaximumTrophies' " + Z()),
        Ex<ResourceModel::RuneType>("rune type without a name", [] { return static_cast<ResourceModel::RuneType>(12); }, "0C"),
        Ex<MetaModels::RewardsModel>("rewards model", [] { return MetaModels::RewardsModel{}; }, "80"),
        Ex<Box<MetaModels::RewardsModel>>("null rewards model", [] { return Box<MetaModels::RewardsModel>{}; }, "C0"),
        Ex<WP::WarPassModel>("a new player's war pass", [] { return WP::WarPassModel{}; },
                             "83 AE 'CurrenSeasonId' FF A7 'Seasons' 90 A9 'TokenPool' 82 A6 'Tokens' 00 "
                             "B4 'nextPoolRecoveryTime' " + Z()),
        Ex<WP::WarPassLevel>("war-pass level with both reward states null",
                             [] {
                                 WP::WarPassLevel l;
                                 l.freeRewardModel = nullptr;
                                 l.premiumRewardModel = nullptr;
                                 return l;
                             },
                             "83 AA 'IsUnlocked' C2 AF 'freeRewardModel' C0 B2 'premiumRewardModel' C0"),
        Ex<WP::RepeatableReward>("repeatable reward", [] { return WP::RepeatableReward{}; }, "80"),
        Ex<CardsModel::CollectionModel::CardModel>(
            "card as the card commands create it before unlocking",
            [] {
                CardsModel::CollectionModel::CardModel c;
                c.Code = "k";
                c.Grade = CardsModel::CollectionModel::CardModel::LockedGrade;
                c.Rank = CardsModel::CollectionModel::CardModel::LockedRank;
                return c;
            },
            "89 A4 'Code' A1 'k' A6 'Copies' 00 A5 'Grade' FF A5 'IsNew' C2 B0 'RecentlyReceived' C2 "
            "AA 'Experience' 00 A5 'Glory' 00 A9 'PerkSlots' 90 A4 'Rank' FF"),
        Ex<Cards::Decks::DeckSlotModel>("card slot of a new deck", [] { return *Cards::Decks::DeckModel(1).Slots->front(); },
                                        "82 A8 'CardCode' A0 A6 'Amount' 00"),
        Ex<Cards::Decks::DeckCommanderSlotModel>("commander slot of a new deck",
                                                 [] { return *Cards::Decks::DeckModel(0).CommanderSlot; },
                                                 "81 A4 'Code' A0"),
        Ex<Battle::BattleVariantStatisticsModel>(
            "new battle-variant statistics", [] { return Battle::BattleVariantStatisticsModel{}; },
            "84 AC 'TotalBattles' 00 AE 'TotalVictories' 00 A9 'TotalDraw' 00 AB 'BotStrength' FE"),
        Ex<Battle::BattleVariantsModel>("new battle variants: mode -1, empty chest text",
                                        [] { return Battle::BattleVariantsModel{}; },
                                        "83 B4 'SelectedBattleModeId' FF A8 'Variants' 90 AB 'RewardChest' A0"),
        Ex<Battle::BattleVariantsModel>("null reward chest",
                                        [] {
                                            Battle::BattleVariantsModel m;
                                            m.RewardChest = std::nullopt;
                                            return m;
                                        },
                                        "83 B4 'SelectedBattleModeId' FF A8 'Variants' 90 AB 'RewardChest' C0"),
        Ex<GameStatisticsModel::GameStatistics>(
            "statistics of a new model", [] { return GameStatisticsModel::GameStatistics{}; },
            "8E AC 'TotalBattles' 00 AE 'TotalVictories' 00 A9 'TotalDraw' 00 B1 'DynamicsVictories' FE "
            "AF 'VictoriesStrike' 00 D9 24 'CompensationChangingGraphicsReceived' C2 "
            "BE 'IsFirstFlagCaptureBattlePlayed' C2 B6 'NoticeChangeNameViewed' C2 B9 'NoticeLeaveFeedbackViewed' C2 "
            "B6 'NoticeTermsOfUseViewed' C2 BE 'DiscordInvitationPrizeReceived' C2 B7 'DiscordInvitationViewed' C2 "
            "B1 'WarPassStatistics' 82 B2 'WarpassBoughtTimes' 00 B9 'WarPassSeasonStatisticses' 90 "
            "AD 'AdsWatchCount' 00"),
        Ex<GameStatisticsModel::WarPassSeasonStatistics>(
            "season 5: 150 tokens from battles, 20 doubled",
            [] {
                GameStatisticsModel::WarPassSeasonStatistics s(5);
                s.WarTokensFromBattles = 150;
                s.WarTokensDoubledFromBattles = 20;
                return s;
            },
            "84 A8 'SeasonId' 05 B4 'WarTokensFromBattles' CC 96 BB 'WarTokensDoubledFromBattles' 14 "
            "B5 'WarpassLevelSkipCount' 00"),
        Ex<MetaModels::Shop::ShopItems>(
            "catalogue of eight empty lists", [] { return MetaModels::Shop::ShopItems{}; },
            "88 AD 'specialOffers' 90 AB 'dailyOffers' 90 A6 'chests' 90 AD 'tokenDoublers' 90 A7 'warPass' 90 "
            "A4 'gems' 90 A4 'gold' 90 A7 'content' 90"),
        Ex<MetaModels::Shop::GeneratedDailyProduct>(
            "daily offer picked at midnight UTC of 1 May 2023",
            [] {
                MetaModels::Shop::GeneratedDailyProduct d;
                d.productId = "daily";
                d.price = 500;
                d.amount = 10;
                d.time = DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc);
                return d;
            },
            "84 A9 'productId' A5 'daily' A5 'price' CD 01 F4 A6 'amount' 0A A4 'time' D6 FF 64 4F 01 00"),
        Ex<MetaModels::Shop::ShopModel>(
            "new shop: empty lists, offset 0", [] { return MetaModels::Shop::ShopModel{}; },
            "86 A8 'products' 88 AD 'specialOffers' 90 AB 'dailyOffers' 90 A6 'chests' 90 AD 'tokenDoublers' 90 "
            "A7 'warPass' 90 A4 'gems' 90 A4 'gold' 90 A7 'content' 90 B1 'purchasedProducts' 90 "
            "BA 'generatedFreeDailyProducts' 90 BA 'generatedPaidDailyProducts' 90 B0 'supplyPackStates' 90 "
            "B3 'currentRandomOffset' 00"),
        Ex<Chests::Fine>("fine 3 = 250",
                         [] {
                             Chests::Fine f(3);
                             f.Value = 250;
                             return f;
                         },
                         "82 A6 54 79 70 65 49 64 03 A5 56 61 6C 75 65 CC FA"),
        Ex<Chests::FineTypeGroup>("fine group 1 holding that fine",
                                  [] {
                                      Chests::FineTypeGroup g(1);
                                      g.AddFine(3).Value = 250;
                                      return g;
                                  },
                                  "82 A6 54 79 70 65 49 64 01 A5 46 69 6E 65 73 91 "
                                  "82 A6 54 79 70 65 49 64 03 A5 56 61 6C 75 65 CC FA"),
        Ex<Chests::ChestsModel>("no chest fines", [] { return Chests::ChestsModel{}; }, "81 AA 'ChestFines' 90"),
        Ex<Chests::ChestsModel>("null chest fines",
                                [] {
                                    Chests::ChestsModel c;
                                    c.ChestFines = std::nullopt;
                                    return c;
                                },
                                "81 AA 'ChestFines' C0"),
        Ex<Chests::ChestFine>("a new chest fine", [] { return Chests::ChestFine("wood"); },
                              "82 A4 'Code' A4 'wood' AE 'FineTypeGroups' 90"),
        Ex<Ads::ConstAdsRewardState>("victory-chest state with nothing on offer", [] { return Ads::ConstAdsRewardState{}; },
                                     "82 AF 'DateOfReceiving' " + Z() + " AC 'ActiveReward' C0"),
        Ex<Ads::BaseAdsRewardState>("a new ad counter", [] { return Ads::BaseAdsRewardState{}; },
                                    "82 B1 'CountTodayShowAds' 00 B3 'LastDateTimeShowAds' " + Z()),
        Ex<DailyLogins::DailyLoginRewardModel>("obtained, not unlocked",
                                               [] {
                                                   DailyLogins::DailyLoginRewardModel r;
                                                   r.IsObtained = true;
                                                   return r;
                                               },
                                               "82 AA 49 73 4F 62 74 61 69 6E 65 64 C3 AA 49 73 55 6E 6C 6F 63 6B 65 64 C2"),
        Ex<DailyLogins::DailyLoginModel>("a new daily-login model", [] { return DailyLogins::DailyLoginModel{}; },
                                         "85 AF 'RewardIteration' FF B4 'CurrentSettingsIndex' 00 B3 'StartActivationDate' " +
                                             Z() + " B3 'LastViewRewardsDate' " + Z() + " AD 'ActiveRewards' C0"),
        Ex<Emoji::EmojiDeckSlot>("empty slot of a new emoji deck", [] { return *Emoji::EmojiDeckModel(1).Slots->front(); },
                                 "81 A4 43 6F 64 65 C0"),
        Ex<Emoji::EmojiDeckSlot>("slot cleared to the empty text",
                                 [] {
                                     Emoji::EmojiDeckSlot s;
                                     s.Code = "";
                                     return s;
                                 },
                                 "81 A4 'Code' A0"),
        Ex<Tutorials::TutorialsModel>("new tutorials",
                                      [] { return Tutorials::TutorialsModel{}; },
                                      "85 B9 'RewardForCompleteReceived' C2 B8 'ConsolationPrizeReceived' C2 "
                                      "B3 'HasConsolationPrize' C2 AE 'LobbyTutorials' 90 AF 'BattleTutorials' 90"),
        Ex<Common::ChangeLogModel>("change log of a new model", [] { return Common::ChangeLogModel{}; },
                                   "81 B3 4C 61 73 74 56 69 65 77 65 64 43 68 61 6E 67 65 4C 6F 67 A0"),
        Ex<Common::ChangeLogModel>("null change log text",
                                   [] {
                                       Common::ChangeLogModel c;
                                       c.LastViewedChangeLog = std::nullopt;
                                       return c;
                                   },
                                   "81 B3 4C 61 73 74 56 69 65 77 65 64 43 68 61 6E 67 65 4C 6F 67 C0"),
        Ex<Common::MetaGameTriggers>("no triggers", [] { return Common::MetaGameTriggers{}; }, "81 A6 'values' 90"),
        Ex<Common::GameTrigger>("arena 3 unlocked at midnight UTC of 1 May 2023",
                                [] {
                                    Common::GameTrigger t;
                                    t.triggerId = Common::GameTrigger::GetArenaUnlockTrigger(3);
                                    t.activationDate = DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc);
                                    return t;
                                },
                                "82 A9 'triggerId' AD 'Arena3_Unlock' AE 'activationDate' D6 FF 64 4F 01 00"),
        Ex<AutoBattle::AutoBattleModel>("a new auto-battle model: 1 January 1970, empty id",
                                        [] { return AutoBattle::AutoBattleModel{}; },
                                        "83 A6 'Tokens' 00 B9 'DateLastUpdateDailyTokens' D6 FF 00 00 00 00 "
                                        "B0 'ActiveBattleGuid' A0"),
    };
}

TEST(MetaModelWorkedExamples, BytesAsTheLayoutsGiveThem) {
    for (const auto& e : Examples()) EXPECT_EQ(ToHex(e.written()), Expected(e.expected)) << e.name;
}

TEST(MetaModelWorkedExamples, LengthsOfTheLongerExamples) {
    CardsModel::CollectionModel::CardModel card;
    card.Code = "k";
    card.Grade = card.Rank = -1;
    EXPECT_EQ(Serializer::Serialize(card).size(), 84u);
    EXPECT_EQ(Serializer::Serialize(Battle::BattleVariantStatisticsModel{}).size(), 55u);
    EXPECT_EQ(Serializer::Serialize(GameStatisticsModel::GameStatistics{}).size(), 362u);
    EXPECT_EQ(Serializer::Serialize(GameStatisticsModel::WarPassStatistics{}).size(), 48u);
    GameStatisticsModel::WarPassSeasonStatistics season(5);
    season.WarTokensFromBattles = 150;
    season.WarTokensDoubledFromBattles = 20;
    EXPECT_EQ(Serializer::Serialize(season).size(), 86u);
    EXPECT_EQ(Serializer::Serialize(MetaModels::Shop::ShopItems{}).size(), 82u);
    Common::GameTrigger trigger;
    trigger.triggerId = Common::GameTrigger::GetArenaUnlockTrigger(3);
    trigger.activationDate = DateTime(2023, 5, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Serializer::Serialize(trigger).size(), 46u);
    // The one str8 key: D9 24 and 36 bytes.
    const auto stats = Serializer::Serialize(GameStatisticsModel::GameStatistics{});
    const auto key = W("D9 24 'CompensationChangingGraphicsReceived'");
    EXPECT_EQ(key.size(), 38u);
    EXPECT_NE(std::search(stats.begin(), stats.end(), key.begin(), key.end()), stats.end());
}

// A model whose 21 sub-models are null: each key is still there, with nil.
TEST(MetaModelWorkedExamples, RootWithNullSubModels) {
    const std::string expected =
        "DE 00 18 AA 'randomSeed' 00 AF 'lastRandomState' C0 A8 'loadTime' " + Z() +
        " AD 'gameResources' C0 AF 'gameProgression' C0 AA 'collection' C0 A7 'nations' C0 A8 'deckSets' C0"
        " AF 'battleLocations' C0 AE 'battleVariants' C0 AE 'gameStatistics' C0 A9 'tutorials' C0"
        " AF 'emojiCollection' C0 AC 'emojiDeckSet' C0 A4 'shop' C0 B0 'metaGameTriggers' C0 AB 'questsModel' C0"
        " B1 'questPlannerModel' C0 AC 'rewardsModel' C0 AB 'chestsModel' C0 AE 'changeLogModel' C0 A8 'adsModel' C0"
        " AA 'autoBattle' C0 AA 'dailyLogin' C0";
    EXPECT_EQ(Written(MetaModel{}), Expected(expected));
}

TEST(MetaModelWorkedExamples, IntegerFormsOfSignedMembers) {
    struct Seed {
        int32_t value;
        const char* bytes;
    };
    const Seed seeds[] = {{-1, "FF"},     {-100, "D0 9C"}, {-200, "D1 FF 38"}, {70000, "CE 00 01 11 70"},
                          {127, "7F"},    {128, "CC 80"},  {-33, "D0 DF"},     {-32769, "D2 FF FF 7F FF"},
                          {65535, "CD FF FF"}};
    const auto prefix = W("DE 00 18 AA 'randomSeed'");
    for (const auto& s : seeds) {
        MetaModel m;
        m.randomSeed = s.value;
        const auto bytes = Serializer::Serialize(m);
        const auto want = W(s.bytes);
        ASSERT_GE(bytes.size(), prefix.size() + want.size());
        EXPECT_EQ(ToHex({bytes.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                         bytes.begin() + static_cast<std::ptrdiff_t>(prefix.size() + want.size())}),
                  ToHex(want))
            << s.value;
    }
    struct Member {
        std::function<std::vector<uint8_t>()> written;
        const char* expected;
    };
    const Member members[] = {
        {[] { Chests::Fine f(0); f.Value = -1; return Serializer::Serialize(f); }, "82 A6 'TypeId' 00 A5 'Value' FF"},
        {[] { Chests::Fine f(0); f.Value = -33; return Serializer::Serialize(f); }, "82 A6 'TypeId' 00 A5 'Value' D0 DF"},
        {[] { Chests::Fine f(0); f.Value = -200; return Serializer::Serialize(f); }, "82 A6 'TypeId' 00 A5 'Value' D1 FF 38"},
        {[] { Battle::BattleVariantStatisticsModel s; s.TotalBattles = 1000; s.BotStrength = 7; return Serializer::Serialize(s); },
         "84 AC 'TotalBattles' CD 03 E8 AE 'TotalVictories' 00 A9 'TotalDraw' 00 AB 'BotStrength' 07"},
        {[] { AutoBattle::AutoBattleModel a; a.Tokens = 300; a.DateLastUpdateDailyTokens = DateTime(); return Serializer::Serialize(a); },
         "83 A6 'Tokens' CD 01 2C B9 'DateLastUpdateDailyTokens' C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00 B0 'ActiveBattleGuid' A0"},
        {[] { AutoBattle::AutoBattleModel a; a.Tokens = -1; a.ActiveBattleGuid = std::nullopt; return Serializer::Serialize(a); },
         "83 A6 'Tokens' FF B9 'DateLastUpdateDailyTokens' D6 FF 00 00 00 00 B0 'ActiveBattleGuid' C0"},
        {[] { CardsModel::CollectionModel::CardModel c; c.Copies = 300; c.PerkSlots = std::vector<int32_t>{1, 0};
              return Serializer::Serialize(c); },
         "89 A4 'Code' C0 A6 'Copies' CD 01 2C A5 'Grade' 00 A5 'IsNew' C2 B0 'RecentlyReceived' C2 AA 'Experience' 00 "
         "A5 'Glory' 00 A9 'PerkSlots' 92 01 00 A4 'Rank' 00"},
    };
    for (const auto& m : members) EXPECT_EQ(ToHex(m.written()), Expected(m.expected));
    for (const auto& [offset, bytes] : std::vector<std::pair<int32_t, const char*>>{{200, "CC C8"}, {-1, "FF"}, {300, "CD 01 2C"}}) {
        MetaModels::Shop::ShopModel s;
        s.currentRandomOffset = offset;
        const auto all = Serializer::Serialize(s);
        const auto tail = W(std::string("B3 'currentRandomOffset' ") + bytes);
        ASSERT_GE(all.size(), tail.size());
        EXPECT_EQ(ToHex({all.end() - static_cast<std::ptrdiff_t>(tail.size()), all.end()}), ToHex(tail)) << offset;
    }
}

TEST(MetaModelWorkedExamples, ArrayHeadersFollowTheElementCount) {
    auto levelsHeader = [](int count) {
        WP::SeasonModel s;
        s.Levels = std::vector<Box<WP::WarPassLevel>>(static_cast<size_t>(count), Box<WP::WarPassLevel>(WP::WarPassLevel{}));
        const auto bytes = Serializer::Serialize(s);
        const auto key = W("A6 'Levels'");
        auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end()) + static_cast<std::ptrdiff_t>(key.size());
        return ToHex({at, at + (count > 15 ? 3 : 1)});
    };
    EXPECT_EQ(levelsHeader(30), "DC 00 1E");
    EXPECT_EQ(levelsHeader(15), "9F");
    Common::MetaGameTriggers sixteen;
    sixteen.values = std::vector<Box<Common::GameTrigger>>(16, Box<Common::GameTrigger>(Common::GameTrigger{}));
    EXPECT_EQ(ToHex(Serializer::Serialize(sixteen)).substr(0, std::string("81 A6 76 61 6C 75 65 73 DC 00 10").size()),
              "81 A6 76 61 6C 75 65 73 DC 00 10");
}

// The seven days of a supply pack in the order they were added, with their flags.
TEST(MetaModelWorkedExamples, ClaimDaysKeepTheirOrderOfInsertion) {
    MetaModels::Shop::SupplyPackState pack;
    pack.productId = "p";
    pack.boughtDate = DateTime(2023, 5, 3, 0, 0, 0, DateTimeKind::Utc);
    pack.claimDays.emplace();
    const int days[] = {3, 4, 5, 6, 7, 1, 2};  // not calendar order, to see that none is imposed
    for (int d : days) pack.claimDays->InsertOrAssign(DateTime(2023, 5, d, 0, 0, 0, DateTimeKind::Utc), d == 3);
    std::string expected = "83 A9 'productId' A1 'p' AA 'boughtDate' D6 FF 64 51 A4 00 A9 'claimDays' 87";
    const char* dayBytes[] = {"64 51 A4 00", "64 52 F5 80", "64 54 47 00", "64 55 98 80", "64 56 EA 00", "64 4F 01 00", "64 50 52 80"};
    for (int i = 0; i < 7; ++i) expected += std::string(" D6 FF ") + dayBytes[i] + (i == 0 ? " C3" : " C2");
    const auto bytes = Serializer::Serialize(pack);
    EXPECT_EQ(ToHex(bytes), Expected(expected));
    const auto back = Serializer::Deserialize<MetaModels::Shop::SupplyPackState>(bytes);
    ASSERT_TRUE(back.claimDays.has_value());
    int i = 0;
    for (const auto& [day, claimed] : *back.claimDays) {
        EXPECT_EQ(day, DateTime(2023, 5, days[i], 0, 0, 0, DateTimeKind::Utc)) << i;
        EXPECT_EQ(claimed, days[i] == 3) << i;
        EXPECT_EQ(back.GetCurrentDayIndex(day), i);
        ++i;
    }
    EXPECT_EQ(i, 7);
}

// Local times go on the wire as their UTC instant and come back as UTC.
class FixedTimeZone : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadTz_ = old != nullptr;
        if (hadTz_) oldTz_ = old;
        setenv("TZ", "XST-3", 1);  // three hours east of UTC, no daylight saving
        tzset();
    }
    void TearDown() override {
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(FixedTimeZone, LocalDatesAreWrittenAsTheirUtcInstant) {
    const DateTime local(2021, 1, 1, 3, 0, 0, DateTimeKind::Local);  // 2021-01-01 00:00:00 UTC: 5F EE 66 00
    MetaModel m;
    m.loadTime = local;
    const auto bytes = Serializer::Serialize(m);
    const auto loadTime = W("A8 'loadTime' D6 FF 5F EE 66 00");
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), loadTime.begin(), loadTime.end()), bytes.end());
    const auto back = Serializer::Deserialize<MetaModel>(bytes);
    EXPECT_EQ(back.loadTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back.loadTime, DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Utc));

    WP::TokenPoolModel pool;
    pool.nextPoolRecoveryTime = local;
    EXPECT_EQ(Written(pool), Expected("82 A6 'Tokens' 00 B4 'nextPoolRecoveryTime' D6 FF 5F EE 66 00"));
    const auto poolBack = Serializer::Deserialize<WP::TokenPoolModel>(Serializer::Serialize(pool));
    EXPECT_EQ(poolBack.nextPoolRecoveryTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(poolBack.nextPoolRecoveryTime.Ticks(), DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks());
}

}  // namespace
}  // namespace Halvrek::SharedLogic::MetaModels
