/*
 * Sets up a top layer over hand-built widget trees, a scripted login and a started container. The
 * Build functions each fill an empty root object with a view and link it to freshly made children;
 * they are reached either through the template store or through the Builders map, by name. SetUp
 * binds the services, starts the container, registers the templates and creates the layer last,
 * because each step uses the one before. The localization table and the list of shown
 * notifications outlive a test, so they are emptied between tests.
 */
#include "tests/client/ui/top/TopLayerRig.h"

namespace Halvrek::Client::UI::Testing {

// Every request is noted in asked, whatever its outcome. Facebook fails with a fixed error and
// leaves the queue alone; any other type uses up the next queued error, and succeeds once none is
// left. With errors holding one text, a first Google request fails with it and a second gets the
// token.
Tasks::Task<Integrations::Auth::AuthResult> ScriptedLogin::TryLoginWith(Integrations::Auth::AuthTypes type) {
    asked.push_back(type);
    Integrations::Auth::AuthResult result;
    result.authServiceType = type;
    if (type == Integrations::Auth::AuthTypes::Facebook) {
        result.error = "Auth service is null!";
    } else if (!errors.empty()) {
        result.error = errors.front();
        errors.pop_front();
    } else {
        result.accessToken = "token";
    }
    co_return result;
}

// The child is created in the parent's own world, so the same builders work for a scene object and
// for a template kept in another world.
Engine::GameObject& Kid(Engine::GameObject& parent, const std::string& name) {
    auto& child = parent.world().CreateUIObject(name);
    child.transform().SetParent(&parent.transform());
    return child;
}

void BuildModal(Engine::GameObject& root) {
    auto& view = root.AddComponent<Game::ModalPanelViewUI>();
    view.rightButton.Set(view, &KidWith<Halvrek::UI::Button>(root, "Button"));
    view.headerText.Set(view, &KidWith<Halvrek::UI::Text>(root, "Header"));
    view.descriptionText.Set(view, &KidWith<Halvrek::UI::Text>(root, "Description"));
    view.rightButtonText.Set(view, &KidWith<Halvrek::UI::Text>(root, "Caption"));
}
// The group starts invisible and lets input through, so a test can tell a panel that was shown
// from one that was merely created.
void BuildLoading(Engine::GameObject& root) {
    auto& view = root.AddComponent<Game::LoadingViewUI>();
    auto& group = root.AddComponent<Halvrek::UI::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;
    view.canvasGroup.Set(view, &group);
}
// Serves twice: as the template stored under "UI/AccountRow", and called directly by BuildLogin
// for the row of the current account.
void BuildAccountRow(Engine::GameObject& root) {
    auto& row = root.AddComponent<Game::AccountListElementView>();
    row.accountIdText.Set(row, &KidWith<Halvrek::UI::Text>(root, "Id"));
    row.nicknameText.Set(row, &KidWith<Halvrek::UI::Text>(root, "Name"));
    row.experiencePoints.Set(row, &KidWith<Halvrek::UI::Text>(root, "Line"));
    row.avatarImage.Set(row, &KidWith<Halvrek::UI::Image>(root, "Avatar"));
    row.selectButton.Set(row, &KidWith<Halvrek::UI::Button>(root, "Select"));
}

void TopLayerRig::SetUpTestSuite() {
    // These builders need no fixture, so one registration serves the whole suite; "login" reads
    // fixture state and is registered in SetUp.
    Builders()["loading"] = &BuildLoading;
    Builders()["notification"] = [](Engine::GameObject& root) { root.AddComponent<NotificationView>(); };
}

ScreenTable TopLayerRig::Screens() {
    ScreenTable table;
    table.Add<Game::ModalPanelMediatorUI, Game::ModalPanelViewUI&>()
        .Add<Game::LoadingMediatorUI, Game::LoadingViewUI&>()
        .Add<Halvrek::UI::Common::RestartGameLoadingPanelMediatorUI, Halvrek::UI::Common::RestartGameLoadingPanelViewUI&>()
        .Add<Start::LoginPanelMediatorUI, Start::LoginPanelViewUI&, ILoginServices, Common::UIDataProvider, ITrophyRoadLevels>()
        .AddAs<Halvrek::UI::Common::FriendlyNotificationPanelMediatorUI, TestNotificationMediator, NotificationView&>()
        .AddAs<Halvrek::UI::Common::LoadingBattlePanelMediatorUI, TestLoadingBattleMediator, NotificationView&>();
    return table;
}

// Signals and bindings are declared before the container starts. If Start reports anything, the
// assertion leaves SetUp at that point and top stays empty.
void TopLayerRig::SetUp() {
    LocalizationTable::Current().Clear();
    // The list is static and would otherwise still hold what an earlier test showed.
    TestNotificationMediator::shown.clear();
    auto& hub = rig.container.InstallSignalHub();
    hub.DeclareSignal<UpdateActivePanelUISignal>().OptionalSubscriber();
    hub.DeclareSignal<Halvrek::UI::Common::ToLobbySignal>();
    // The cast makes the binding go by the interface, which is the type the login screen's entry
    // in Screens asks for, not by the scripted class.
    rig.container.BindInstance(std::static_pointer_cast<ILoginServices>(login));
    rig.container.BindInstance(uiData);
    rig.container.BindInstance(std::static_pointer_cast<ITrophyRoadLevels>(std::make_shared<Levels>()));
    ASSERT_TRUE(rig.container.Start().empty());
    using Halvrek::UI::TemplateSource;
    rig.templates.Add(Halvrek::UI::TemplateStore::UIRoot, TemplateSource::BuiltIn, [](Engine::GameObject& root) {
        root.AddComponent<Halvrek::UI::Canvas>();
        root.AddComponent<Halvrek::UI::CanvasScaler>();
    });
    rig.templates.Add(Halvrek::UI::TemplateStore::ModalPanel, TemplateSource::BuiltIn, &BuildModal);
    rig.templates.Add(Halvrek::UI::TemplateStore::RestartGameLoadingPanel, TemplateSource::BuiltIn,
                      [](Engine::GameObject& root) { root.AddComponent<Halvrek::UI::Common::RestartGameLoadingPanelViewUI>(); });
    // The account row lives in a template world of its own.
    rig.templates.Add("UI/AccountRow", TemplateSource::Downloadable, &BuildAccountRow);
    // Registered again for each test, since the lambda captures the current fixture.
    Builders()["login"] = [this](Engine::GameObject& root) { BuildLogin(root); };
    top.emplace(director, &rig.sceneRoot.transform(), *rig.container.Hub(), breadcrumbs, rig.rig.loop, "https://store.example/app");
}

void TopLayerRig::TearDown() { LocalizationTable::Current().Clear(); }

// Builds three groups side by side under the root: sign-in buttons, account switching and the
// connect offer. The platform is read when the panel is built, so a test has to choose it before
// the login screen is opened.
void TopLayerRig::BuildLogin(Engine::GameObject& root) {
    auto& view = root.AddComponent<Start::LoginPanelViewUI>();
    view.platform = platform;
    auto& signIn = KidWith<Halvrek::UI::CanvasGroup>(root, "SignIn");
    view.panelCanvasGroup.Set(view, &signIn);
    view.googlePlayButton.Set(view, &KidWith<Halvrek::UI::Button>(signIn.gameObject(), "Google"));
    view.appleButton.Set(view, &KidWith<Halvrek::UI::Button>(signIn.gameObject(), "Apple"));
    view.facebookButton.Set(view, &KidWith<Halvrek::UI::Button>(signIn.gameObject(), "Facebook"));
    view.ghostButton.Set(view, &KidWith<Halvrek::UI::Button>(signIn.gameObject(), "Guest"));
    auto& accounts = KidWith<Halvrek::UI::CanvasGroup>(root, "Accounts");
    view.switchAccountPanelCanvasGroup.Set(view, &accounts);
    view.cancelSwitchAccountButton.Set(view, &KidWith<Halvrek::UI::Button>(accounts.gameObject(), "Cancel"));
    view.cancelSwitchAccountBackgroundButton.Set(view, &KidWith<Halvrek::UI::Button>(accounts.gameObject(), "Backdrop"));
    auto& current = Kid(accounts.gameObject(), "Current");
    BuildAccountRow(current);
    view.currentAccountView.Set(view, current.GetComponent<Game::AccountListElementView>());
    auto& list = KidWith<Halvrek::UI::LayoutGroup>(accounts.gameObject(), "List");
    view.accountsContainerTransform.Set(view, &list.transform());
    // The link is put into the vector first and set in place there, so that no link already set
    // has to be copied or moved.
    view._transformsForRebuild.emplace_back();
    view._transformsForRebuild.back().Set(view, dynamic_cast<Engine::RectTransform*>(&list.transform()));
    auto& offer = KidWith<Halvrek::UI::CanvasGroup>(root, "Offer");
    view.connectOfferPanelCanvasGroup.Set(view, &offer);
    view.submitConnectAccountButton.Set(view, &KidWith<Halvrek::UI::Button>(offer.gameObject(), "Submit"));
    view.cancelConnectAccountButton.Set(view, &KidWith<Halvrek::UI::Button>(offer.gameObject(), "Decline"));
    // The row template comes from the store, so "UI/AccountRow" must have been added by the time
    // this builder runs, as SetUp does.
    view.accountElementViewTemplate = rig.templates.Get("UI/AccountRow");
}

TopLayerRig::TopLayerRig() = default;
TopLayerRig::~TopLayerRig() = default;

} // namespace Halvrek::Client::UI::Testing
