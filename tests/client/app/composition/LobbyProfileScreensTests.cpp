// The lobby's profile, avatar and leaderboard screens over the real profile, model, settings, hub and
// HTTP API: each opens from its press or conductor call, the profile shows the player's name, level and
// statistics, a new avatar goes to the profile and the hub's board, and the leaderboard lists the hub's rows.
#include <gtest/gtest.h>

#include "meta/model/hub/HubMethodId.h"
#include "client/hub/HubPayloads.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/progression/profile/ProfileLobbyPanel.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyStanding.h"
#include "wire/messages/profile/LeaderboardEntries.h"

namespace Halvrek::Client {
namespace {

namespace Hub = SharedLogic::Hub;
namespace M = SharedLogic::Messages;
using Progression::ChangeAvatarLobbyPanelMediatorUI;
using Progression::LeaderboardLobbyPanelMediatorUI;
using Progression::ProfileLobbyPanelMediatorUI;
using Testing::OnTop;

// The lobby rig with the profile screens' templates in its content.
struct LobbyProfileScreensTest : Testing::LobbyFrameTest {
    // The content is staged first, so the three templates are already there when the base set-up
    // runs.
    void SetUp() override {
        StageContent(Testing::ClientContentWith({"ProfileLobbyPanel", "ChangeAvatarLobbyPanel", "LeaderboardLobbyPanel"}));
        LobbyFrameTest::SetUp();
    }
    // Adds the matching view to each of the three profile templates and then lets the rig's reader
    // fill the root as usual. Other kinds pass through with the rig's filling alone.
    TemplatesProvider::TemplateReader Views() override {
        auto plain = Testing::LobbyViews();
        return [plain](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            const std::string kind = asset.bytes;
            auto fill = plain(asset);
            return [fill, kind](Engine::GameObject& root) {
                if (kind == "ProfileLobbyPanel") root.AddComponent<Progression::ProfileLobbyPanelViewUI>();
                if (kind == "ChangeAvatarLobbyPanel") root.AddComponent<Progression::ChangeAvatarLobbyPanelViewUI>();
                if (kind == "LeaderboardLobbyPanel") root.AddComponent<Progression::LeaderboardLobbyPanelViewUI>();
                fill(root);
            };
        };
    }
    // Makes a free-standing text in the world, not under any panel. The world owns the object, and
    // the caller only borrows the pointer.
    Halvrek::UI::Text* Label(const char* name) { return &world.CreateUIObject(name).AddComponent<Halvrek::UI::Text>(); }
};

// The player's own profile and another player's use the same mediator, so those two rows show that
// the profile screen is on top but not whose profile it holds.
TEST_F(LobbyProfileScreensTest, EachProfileScreenOpensFromItsPressOrConductorCall) {
    struct Row {
        const char* screen;
        std::function<void(Lobby::MainLobbyPanelMediatorUI&, Lobby::LobbyConductorUI&)> open;
        std::function<bool(Lobby::LobbyConductorUI&)> shown;
    };
    const std::vector<Row> rows = {
        {"profile", [](auto& main, auto&) { main.ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickProfile); },
         OnTop<ProfileLobbyPanelMediatorUI>},
        {"avatar change", [](auto&, auto& conductor) { conductor.OpenAvatarChangePanel(); }, OnTop<ChangeAvatarLobbyPanelMediatorUI>},
        {"leaderboard", [](auto& main, auto&) { main.ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickLeaderboard); },
         OnTop<LeaderboardLobbyPanelMediatorUI>},
        {"another player's profile", [](auto&, auto& conductor) { conductor.OpenRemotePlayerProfilePanel("player-8"); },
         OnTop<ProfileLobbyPanelMediatorUI>},
    };
    // The panel and the conductor are fetched once and used for all the rows, since going home
    // keeps the main panel in place.
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto conductor = Conductor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        row.open(*main, *conductor);
        EXPECT_TRUE(row.shown(*conductor));
        // Clears the row's screen, so the next row cannot pass because of a screen that was left
        // open.
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

// Levels begin at 0, 100 and 250 experience: 120 points are level 2, 20 of its 150.
TEST_F(LobbyProfileScreensTest, TheProfileShowsThePlayersNameLevelAndStatisticsFromTheModel) {
    // The standing is served before the lobby opens, so the model already holds these numbers when
    // the profile is shown. It sets no losses, which the profile has to work out.
    Testing::Standing standing;
    standing.trophies = 40;
    standing.experience = 120;
    standing.battles = 9;
    standing.victories = 5;
    standing.draws = 1;
    Testing::ServeStanding(*this, standing);
    // The name is set on the player data and not in the standing, so the profile draws on two
    // sources.
    App().Resolve<Services::PlayerData>()->UpdateName("Ana");
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickProfile);
    auto profile = Conductor()->GetActivePanel<ProfileLobbyPanelMediatorUI>();
    ASSERT_NE(profile, nullptr);
    auto* view = Shown<Progression::ProfileLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    // The test gives the view its labels only after the screen has opened, so the first showing
    // could not have written to them. Each label read below has to be assigned here.
    view->_battlesText = Label("battles");
    view->_wonText = Label("won");
    view->_loseText = Label("lost");
    view->_drawText = Label("draws");
    view->_rankValueText = Label("rank");
    view->_experienceText = Label("experience");
    view->_trophyText = Label("trophies");
    view->_nicknameField = &world.CreateUIObject("nickname").AddComponent<Halvrek::UI::InputField>();
    // Shows the player again, now that the labels exist; without this call they would stay as they
    // were created.
    profile->ShowLocalPlayer();
    EXPECT_EQ(view->_nicknameField->text(), "Ana");
    EXPECT_EQ(view->_rankValueText->text, "2");
    EXPECT_EQ(view->_experienceText->text, "20/150");
    EXPECT_EQ(view->_trophyText->text, "40");
    EXPECT_EQ(view->_battlesText->text, "9");
    EXPECT_EQ(view->_wonText->text, "5");
    // Losses are what remains of the battles: 9 played less 5 won and 1 drawn leaves 3.
    EXPECT_EQ(view->_loseText->text, "3");
    EXPECT_EQ(view->_drawText->text, "1");
}

// Confirming a new avatar changes the profile's avatar, sends the player's row to the hub's board and
// closes the popup over the profile.
TEST_F(LobbyProfileScreensTest, ConfirmingANewAvatarChangesTheProfileAndTheHubsBoard) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto data = App().Resolve<Services::PlayerData>();
    // The avatar is remembered so that the new one can be chosen relative to it. With 2 at the
    // start, before + 3 selects 5, which differs from the current avatar whatever that is.
    const int32_t before = data->IdAvatar;
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickProfile);
    // Opened while the profile is on top, so closing the popup should bring the profile back, as
    // the last check requires.
    Conductor()->OpenAvatarChangePanel();
    auto* view = Shown<Progression::ChangeAvatarLobbyPanelViewUI>();
    auto popup = Conductor()->GetActivePanel<ChangeAvatarLobbyPanelMediatorUI>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(popup, nullptr);
    // No row may have been sent before the choice, or the later call could not be put down to
    // confirming.
    EXPECT_FALSE(HubCalled(Hub::HubMethods::AddLeaderboardEntry));
    // Choosing goes through the view's event and confirming through the mediator, as two separate
    // steps.
    view->OnSelectAvatar.Invoke(before + 3);
    popup->OnNavigation(Progression::UINavigationAction::OnClickConfirm);
    // The profile changes at once, while the hub's call needs frames to arrive, hence the wait on
    // the next line.
    EXPECT_EQ(data->IdAvatar, before + 3);
    EXPECT_TRUE(FramesUntil([&] { return HubCalled(Hub::HubMethods::AddLeaderboardEntry); }));
    EXPECT_TRUE(OnTop<ProfileLobbyPanelMediatorUI>(*Conductor()));
}

// The nickname is built from the id, so "first" becomes "nick-first" and a listed row can be
// traced to its entry. No position is set: the screen's numbering has to come from the order of
// the rows.
M::LeaderboardEntry Entry(const std::string& id, int32_t trophies) {
    M::LeaderboardEntry entry;
    entry.userId = id;
    entry.nickname = "nick-" + id;
    entry.trophyPoints = trophies;
    return entry;
}

// The hub's global board in its order, with the player placed after it; the region's board apart.
TEST_F(LobbyProfileScreensTest, TheLeaderboardListsTheRowsTheHubServes) {
    M::LeaderboardEntries boards;
    // Starts from an explicit empty vector so that push_back has a list to add to.
    SharedLogic::RecordArray<M::LeaderboardEntry> global = std::vector<SharedLogic::Box<M::LeaderboardEntry>>{};
    global->push_back(Entry("first", 900));
    global->push_back(Entry("second", 700));
    SharedLogic::RecordArray<M::LeaderboardEntry> region = std::vector<SharedLogic::Box<M::LeaderboardEntry>>{};
    region->push_back(Entry("neighbour", 300));
    boards.values->InsertOrAssign("Global", global);
    // The region's board is filed under the name the test device reports, not a fixed word, so the
    // request and the answer agree on the region.
    boards.values->InsertOrAssign(world.device.regionName, region);
    // The boards are written to bytes once, when the handler is made, and each call is answered
    // with those bytes. Rows added to boards after this line would not be served.
    hub.SetHandler(Hub::HubMethods::GetLeaderboards, [payload = Hub::WritePayload(boards)](const Hub::HubCall&) {
        return Halvrek::Testing::TestHubServer::Reply::Answer(payload);
    });
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickLeaderboard);
    auto board = Conductor()->GetActivePanel<LeaderboardLobbyPanelMediatorUI>();
    ASSERT_NE(board, nullptr);
    // The answer arrives over later frames, so the rows are read only once the global list has
    // filled. Both boards travel in the same answer, so this one wait also covers the region's
    // rows.
    ASSERT_TRUE(FramesUntil([&] { return !board->GlobalRows().empty(); }));
    // Turns a row into "name@position", such as "nick-second@2", and the local player's row into
    // "me". The player's position is therefore not checked, only the place in the list.
    auto names = [](const std::vector<Progression::LeaderboardPlayerData>& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.isLocalPlayer ? "me" : row.name + "@" + std::to_string(row.position));
        return out;
    };
    // The hub served no row for the player, yet "me" stands last on both boards, so the screen
    // adds it itself. Each board also counts its positions from 1 separately.
    EXPECT_EQ(names(board->GlobalRows()), (std::vector<std::string>{"nick-first@1", "nick-second@2", "me"}));
    EXPECT_EQ(names(board->LocalRows()), (std::vector<std::string>{"nick-neighbour@1", "me"}));
    // The trophies come through as well as the names: 900 belongs to "first", the top row served.
    EXPECT_EQ(board->GlobalRows().front().trophy, 900);
}

} // namespace
} // namespace Halvrek::Client
