// The friend-state records, third of three files: the friendly battle invite and its signals.
#include "tests/wire/messages/KeyTables.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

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

using FriendStatesRecords3 = ::testing::Types<FriendlyBattleInvite, CancelBattleInviteSignal, RevokeBattleInviteSignal>;
INSTANTIATE_TYPED_TEST_SUITE_P(FriendStates, EveryRecord, FriendStatesRecords3, IndexFrom<2>);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
