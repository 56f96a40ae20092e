/*
 * Splits the panel into a view, which owns widget links and turns clicks into answers, and a
 * mediator, which supplies the data and performs the sign-in. The mediator arms the view and hands
 * back a task; for the account choice, the view fills one AccountListElementView per account
 * through the mediator's services. Account choices share one convention throughout: an id means
 * switch, no value means stay, and "-1" means cancelled.
 */
#pragma once
// The top layer's sign-in panel: choosing a sign-in service, choosing between the game accounts linked
// to one sign-in, and the offer to link the guest account to a sign-in service. Each opening answers
// one question through the task of the matching operation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/MediatorUI.h"
#include "client/ui/UICompletion.h"
#include "client/ui/UIServices.h"
#include "client/ui/ViewLink.h"
#include "client/ui/common/UIDataProvider.h"
#include "client/web/AuthDirector.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::SharedLogic::Messages {
// Forward declarations are enough because this header uses both types only by pointer or
// reference; the source file includes the definitions.
class Account;
class AccountsList;
}

namespace Halvrek::Client::UI {

// What the panel asks of the authentication director, the player data and the game settings.
class ILoginServices {
public:
    virtual ~ILoginServices() = default;
    // Failure is read from the error of the result: LoginProcess brings the panel back when it is
    // set.
    virtual Tasks::Task<::Halvrek::Integrations::Auth::AuthResult> TryLoginWith(::Halvrek::Integrations::Auth::AuthTypes authServiceType) = 0;
    // Compared with the ids in an accounts list to find the current account.
    [[nodiscard]] virtual std::string GetUserId() const = 0;
    // The 1-based player level of an experience count, by the game settings' experience table (0: none).
    [[nodiscard]] virtual int32_t GetPlayerLevel(int32_t experiencePoints) const = 0;
};

} // namespace Halvrek::Client::UI

namespace Halvrek::UI::Game {

using Account = SharedLogic::Messages::Account;
using UserData = SharedLogic::Messages::UserData;

// One account's row, used both for the instantiated entries of the list and for the fixed view of
// the current account. Init must run before GetUserId has anything to return.
class AccountListElementView final : public Engine::Cloneable<AccountListElementView> {
public:
    Client::UI::ViewLink<Text> accountIdText, nicknameText, experiencePoints;
    Client::UI::ViewLink<Image> avatarImage;
    Client::UI::ViewLink<Button> selectButton;
    // A full copy, empty until Init.
    std::optional<UserData> accountData;

    void Init(const UserData& data, Client::UI::Common::UIDataProvider& uiData, int32_t playerLevel, int32_t arenaLevel, int32_t trophyPoints);
    [[nodiscard]] std::optional<std::string> GetUserId() const;
    // May be null; callers check before adding a listener.
    [[nodiscard]] Button* SelectButton() const { return selectButton.Get(*this); }
};

} // namespace Halvrek::UI::Game

namespace Halvrek::UI::Start {

using AuthResult = Integrations::Auth::AuthResult;
using AuthTypes = Integrations::Auth::AuthTypes;
using Game::Account;
using Game::AccountListElementView;

// Holds three sections, of which ShowSection leaves at most one active. The links are resolved at
// each use and may yield null, so code using them checks first.
class LoginPanelViewUI final : public Engine::Cloneable<LoginPanelViewUI, Client::UI::BaseViewUI> {
public:
    enum class Platform : uint8_t { Android, IOS, Other };
    template <class T>
    using Link = Client::UI::ViewLink<T>;

    Link<CanvasGroup> panelCanvasGroup;
    Link<Button> googlePlayButton, appleButton, facebookButton, ghostButton;
    // Layouts forced to rebuild at the end of the frame in which the account choice opens, in the
    // order listed.
    std::vector<Link<Engine::RectTransform>> _transformsForRebuild;
    Link<CanvasGroup> switchAccountPanelCanvasGroup;
    Link<Button> cancelSwitchAccountButton, cancelSwitchAccountBackgroundButton;
    Link<AccountListElementView> currentAccountView;
    Link<CanvasGroup> connectOfferPanelCanvasGroup;
    Link<Button> cancelConnectAccountButton, submitConnectAccountButton;
    // All children of this transform are destroyed each time the account choice opens, so nothing
    // permanent may be placed under it.
    Link<Engine::Transform> accountsContainerTransform;
    // A template object outside the screen, instantiated per other account.
    const Engine::GameObject* accountElementViewTemplate = nullptr;
    Platform platform = Platform::Other;

    // Hides the sign-in button the platform does not offer.
    void Start() override;
    void InitLoginPanel();
    // currentAccount may be null, and null entries in accounts are skipped. The pointers are not
    // kept once the rows are built.
    Tasks::Task<std::optional<std::string>> InitSelectAccountPanel(const Account* currentAccount, const std::vector<const Account*>& accounts,
                                                                   Client::UI::Common::UIDataProvider& uiDataProvider,
                                                                   const Client::UI::ITrophyRoadLevels& trophyRoadSystem,
                                                                   const Client::UI::ILoginServices& settingsProvider);
    // Answers true for submit and false for cancel.
    Tasks::Task<bool> InitConnectAuthOffer();
    Tasks::Task<void> RebuildSwitchAccountPanel();

    [[nodiscard]] Button* GooglePlayButton() const { return googlePlayButton.Get(*this); }
    [[nodiscard]] Button* AppleButton() const { return appleButton.Get(*this); }
    [[nodiscard]] Button* FacebookButton() const { return facebookButton.Get(*this); }
    [[nodiscard]] Button* GhostButton() const { return ghostButton.Get(*this); }
    [[nodiscard]] CanvasGroup* PanelCanvasGroup() const { return panelCanvasGroup.Get(*this); }

private:
    // Arming is kept apart from waiting: this part attaches the listeners and returns the
    // completion they share, and the public method turns it into a task.
    Client::UI::UICompletion<std::optional<std::string>> ArmSelectAccountPanel(const Account* currentAccount,
                                                                               const std::vector<const Account*>& accounts,
                                                                               Client::UI::Common::UIDataProvider& uiDataProvider,
                                                                               const Client::UI::ITrophyRoadLevels& trophyRoadSystem,
                                                                               const Client::UI::ILoginServices& settingsProvider);
    Client::UI::UICompletion<bool> ArmConnectAuthOffer();
    void ShowSection(CanvasGroup* shown);
    void FillRow(AccountListElementView& row, const Account& account, Client::UI::Common::UIDataProvider& uiData,
                 const Client::UI::ITrophyRoadLevels& trophyRoadSystem, const Client::UI::ILoginServices& levels);
};

// Connects the view to the sign-in, avatar and trophy services. Its public operations return tasks
// that end with the player's answer, or with a fixed answer when the view is gone.
class LoginPanelMediatorUI final : public Client::UI::BaseMediatorUI<LoginPanelViewUI> {
public:
    // Used for both the fade-out before a sign-in and the fade-in after a failed one.
    static constexpr float FadeDuration = 0.3f;
    // The parameters share the members' names; inside each initializer the name means the
    // parameter, so the moves take from the arguments.
    LoginPanelMediatorUI(LoginPanelViewUI& view, std::shared_ptr<Client::UI::ILoginServices> authDirector,
                         std::shared_ptr<Client::UI::Common::UIDataProvider> uiDataProvider,
                         std::shared_ptr<Client::UI::ITrophyRoadLevels> trophyRoadSystem)
        : BaseMediatorUI(view), authDirector(std::move(authDirector)), uiDataProvider(std::move(uiDataProvider)),
          trophyRoadSystem(std::move(trophyRoadSystem)) {}

    Tasks::Task<AuthResult> InitLoginPanel();
    Tasks::Task<std::optional<std::string>> InitSelectAccountPanel(const SharedLogic::Messages::AccountsList& accounts);
    Tasks::Task<bool> InitConnectAuthOfferPanel();
    // Performs one sign-in from click to result; completion is what the task of InitLoginPanel
    // waits for.
    Tasks::Task<void> LoginProcess(AuthTypes authServiceType, Client::UI::UICompletion<AuthResult> completion);

private:
    Client::UI::UICompletion<AuthResult> ArmLoginPanel(LoginPanelViewUI& view);
    std::shared_ptr<Client::UI::ILoginServices> authDirector;
    std::shared_ptr<Client::UI::Common::UIDataProvider> uiDataProvider;
    std::shared_ptr<Client::UI::ITrophyRoadLevels> trophyRoadSystem;
    // Tasks of the sign-ins started by clicks. Declared after the services, so it is destroyed
    // before them.
    std::vector<Tasks::Task<void>> logins_;
};

// Declared for the start scene; nothing uses it.
class StartUIConductor {};

} // namespace Halvrek::UI::Start
