#pragma once
// The options screen's and the privacy-policy popup's ports over the application's services: the
// account's link state and sign-in steps, the shell's languages, and the usage pages' web host.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/lobby/conductor/LobbyScreenFaces.h"
#include "client/progression/options/OptionsLobbyPanel.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client {

// The configured web host of the privacy and terms pages, as an origin ("https://host[:port]", a
// closing "/" dropped); none unless it is an https address with a plain host and no path, query,
// credentials or spaces, so a page address is always that host's.
[[nodiscard]] std::optional<std::string> UsagePagesHost(std::string_view configured);

// The account's link state from the signed-in session, the sign-in steps from the auth director.
class OptionsAuth final : public Progression::IOptionsAuth {
public:
    explicit OptionsAuth(std::shared_ptr<::Halvrek::Integrations::Auth::AuthDirector> auth) : auth_(std::move(auth)) {}
    [[nodiscard]] bool IsLinked(Progression::AuthTypes type) const override;
    [[nodiscard]] bool IsPlatformLoggedIn(Progression::AuthTypes type) override { return auth_->IsPlatformLoggedIn(type); }
    Tasks::Task<bool> StartAuthServiceConnectProcess(Progression::AuthTypes type) override;
    Tasks::Task<bool> UnlinkAuthPlatform(Progression::AuthTypes type) override;

private:
    std::shared_ptr<::Halvrek::Integrations::Auth::AuthDirector> auth_;
};

// The shell's text table holds one language's texts and no other language is shipped: the list is
// that one language, and choosing it changes nothing.
class ShellLanguages final : public Progression::IOptionsLanguages {
public:
    static constexpr const char* Shipped = "English";
    [[nodiscard]] std::vector<std::string> Languages() const override { return {Shipped}; }
    [[nodiscard]] int32_t CurrentLanguageIndex() const override { return 0; }
    bool SetCurrentLanguage(int32_t index) override { return index == 0; }
};

namespace LobbyFaces {
// The privacy-policy popup under the lobby's contract, which hands it the accepted action. It keeps the
// popup's own short name: a screen's template is found by its mediator's name.
class PrivacyPolicyPanelMediatorUI final : public Progression::PrivacyPolicyPanelMediatorUI, public Lobby::IPrivacyPolicyPanel {
public:
    using Progression::PrivacyPolicyPanelMediatorUI::PrivacyPolicyPanelMediatorUI;
    void SetAcceptedAction(std::function<void()> action) override { acceptedAction = std::move(action); }
};
} // namespace LobbyFaces

} // namespace Halvrek::Client
