/*
 * Supplies the shared EveryRecord test suite with the battle and leaderboard records: for each
 * one, its expected top-level keys and a filled sample value. Samples are built from the inside
 * out, so a card goes into a player, the player into a battle result and that result into
 * BattleResults; changing the card sample changes all four. A specialization must stand above the
 * first code that uses it, which fixes the order of the blocks. The type list at the end decides
 * which records this instantiation runs.
 */
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesProfileSample.h"
#include "wire/messages/profile/BattleResultData.h"
#include "wire/messages/profile/BattleResults.h"
#include "wire/messages/profile/CardBattleInfo.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/LeaderboardEntry.h"
#include "wire/messages/profile/PlayerBattleData.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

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
        // A negative change, so the sample also covers the signed integer form (-5 is the single
        // byte FB).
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
        // The mode is held as a plain integer, so 57 needs no named enumerator.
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
        // 65536 is one above the 16-bit limit, so experience needs the five-byte form CE 00 01 00
        // 00.
        return LeaderboardEntry{std::string("u4"), std::string("EU"), 2000, std::string("Di"), std::string("8"), 65536};
    }
};

template <>
struct Spec<LeaderboardEntries> {
    static std::vector<std::string> Keys() { return {"values"}; }
    static LeaderboardEntries Sample() {
        LeaderboardEntries e;
        // A new LeaderboardEntries already holds an empty map, so values can be dereferenced
        // without being set first.
        e.values->InsertOrAssign("Global", ListOf({Spec<LeaderboardEntry>::Sample()}));
        // A board without a list is kept as an entry whose value is nil, unlike a board with an
        // empty list.
        e.values->InsertOrAssign("EU", std::nullopt);
        return e;
    }
};

using ProfileRecords = ::testing::Types<PlayerProfileData, CardBattleInfo, PlayerBattleData, BattleResultData, BattleResults, LeaderboardEntry, LeaderboardEntries>;
INSTANTIATE_TYPED_TEST_SUITE_P(Profile, EveryRecord, ProfileRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
