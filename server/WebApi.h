#pragma once
// The HTTP API of the meta server, as the client's backend and sign-in directors call it: the
// server and version checks, the guest sign-in, the token refresh, the game settings and the
// player's public data. Bodies are MessagePack. A bearer call with an expired access token gets
// 401 with "Token-Expired: true" (the client refreshes and resends); a forged one 401 alone.
#include "server/MetaService.h"
#include "server/WebServer.h"

namespace Halvrek::Server {

class ContentHost;

class WebApi {
public:
    // `content` may be none (no content is served then).
    WebApi(MetaService& service, const ContentHost* content) : service_(service), content_(content) {}
    [[nodiscard]] WebAnswer Handle(const WebRequest& request);

private:
    WebAnswer SignIn(const WebRequest& request);
    WebAnswer RefreshTokens(const WebRequest& request);
    WebAnswer VersionCheck(const WebRequest& request) const;
    WebAnswer GetPlayerData(const std::string& userId);
    WebAnswer PostPlayerData(const std::string& userId, const WebRequest& request);

    MetaService& service_;
    const ContentHost* content_;
};

}  // namespace Halvrek::Server
