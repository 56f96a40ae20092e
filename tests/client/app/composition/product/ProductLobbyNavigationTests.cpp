// The lobby's navigation as a player walks it: from the main screen every screen and popup is opened by
// a tap on its own button and left by a tap on its own back, home or close control, back to the main
// screen. The taps go through the UI event system at the control's place on the screen, so a control that
// something covers, or one that does nothing, fails its row.
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/collection/CollectionLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/progression/history/BattleHistory.h"
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/progression/options/OptionsLobbyPanel.h"
#include "client/progression/profile/ProfileLobbyPanel.h"
#include "client/progression/quests/QuestLobbyPanelMediatorUI.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"
#include "client/shop/ShopPanelMediatorUI.h"
#include "client/shell/startup/StartSceneServices.h"
#include "client/social/emoji/EmojiPanelMediatorUI.h"
#include "client/social/friends/FriendsPanelMediatorUI.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Widgets.h"
#include "tests/client/app/composition/support/LobbyStanding.h"

namespace Halvrek::Client {
namespace {

struct LobbyNavigationTest : Testing::ProductTemplatesTest {
    // The first shown object of that name with a button, as a player sees it.
    Engine::GameObject* Shown(const std::string& name) {
        for (auto* object : world.Objects())
            if (object->activeInHierarchy() && object->name() == name && object->GetComponent<Halvrek::UI::Button>()) return object;
        return nullptr;
    }
    // A tap in the middle of the named control through the event system; false when no such control shows
    // or the tap lands on something else.
    ::testing::AssertionResult Tap(const std::string& name) {
        // A player taps what the screen has shown for a moment: its views have started and settled.
        for (int i = 0; i < 5; ++i) Frame();
        Halvrek::UI::LayoutScreenCanvases(world);
        Engine::GameObject* object = Shown(name);
        if (!object) return ::testing::AssertionFailure() << "no shown control " << name;
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object->transform());
        const Engine::Rect r = Halvrek::UI::ScreenRectOf(*rect, nullptr);
        const Engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        Input::EventSystem events(world);
        auto clicks = std::make_shared<int>(0);
        object->GetComponent<Halvrek::UI::Button>()->onClick.AddListener([clicks] { ++*clicks; });
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        for (int i = 0; i < 5; ++i) Frame();
        if (*clicks != 1) {
            const auto hits = events.RaycastAll(at);
            std::string over = hits.empty() ? std::string("nothing") : std::string();
            for (Engine::Transform* t = hits.empty() ? nullptr : &hits.front()->transform(); t; t = t->parent())
                over = t->gameObject().name() + (over.empty() ? "" : "/") + over;
            std::string panels;
            for (auto* o : world.Objects())
                if (o->activeInHierarchy() && o->transform().parent() && o->transform().parent()->gameObject().name() == "UIRoot(Clone)")
                    panels += " " + o->name();
            return ::testing::AssertionFailure() << "the tap on " << name << " did not reach it but " << over << "; shown:" << panels;
        }
        return ::testing::AssertionSuccess();
    }
    template <class T>
    static std::function<bool(UI::ConductorUI&)> Is() {
        return [](UI::ConductorUI& conductor) { return Testing::OnTop<T>(conductor); };
    }
    bool MainOnTop() { return Testing::OnTop<Lobby::MainLobbyPanelMediatorUI>(*Conductor()); }
};

struct Edge {
    const char* screen;
    std::vector<std::string> open;  // the taps from the main screen
    std::function<bool(UI::ConductorUI&)> shown;
    std::vector<std::string> leave;  // the taps back to the main screen
};

TEST_F(LobbyNavigationTest, EveryScreenOpensByItsButtonAndLeavesByItsOwnControlBackToTheMainScreen) {
    Testing::Standing standing{300, 500, 40, 120};
    standing.questsEnabled = true;
    Testing::ServeStanding(*this, standing);
    ASSERT_NE(OpenMain(), nullptr);
    // The lobby's loading warms the reward templates the trophy road's cells are made of.
    App().Resolve<ILobbyWarmerProxy>()->Warm();
    using namespace Progression;
    using T = LobbyNavigationTest;
    const std::vector<Edge> edges{
        {"war pass", {"_warPassButtonGO"}, T::Is<WarPass::WarPassLobbyPanelMediatorUI>(), {"BackButton"}},
        {"war pass", {"_warPassButtonGO"}, T::Is<WarPass::WarPassLobbyPanelMediatorUI>(), {"HomeButton"}},
        {"quests from the war pass", {"_warPassButtonGO", "QuestButton"}, T::Is<QuestLobbyPanelMediatorUI>(), {"BackButton"}},
        {"quests from the war pass", {"_warPassButtonGO", "QuestButton"}, T::Is<QuestLobbyPanelMediatorUI>(), {"HomeButton"}},
        {"profile", {"_avatarButton"}, T::Is<ProfileLobbyPanelMediatorUI>(), {"BackButton"}},
        {"profile", {"_avatarButton"}, T::Is<ProfileLobbyPanelMediatorUI>(), {"HomeButton"}},
        {"avatar choice", {"_avatarButton", "_avatarButton"}, T::Is<ChangeAvatarLobbyPanelMediatorUI>(), {"CancelButton", "BackButton"}},
        {"matchmaking modes", {"_currentGameModeButton"}, T::Is<Lobby::BattleVariantsLobbyPanelMediatorUI>(), {"BackButton"}},
        {"matchmaking modes", {"_currentGameModeButton"}, T::Is<Lobby::BattleVariantsLobbyPanelMediatorUI>(), {"CloseButton"}},
        {"trophy road", {"_trophyButton"}, T::Is<TrophyRoadLobbyPanelMediatorUI>(), {"BackButton"}},
        {"trophy road", {"_trophyButton"}, T::Is<TrophyRoadLobbyPanelMediatorUI>(), {"HomeButton"}},
        {"leaderboard", {"LeaderboardButton"}, T::Is<LeaderboardLobbyPanelMediatorUI>(), {"BackButton"}},
        {"leaderboard", {"LeaderboardButton"}, T::Is<LeaderboardLobbyPanelMediatorUI>(), {"HomeButton"}},
        {"friends", {"FriendsButton"}, T::Is<Social::FriendsPanelMediatorUI>(), {"BackButton"}},
        {"friends", {"FriendsButton"}, T::Is<Social::FriendsPanelMediatorUI>(), {"HomeButton"}},
        {"battle history", {"BattleLogButton"}, T::Is<Lobby::BattleHistoryPanelMediatorUI>(), {"BackButton"}},
        {"battle history", {"BattleLogButton"}, T::Is<Lobby::BattleHistoryPanelMediatorUI>(), {"HomeButton"}},
        {"daily rewards", {"DailyLoginButton"}, T::Is<DailyLoginRewardsPanelMediatorUI>(), {"CloseButton"}},
        {"shop", {"ShopButton"}, T::Is<Shop::ShopPanelMediatorUI>(), {"_backButton"}},
        {"shop", {"ShopButton"}, T::Is<Shop::ShopPanelMediatorUI>(), {"homeButton"}},
        {"player level", {"LevelButton"}, T::Is<Lobby::PopupLobbyPanelMediatorUI>(), {"CloseButton"}},
        {"options from the menu", {"MenuOpenButton", "OptionsButton"}, T::Is<OptionsLobbyPanelMediatorUI>(), {"CloseButton"}},
        {"profile from the menu", {"MenuOpenButton", "ProfileButton"}, T::Is<ProfileLobbyPanelMediatorUI>(), {"BackButton"}},
        {"trophy road from the menu", {"MenuOpenButton", "TrophyRoadButton"}, T::Is<TrophyRoadLobbyPanelMediatorUI>(), {"HomeButton"}},
        {"battle history from the menu", {"MenuOpenButton", "BattleHistoryButton"}, T::Is<Lobby::BattleHistoryPanelMediatorUI>(), {"BackButton"}},
        {"friends from the menu", {"MenuOpenButton", "MenuFriendsButton"}, T::Is<Social::FriendsPanelMediatorUI>(), {"HomeButton"}},
        {"collection", {"CollectionButton"}, T::Is<Collection::CollectionLobbyPanelMediatorUI>(), {"BackButton"}},
        {"collection", {"CollectionButton"}, T::Is<Collection::CollectionLobbyPanelMediatorUI>(), {"HomeButton"}},
        {"collection from the menu", {"MenuOpenButton", "MenuCollectionButton"}, T::Is<Collection::CollectionLobbyPanelMediatorUI>(),
         {"HomeButton"}},
        {"emoji from the collection", {"CollectionButton", "EmojiTab"}, T::Is<Social::EmojiPanelMediatorUI>(), {"HomeButton"}},
        {"emoji from the collection", {"CollectionButton", "EmojiTab"}, T::Is<Social::EmojiPanelMediatorUI>(), {"BackButton"}},
        {"shop for gold", {"GoldButton"}, T::Is<Shop::ShopPanelMediatorUI>(), {"_backButton"}},
        {"shop for gems", {"GemButton"}, T::Is<Shop::ShopPanelMediatorUI>(), {"homeButton"}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(std::string(edge.screen) + " left by " + edge.leave.back());
        ASSERT_TRUE(MainOnTop());
        for (const std::string& tap : edge.open) ASSERT_TRUE(Tap(tap));
        ASSERT_TRUE(FramesUntil([&] { return edge.shown(*Conductor()); }, 5));
        for (const std::string& tap : edge.leave) ASSERT_TRUE(Tap(tap));
        ASSERT_TRUE(FramesUntil([&] { return MainOnTop(); }, 5)) << Stack().size() << " panels";
        // Nothing is left above the main screen, and its side menu is closed again.
        EXPECT_EQ(Stack().back(), "Main");
        EXPECT_EQ(Shown("CloseMenuButton"), nullptr);
    }
}

// The side menu covers nothing until its button opens it, and its close control and the dimmed screen
// beside it each close it again.
TEST_F(LobbyNavigationTest, TheSideMenuOpensByItsButtonAndClosesByItsCloseControlOrTheScreenBesideIt) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(Shown("OptionsButton"), nullptr);
    for (const char* close : {"CloseMenuButton", "_blurCanvasGroup"}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(Tap("MenuOpenButton"));
        EXPECT_NE(Shown("OptionsButton"), nullptr);
        ASSERT_TRUE(Tap(close));
        EXPECT_EQ(Shown("OptionsButton"), nullptr);
        // The player's avatar takes taps again.
        EXPECT_TRUE(Tap("_avatarButton"));
        ASSERT_TRUE(FramesUntil([&] { return Testing::OnTop<Progression::ProfileLobbyPanelMediatorUI>(*Conductor()); }, 5));
        ASSERT_TRUE(Tap("HomeButton"));
        ASSERT_TRUE(FramesUntil([&] { return MainOnTop(); }, 5));
    }
}

}  // namespace
}  // namespace Halvrek::Client
