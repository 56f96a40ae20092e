// The matchmaking screen, the informer and the lobby's two dialogs over the real services: each opens from
// the signal or call the lobby opens it with, a search started from the main panel shows the matchmaking
// screen and its cancel reaches the room service, and what's new shows the settings' release once.
#include <gtest/gtest.h>

#include "client/lobby/matchmaking/NetworkLobbyPanel.h"
#include "client/room/GameDirector.h"
#include "client/room/GameEntryDirector.h"
#include "client/room/RoomDirector.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/app/composition/DialogFaces.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/social/friends/ProfileAvatarTimerUI.h"
#include "platform/room/RoomServer.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/BattleRoomSettings.h"

namespace Halvrek::Client {
namespace {

namespace Game = ::Halvrek::UI::Game;
using Lobby::NetworkLobbyPanelMediatorUI;
using Lobby::NetworkLobbyPanelViewUI;
using InformerView = UI::Lobby::Panels::Informer::InformerLobbyPanelViewUI;
using MessageBoxView = UI::Lobby::Panels::MessageBoxPanelViewUI;

using Testing::Child;
using Testing::LiveView;
using Testing::OnTop;

// The lobby rig with the four screens' templates in its content and a room service on 127.0.0.1.
struct LobbyMatchmakingTest : Testing::LobbyFrameTest {
    Room::RoomServer roomServer;
    void SetUp() override {
        StageContent(Testing::ClientContentWith({"NetworkLobbyPanel", "WhatsNewPanel", "MessageBoxPanel", "InformerLobbyPanel"}));
        auto configuration = Configuration();
        configuration.settings.roomService->host = "127.0.0.1";
        configuration.settings.roomService->port = roomServer.Port();
        configuration.engine.templateReader = [lobby = Testing::LobbyViews()](const Asset& asset) {
            auto panels = lobby(asset);
            const std::string kind = asset.bytes;
            return std::function<void(Engine::GameObject&)>([panels, kind](Engine::GameObject& root) {
                panels(root);
                if (kind == "NetworkLobbyPanel") root.AddComponent<NetworkLobbyPanelViewUI>();
                if (kind == "MessageBoxPanel") root.AddComponent<MessageBoxView>();
                if (kind == "InformerLobbyPanel") root.AddComponent<InformerView>();
                if (kind == "WhatsNewPanel") {
                    auto& view = root.AddComponent<Game::WhatsNewPanelViewUI>();
                    view._headerText.Set(view, &Child<Halvrek::UI::Text>(root, "Header"));
                    view._descriptionText.Set(view, &Child<Halvrek::UI::Text>(root, "Description"));
                    view._okButton.Set(view, &Child<Halvrek::UI::Button>(root, "Ok"));
                }
            });
        };
        // A player past the introduction battles, whose variants play on a location open from the start.
        hub.SetModelBytes(Testing::VeteranModelBytes(*NewGameSettings(), 5));
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        auto settings = NewGameSettings();
        Testing::AddOpenBattleLocation(*settings, "field0");
        App().Resolve<SettingsProvider>()->SetGameSettings(settings);
        auto initialised = App().Resolve<RemoteAssetProvider>()->Initialize();
        ASSERT_TRUE(FramesUntil([&] { return initialised.IsCompleted(); }));
        LoadReturningPlayersModel();
    }
    void TearDown() override { LocalizationTable::Current().Clear(); }
    bool OpenMain() {
        EXPECT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
        return MainPanelShown();
    }
    std::string Release() { return App().Resolve<SettingsProvider>()->ReleaseVersion(); }
};

TEST_F(LobbyMatchmakingTest, EachScreenOpensFromTheSignalOrCallTheLobbyOpensItWith) {
    LocalizationTable::Current().SetText("WhatsNew/Version-" + Release(), "Faster battles");
    struct Row {
        const char* screen;
        std::function<void(LobbyMatchmakingTest&)> open;
        std::function<bool(LobbyMatchmakingTest&)> shown;
    };
    const std::vector<Row> rows{
        {"matchmaking", [](auto& t) { t.Lobby().Hub()->Fire(Lobby::OpenNetworkPanelSignal{}); },
         [](auto& t) { return OnTop<NetworkLobbyPanelMediatorUI>(*t.Conductor()); }},
        {"what's new", [](auto& t) { t.Conductor()->OpenWhatsNewModal(); },
         [](auto& t) { return OnTop<LobbyFaces::WhatsNewPanelMediatorUI>(*t.Conductor()); }},
        {"message box", [](auto& t) { t.Conductor()->OpenMessageBoxPanel(Lobby::ConfirmationConfig{"Saved", "All good", "", ""}); },
         [](auto& t) { return OnTop<LobbyFaces::MessageBoxPanelMediatorUI>(*t.Conductor()); }},
        {"informer", [](auto& t) { t.Lobby().Hub()->Fire(Lobby::OpenInformerPanelSignal{"player-deck-informer", {}}); },
         [](auto& t) { return OnTop<LobbyFaces::InformerLobbyPanelMediatorUI>(*t.Lobby().template Resolve<Lobby::TopLobbyConductorUI>()); }},
    };
    ASSERT_TRUE(OpenMain());
    // The returning player has not seen this release's notes: the main panel opened them over itself.
    ASSERT_TRUE(OnTop<LobbyFaces::WhatsNewPanelMediatorUI>(*Conductor()));
    Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        row.open(*this);
        EXPECT_TRUE(row.shown(*this));
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        Lobby().Resolve<Lobby::TopLobbyConductorUI>()->ClosePanel();
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// The settings' release and its localised notes: shown over the main panel until the player presses OK;
// the model then records the release as seen and the notes do not open again.
TEST_F(LobbyMatchmakingTest, WhatsNewShowsTheSettingsReleaseNotesOnce) {
    LocalizationTable::Current().SetText("WhatsNew/Header", "What's new");
    LocalizationTable::Current().SetText("WhatsNew/Version-" + Release(), "Faster battles");
    ASSERT_TRUE(OpenMain());
    ASSERT_TRUE(OnTop<LobbyFaces::WhatsNewPanelMediatorUI>(*Conductor()));
    auto* view = LiveView<Game::WhatsNewPanelViewUI>(world);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_headerText.Get(*view)->text, "What's new");
    EXPECT_EQ(view->_descriptionText.Get(*view)->text, "Faster battles");
    ASSERT_TRUE(view->_okButton.Get(*view)->Press());
    Frame();
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    EXPECT_FALSE(Conductor()->OpenWhatsNewModal());
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
}

// The lobby's network-panel signal opens the matchmaking screen and the game entry's search, as a fast
// battle from the start scene does, reaches the room service; the screen's back button, once cancelling is
// allowed, leaves the room and closes the screen.
TEST_F(LobbyMatchmakingTest, AStartedSearchShowsTheMatchmakingScreenAndItsCancelLeavesTheRoom) {
    ASSERT_TRUE(OpenMain());
    Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
    Lobby().Hub()->Fire(Lobby::OpenNetworkPanelSignal{});
    ASSERT_TRUE(OnTop<NetworkLobbyPanelMediatorUI>(*Conductor())) << ::testing::PrintToString(Stack());
    auto search = App().Resolve<GameEntryDirector>()->FindPVP();
    auto game = App().Resolve<GameDirector>();
    auto room = App().Resolve<RoomDirector>();
    ASSERT_TRUE(FramesUntil([&] { return room->InRoom() && roomServer.RoomCount() == 1 && game->CanCancelMatchSearch(); }));
    EXPECT_TRUE(game->IsSearchMatch());
    auto* view = LiveView<NetworkLobbyPanelViewUI>(world);
    ASSERT_NE(view, nullptr);
    view->OnClickBack.Invoke();
    EXPECT_FALSE(game->IsSearchMatch());
    // The closed screen lives until the next frame.
    Frame();
    EXPECT_TRUE(FramesUntil([&] { return !room->InRoom() && roomServer.RoomCount() == 0; }));
    for (const auto& state : Conductor()->PanelStates()) EXPECT_EQ(dynamic_cast<NetworkLobbyPanelMediatorUI*>(state.panel.get()), nullptr);
}

// The matchmaking screen's ring of a friend's invitation follows the friends service's countdown of that
// friend: it shows the timer while the countdown runs, counting down, and its normal look once stopped.
TEST_F(LobbyMatchmakingTest, TheMatchmakingRingFollowsTheFriendsCountdown) {
    ASSERT_TRUE(OpenMain());
    auto services = Lobby().Resolve<Lobby::IMatchmakingServices>();
    auto& ring = world.CreateUIObject("_opponentTimer").AddComponent<Social::ProfileAvatarTimerUI>();
    ring._timerRoot = &world.CreateUIObject("TimerRoot");
    ring._timerRoot->SetActive(false);
    ring._counter = &world.CreateUIObject("Counter").AddComponent<Halvrek::UI::Text>();
    services->AddProfileTimerObserver(ring, "f-1");
    services->StartNewTimerByUserId("f-1");
    EXPECT_TRUE(ring._timerRoot->activeSelf());
    for (int i = 0; i < 25; ++i) Frame();  // 2.5 s of the 30
    ASSERT_FALSE(ring._counter->text.empty());
    const int left = std::stoi(ring._counter->text);
    EXPECT_GE(left, 27);
    EXPECT_LE(left, 28);
    services->StopTimerByUserId("f-1", true);
    EXPECT_FALSE(ring._timerRoot->activeSelf());
}

} // namespace
} // namespace Halvrek::Client
