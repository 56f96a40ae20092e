/*
 * Opens the top layer's panels and turns each into a task or a plain call for the rest of the
 * client. Most questions follow one pattern: open the panel on top, await the mediator's answer,
 * close the panel, return the answer. A panel that cannot be opened gives a null pointer, and each
 * question then returns a fixed answer instead of waiting. Connection errors first pass through a
 * static table that maps a result to texts and to an optional store page.
 */
#include "client/ui/top/TopUIConductor.h"

#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/msgpack/TypeName.h"
#include "wire/messages/account/AccountsList.h"

namespace Halvrek::UI::Common {
namespace {

using Result = Client::ServerCommunicationResult;

// The switch has no default, so a compiler can warn when a new enumerator lacks a name. A value
// outside the listed ones gives an empty name.
std::string_view ResultName(Result result) {
    switch (result) {
    case Result::Ok: return "Ok";
    case Result::ServerNotAvailable: return "ServerNotAvailable";
    case Result::WrongVersion: return "WrongVersion";
    case Result::InternetNotAvailable: return "InternetNotAvailable";
    case Result::NotEnoughSpaceOnDisk: return "NotEnoughSpaceOnDisk";
    case Result::ServerOnMaintenance: return "ServerOnMaintenance";
    case Result::Unknown: return "Unknown";
    }
    return {};
}

} // namespace

// Built on the first call and never changed afterwards, so pointers and references to its rows
// stay valid across the waits of a modal.
const std::vector<ErrorUIDataContainer>& ConnectionErrorUIData::Containers() {
    static const std::vector<ErrorUIDataContainer> containers{
        {Result::ServerNotAvailable, "LostConnection/Header", "LostConnection/Message", std::nullopt, "LostConnection/Button", "OK", false, {}},
        {Result::InternetNotAvailable, "LostConnection/Header", "LostConnection/Message", std::nullopt, "LostConnection/Button", "OK", false, {}},
        {Result::WrongVersion, "UpdateRequired/Header", "UpdateRequired/Message", std::nullopt, "UpdateRequired/Button", "GO", true, {}},
        {Result::Unknown, "Error/Header", "Error/Message", "Unknown connection error", "LostConnection/Button", "OK", false, {}},
        {Result::NotEnoughSpaceOnDisk, "NotEnoughSpace/Header", "NotEnoughSpace/Message", std::nullopt, "NotEnoughSpace/Button", "OK", false, {}},
        {Result::ServerOnMaintenance, "ServerMaintenance/Header", "ServerMaintenance/Message", std::nullopt, "LostConnection/Button", "OK", false, {}},
    };
    return containers;
}

// Returns the first matching row. On a miss container is null, so a caller cannot go on using an
// old pointer.
bool ConnectionErrorUIData::GetContainer(Result serverCommunicationResult, const ErrorUIDataContainer*& container) {
    container = nullptr;
    for (const auto& row : Containers())
        if (row.ServerCommunicationResult == serverCommunicationResult) {
            container = &row;
            return true;
        }
    return false;
}

// Ok, for instance, has no row: the log line ends with "ServerCommunicationResult: Ok" and the
// caller gets the Unknown row.
const ErrorUIDataContainer& ConnectionErrorUIData::GetUIDataContainer(Result serverCommunicationResult) {
    const ErrorUIDataContainer* row = nullptr;
    if (GetContainer(serverCommunicationResult, row)) return *row;
    Client::Logger::LogError(Client::LocalizationTable::Format("Have no {0} for ServerCommunicationResult: {1}",
                                                               {Wire::DottedTypeName(typeid(ErrorUIDataContainer)),
                                                                std::string(ResultName(serverCommunicationResult))}));
    // The dereference below relies on the table holding an Unknown row, so that row must not be
    // removed.
    GetContainer(Result::Unknown, row);
    return *row;
}

// The lobby handler captures this, and its subscription is kept in toLobby_ as a member of the
// same object.
TopUIConductor::TopUIConductor(Client::UI::DirectorUI& directorUI, Engine::Transform* sceneRoot, Signals::SignalHub& signalBus,
                               Client::UI::IGameStateDirector& gameStateDirector, Tasks::FrameLoop& loop, std::string storePageURL)
    : ConductorUI(directorUI, sceneRoot, signalBus, gameStateDirector, loop), storePageURL_(std::move(storePageURL)) {
    if (UIRootCanvas()) UIRootCanvas()->sortingOrder = SortOrder;
    // One way back at a time: a second signal while the loading screen is open would start a second
    // lobby load, which could replace a battle loaded in the meantime.
    toLobby_ = signalBus.Subscribe<ToLobbySignal>(std::function<void()>([this] {
        if (!GetActivePanel<LoadingBattlePanelMediatorUI>()) OpenPanelOnTop<LoadingBattlePanelMediatorUI>();
    }));
}

// Returns only when the overlay has finished opening. The pointer is null when the panel could not
// be opened.
Tasks::Task<std::shared_ptr<Game::LoadingMediatorUI>> TopUIConductor::ShowLoader() {
    auto loader = OpenPanelOnTop<Game::LoadingMediatorUI>();
    if (loader) co_await loader->Open();
    co_return loader;
}

Tasks::Task<void> TopUIConductor::HideLoader(std::shared_ptr<Game::LoadingMediatorUI> loader) {
    if (loader) co_await loader->Close();
    ClosePanel();
}

// The overlay is fully open before the task is awaited and starts closing only after it has ended.
// If no overlay could be opened, the task is awaited all the same.
Tasks::Task<void> TopUIConductor::OpenLoader(Tasks::Task<void> task) {
    auto loader = co_await ShowLoader();
    co_await task;
    co_await HideLoader(std::move(loader));
}

// The texts are taken by value because the coroutine needs them after its caller has moved on.
// Ends when the modal has been answered, or at once if it cannot be opened.
Tasks::Task<void> TopUIConductor::OpenInfoModal(std::string header, std::string information, std::string buttonText) {
    auto modal = OpenPanelOnTop<Game::ModalPanelMediatorUI>();
    if (!modal) co_return;
    co_await modal->OpenInfoModal(header, information, buttonText);
    ClosePanel();
}

// The store page opens only after the player has dismissed the modal, so the explanation is read
// first.
Tasks::Task<void> TopUIConductor::ShowConnectionErrorModal(Result serverCommunicationResult) {
    using Client::Extensions::StringExtensions::Localize;
    const ErrorUIDataContainer& row = ConnectionErrorUIData::GetUIDataContainer(serverCommunicationResult);
    co_await OpenInfoModal(Localize(row.HeaderKey), Localize(row.MessageKey, row.MessageFallbackKey), Localize(row.ButtonKey, row.ButtonFallbackKey));
    if (row.NeedToOpenURL) {
        // A row's own address takes precedence over the configured store page; if both are empty,
        // nothing is opened.
        const std::string& url = row.URL.empty() ? storePageURL_ : row.URL;
        if (!url.empty() && UIRoot()) UIRoot()->world().device.OpenURL(url);
    }
}

// Tests for the modal panel's type, so a plain information modal opened by OpenInfoModal counts
// too.
bool TopUIConductor::IsConnectionErrorModelOpen() {
    std::shared_ptr<Game::ModalPanelMediatorUI> modal;
    return TryGetActivePanel(modal);
}

void TopUIConductor::OpenRestartGamePanel() {
    OpenPanelOnTop<RestartGameLoadingPanelMediatorUI>();
}

// A failed sign-in closes the panel and the loop opens it again, so the player can pick another
// service. The caller sees an error only when the panel cannot be shown; returning there also
// keeps the loop from spinning without a panel.
Tasks::Task<Start::AuthResult> TopUIConductor::OpenLoginPanel() {
    while (true) {
        auto panel = OpenPanelOnTop<Start::LoginPanelMediatorUI>();
        if (!panel) {
            Start::AuthResult none;
            none.error = "The sign-in screen cannot be shown";
            co_return none;
        }
        Start::AuthResult result = co_await panel->InitLoginPanel();
        ClosePanel();
        if (!result.error) co_return result;
    }
}

// No value means the player stays with the current account, and "-1" means cancelled or that no
// panel could be opened. The list must stay alive until the rows have been built from it.
Tasks::Task<std::optional<std::string>> TopUIConductor::OpenSelectAccountPanel(const SharedLogic::Messages::AccountsList& accounts) {
    auto panel = OpenPanelOnTop<Start::LoginPanelMediatorUI>();
    if (!panel) co_return std::string("-1");
    auto choice = co_await panel->InitSelectAccountPanel(accounts);
    ClosePanel();
    co_return choice;
}

// No panel counts as a refusal, so accounts are linked only on an explicit yes.
Tasks::Task<bool> TopUIConductor::OpenConnectAuthOffer() {
    auto panel = OpenPanelOnTop<Start::LoginPanelMediatorUI>();
    if (!panel) co_return false;
    const bool accepted = co_await panel->InitConnectAuthOfferPanel();
    ClosePanel();
    co_return accepted;
}

// The lambda captures a copy of the invite, so filling the panel does not depend on the caller's
// object. Nothing is awaited, and the panel is not closed here.
void TopUIConductor::OpenFriendlyBattleNotificationPanel(const SharedLogic::Messages::FriendlyBattleInvite& invite) {
    OpenPanelOnTop<FriendlyNotificationPanelMediatorUI>([invite](FriendlyNotificationPanelMediatorUI& panel) { panel.ShowFriendlyBattleNotification(invite); });
}

// Same path as the battle invite with the same panel type; only the method called on the panel
// differs.
void TopUIConductor::OpenFriendRequestNotificationPanel(const SharedLogic::Messages::FriendInvite& invite) {
    OpenPanelOnTop<FriendlyNotificationPanelMediatorUI>([invite](FriendlyNotificationPanelMediatorUI& panel) { panel.ShowFriendRequestNotification(invite); });
}

} // namespace Halvrek::UI::Common
