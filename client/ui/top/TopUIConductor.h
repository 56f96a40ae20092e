#pragma once
// The top UI layer, alive for the whole process: the loading overlay over a running task, the
// information and connection-error modals, the restart screen, the sign-in screens, the friend
// notifications and the loading screen on the way back to the lobby.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/connection/ConnectionServices.h"
#include "client/shell/cheats/CheatPanel.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/shell/scenes/GameRestartDirector.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/shell/util/ShellSignals.h"
#include "client/ui/ConductorUI.h"
#include "client/ui/dialogs/Dialogs.h"
#include "client/ui/dialogs/LoadingPanels.h"
#include "client/ui/top/FriendNotificationPanel.h"
#include "client/ui/top/LoginPanel.h"
#include "client/web/AuthDirector.h"
#include "platform/di/Lifecycle.h"
#include "wire/messages/friends/FriendInvite.h"
#include "wire/messages/friends/FriendlyBattleInvite.h"

namespace Halvrek::UI::Common {

struct ErrorUIDataContainer {
    Client::ServerCommunicationResult ServerCommunicationResult = Client::ServerCommunicationResult::Unknown;
    std::string HeaderKey;
    std::string MessageKey;
    std::optional<std::string> MessageFallbackKey;
    std::string ButtonKey;
    std::optional<std::string> ButtonFallbackKey;
    bool NeedToOpenURL = false;
    std::string URL;
};

struct ConnectionErrorUIData {
    // The rows, built once; the store page of the update row is the top layer's configuration.
    [[nodiscard]] static const std::vector<ErrorUIDataContainer>& Containers();
    // The row for the result; none: an error is logged and the Unknown row given.
    [[nodiscard]] static const ErrorUIDataContainer& GetUIDataContainer(Client::ServerCommunicationResult serverCommunicationResult);
    static bool GetContainer(Client::ServerCommunicationResult serverCommunicationResult, const ErrorUIDataContainer*& container);
};

// The restart screen; its template is a built-in resource.
class RestartGameLoadingPanelViewUI final : public Engine::Cloneable<RestartGameLoadingPanelViewUI, Client::UI::BaseViewUI> {};
class RestartGameLoadingPanelMediatorUI final : public Client::UI::BaseMediatorUI<RestartGameLoadingPanelViewUI> {
public:
    explicit RestartGameLoadingPanelMediatorUI(RestartGameLoadingPanelViewUI& view) : BaseMediatorUI(view) {}
};

// Fired by the battle client when it leaves a battle for the lobby.
using ToLobbySignal = ::Halvrek::Client::ToLobbySignal;

// The battle client's loading screen of the way back to the lobby; it closes itself.
class LoadingBattlePanelMediatorUI : public virtual Client::UI::IMediatorUI {};

class TopUIConductor final : public Client::UI::ConductorUI,
                             public Client::Network::IConnectionErrorDialog,
                             public Integrations::Auth::IAuthTopUI,
                             public Client::ITopUIConductor,
                             public Client::IRestartGamePanel,
                             public Client::ICheatTopUIConductor,
                             public DI::IInitializable,
                             public DI::ITickable,
                             public DI::IDisposable {
public:
    static constexpr int SortOrder = 100;

    // The hub must have ToLobbySignal and UpdateActivePanelUISignal declared. storePageURL: the
    // application's page in the platform's store, opened after the update-required dialog.
    TopUIConductor(Client::UI::DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                   Client::UI::IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop, std::string storePageURL = {});

    void Dispose() override { ConductorUI::Dispose(); }
    [[nodiscard]] Client::KeepObjectsType GetViewMemoryType() const override { return Client::KeepObjectsType::KeepInMemory; }
    void Tick() override {}
    void Initialize() override {}

    // The overlay fades in, the task is awaited, the overlay fades out and is closed.
    Tasks::Task<void> OpenLoader(Tasks::Task<void> task);
    template <class T>
    Tasks::Task<T> OpenLoader(Tasks::Task<T> task);
    // The work starts at once, as a task handed over would have.
    Tasks::Task<void> OpenLoader(std::function<Tasks::Task<void>()> work) override { return OpenLoader(work()); }
    Tasks::Task<void> OpenInfoModal(std::string header, std::string information, std::string buttonText) override;
    Tasks::Task<void> ShowConnectionErrorModal(Client::ServerCommunicationResult serverCommunicationResult) override;
    [[nodiscard]] bool IsConnectionErrorModelOpen() override;
    void OpenRestartGamePanel() override;
    // Opens the sign-in screen until a sign-in ends without error.
    Tasks::Task<Start::AuthResult> OpenLoginPanel();
    Tasks::Task<std::optional<std::string>> OpenSelectAccountPanel(const SharedLogic::Messages::AccountsList& accounts) override;
    Tasks::Task<bool> OpenConnectAuthOffer() override;
    void OpenFriendlyBattleNotificationPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite);
    void OpenFriendRequestNotificationPanel(const SharedLogic::Messages::FriendInvite& invite);

    void CloseAllPanels() override { ConductorUI::CloseAllPanels(); }
    void CloseTopPanel() override { ClosePanel(); }

private:
    Tasks::Task<std::shared_ptr<Game::LoadingMediatorUI>> ShowLoader();
    Tasks::Task<void> HideLoader(std::shared_ptr<Game::LoadingMediatorUI> loader);

    std::string storePageURL_;
    Signals::SignalSubscription toLobby_;
};

template <class T>
Tasks::Task<T> TopUIConductor::OpenLoader(Tasks::Task<T> task) {
    auto loader = co_await ShowLoader();
    T result = co_await task;
    co_await HideLoader(std::move(loader));
    co_return result;
}

} // namespace Halvrek::UI::Common
