/*
 * Turns one parsed HTTP request into one answer, with a table of routes deciding the path match,
 * the method and whether an access token is needed. Handle passes these gates in order (content,
 * route, method, token) and only then calls the handler, so a handler that takes a user id gets
 * the one the token check filled in. The handlers check headers or body, call the meta service or
 * its store, and pack the result as MessagePack, text or headers. Nothing is kept here between
 * requests; accounts and tokens live behind the service.
 */
#include "server/WebApi.h"

#include <exception>

#include "meta/model/serialization/VersionFormatter.h"
#include "platform/msgpack/MessagePackSerializer.h"
#include "server/ContentHost.h"
#include "wire/messages/account/AuthData.h"
#include "wire/messages/account/SharedPlayerData.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::Server {

using SharedLogic::VersionFormatter;
using SharedLogic::Messages::AuthData;
using SharedLogic::Messages::SharedPlayerData;
using SharedLogic::Messages::UserData;

namespace {

// Counted in bytes of the header value, not in characters; a value of exactly 256 bytes is still
// accepted.
constexpr size_t MaxGuestIdLength = 256;

// Refuses ASCII control characters only. The loop variable is unsigned so that UTF-8 bytes from
// 0x80 up pass; as a signed char they would be negative and fall under 0x20. Empty text passes, so
// callers that need a value test for that themselves.
bool Printable(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// The scheme is matched case-sensitively with its one space: "Bearer abc" gives "abc", "bearer
// abc" gives none. A header with nothing after the space gives an empty token, not none, and the
// token check decides on it.
std::optional<std::string> Bearer(const WebRequest& request) {
    const auto header = request.Header("Authorization");
    if (!header || header->rfind("Bearer ", 0) != 0) return std::nullopt;
    return header->substr(7);
}

}  // namespace

WebAnswer WebApi::Handle(const WebRequest& request) {
    const std::string& path = request.path;
    // Content is answered before the route table and without a token. With no content host the
    // path falls through to the table and ends as 404.
    if (content_ && path.rfind("/content/", 0) == 0) {
        if (request.method != "GET") return WebAnswer::Text(405, "content is read with GET");
        // "/content/" is 9 characters, so "/content/a/b" is served as "a/b".
        return content_->Serve(path.substr(9));
    }
    struct Route {
        const char* path;
        bool prefix;
        const char* method;
        bool bearer;
    };
    // Exact routes must match to the last slash: "/RefreshAccessToken/" is a 404. A new endpoint
    // needs a row here and a branch below; with the row alone it is answered 501.
    static constexpr Route routes[] = {
        {"/Admin/CheckConnection", false, "GET", false},
        {"/Admin/CheckVersionCompatibility", false, "GET", false},
        {"/getClientToken/", false, "GET", false},
        {"/RefreshAccessToken", false, "GET", false},
        {"/gameSettingsLoader/load/", true, "GET", true},
        {"/playerData/getPlayerData/", false, "GET", true},
        {"/playerData/PostPlayerData/", false, "POST", true},
        {"/GetLinkedGameAccounts", false, "GET", true},
        {"/LinkAuthToGameAccount", false, "GET", true},
        {"/SwitchToOtherGameAccount", false, "GET", true},
        {"/UnlinkAccountFromService", false, "GET", true},
    };
    const Route* route = nullptr;
    for (const auto& r : routes)
        if (r.prefix ? path.rfind(r.path, 0) == 0 : path == r.path) route = &r;
    if (!route) return WebAnswer::Text(404, "no such endpoint");
    // Tested before the token, so a wrong method gets 405 even from a caller who is not signed in.
    if (request.method != route->method)
        return WebAnswer::Text(405, std::string("this endpoint takes ") + route->method);

    // Stays empty on routes without the bearer flag, so their handlers are not given it.
    std::string userId;
    if (route->bearer) {
        const auto token = Bearer(request);
        const TokenCheck check = token ? service_.CheckAccessToken(*token, userId) : TokenCheck::Refused;
        if (check == TokenCheck::Expired) {
            WebAnswer a = WebAnswer::Text(401, "the access token has expired");
            a.headers.emplace_back("Token-Expired", "true");
            return a;
        }
        if (check != TokenCheck::Valid) return WebAnswer::Text(401, "the access token is not valid");
    }
    // The table's path, not the request's: a settings request may carry more text after the
    // prefix, and comparing the request path would miss its branch and end in 501.
    const std::string_view name = route->path;
    if (name == "/Admin/CheckConnection") return WebAnswer::Text(200, "ok");
    if (name == "/Admin/CheckVersionCompatibility") return VersionCheck(request);
    if (name == "/getClientToken/") return SignIn(request);
    if (name == "/RefreshAccessToken") return RefreshTokens(request);
    if (name == "/gameSettingsLoader/load/") return WebAnswer::MessagePack(service_.SettingsBytes());
    if (name == "/playerData/getPlayerData/") return GetPlayerData(userId);
    if (name == "/playerData/PostPlayerData/") return PostPlayerData(userId, request);
    // Linking needs a platform sign-in service to vouch for the player; this server has none.
    return WebAnswer::Text(501, "sign-in services are not available on the local server");
}

WebAnswer WebApi::VersionCheck(const WebRequest& request) const {
    const auto header = request.Header("SharedLogicVersion");
    if (!header) return WebAnswer::Text(400, "the SharedLogicVersion header is missing");
    try {
        const VersionFormatter client(*header);
        const VersionFormatter server(service_.Options().sharedLogicVersion);
        // Only the first two parts must agree; a difference in any later part still gets 200.
        if (client.FirstPart != server.FirstPart || client.SecondPart != server.SecondPart)
            return WebAnswer::Text(426, "the client's shared rules " + client.ToString() + " do not match the server's " +
                                            server.ToString());
    } catch (const std::exception&) {
        return WebAnswer::Text(400, "the SharedLogicVersion header is not a version");
    }
    return WebAnswer::Text(200, "ok");
}

WebAnswer WebApi::SignIn(const WebRequest& request) {
    const auto type = request.Header("authServiceType");
    const auto guestId = request.Header("accessToken");
    if (!type || !guestId) return WebAnswer::Text(400, "the sign-in needs the accessToken and authServiceType headers");
    if (*type != "Guest") return WebAnswer::Text(501, "only the guest sign-in is available on the local server");
    if (guestId->empty() || guestId->size() > MaxGuestIdLength || !Printable(*guestId))
        return WebAnswer::Text(400, "the guest id is empty, too long or not printable");
    // Reached only once the headers, the sign-in type and the guest id have passed, so a refused
    // request creates no account.
    auto [account, tokens] = service_.SignInGuest(*guestId);
    AuthData data;
    data.accessToken = std::move(tokens.accessToken);
    data.refreshToken = std::move(tokens.refreshToken);
    data.userId = account.userId;
    data.username = account.name;
    return WebAnswer::MessagePack(Wire::MessagePackSerializer::Serialize(data));
}

// The new pair travels in the answer's headers with an empty body, unlike the sign-in, which packs
// its tokens into the body. A missing header and a refused token get the same 401.
WebAnswer WebApi::RefreshTokens(const WebRequest& request) {
    const auto refresh = request.Header("refreshToken");
    const auto pair = refresh ? service_.Refresh(*refresh) : std::nullopt;
    if (!pair) return WebAnswer::Text(401, "the refresh token is not valid");
    WebAnswer a = WebAnswer::Text(200, "");
    a.headers.emplace_back("accessToken", pair->accessToken);
    a.headers.emplace_back("refreshToken", pair->refreshToken);
    return a;
}

WebAnswer WebApi::GetPlayerData(const std::string& userId) {
    const auto account = service_.Store().FindAccount(userId);
    // A valid token does not prove that the account row exists, so the lookup is checked before it
    // is read.
    if (!account) return WebAnswer::Text(404, "no such account");
    UserData data;
    data.userId = account->userId;
    data.playerData = SharedPlayerData{account->name, account->avatar};
    data.joinedDate = Wire::DateTime(account->joinedTicks, Wire::DateTimeKind::Utc);
    data.lastTimePlayed = Wire::DateTime(account->lastPlayedTicks, Wire::DateTimeKind::Utc);
    const auto presence = service_.Presence(userId);
    // No presence counts as offline, and every status other than Offline counts as online. The
    // test for a value comes first because reading an empty optional is undefined.
    data.isOnline = presence && *presence != static_cast<int32_t>(SharedLogic::Messages::PlayerGameStatus::Offline);
    data.gameStatus = presence ? static_cast<SharedLogic::Messages::PlayerGameStatus>(*presence)
                               : SharedLogic::Messages::PlayerGameStatus::Offline;
    return WebAnswer::MessagePack(Wire::MessagePackSerializer::Serialize(data));
}

WebAnswer WebApi::PostPlayerData(const std::string& userId, const WebRequest& request) {
    SharedPlayerData data;
    // Unreadable bytes make the deserializer throw; the request then ends with 400 before anything
    // is stored.
    try {
        const auto* bytes = reinterpret_cast<const uint8_t*>(request.body.data());
        data = Wire::MessagePackSerializer::Deserialize<SharedPlayerData>(std::span<const uint8_t>(bytes, request.body.size()));
    } catch (const std::exception& e) {
        return WebAnswer::Text(400, std::string("the body is not the player's data: ") + e.what());
    }
    // The limit is 64 bytes, so a name in two-byte UTF-8 letters holds at most 32. An absent name
    // skips the check and is passed to the store as none; an empty one passes it.
    if (data.Name && (data.Name->size() > 64 || !Printable(*data.Name)))
        return WebAnswer::Text(400, "the name is too long or not printable");
    service_.Store().SetPlayerData(userId, data.Name, data.IdAvatar);
    return WebAnswer::Text(200, "ok");
}

}  // namespace Halvrek::Server
