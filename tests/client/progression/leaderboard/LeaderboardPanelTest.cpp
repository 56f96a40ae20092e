// The leaderboard panel over the real leaderboard director and a scripted hub: where the local
// player lands on a board, the rows' looks, the pinned row, the region switch, taps and returns.
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"

#include "platform/engine/World.h"
#include "tests/client/progression/leaderboard/LeaderboardRigSettings.h"
#include "tests/client/services/MetaServicesRig.h"

namespace Halvrek::Testing {
namespace {

using namespace Client::Progression;
using SharedLogic::Messages::LeaderboardEntries;

// The nickname and the avatar id differ from what the local player reports about itself, so a test
// can tell which of the two sources a row was filled from.
LeaderboardEntry Entry(const std::string& id, int32_t trophies, int32_t experience = 0) {
    LeaderboardEntry e;
    e.userId = id;
    e.nickname = "name-" + id;
    e.trophyPoints = trophies;
    e.experience = experience;
    e.avatar = "3";
    return e;
}
std::vector<LeaderboardEntry> Others(int n) {
    std::vector<LeaderboardEntry> out;
    // Trophies fall by one from 1000, so the list is already in board order. Even the last of 250
    // has 751, well above the local player's 250.
    for (int i = 0; i < n; ++i) out.push_back(Entry("p" + std::to_string(i), 1000 - i));
    return out;
}

// Answers at once with whatever the test has put in `boards`; an unset value stands for a load
// that brought nothing.
struct Hub final : Client::Leaderboard::ILeaderboardHub {
    std::optional<LeaderboardEntries::Boards> boards;
    Tasks::Task<std::optional<LeaderboardEntries::Boards>> LoadLeaderboards(Text) override { co_return boards; }
    Tasks::Task<bool> AddLeaderboardEntry(LeaderboardEntry) override { co_return true; }
    Tasks::Task<std::optional<SharedLogic::Messages::PlayerProfileData>> LoadRemotePlayerProfile(Text) override { co_return std::nullopt; }
};
// The id "me" is what marks an entry as the local player's. The name and avatar 5 differ from
// those of Entry("me", ...), which has "name-me" and avatar 3.
struct Player final : Client::Leaderboard::ILeaderboardPlayer {
    std::optional<std::string> UserId() const override { return "me"; }
    std::string Name() const override { return name; }
    int32_t IdAvatar() const override { return 5; }
    std::string name = "Me";
};
// Keeps its calls as text in one list, so a test checks both what was opened and that nothing else
// was.
struct Navigation final : ILeaderboardNavigation {
    void ClosePanel() override { lines.push_back("close"); }
    void OpenRemotePlayerProfilePanel(const std::string& id) override { lines.push_back("profile " + id); }
    std::vector<std::string> lines;
};
struct Avatars final : IAvatarIcons {
    std::string GetAvatarIcon(int32_t id) const override { return "avatar" + std::to_string(id); }
};
// Shows rows [start, end] of the source.
struct Rows final : LeaderboardScroller {
    explicit Rows(Engine::World& w) : world(w) {}
    void SetSource(IRecycledCellSource* s) override { source = s; }
    // Makes the cells of the visible window anew and notes the requested scroll position. The
    // window is cut at the last row: with 6 rows and the default end of 9, indices 0 to 5 are
    // made, and an empty board makes none. The source must have been set before.
    void ReloadData(float position) override {
        reloads.push_back(position);
        cells.clear();
        const int32_t n = source->GetNumberOfCells(*this);
        for (int32_t i = start; i <= std::min(end, n - 1); ++i) cells.push_back(source->GetCellView(*this, i, i));
    }
    void RefreshActiveCellViews() override {}
    // Ignores the prefab and makes a complete new row on each call, so nothing is recycled and a
    // row holds no leftovers from another entry.
    RecycledCellView* GetCellView(const RecycledCellView&) override {
        auto& o = world.CreateUIObject("Row");
        auto& row = o.AddComponent<LeaderboardPlayerItemUI>();
        row._positionText = &world.CreateUIObject("Pos").AddComponent<::Halvrek::UI::Text>();
        row._nicknameText = &world.CreateUIObject("Name").AddComponent<::Halvrek::UI::Text>();
        row._frameObject = &world.CreateUIObject("Frame");
        row._frameImage = &world.CreateUIObject("FrameImage").AddComponent<::Halvrek::UI::Image>();
        // The order counts: the first three are the frames of ranks 1 to 3, the fourth is the
        // local player's.
        row._frameSprites = {"gold", "silver", "bronze", "mine"};
        row._foregroundImage = &world.CreateUIObject("Fg").AddComponent<::Halvrek::UI::Image>();
        row._activeForegroundSprite = "active";
        row._inactiveForegroundSprite = "inactive";
        row._avatarImage = &world.CreateUIObject("Avatar").AddComponent<::Halvrek::UI::Image>();
        return &row;
    }
    float GetScrollPositionForDataIndex(int32_t, bool) const override { return 0; }
    // The view learns the visible range from these two values, so a test scrolls by setting
    // `start` and `end`.
    int32_t StartDataIndex() const override { return start; }
    int32_t EndDataIndex() const override { return end; }
    ::Halvrek::UI::ScrollRect* ScrollRect() const override { return nullptr; }
    void OnBeginDrag(const PointerEventData&) override { ++drags; }
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData&) override {}
    std::vector<RecycledCellView*> ActiveCells() const override { return cells; }
    void ClearAll() override { ++clears; }
    float NormalizedScrollPosition() const override { return position; }
    // Keeps the target index and the first offset; the remaining arguments are not checked by the
    // tests.
    void JumpToDataIndex(int32_t index, float offset, float, bool, float) override { jumps.emplace_back(index, offset); }
    // The index counts visible cells, not board rows: with `start` at 195, Row(4) is the board's
    // index 199. An index outside the window throws.
    LeaderboardPlayerItemUI* Row(size_t i) const { return dynamic_cast<LeaderboardPlayerItemUI*>(cells.at(i)); }

    Engine::World& world;
    IRecycledCellSource* source = nullptr;
    std::vector<RecycledCellView*> cells;
    std::vector<float> reloads;
    std::vector<std::pair<int32_t, float>> jumps;
    int32_t start = 0, end = 9;
    int clears = 0, drags = 0;
    float position = 0;
};

// Holds the panel with the real director and doubles around it. The mediator is declared last and
// so destroyed first, while the view, the services and the doubles it refers to still exist.
class LeaderboardPanelTest : public ::testing::Test {
protected:
    LeaderboardPanelTest() {
        // Comes before Install, because it fills the settings and the edit that the installed
        // model is made with.
        Leaderboard::PrepareModelAndSettings(rig);
        rig.Install();
        // Must equal the key of the second board in Open, since the local board is looked up by
        // the device's region.
        device.regionName = "DE";
        auto& pinnedObject = world.CreateUIObject("Pinned");
        pinned = &pinnedObject.AddComponent<LeaderboardPlayerItemUI>();
        pinned->_positionText = &world.CreateUIObject("PinnedPos").AddComponent<::Halvrek::UI::Text>();
    }
    // Opens the panel on the two given boards. Tests call it once, before they touch `view` or
    // `mediator`, which are null until then.
    void Open(std::vector<LeaderboardEntry> global, std::vector<LeaderboardEntry> local = {}) {
        LeaderboardEntries::Boards boards;
        boards.TryAdd("Global", SharedLogic::RecordArray<LeaderboardEntry>(std::vector<SharedLogic::Box<LeaderboardEntry>>(global.begin(), global.end())));
        boards.TryAdd("DE", SharedLogic::RecordArray<LeaderboardEntry>(std::vector<SharedLogic::Box<LeaderboardEntry>>(local.begin(), local.end())));
        // Handed over before Initialize, which starts the load; the hub returns what it holds at
        // that moment.
        hub->boards = boards;
        auto& root = world.CreateUIObject("Leaderboard");
        view = &root.AddComponent<LeaderboardLobbyPanelViewUI>();
        view->_scroller = &rows;
        view->_playerView = pinned;
        view->_playerViewGroup = &pinned->gameObject().AddComponent<::Halvrek::UI::CanvasGroup>();
        view->_goToCurrentPositionGroup = &world.CreateUIObject("GoTo").AddComponent<::Halvrek::UI::CanvasGroup>();
        view->_backToTopGroup = &world.CreateUIObject("Top").AddComponent<::Halvrek::UI::CanvasGroup>();
        view->_currentRegionText = &world.CreateUIObject("Region").AddComponent<::Halvrek::UI::Text>();
        auto& t = world.CreateUIObject("RowTemplate");
        rowTemplate = &t.AddComponent<LeaderboardPlayerItemUI>();
        // The template is passed as a function that reads the member when called, and the player
        // is passed by dereferencing the shared pointer, which the fixture keeps alive.
        mediator = std::make_unique<LeaderboardLobbyPanelMediatorUI>(
            *view, LeaderboardLobbyPanelMediatorUI::Services{navigation, avatars, resources, director, rig,
                                                             [this] { return rowTemplate; }, *player, device, routines, tweens});
        mediator->Initialize();
        // One frame lets the load started by Initialize arrive, so the rows are there when Open
        // returns.
        rig.loop.RunFrame(0.1);
    }
    // Sums up a board as one pair per local row, followed by the row count. A single comparison
    // thus checks the place, that the player is listed once, and the size: 150 others give {151,
    // true}, {151, false}.
    std::vector<std::pair<int32_t, bool>> Places(const std::vector<LeaderboardPlayerData>& rows) const {
        std::vector<std::pair<int32_t, bool>> out;
        for (const auto& r : rows)
            if (r.isLocalPlayer) out.emplace_back(r.position, true);
        out.emplace_back(static_cast<int32_t>(rows.size()), false);
        return out;
    }

    MetaServicesRig rig;
    Engine::World world{rig.loop};
    Engine::TweenManager tweens{rig.loop};
    Tasks::StepRoutines routines{rig.loop};
    Client::Services::PlayerResourceDirector resources{rig.hub, rig, rig};
    std::shared_ptr<Hub> hub = std::make_shared<Hub>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    Engine::DeviceInfo device;
    Client::Leaderboard::LeaderboardDirector director{hub, rig, player, device};
    Navigation navigation;
    Avatars avatars;
    Rows rows{world};
    // These three raw pointers refer to components owned by the world, which outlives every use of
    // them in a test.
    LeaderboardPlayerItemUI* pinned = nullptr;
    LeaderboardPlayerItemUI* rowTemplate = nullptr;
    LeaderboardLobbyPanelViewUI* view = nullptr;
    std::unique_ptr<LeaderboardLobbyPanelMediatorUI> mediator;
};

// A player missing from a board is added at the end while there are fewer than 200 rows: 150
// others give row 151 and an empty board gives row 1. From 200 rows on, the player takes the last
// row instead, so the size stays at 200 or 250.
TEST_F(LeaderboardPanelTest, TheLocalPlayerIsPlacedOnEveryBoard) {
    // Needed just to get a mediator; the boards below are generated by direct calls.
    Open({});
    struct Case {
        int others;
        int32_t localPosition, rows;
    };
    for (const Case c : {Case{200, 200, 200}, Case{250, 250, 250}, Case{150, 151, 151}, Case{0, 1, 1}}) {
        std::vector<LeaderboardPlayerData> board;
        mediator->GeneratePlayersData(director.GetMyEntry(), Others(c.others), board);
        EXPECT_EQ(Places(board), (std::vector<std::pair<int32_t, bool>>{{c.localPosition, true}, {c.rows, false}})) << c.others;
        // Index 249 is the one replaced, so p248 must still stand right before the player.
        if (c.others == 250) {
            EXPECT_EQ(board[248].userId, "p248");  // the server's last row gave way
        }
    }
    auto listed = Others(10);
    // An entry already on the board is used where it stands and not added again: ten rows remain.
    // Its 300 trophies are fewer than the 993 of p7 behind it, yet it keeps place 7, so the order
    // comes from the list and not from a new sort.
    listed[6] = Entry("me", 300);
    std::vector<LeaderboardPlayerData> board;
    mediator->GeneratePlayersData(director.GetMyEntry(), listed, board);
    EXPECT_EQ(Places(board), (std::vector<std::pair<int32_t, bool>>{{7, true}, {10, false}}));
}

// The player is already among the nine entries at index 6, so no row is added and the default
// window shows the whole board.
TEST_F(LeaderboardPanelTest, RowsShowRankFrameLevelAndArena) {
    auto global = Others(9);
    global[6] = Entry("me", 250, 150);
    Open(global, Others(3));
    ASSERT_EQ(mediator->Displayed().size(), 9u);
    const auto& me = mediator->Displayed()[6];
    // Levels start at 0, 100 and 200 experience, so 150 falls into index 1, which is shown
    // counting from one. The arena works the same way with 250 trophies against 0, 200 and 400.
    EXPECT_EQ(me.level, 2);  // 150 experience: the second level
    EXPECT_EQ(me.arena, 2);  // 250 trophies: the second arena
    EXPECT_EQ(mediator->Displayed()[5].avatar, "avatar3");  // the server entry's avatar id
    std::vector<std::string> frames;
    for (size_t i = 0; i < 9; ++i) {
        auto* row = rows.Row(i);
        // A row without a frame hides the frame object, so its sprite says nothing and is written
        // as a dash here.
        frames.push_back(row->_frameObject->activeSelf() ? row->_frameImage->sprite : "-");
    }
    // Rank 7 gets the player's own frame, while the other ranks below the third have none.
    EXPECT_EQ(frames, (std::vector<std::string>{"gold", "silver", "bronze", "-", "-", "-", "mine", "-", "-"}));
    EXPECT_EQ(rows.Row(6)->_foregroundImage->sprite, "active");
    EXPECT_EQ(rows.Row(5)->_foregroundImage->sprite, "inactive");
    // The local row shows the player's current name and avatar, not the server's.
    EXPECT_EQ(rows.Row(6)->_nicknameText->text, "Me");
    EXPECT_EQ(rows.Row(6)->_avatarImage->sprite, "avatar5");
    EXPECT_EQ(pinned->_positionText->text, "7");
    // The view's index counts from zero while the pinned text counts from one, so 6 and "7" are
    // the same row.
    EXPECT_EQ(view->myIndex, 6);
}

// With 200 others the player takes the last row without having earned that place, so the row shows
// dashes instead of "200". The row before it keeps its real number.
TEST_F(LeaderboardPanelTest, AFullBoardShowsDashesForThePlayersPlace) {
    Open(Others(200));
    // The window covers indices 195 to 199, which makes Row(4) the player and Row(3) rank 199.
    rows.start = 195;
    rows.end = 199;
    // Moving the window does not touch the existing cells; Show reloads them.
    mediator->Show();
    EXPECT_EQ(rows.Row(4)->_positionText->text, "---");
    EXPECT_EQ(rows.Row(3)->_positionText->text, "199");
}

// The player's index is 30. The default window 0 to 9 does not contain it, so the pinned row and
// the jump button show; at the top there is nothing to go back to. The window 25 to 31 contains it
// and lies below the top, so all three turn around.
TEST_F(LeaderboardPanelTest, PinnedRowAndButtonsFollowTheVisibleRange) {
    Open(Others(30));  // the player is row 31
    view->PositionCalculation();
    // The groups change by tweens, so the loop runs a whole second before their state is read.
    rig.loop.RunFrame(1);
    EXPECT_TRUE(view->_playerViewGroup->gameObject().activeSelf());
    EXPECT_TRUE(view->_goToCurrentPositionGroup->gameObject().activeSelf());
    EXPECT_FALSE(view->_backToTopGroup->gameObject().activeSelf());
    rows.start = 25;
    rows.end = 31;
    view->PositionCalculation();
    rig.loop.RunFrame(1);
    EXPECT_FALSE(view->_playerViewGroup->gameObject().activeSelf());
    EXPECT_FALSE(view->_goToCurrentPositionGroup->gameObject().activeSelf());
    EXPECT_TRUE(view->_backToTopGroup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(view->_backToTopGroup->alpha, 1);
    mediator->ClickButton(LeaderboardAction::OnClickGoToCurrentPosition);
    mediator->ClickButton(LeaderboardAction::OnClickBackToTop);
    mediator->ClickButton(LeaderboardAction::OnClickHome);
    // The jump to the player aims at index 30 with an offset of 0.5, the one to the top at index 0
    // with no offset. The home button adds no jump and closes the panel instead.
    EXPECT_EQ(rows.jumps, (std::vector<std::pair<int32_t, float>>{{30, 0.5f}, {0, 0}}));
    EXPECT_EQ(navigation.lines, std::vector<std::string>{"close"});
}

// Board sizes tell which one is shown: 5 others plus the player make 6 rows globally, 2 others
// plus the player make 3 locally. The local caption also carries the device's region in brackets.
TEST_F(LeaderboardPanelTest, RegionSwitchAlternatesTheBoards) {
    Open(Others(5), Others(2));
    EXPECT_EQ(mediator->Displayed().size(), 6u);
    EXPECT_EQ(view->_currentRegionText->text, "Leaderboard/GlobalRegion");
    mediator->RegionSwitched(0);
    EXPECT_EQ(mediator->Displayed().size(), 3u);
    EXPECT_EQ(view->_currentRegionText->text, "Leaderboard/LocalRegion [DE]");
    mediator->RegionSwitched(1);
    EXPECT_EQ(mediator->Displayed().size(), 6u);
}

// Built by hand because Open puts boards into the hub and leaves the loader unset. The loader must
// disappear even when nothing was loaded, or the panel would look as if it were still waiting.
TEST_F(LeaderboardPanelTest, ABoardMissingFromTheAnswerLeavesBothEmpty) {
    hub->boards.reset();
    auto& root = world.CreateUIObject("Leaderboard");
    view = &root.AddComponent<LeaderboardLobbyPanelViewUI>();
    view->_loader = &world.CreateUIObject("Loader");
    view->_scroller = &rows;
    mediator = std::make_unique<LeaderboardLobbyPanelMediatorUI>(
        *view, LeaderboardLobbyPanelMediatorUI::Services{navigation, avatars, resources, director, rig, {}, *player, device, routines, tweens});
    mediator->Initialize();
    rig.loop.RunFrame(0.1);
    EXPECT_FALSE(view->_loader->activeSelf());
    EXPECT_TRUE(mediator->Displayed().empty());
    EXPECT_TRUE(mediator->GlobalRows().empty());
}

// A press and a release on the same row count as a tap and open that row's profile.
TEST_F(LeaderboardPanelTest, ATapOpensTheProfileAndTheReturnRebuildsAtTheSavedPosition) {
    Open(Others(5));
    // The scroller stands here when the profile opens; the Show below must reload at this position
    // and not at the top.
    rows.position = 0.4f;
    auto* row = rows.Row(2);
    row->OnPointerDown.Invoke({}, row);
    row->OnPointerUp.Invoke(row);
    EXPECT_EQ(navigation.lines, std::vector<std::string>{"profile p2"});
    // A drag is no tap.
    row->OnPointerDown.Invoke({}, row);
    row->OnBeginDrag.Invoke({}, row);
    row->OnPointerUp.Invoke(row);
    // The drag reaches the scroller instead, so dragging on a row still scrolls the board, and the
    // release after it opens no second profile.
    EXPECT_EQ(rows.drags, 1);
    EXPECT_EQ(navigation.lines.size(), 1u);
    mediator->Show();
    EXPECT_FLOAT_EQ(rows.reloads.back(), 0.4f);
    // The pinned row opens the player's own profile.
    pinned->OnPointerDown.Invoke({}, pinned);
    pinned->OnPointerUp.Invoke(pinned);
    EXPECT_EQ(navigation.lines.back(), "profile me");
}

}  // namespace
}  // namespace Halvrek::Testing
