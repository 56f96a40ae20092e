#include "tests/wire/messages/KeyTables.h"
#include "tests/wire/messages/KeyTablesProfileSample.h"
#include "wire/messages/friends/CancelBattleInviteSignal.h"
#include "wire/messages/friends/FriendState.h"
#include "wire/messages/friends/FriendStates.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"
#include "wire/messages/friends/RevokeBattleInviteSignal.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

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

using FriendStatesRecords = ::testing::Types<FriendState, FriendStates, FriendlyBattleInvite, CancelBattleInviteSignal, RevokeBattleInviteSignal>;
INSTANTIATE_TYPED_TEST_SUITE_P(FriendStates, EveryRecord, FriendStatesRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
