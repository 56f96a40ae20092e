/*
 * Puts a TopUIConductor on a WidgetRig for the tests of the top layer. A test opens a panel
 * through the conductor, finds its view with TopView or its mediator with Top, presses buttons on
 * the view and calls Frames so that tasks and fades move on. Sign-in results, levels and
 * notifications come from the small doubles declared first. The fixture's members build on each
 * other in the order they are declared, so that order must stay.
 */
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
    Tasks::Task<Integrations::Auth::AuthResult> TryLoginWith(Integrations::Auth::AuthTypes type) override;
    // Decides which account of a list counts as the current one; the others become rows.
    std::string GetUserId() const override { return userId; }
    // Whole-number division, counted from one: 0 to 99 points are level 1, 250 points are level 3.
    int32_t GetPlayerLevel(int32_t points) const override { return points / 100 + 1; }
    std::vector<Integrations::Auth::AuthTypes> asked;
    // Filled by a test with the errors of the coming attempts: with two entries, the third attempt
    // succeeds.
    std::deque<std::string> errors;
    std::string userId = "u1";
};

struct Levels final : ITrophyRoadLevels {
    int32_t GetCurrentArenaLevel() const override { return 0; }
    // Counts arenas from zero, 200 trophies to each: 199 gives 0 and 450 gives 2. The account rows
    // show one more.
    int32_t GetArenaLevelByTrophies(int32_t trophies) const override { return trophies / 200; }
};

struct NotificationView final : Engine::Cloneable<NotificationView, BaseViewUI> {};
struct TestNotificationMediator final : BaseMediatorUI<NotificationView>, Halvrek::UI::Common::FriendlyNotificationPanelMediatorUI {
    explicit TestNotificationMediator(NotificationView& view) : BaseMediatorUI(view) {}
    void ShowFriendlyBattleNotification(const SharedLogic::Messages::FriendlyBattleInvite&) override { shown.push_back("battle"); }
    void ShowFriendRequestNotification(const SharedLogic::Messages::FriendInvite&) override { shown.push_back("friend"); }
    // Static, so a test can read it without getting hold of the mediator. It also outlives each
    // fixture, so entries stay until they are cleared.
    static inline std::vector<std::string> shown;
};
// Adds no behaviour; its own type is what lets a test tell a loading screen from a notification,
// as both use the same view.
struct TestLoadingBattleMediator final : BaseMediatorUI<NotificationView>, Halvrek::UI::Common::LoadingBattlePanelMediatorUI {
    explicit TestLoadingBattleMediator(NotificationView& view) : BaseMediatorUI(view) {}
};

Engine::GameObject& Kid(Engine::GameObject& parent, const std::string& name);
template <class T>
T& KidWith(Engine::GameObject& parent, const std::string& name) {
    return Kid(parent, name).AddComponent<T>();
}

void BuildModal(Engine::GameObject& root);
void BuildLoading(Engine::GameObject& root);
void BuildAccountRow(Engine::GameObject& root);

struct TopLayerRig : ::testing::Test {
    TopLayerRig();
    ~TopLayerRig() override;
    static void SetUpTestSuite();
    static ScreenTable Screens();

    void SetUp() override;
    void TearDown() override;

    void BuildLogin(Engine::GameObject& root);

    template <class T>
    std::shared_ptr<T> Top() {
        // Starts as null and is returned as TryGetActivePanel leaves it, so callers compare it
        // with nullptr.
        std::shared_ptr<T> panel;
        top->TryGetActivePanel(panel);
        return panel;
    }
    // Returns the first child of the root, in child order, that is alive, active and carries the
    // view. With two open panels of one view type that need not be the upper one. The result is
    // null when no panel is open, even if a view object is still around.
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

    // Each entry pairs an address with a file name and its contents. The notification and the
    // battle loading screen share one template.
    WidgetRig rig{{{"UI/Loading", "loading.tpl", {}, "template:loading"},
                   {"UI/LoginPanel", "login.tpl", {}, "template:login"},
                   {"UI/FriendlyNotificationPanel", "notification.tpl", {}, "template:notification"},
                   {"UI/LoadingBattlePanel", "lb.tpl", {}, "template:notification"},
                   {Common::UIDataProvider::AvatarSpritesSOAddress, "avatars.json", {}, R"({"_sprites": ["a0", "a1", "a2"]})"}}};
    std::shared_ptr<ScriptedLogin> login = std::make_shared<ScriptedLogin>();
    // Reads its avatars through the rig's assets, so it has to come after the rig.
    std::shared_ptr<Common::UIDataProvider> uiData = std::make_shared<Common::UIDataProvider>(rig.assets);
    UIFactory factory{rig.container, rig.provider, rig.templatesFactory, Screens()};
    DirectorUI director{factory, rig.templatesFactory};
    struct Breadcrumbs final : IGameStateDirector {
        void SendEvent(GameStateEventType, std::string_view) override {}
    } breadcrumbs;
    // A test that needs another platform sets this before it opens the sign-in panel.
    Start::LoginPanelViewUI::Platform platform = Start::LoginPanelViewUI::Platform::Other;
    // Optional, so the members above can exist before the conductor is made.
    std::optional<TopUIConductor> top;
};

} // namespace Halvrek::Client::UI::Testing
