#pragma once
// Every record: its written keys, in order, as an independent decoder reads them, and a round trip
// of a value in which every member differs from its zero value. The cases are typed tests
// instantiated over groups of records in the KeyTables*Test.cpp files, so no one file compiles all.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/wire/core/MsgpackCxxDump.h"
#include "tests/wire/messages/AllMessages.h"
#include "tests/wire/messages/MessageTestSupport.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

using namespace Messages;
using namespace PlayerData;
using Wire::DateTime;
using Wire::DateTimeKind;
using Wire::TimeSpan;

const DateTime kWhen(2021, 1, 1, 12, 30, 15, DateTimeKind::Utc);
const DateTime kLater(2021, 3, 4, 5, 6, 7, 890, DateTimeKind::Utc);

template <class T>
Box<T> Boxed(T value) {
    return Box<T>(std::move(value));
}
template <class T>
RecordArray<T> ListOf(std::initializer_list<T> items) {
    std::vector<Box<T>> out;
    for (const auto& i : items) out.emplace_back(i);
    out.emplace_back(nullptr);  // a null element travels as nil
    return out;
}

template <class T>
struct Spec;

template <>
struct Spec<Shop::PurchasableProduct> {
    static std::vector<std::string> Keys() {
        return {"productId", "isActive", "price", "previousPrice", "reward", "currency", "realCurrency",
                "offerType", "discountPercent", "ftpBonusMultiplier", "iapProductType", "category", "label",
                "itemPrefabKey", "activationTrigger", "duration", "startSaleDay", "endSaleTime", "daysInterval",
                "isBought", "endSale"};
    }
    static Shop::PurchasableProduct Sample() {
        Shop::PurchasableProduct p;
        p.productId = "gems_1";
        p.isActive = true;
        p.price = "$4.99";
        p.previousPrice = 9.99f;
        p.reward = Boxed(Source::RewardData::BaseReward(Source::RewardData::RewardType::Gem, std::string("g"), 500));
        p.currency = Shop::CurrencyType::Gems;
        p.realCurrency = Shop::RealCurrencyType::OTHER;
        p.offerType = Shop::OfferType::WithDiscount;
        p.discountPercent = 30;
        p.ftpBonusMultiplier = 1.5f;
        p.iapProductType = Shop::IAPProductType::Subscription;
        p.category = Shop::ShopItemCategory::Content;
        p.label = "best";
        p.itemTemplateKey = "ui/gems";
        p.activationTrigger = "";
        p.duration = "0";
        p.startSaleDay = kWhen;
        p.endSaleTime = kLater;
        p.daysInterval = std::vector<uint8_t>{1, 15, 31};
        p.isBought = true;
        p.endSale = kLater;
        return p;
    }
};

template <>
struct Spec<Shop::PurchasedProduct> {
    static std::vector<std::string> Keys() { return {"productId", "status", "created", "confirmed", "boughtCount"}; }
    static Shop::PurchasedProduct Sample() {
        Shop::PurchasedProduct p;
        p.productId = "gold_2";
        p.status = Shop::PurchaseStatus::Error;
        p.created = kWhen;
        p.confirmed = kLater;
        p.boughtCount = 70000;
        return p;
    }
};

template <>
struct Spec<RandomState> {
    static std::vector<std::string> Keys() { return {"State"}; }
    static RandomState Sample() { return RandomState(std::vector<uint8_t>{0, 1, 0xFF}); }
};

template <>
struct Spec<AuthData> {
    static std::vector<std::string> Keys() {
        return {"accessToken", "username", "userId", "googlePlayGamesAuthId", "facebookAuthId",
                "appleSignInAuthId", "appleGameCenterAuthId", "refreshToken"};
    }
    static AuthData Sample() {
        AuthData a;
        a.accessToken = "at";
        a.username = "ann";
        a.userId = "u1";
        a.googlePlayGamesAuthId = "g";
        a.facebookAuthId = "";
        a.appleSignInAuthId = "s";
        a.appleGameCenterAuthId = "c";
        a.refreshToken = "rt";
        return a;
    }
};

template <>
struct Spec<SharedPlayerData> {
    static std::vector<std::string> Keys() { return {"Name", "IdAvatar"}; }
    static SharedPlayerData Sample() { return SharedPlayerData{std::string("Ann"), -7}; }
};

template <>
struct Spec<UserData> {
    static std::vector<std::string> Keys() {
        return {"userId", "playerData", "joinedDate", "lastTimePlayed", "isOnline", "gameStatus"};
    }
    static UserData Sample() {
        UserData u;
        u.userId = "u1";
        u.playerData = Boxed(Spec<SharedPlayerData>::Sample());
        u.joinedDate = kWhen;
        u.lastTimePlayed = kLater;
        u.isOnline = true;
        u.gameStatus = PlayerGameStatus::GameHidden;
        return u;
    }
};

template <>
struct Spec<Account> {
    static std::vector<std::string> Keys() { return {"userId", "userData", "metaModel"}; }
    static Account Sample() {
        Account a;
        a.userId = "u1";
        a.userData = Boxed(Spec<UserData>::Sample());
        MetaModels::MetaModel model;
        model.randomSeed = 42;
        model.loadTime = kWhen;
        model.lastRandomState = Boxed(RandomState(std::vector<uint8_t>{9}));
        model.gameStatistics = Boxed(MetaModels::GameStatisticsModel::GameStatistics{});
        a.metaModel = Boxed(std::move(model));
        return a;
    }
};

template <>
struct Spec<AccountsList> {
    static std::vector<std::string> Keys() { return {"accounts"}; }
    static AccountsList Sample() { return AccountsList{ListOf({Spec<Account>::Sample(), Account{}})}; }
};

template <>
struct Spec<PlayerProfileData> {
    static std::vector<std::string> Keys() {
        return {"userId", "isOnline", "gameStatus", "lastTimePlayed", "trophyPoints", "maxTrophyPoints", "nickname",
                "avatar", "experience", "gameStatistics", "arenaModels", "deckSets", "cards"};
    }
    static PlayerProfileData Sample() {
        PlayerProfileData p;
        p.userId = "u2";
        p.isOnline = true;
        p.gameStatus = PlayerGameStatus::InBattle;
        p.lastTimePlayed = kLater;
        p.trophyPoints = 1200;
        p.maxTrophyPoints = 1500;
        p.nickname = "Bo";
        p.avatar = "12";
        p.experience = 300;
        p.gameStatistics = Boxed(PlayerProfileData::GameStatistics{});
        PlayerProfileData::ArenaModel arena;
        arena.Level = 3;
        arena.IsUnlocked = true;
        p.arenaModels = ListOf({arena});
        p.deckSets = ListOf({PlayerProfileData::DeckSetModel{}});
        p.cards = ListOf({PlayerProfileData::CardModel{}});
        return p;
    }
};

template <>
struct Spec<CardBattleInfo> {
    static std::vector<std::string> Keys() { return {"cardCode", "cardSlotAmount", "grade"}; }
    static CardBattleInfo Sample() { return CardBattleInfo{std::string("archers"), 2, 5}; }
};

template <>
struct Spec<PlayerBattleData> {
    static std::vector<std::string> Keys() {
        return {"teamId", "userId", "nickname", "avatar", "experience", "trophy", "trophyGained", "armyCost",
                "armyCostAvg", "selectedCards"};
    }
    static PlayerBattleData Sample() {
        PlayerBattleData p;
        p.teamId = 1;
        p.userId = "u3";
        p.nickname = "Cy";
        p.avatar = "4";
        p.experience = 70;
        p.trophy = 900;
        p.trophyGained = -5;
        p.armyCost = 1.5f;
        p.armyCostAvg = 3.25f;
        p.selectedCards = ListOf({Spec<CardBattleInfo>::Sample()});
        return p;
    }
};

template <>
struct Spec<BattleResultData> {
    static std::vector<std::string> Keys() {
        return {"battleId", "map", "battleMode", "timeStamp", "battleTimeLength", "winnerId", "players", "vsBot",
                "isFriendlyBattle"};
    }
    static BattleResultData Sample() {
        BattleResultData b;
        b.battleId = "room-7";
        b.map = "valley";
        b.battleMode = 57;
        b.timeStamp = kLater;
        b.battleTimeLength = TimeSpan(900'000'000);
        b.winnerId = 2;
        b.players = ListOf({Spec<PlayerBattleData>::Sample()});
        b.vsBot = true;
        b.isFriendlyBattle = true;
        return b;
    }
};

template <>
struct Spec<BattleResults> {
    static std::vector<std::string> Keys() { return {"values"}; }
    static BattleResults Sample() { return BattleResults{ListOf({Spec<BattleResultData>::Sample()})}; }
};

template <>
struct Spec<LeaderboardEntry> {
    static std::vector<std::string> Keys() {
        return {"userId", "region", "trophyPoints", "nickname", "avatar", "experience"};
    }
    static LeaderboardEntry Sample() {
        return LeaderboardEntry{std::string("u4"), std::string("EU"), 2000, std::string("Di"), std::string("8"), 65536};
    }
};

template <>
struct Spec<LeaderboardEntries> {
    static std::vector<std::string> Keys() { return {"values"}; }
    static LeaderboardEntries Sample() {
        LeaderboardEntries e;
        e.values->InsertOrAssign("Global", ListOf({Spec<LeaderboardEntry>::Sample()}));
        e.values->InsertOrAssign("EU", std::nullopt);
        return e;
    }
};

template <>
struct Spec<Friend> {
    static std::vector<std::string> Keys() { return {"userId"}; }
    static Friend Sample() { return Friend{std::string("f1")}; }
};
template <>
struct Spec<Friends> {
    static std::vector<std::string> Keys() { return {"friends"}; }
    static Friends Sample() { return Friends{ListOf({Spec<Friend>::Sample()})}; }
};
template <>
struct Spec<FriendRequest> {
    static std::vector<std::string> Keys() { return {"userId"}; }
    static FriendRequest Sample() { return FriendRequest{std::string("f2")}; }
};
template <>
struct Spec<FriendRequestResult> {
    static std::vector<std::string> Keys() { return {"isAccepted"}; }
    static FriendRequestResult Sample() { return FriendRequestResult{true}; }
};
template <>
struct Spec<FriendInvite> {
    static std::vector<std::string> Keys() { return {"requestUserId", "profileData", "isOnline", "lastPlayedTime"}; }
    static FriendInvite Sample() {
        return FriendInvite{std::string("f3"), Boxed(Spec<PlayerProfileData>::Sample()), true, kWhen};
    }
};
template <>
struct Spec<FriendInvites> {
    static std::vector<std::string> Keys() { return {"friendInvites"}; }
    static FriendInvites Sample() { return FriendInvites{ListOf({Spec<FriendInvite>::Sample()})}; }
};
template <>
struct Spec<FriendState> {
    static std::vector<std::string> Keys() {
        return {"userId", "isOnline", "gameStatus", "lastTimePlayed", "profileData"};
    }
    static FriendState Sample() {
        return FriendState{std::string("f4"), true, PlayerGameStatus::Offline, kLater,
                           Boxed(Spec<PlayerProfileData>::Sample())};
    }
};
template <>
struct Spec<FriendStates> {
    static std::vector<std::string> Keys() { return {"friendStates"}; }
    static FriendStates Sample() { return FriendStates{ListOf({Spec<FriendState>::Sample()})}; }
};
template <>
struct Spec<FriendlyBattleInvite> {
    static std::vector<std::string> Keys() {
        return {"trophyPoints", "sourceExperience", "nickname", "avatarId", "sourceUserId", "targetUserId",
                "roomId", "timeout", "battleMode", "locationCode"};
    }
    static FriendlyBattleInvite Sample() {
        FriendlyBattleInvite i;
        i.trophyPoints = 640;
        i.sourceExperience = 12;
        i.nickname = "Ed";
        i.avatarId = "12";
        i.sourceUserId = "src";
        i.targetUserId = "dst";
        i.roomId = "room";
        i.timeout = 30;
        i.battleMode = CardsData::BattleMode::KingOfTheHill;
        i.locationCode = "loc";
        return i;
    }
};
template <>
struct Spec<CancelBattleInviteSignal> {
    static std::vector<std::string> Keys() { return {"cancelledUserId", "reason"}; }
    static CancelBattleInviteSignal Sample() {
        return CancelBattleInviteSignal{std::string("abc"), CancelFriendlyBattleReason::TimeOut};
    }
};
template <>
struct Spec<RevokeBattleInviteSignal> {
    static std::vector<std::string> Keys() { return {"requestUserId"}; }
    static RevokeBattleInviteSignal Sample() { return RevokeBattleInviteSignal{std::string("r")}; }
};

template <>
struct Spec<CardState> {
    static std::vector<std::string> Keys() { return {"code", "grade", "copies", "isNew"}; }
    static CardState Sample() { return CardState{std::string("knight"), 3, 200, true}; }
};
template <>
struct Spec<CollectionState> {
    static std::vector<std::string> Keys() { return {"openedCards"}; }
    static CollectionState Sample() { return CollectionState{ListOf({Spec<CardState>::Sample()})}; }
};
template <>
struct Spec<CardsData::DeckSlot> {
    static std::vector<std::string> Keys() { return {"code", "amount"}; }
    static CardsData::DeckSlot Sample() { return CardsData::DeckSlot{std::string("knight"), 4}; }
};
template <>
struct Spec<CardsData::Deck> {
    static std::vector<std::string> Keys() { return {"slots"}; }
    static CardsData::Deck Sample() { return CardsData::Deck{ListOf({Spec<CardsData::DeckSlot>::Sample()})}; }
};
template <>
struct Spec<DecksSetup> {
    static std::vector<std::string> Keys() { return {"battleMode", "selectedDeck", "decks"}; }
    static DecksSetup Sample() {
        return DecksSetup{CardsData::BattleMode::AutoBattle, 2, ListOf({Spec<CardsData::Deck>::Sample()})};
    }
};
template <>
struct Spec<DecksState> {
    static std::vector<std::string> Keys() { return {"decks"}; }
    static DecksState Sample() { return DecksState{ListOf({Spec<DecksSetup>::Sample()})}; }
};
template <>
struct Spec<TrophyRoadRewardState> {
    static std::vector<std::string> Keys() { return {"code", "isClaimed", "isUnlocked"}; }
    static TrophyRoadRewardState Sample() { return TrophyRoadRewardState{std::string("chest"), true, true}; }
};
template <>
struct Spec<TrophyRoadArenaState> {
    static std::vector<std::string> Keys() { return {"code", "isUnlocked", "isNew", "rewardForArenaUnlock"}; }
    static TrophyRoadArenaState Sample() {
        return TrophyRoadArenaState{std::string("arena2"), true, true, Boxed(Spec<TrophyRoadRewardState>::Sample())};
    }
};
template <>
struct Spec<TrophyRoadState> {
    static std::vector<std::string> Keys() {
        return {"trophyRoadVersion", "points", "maxPoints", "trophyRoadArenaStates", "trophyRoadRewardStates"};
    }
    static TrophyRoadState Sample() {
        return TrophyRoadState{2, 310, 400, ListOf({Spec<TrophyRoadArenaState>::Sample()}),
                               ListOf({Spec<TrophyRoadRewardState>::Sample()})};
    }
};
template <>
struct Spec<BattlePassLevelState> {
    static std::vector<std::string> Keys() { return {"code", "isUnlocked", "isNew"}; }
    static BattlePassLevelState Sample() { return BattlePassLevelState{std::string("lvl1"), true, true}; }
};
template <>
struct Spec<WarpassRewardState> {
    static std::vector<std::string> Keys() { return {"rewardCode", "isClaimed"}; }
    static WarpassRewardState Sample() { return WarpassRewardState{std::string("wr"), true}; }
};
template <>
struct Spec<WarpassState> {
    static std::vector<std::string> Keys() {
        return {"isActivated", "seasonIndex", "points", "repeatableRewardPoints", "repeatableRewardState",
                "levelStates", "rewardStates", "freeRewardStates"};
    }
    static WarpassState Sample() {
        return WarpassState{true,
                            4,
                            55,
                            1000,
                            Boxed(Spec<WarpassRewardState>::Sample()),
                            ListOf({Spec<BattlePassLevelState>::Sample()}),
                            ListOf({Spec<WarpassRewardState>::Sample()}),
                            ListOf({WarpassRewardState{std::string("free"), false}})};
    }
};

template <class T>
class EveryRecord : public ::testing::Test {};

TYPED_TEST_SUITE_P(EveryRecord);

TYPED_TEST_P(EveryRecord, WritesAllKeysInTableOrder) {
    const std::vector<std::string> expected = Spec<TypeParam>::Keys();
    EXPECT_EQ(Wire::Testing::MapKeys(Wire::Testing::Bytes(TypeParam{})), expected);
    const auto bytes = Wire::Testing::Bytes(Spec<TypeParam>::Sample());
    EXPECT_EQ(Wire::Testing::MapKeys(bytes), expected);
    // An independent decoder sees the same values as our reader.
    EXPECT_EQ(Wire::Testing::DumpCxx(bytes), Wire::Testing::DumpOurs(bytes));
}

// The sample sets every member away from its zero value, so the round trip covers each of them.
TYPED_TEST_P(EveryRecord, SampleRoundTripsWithEveryMemberSet) {
    const TypeParam sample = Spec<TypeParam>::Sample();
    static constexpr auto table = Wire::KeyTableOf<TypeParam>();
    size_t index = 0;
    Wire::ApplyFields(
        [&](const auto&... f) {
            (([&] {
                 using M = typename std::remove_cvref_t<decltype(f)>::Member;
                 EXPECT_FALSE(sample.*(f.member) == Wire::ZeroValueOf<M>()) << "member " << index << " left at zero";
                 ++index;
             }()),
             ...);
        },
        table.fields);
    EXPECT_TRUE(Wire::Testing::RoundTrips(sample));
    EXPECT_TRUE(Wire::Testing::RoundTrips(TypeParam{}));
}

// Keys in reverse order read the same record; writing restores the table order.
TYPED_TEST_P(EveryRecord, KeysInAnyOrderReadTheSameRecord) {
    const TypeParam sample = Spec<TypeParam>::Sample();
    const auto bytes = Wire::Testing::Bytes(sample);
    // Split the written map into its entries with our own reader, then write them back reversed.
    Wire::MessagePackReader r(bytes);
    const uint32_t n = r.ReadMapHeader();
    std::vector<std::vector<uint8_t>> entries;
    const size_t headerSize = r.Position();
    size_t start = headerSize;
    for (uint32_t i = 0; i < n; ++i) {
        r.Skip();
        r.Skip();
        entries.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                             bytes.begin() + static_cast<std::ptrdiff_t>(r.Position()));
        start = r.Position();
    }
    // The header stays as written (same count).
    std::vector<uint8_t> reversed(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(headerSize));
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) reversed.insert(reversed.end(), it->begin(), it->end());
    const TypeParam back = Wire::Testing::Read<TypeParam>(reversed);
    EXPECT_TRUE(back == sample);
    EXPECT_EQ(Wire::Testing::Bytes(back), bytes);
}

REGISTER_TYPED_TEST_SUITE_P(EveryRecord, WritesAllKeysInTableOrder, SampleRoundTripsWithEveryMemberSet,
                            KeysInAnyOrderReadTheSameRecord);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
