#include "tests/wire/messages/KeyTables.h"
#include "wire/messages/account/Account.h"
#include "wire/messages/account/AccountsList.h"
#include "wire/messages/account/AuthData.h"
#include "wire/messages/account/SharedPlayerData.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::SharedLogic::KeyTablesTesting {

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

using AccountRecords = ::testing::Types<AuthData, SharedPlayerData, UserData, Account, AccountsList>;
INSTANTIATE_TYPED_TEST_SUITE_P(Account, EveryRecord, AccountRecords);

}  // namespace Halvrek::SharedLogic::KeyTablesTesting
