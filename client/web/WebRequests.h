#pragma once
// The fixed requests of the HTTP API: sign-in, game settings and the player's public data.
#include <string>

#include "client/web/AsyncWebRequest.h"
#include "wire/messages/account/AuthData.h"
#include "wire/messages/account/SharedPlayerData.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::SharedLogic::GameSettingsModels {
class GameSettings;
}

namespace Halvrek::Network::WebRequests {

// The sign-in: the sign-in service's token goes in a header and the answer carries the account's
// tokens, so neither is ever written out.
class AuthRequest final : public GetRequest<SharedLogic::Messages::AuthData> {
public:
    AuthRequest(WebContext context, const std::string& accessToken, const std::string& authServiceId)
        : GetRequest(context, "getClientToken/", HeaderList{{"accessToken", accessToken}, {"authServiceType", authServiceId}}) {
        MarkSecretBody();
    }
};

class GetGameSettings final : public GetRequest<SharedLogic::GameSettingsModels::GameSettings> {
public:
    GetGameSettings(WebContext context, const std::string& version)
        : GetRequest(context, "gameSettingsLoader/load/" + version) {}
};

class GetPlayerData final : public GetRequest<SharedLogic::Messages::UserData> {
public:
    explicit GetPlayerData(WebContext context) : GetRequest(context, "playerData/getPlayerData/") {}
};

class PostPlayerData final : public PostRequest<SharedLogic::Messages::SharedPlayerData> {
public:
    PostPlayerData(WebContext context, std::optional<SharedLogic::Messages::SharedPlayerData> playerData)
        : PostRequest(context, std::move(playerData), "playerData/PostPlayerData/") {}
};

} // namespace Halvrek::Network::WebRequests
