#pragma once
// The sign-in answer: the account's tokens and the identities linked to it.
// The two tokens are secrets: ToString and operator<< name only whether each is present, so a log
// line or a failing test's message never carries them.
#include <iosfwd>
#include <string>

#include "meta/model/ModelSupport.h"
#include "platform/msgpack/RecordFormatter.h"

namespace Halvrek::SharedLogic::Messages {

class AuthData {
public:
    NullableString accessToken;
    NullableString username;
    NullableString userId;
    NullableString googlePlayGamesAuthId;
    NullableString facebookAuthId;
    NullableString appleSignInAuthId;
    NullableString appleGameCenterAuthId;
    NullableString refreshToken;

    // A linked account has an id that is neither null nor empty.
    [[nodiscard]] bool IsGooglePlayGamesLinked() const { return IsSet(googlePlayGamesAuthId); }
    [[nodiscard]] bool IsFacebookLinked() const { return IsSet(facebookAuthId); }
    [[nodiscard]] bool IsAppleSignInLinked() const { return IsSet(appleSignInAuthId); }
    [[nodiscard]] bool IsAppleGameCenterLinked() const { return IsSet(appleGameCenterAuthId); }

    // The record for logs: ids in clear, tokens as "<set>" or null.
    [[nodiscard]] std::string ToString() const;
    friend std::ostream& operator<<(std::ostream& out, const AuthData& value);

    static constexpr auto MessagePackKeys() {
        using namespace ::Halvrek::Wire;
        return MapRecord(Key<"accessToken">(&AuthData::accessToken), Key<"username">(&AuthData::username),
                         Key<"userId">(&AuthData::userId),
                         Key<"googlePlayGamesAuthId">(&AuthData::googlePlayGamesAuthId),
                         Key<"facebookAuthId">(&AuthData::facebookAuthId),
                         Key<"appleSignInAuthId">(&AuthData::appleSignInAuthId),
                         Key<"appleGameCenterAuthId">(&AuthData::appleGameCenterAuthId),
                         Key<"refreshToken">(&AuthData::refreshToken));
    }

    friend bool operator==(const AuthData&, const AuthData&) = default;

private:
    static bool IsSet(const NullableString& id) { return id && !id->empty(); }
};

}  // namespace Halvrek::SharedLogic::Messages
