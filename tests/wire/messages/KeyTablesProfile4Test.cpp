// The profile records, fourth of four files: the leaderboard.
#include "tests/wire/messages/KeyTables.h"
#include "wire/messages/profile/LeaderboardEntries.h"
#include "wire/messages/profile/LeaderboardEntry.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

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

using ProfileRecords4 = ::testing::Types<LeaderboardEntry, LeaderboardEntries>;
INSTANTIATE_TYPED_TEST_SUITE_P(Profile, EveryRecord, ProfileRecords4, IndexFrom<5>);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
