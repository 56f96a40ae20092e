// The profile records, third of four files: the battle results.
#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesBattleSamples.h"
#include "wire/messages/profile/BattleResultData.h"
#include "wire/messages/profile/BattleResults.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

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

using ProfileRecords3 = ::testing::Types<BattleResultData, BattleResults>;
INSTANTIATE_TYPED_TEST_SUITE_P(Profile, EveryRecord, ProfileRecords3, IndexFrom<3>);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
