/*
 * Renders the sign-in record as one line of text, such as AuthData{accessToken=<set>,
 * username="a1", userId=null, ...}. Two local helpers append each name and value, one showing the
 * text and the other only its presence; streaming goes through the same method.
 */
#include "wire/messages/account/AuthData.h"

#include <ostream>

namespace Halvrek::SharedLogic::Messages {

namespace {

void AppendText(std::string& out, const char* name, const NullableString& value) {
    out += name;
    out += '=';
    // The quotes keep an empty string, printed as "", apart from null.
    if (value) {
        out += '"';
        out += *value;
        out += '"';
    } else {
        out += "null";
    }
}

void AppendSecret(std::string& out, const char* name, const NullableString& value) {
    out += name;
    out += '=';
    // Tests presence, not content: an empty token still prints <set>.
    out += value ? "<set>" : "null";
}

}  // namespace

std::string AuthData::ToString() const {
    std::string out = "AuthData{";
    // Members are listed by hand, so a new one stays out of the text until added here.
    AppendSecret(out, "accessToken", accessToken);
    out += ", ";
    AppendText(out, "username", username);
    out += ", ";
    AppendText(out, "userId", userId);
    out += ", ";
    AppendText(out, "googlePlayGamesAuthId", googlePlayGamesAuthId);
    out += ", ";
    AppendText(out, "facebookAuthId", facebookAuthId);
    out += ", ";
    AppendText(out, "appleSignInAuthId", appleSignInAuthId);
    out += ", ";
    AppendText(out, "appleGameCenterAuthId", appleGameCenterAuthId);
    out += ", ";
    AppendSecret(out, "refreshToken", refreshToken);
    out += '}';
    return out;
}

std::ostream& operator<<(std::ostream& out, const AuthData& value) { return out << value.ToString(); }

}  // namespace Halvrek::SharedLogic::Messages
