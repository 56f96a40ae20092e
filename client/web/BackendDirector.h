#pragma once
// The meta server's HTTP API, one operation per endpoint. Every answer goes to the
// request-result event first (the connection director judges it there), then the operation returns
// its data, none when the call failed. Tokens and the user id live in the shared AuthSession.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/startup/StartSceneServices.h"
#include "client/web/AsyncWebRequest.h"
#include "wire/messages/account/AuthData.h"
#include "wire/messages/account/SharedPlayerData.h"
#include "wire/messages/account/UserData.h"

namespace Halvrek::SharedLogic::Messages {
class AccountsList;
}

namespace Halvrek::Engine {
struct DeviceInfo;
}

namespace Halvrek::Client::Network {

namespace WebRequests = ::Halvrek::Network::WebRequests;
using WebRequests::IWebResponse;
using ProgressReceiver = std::function<void(float)>;

class BackendDirector final : public IBackendDirector {
public:
    static constexpr std::string_view DevPostfix = ".dev";
    static constexpr int ServerAvailabilityTimeoutSeconds = 10;

    BackendDirector(WebRequests::WebContext context, const Engine::DeviceInfo& device);

    // The request-result event. Subscribing and unsubscribing are safe from any thread; raising
    // calls the receivers in subscription order on the main thread.
    int SubscribeRequestResult(std::function<void(const IWebResponse&)> receiver);
    void UnsubscribeRequestResult(int id);

    Tasks::Task<std::shared_ptr<SharedLogic::Messages::AuthData>> Authenticate(std::string accessToken,
                                                                               std::string authServiceType,
                                                                               ProgressReceiver progress = {});
    // Replaces both tokens when the server answers with both; otherwise changes nothing.
    Tasks::Task<void> RefreshToken();
    Tasks::Task<std::shared_ptr<SharedLogic::Messages::UserData>> GetPlayerData(ProgressReceiver progress = {});
    Tasks::Task<std::shared_ptr<IWebResponse>> PostPlayerData(std::optional<SharedLogic::Messages::SharedPlayerData> playerData,
                                                              ProgressReceiver progress = {});
    Tasks::Task<GameSettingsRef> GetGameSettings() override { return GetGameSettings(ProgressReceiver{}); }
    Tasks::Task<GameSettingsRef> GetGameSettings(ProgressReceiver progress);
    // True when the probe page answered at all, whatever its status.
    Tasks::Task<bool> CheckConnection();
    Tasks::Task<std::shared_ptr<IWebResponse>> CheckServerAvailability();
    Tasks::Task<std::shared_ptr<IWebResponse>> CheckVersionCompatibility();
    Tasks::Task<std::shared_ptr<SharedLogic::Messages::AccountsList>> GetLinkedAccountsList(std::string accessToken,
                                                                                          std::string authServiceType);
    // The answer's text is the linked service's account id.
    Tasks::Task<std::shared_ptr<WebRequests::WebResponse<std::string>>> LinkAuthToGameAccount(std::string accessToken,
                                                                                              std::string authServiceType,
                                                                                              std::string guestId);
    Tasks::Task<std::shared_ptr<WebRequests::WebResponse<std::string>>> SwitchToOtherGameAccountRequest(
        std::string accessToken, std::string authServiceType, std::string accountUserId);
    Tasks::Task<std::shared_ptr<WebRequests::WebResponse<std::string>>> UnlinkAccountFromService(std::string authServiceType);

    [[nodiscard]] std::optional<std::string> GetPlayerId() const;
    [[nodiscard]] bool IsAuthenticated() const;
    // The application's version without any ".dev".
    [[nodiscard]] std::string GetApplicationVersionForSettings() const;

private:
    using Receivers = std::vector<std::pair<int, std::function<void(const IWebResponse&)>>>;
    void Raise(const IWebResponse& response);
    [[nodiscard]] const SharedLogic::Messages::AuthData* Auth() const;

    WebRequests::WebContext context_;
    std::string deviceId_;
    std::mutex receiversMutex_;
    std::shared_ptr<const Receivers> receivers_ = std::make_shared<Receivers>();
    std::atomic<int> nextReceiver_{1};
};

} // namespace Halvrek::Client::Network
