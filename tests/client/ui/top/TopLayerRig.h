#pragma once
// The top layer over real templates: the built-in modal and restart screens, the downloadable loading
// overlay and sign-in panel, scripted sign-in services and the friends and battle screens' doubles.
#include <gtest/gtest.h>

#include <deque>

#include "client/shell/util/LocalizationTable.h"
#include "client/ui/top/TopUIConductor.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {

using Halvrek::UI::Common::TopUIConductor;
namespace Game = Halvrek::UI::Game;
namespace Start = Halvrek::UI::Start;

struct ScriptedLogin final : ILoginServices {
    Tasks::Task<Integrations::Auth::AuthResult> TryLoginWith(Integrations::Auth::AuthTypes type) override {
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
    std::string GetUserId() const override { return userId; }
    int32_t GetPlayerLevel(int32_t points) const override { return points / 100 + 1; }
    std::vector<Integrations::Auth::AuthTypes> asked;
    std::deque<std::string> errors;
    std::string userId = "u1";
};

struct Levels final : ITrophyRoadLevels {
    int32_t GetCurrentArenaLevel() const override { return 0; }
    int32_t GetArenaLevelByTrophies(int32_t trophies) const override { return trophies / 200; }
};

struct NotificationView final : Engine::Cloneable<NotificationView, BaseViewUI> {};
struct TestNotificationMediator final : BaseMediatorUI<NotificationView>, Halvrek::UI::Common::FriendlyNotificationPanelMediatorUI {
    explicit TestNotificationMediator(NotificationView& view) : BaseMediatorUI(view) {}
    void ShowFriendlyBattleNotification(const SharedLogic::Messages::FriendlyBattleInvite&) override { shown.push_back("battle"); }
    void ShowFriendRequestNotification(const SharedLogic::Messages::FriendInvite&) override { shown.push_back("friend"); }
    static inline std::vector<std::string> shown;
};
struct TestLoadingBattleMediator final : BaseMediatorUI<NotificationView>, Halvrek::UI::Common::LoadingBattlePanelMediatorUI {
    explicit TestLoadingBattleMediator(NotificationView& view) : BaseMediatorUI(view) {}
};

inline Engine::GameObject& Kid(Engine::GameObject& parent, const std::string& name) {
    auto& child = parent.world().CreateUIObject(name);
    child.transform().SetParent(&parent.transform());
    return child;
}
template <class T>
T& KidWith(Engine::GameObject& parent, const std::string& name) {
    return Kid(parent, name).AddComponent<T>();
}

inline void BuildModal(Engine::GameObject& root) {
    auto& view = root.AddComponent<Game::ModalPanelViewUI>();
    view.rightButton.Set(view, &KidWith<Halvrek::UI::Button>(root, "Button"));
    view.headerText.Set(view, &KidWith<Halvrek::UI::Text>(root, "Header"));
    view.descriptionText.Set(view, &KidWith<Halvrek::UI::Text>(root, "Description"));
    view.rightButtonText.Set(view, &KidWith<Halvrek::UI::Text>(root, "Caption"));
}
inline void BuildLoading(Engine::GameObject& root) {
    auto& view = root.AddComponent<Game::LoadingViewUI>();
    auto& group = root.AddComponent<Halvrek::UI::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    group.interactable = false;
    view.canvasGroup.Set(view, &group);
}
inline void BuildAccountRow(Engine::GameObject& root) {
    auto& row = root.AddComponent<Game::AccountListElementView>();
    row.accountIdText.Set(row, &KidWith<Halvrek::UI::Text>(root, "Id"));
    row.nicknameText.Set(row, &KidWith<Halvrek::UI::Text>(root, "Name"));
    row.experiencePoints.Set(row, &KidWith<Halvrek::UI::Text>(root, "Line"));
    row.avatarImage.Set(row, &KidWith<Halvrek::UI::Image>(root, "Avatar"));
    row.selectButton.Set(row, &KidWith<Halvrek::UI::Button>(root, "Select"));
}

struct TopLayerRig : ::testing::Test {
    static void SetUpTestSuite() {
        Builders()["loading"] = &BuildLoading;
        Builders()["notification"] = [](Engine::GameObject& root) { root.AddComponent<NotificationView>(); };
    }
    static ScreenTable Screens() {
        ScreenTable table;
        table.Add<Game::ModalPanelMediatorUI, Game::ModalPanelViewUI&>()
            .Add<Game::LoadingMediatorUI, Game::LoadingViewUI&>()
            .Add<Halvrek::UI::Common::RestartGameLoadingPanelMediatorUI, Halvrek::UI::Common::RestartGameLoadingPanelViewUI&>()
            .Add<Start::LoginPanelMediatorUI, Start::LoginPanelViewUI&, ILoginServices, Common::UIDataProvider, ITrophyRoadLevels>()
            .AddAs<Halvrek::UI::Common::FriendlyNotificationPanelMediatorUI, TestNotificationMediator, NotificationView&>()
            .AddAs<Halvrek::UI::Common::LoadingBattlePanelMediatorUI, TestLoadingBattleMediator, NotificationView&>();
        return table;
    }

    void SetUp() override {
        LocalizationTable::Current().Clear();
        TestNotificationMediator::shown.clear();
        auto& hub = rig.container.InstallSignalHub();
        hub.DeclareSignal<UpdateActivePanelUISignal>().OptionalSubscriber();
        hub.DeclareSignal<Halvrek::UI::Common::ToLobbySignal>();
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
        Builders()["login"] = [this](Engine::GameObject& root) { BuildLogin(root); };
        top.emplace(director, &rig.sceneRoot.transform(), *rig.container.Hub(), breadcrumbs, rig.rig.loop, "https://store.example/app");
    }
    void TearDown() override { LocalizationTable::Current().Clear(); }

    void BuildLogin(Engine::GameObject& root) {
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
        view._transformsForRebuild.emplace_back();
        view._transformsForRebuild.back().Set(view, dynamic_cast<Engine::RectTransform*>(&list.transform()));
        auto& offer = KidWith<Halvrek::UI::CanvasGroup>(root, "Offer");
        view.connectOfferPanelCanvasGroup.Set(view, &offer);
        view.submitConnectAccountButton.Set(view, &KidWith<Halvrek::UI::Button>(offer.gameObject(), "Submit"));
        view.cancelConnectAccountButton.Set(view, &KidWith<Halvrek::UI::Button>(offer.gameObject(), "Decline"));
        view.accountElementViewTemplate = rig.templates.Get("UI/AccountRow");
    }

    template <class T>
    std::shared_ptr<T> Top() {
        std::shared_ptr<T> panel;
        top->TryGetActivePanel(panel);
        return panel;
    }
    template <class TView>
    TView* TopView() {
        auto& states = top->PanelStates();
        if (states.empty()) return nullptr;
        for (auto* child : top->UIRoot()->children())
            if (!child->gameObject().IsDestroyed() && child->gameObject().activeSelf())
                if (auto* v = child->gameObject().GetComponent<TView>()) return v;
        return nullptr;
    }
    void Frames(int n, double seconds = 0.05) { rig.rig.Frames(n, seconds); }

    WidgetRig rig{{{"UI/Loading", "loading.tpl", {}, "template:loading"},
                   {"UI/LoginPanel", "login.tpl", {}, "template:login"},
                   {"UI/FriendlyNotificationPanel", "notification.tpl", {}, "template:notification"},
                   {"UI/LoadingBattlePanel", "lb.tpl", {}, "template:notification"},
                   {Common::UIDataProvider::AvatarSpritesSOAddress, "avatars.json", {}, R"({"_sprites": ["a0", "a1", "a2"]})"}}};
    std::shared_ptr<ScriptedLogin> login = std::make_shared<ScriptedLogin>();
    std::shared_ptr<Common::UIDataProvider> uiData = std::make_shared<Common::UIDataProvider>(rig.assets);
    UIFactory factory{rig.container, rig.provider, rig.templatesFactory, Screens()};
    DirectorUI director{factory, rig.templatesFactory};
    struct Breadcrumbs final : IGameStateDirector {
        void SendEvent(GameStateEventType, std::string_view) override {}
    } breadcrumbs;
    Start::LoginPanelViewUI::Platform platform = Start::LoginPanelViewUI::Platform::Other;
    std::optional<TopUIConductor> top;
};

} // namespace Halvrek::Client::UI::Testing
