/*
 * Runs the sign-in panel's three questions: which service to sign in with, which game account to
 * use, and whether to link the account. Each follows the same path: an Arm method attaches button
 * listeners that hold copies of one completion, and the task handed to the caller waits for that
 * completion. The mediator reaches its view through a reference that may have gone empty, so each
 * operation has a fixed answer for that case. A sign-in adds a step, because the click starts
 * LoginProcess and the completion is set only when the service has answered.
 */
#include "client/ui/top/LoginPanel.h"

#include "client/shell/util/AsyncUtils.h"
#include "client/shell/util/LocalizationTable.h"
#include "wire/messages/account/AccountsList.h"

namespace Halvrek::UI::Game {

// Keeps its own copy of the record, so GetUserId works after the message it came from is gone. A
// record without player data still gives a usable row: avatar 0 and an empty nickname. Widgets
// whose link yields null are skipped one by one.
void AccountListElementView::Init(const UserData& data, Client::UI::Common::UIDataProvider& uiData, int32_t playerLevel, int32_t arenaLevel,
                                  int32_t trophyPoints) {
    accountData = data;
    const auto* player = data.playerData ? &*data.playerData : nullptr;
    if (auto* avatar = avatarImage.Get(*this)) avatar->sprite = uiData.GetAvatarIcon(player ? player->IdAvatar : 0);
    if (auto* text = accountIdText.Get(*this)) text->text = "ID #" + data.userId.value_or(std::string());
    if (auto* text = nicknameText.Get(*this)) text->text = player ? player->Name.value_or(std::string()) : std::string();
    if (auto* text = experiencePoints.Get(*this)) {
        auto& table = Client::LocalizationTable::Current();
        // The arena level counts from 0 and is shown from 1, while the player level is shown as
        // given. With English texts, playerLevel 5, arenaLevel 2 and trophyPoints 640 give "Level
        // 5 | Arena 3 | 640 Trophies"; the trophy count stands before its word, unlike the other
        // two.
        text->text = Client::LocalizationTable::Format("{0} {1} | {2} {3} | {4} {5}",
                                                       {table.Text("Level").value_or(""), std::to_string(playerLevel),
                                                        table.Text("Arena").value_or(""), std::to_string(arenaLevel + 1),
                                                        std::to_string(trophyPoints), table.Text("Trophies").value_or("")});
    }
}

// Empty before Init has run, and also when the record itself carries no id.
std::optional<std::string> AccountListElementView::GetUserId() const {
    if (!accountData) return std::nullopt;
    return accountData->userId;
}

} // namespace Halvrek::UI::Game

namespace Halvrek::UI::Start {
namespace {

// Lets a fade that spans many frames notice that its group was destroyed. The aliasing constructor
// pairs the token's control block with the group's address; the const cast only makes the token
// fit that constructor. If the token has already expired, the lock gives an empty pointer and the
// result is expired from the start.
std::weak_ptr<CanvasGroup> Weak(CanvasGroup& group) {
    // Shares the object's life record without holding it: the pointer expires with the object.
    std::shared_ptr<CanvasGroup> alias(std::const_pointer_cast<bool>(group.gameObject().LifeToken().lock()), &group);
    return alias;
}

void Show(CanvasGroup* group, bool shown) {
    if (group) group->gameObject().SetActive(shown);
}

} // namespace

// Android loses the Apple button and iOS the Google Play button; Other keeps both. The platform
// field is read only here, so it has to be set before Start runs.
void LoginPanelViewUI::Start() {
    if (platform == Platform::Android)
        if (auto* b = AppleButton()) b->gameObject().SetActive(false);
    if (platform == Platform::IOS)
        if (auto* b = GooglePlayButton()) b->gameObject().SetActive(false);
}

// Makes one section visible by comparing pointers, switching whole game objects on or off. Passing
// null hides all sections that resolve, since none of them equals null.
void LoginPanelViewUI::ShowSection(CanvasGroup* shown) {
    for (auto* section : {panelCanvasGroup.Get(*this), switchAccountPanelCanvasGroup.Get(*this), connectOfferPanelCanvasGroup.Get(*this)})
        Show(section, section == shown);
}

void LoginPanelViewUI::InitLoginPanel() { ShowSection(panelCanvasGroup.Get(*this)); }

// Any missing link in the chain from metaModel down to the points or trophies counts as 0, so a
// new account still gets a row. Experience becomes a player level and trophies become an arena
// level through two different services; the raw trophy count is passed along for display.
void LoginPanelViewUI::FillRow(AccountListElementView& row, const Account& account, Client::UI::Common::UIDataProvider& uiData,
                               const Client::UI::ITrophyRoadLevels& trophyRoadSystem, const Client::UI::ILoginServices& levels) {
    const auto* model = account.metaModel ? &*account.metaModel : nullptr;
    const auto* progression = model && model->gameProgression ? &*model->gameProgression : nullptr;
    const int32_t points = progression && progression->ExperienceModel ? progression->ExperienceModel->points : 0;
    const int32_t trophies =
        progression && progression->TrophyRoadModel && progression->TrophyRoadModel->Trophies ? progression->TrophyRoadModel->Trophies->Value : 0;
    row.Init(account.userData ? *account.userData : Game::UserData{}, uiData, levels.GetPlayerLevel(points),
             trophyRoadSystem.GetArenaLevelByTrophies(trophies), trophies);
}

// The completion ends in one of three answers: the id of another account, "-1" for cancel, or no
// value for staying with the current account. Everything here runs without suspending, so the
// account pointers are needed only during the call.
Client::UI::UICompletion<std::optional<std::string>> LoginPanelViewUI::ArmSelectAccountPanel(
    const Account* currentAccount, const std::vector<const Account*>& accounts, Client::UI::Common::UIDataProvider& uiDataProvider,
    const Client::UI::ITrophyRoadLevels& trophyRoadSystem, const Client::UI::ILoginServices& settingsProvider) {
    ShowSection(switchAccountPanelCanvasGroup.Get(*this));
    Engine::Transform* container = accountsContainerTransform.Get(*this);
    // Rows from an earlier opening go first; otherwise the same accounts would be listed twice.
    if (container)
        for (Engine::Transform* child : container->children()) world().Destroy(child->gameObject());
    Client::UI::UICompletion<std::optional<std::string>> choice;
    for (const Account* account : accounts) {
        // The current account has its own view and is left out of the list. With "7" current and
        // accounts "7", "9" and "12", two rows are made.
        if (!account || (currentAccount && account->userId == currentAccount->userId)) continue;
        // Without a container or template no row can be made at all, so the loop ends, but the
        // cancel and current-account buttons below are still armed.
        if (!container || !accountElementViewTemplate) break;
        auto* row = world().Instantiate(*accountElementViewTemplate, container).GetComponent<AccountListElementView>();
        if (!row) continue;
        FillRow(*row, *account, uiDataProvider, trophyRoadSystem, settingsProvider);
        // The id is copied into the listener because the account record may be gone by the time of
        // the click.
        if (auto* select = row->SelectButton())
            select->onClick.AddListener([choice, id = account->userId]() mutable { choice.TrySetResult(id); });
    }
    Button* cancels[] = {cancelSwitchAccountButton.Get(*this), cancelSwitchAccountBackgroundButton.Get(*this)};
    for (auto* cancel : cancels)
        if (cancel) cancel->onClick.AddListener([choice]() mutable { choice.TrySetResult(std::string("-1")); });
    if (auto* current = currentAccountView.Get(*this)) {
        if (currentAccount) FillRow(*current, *currentAccount, uiDataProvider, trophyRoadSystem, settingsProvider);
        // Armed even when currentAccount is null: the view is then not refilled, but its button
        // still answers with no value.
        if (auto* select = current->SelectButton()) select->onClick.AddListener([choice]() mutable { choice.TrySetResult(std::nullopt); });
    }
    return choice;
}

// The object of a member call is evaluated before its arguments, so the rows already exist when
// RebuildSwitchAccountPanel is started.
Tasks::Task<std::optional<std::string>> LoginPanelViewUI::InitSelectAccountPanel(const Account* currentAccount,
                                                                                  const std::vector<const Account*>& accounts,
                                                                                  Client::UI::Common::UIDataProvider& uiDataProvider,
                                                                                  const Client::UI::ITrophyRoadLevels& trophyRoadSystem,
                                                                                  const Client::UI::ILoginServices& settingsProvider) {
    // Not a coroutine: the listeners copy the completion, never a coroutine's local.
    return ArmSelectAccountPanel(currentAccount, accounts, uiDataProvider, trophyRoadSystem, settingsProvider)
        .WaitAfter(world().loop(), RebuildSwitchAccountPanel());
}

Client::UI::UICompletion<bool> LoginPanelViewUI::ArmConnectAuthOffer() {
    ShowSection(connectOfferPanelCanvasGroup.Get(*this));
    Client::UI::UICompletion<bool> answer;
    if (auto* submit = submitConnectAccountButton.Get(*this)) submit->onClick.AddListener([answer]() mutable { answer.TrySetResult(true); });
    if (auto* cancel = cancelConnectAccountButton.Get(*this)) cancel->onClick.AddListener([answer]() mutable { answer.TrySetResult(false); });
    return answer;
}

Tasks::Task<bool> LoginPanelViewUI::InitConnectAuthOffer() { return ArmConnectAuthOffer().Wait(world().loop()); }

// The view can be destroyed during the wait for the end of the frame. The code after it therefore
// goes through the reference and never touches this.
Tasks::Task<void> LoginPanelViewUI::RebuildSwitchAccountPanel() {
    Engine::Ref<LoginPanelViewUI> self(this);
    co_await world().loop().WaitForEndOfFrame();
    auto* view = self.Get();
    if (!view) co_return;
    for (const auto& link : view->_transformsForRebuild)
        if (auto* rect = link.Get(*view)) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Buttons that do not resolve are skipped. A click handler cannot await, so the task of each
// sign-in is put in logins_, where the mediator owns it.
Client::UI::UICompletion<AuthResult> LoginPanelMediatorUI::ArmLoginPanel(LoginPanelViewUI& view) {
    Client::UI::UICompletion<AuthResult> completion;
    const std::pair<Button*, AuthTypes> buttons[] = {{view.GooglePlayButton(), AuthTypes::GooglePlayGames},
                                                     {view.GhostButton(), AuthTypes::Guest},
                                                     {view.FacebookButton(), AuthTypes::Facebook},
                                                     {view.AppleButton(), AuthTypes::SignInWithApple}};
    for (const auto& [button, type] : buttons)
        if (button)
            button->onClick.AddListener([this, completion, type = type] { logins_.push_back(LoginProcess(type, completion)); });
    return completion;
}

// A missing view is reported as a failed sign-in in an already finished task, so the caller has a
// single error path.
Tasks::Task<AuthResult> LoginPanelMediatorUI::InitLoginPanel() {
    auto* view = View.Get();
    if (!view) {
        AuthResult gone;
        gone.error = "The sign-in panel is gone";
        return Tasks::FromResult(std::move(gone));
    }
    return ArmLoginPanel(*view).Wait(view->world().loop());
}

// Fades the panel out, signs in, and on failure fades it back in before the result is delivered.
// After a success the panel stays faded out, since the caller closes it next. The completion is
// taken by value so that it lives in the coroutine across the waits.
Tasks::Task<void> LoginPanelMediatorUI::LoginProcess(AuthTypes authServiceType, Client::UI::UICompletion<AuthResult> completion) {
    auto* view = View.Get();
    if (!view) co_return;
    Tasks::FrameLoop& loop = view->world().loop();
    CanvasGroup* group = view->PanelCanvasGroup();
    std::weak_ptr<CanvasGroup> weak = group ? Weak(*group) : std::weak_ptr<CanvasGroup>();
    if (group) co_await Client::AsyncUtils::FadeCanvasGroup(loop, weak, 0, FadeDuration, 0, nullptr);
    AuthResult result = co_await authDirector->TryLoginWith(authServiceType);
    // The sign-in may outlast the panel, so the group is checked again before the second fade.
    if (result.error && !weak.expired()) co_await Client::AsyncUtils::FadeCanvasGroup(loop, weak, 1, FadeDuration, 0, nullptr);
    completion.TrySetResult(std::move(result));
}

// Builds a list of pointers into accounts, dropping empty entries, and picks as current the first
// one whose id matches the signed-in user. Without a match current stays null and each listed
// account gets a row. A missing view answers "-1", the same as cancel.
Tasks::Task<std::optional<std::string>> LoginPanelMediatorUI::InitSelectAccountPanel(const SharedLogic::Messages::AccountsList& accounts) {
    auto* view = View.Get();
    if (!view) co_return std::string("-1");
    const std::string userId = authDirector->GetUserId();
    std::vector<const Account*> list;
    const Account* current = nullptr;
    if (accounts.accounts)
        for (const auto& account : *accounts.accounts) {
            if (!account) continue;
            list.push_back(&*account);
            if (!current && account->userId == userId) current = &*account;
        }
    co_return co_await view->InitSelectAccountPanel(current, list, *uiDataProvider, *trophyRoadSystem, *authDirector);
}

// A missing view counts as declining the offer.
Tasks::Task<bool> LoginPanelMediatorUI::InitConnectAuthOfferPanel() {
    auto* view = View.Get();
    if (!view) co_return false;
    co_return co_await view->InitConnectAuthOffer();
}

} // namespace Halvrek::UI::Start
