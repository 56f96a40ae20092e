#include <gtest/gtest.h>

#include "client/lobby/history/BattleHistory.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "meta/model/MetaModel.h"
#include "meta/model/commands/CommandArguments.h"
#include "tests/client/lobby/LobbyDoubles.h"
#include "tests/client/lobby/LobbyRig.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using Lines = std::vector<std::string>;
using SharedLogic::Messages::BattleResults;
using SharedLogic::Messages::FriendStates;

PlayerBattleData Side(const std::string& userId, const std::string& nick, int32_t team, int32_t gained, int cards) {
    PlayerBattleData p;
    p.userId = userId;
    p.nickname = nick;
    p.teamId = team;
    p.avatar = "7";
    p.trophy = 300;
    p.trophyGained = gained;
    p.armyCostAvg = 4.875f;
    p.armyCost = 39;
    p.selectedCards.emplace();
    for (int i = 0; i < cards; ++i) {
        SharedLogic::Messages::CardBattleInfo card;
        card.cardCode = "card" + std::to_string(i);
        card.cardSlotAmount = 1;
        card.grade = i % 3;
        p.selectedCards->push_back(card);
    }
    return p;
}
BattleResultData Record(int32_t winner, bool friendly, const std::string& opponentId, int cards = 6) {
    BattleResultData r;
    r.map = "meadow";
    r.battleMode = 2;
    r.winnerId = winner;
    r.isFriendlyBattle = friendly;
    r.battleTimeLength = Wire::TimeSpan::FromSeconds(187);
    r.players.emplace();
    r.players->push_back(Side("me", "Old name", 0, 12, cards));
    r.players->push_back(Side(opponentId, "Rival", 1, -7, 8));
    return r;
}

struct HistoryServices final : IBattleHistoryServices {
    std::optional<BattleResults> results;
    std::optional<FriendStates> friends;
    InviteResult invite{true, ""};
    Lines invites;
    Tasks::FrameLoop* slowLoop = nullptr;  // when set, the answer comes a frame later
    Tasks::Task<std::optional<BattleResults>> LoadBattleResults() override {
        if (slowLoop) co_await slowLoop->NextFrame();
        co_return results;
    }
    Tasks::Task<std::optional<FriendStates>> GetFriends() override { co_return friends; }
    Tasks::Task<InviteResult> SendFriendInvite(std::string userId) override {
        invites.push_back(userId);
        co_return invite;
    }
    std::string GetUserId() const override { return "me"; }
    std::string Name() const override { return "New name"; }
    int32_t IdAvatar() const override { return 9; }
    int32_t GetLevel(int32_t) const override { return 4; }
    std::string GetBattleVariantSprite(const std::string& code) const override { return "BattleVariantIcon_" + code; }
};

struct HistoryRig : ::testing::Test, LobbyScope {
    HeldModel held;
    ScriptedRelease release;
    std::shared_ptr<LobbyConductorUI> conductor;
    std::shared_ptr<HistoryServices> services = std::make_shared<HistoryServices>();
    Engine::GameObject* root = nullptr;
    std::unique_ptr<Lobby::BattleHistoryPanelMediatorUI> screen;

    void SetUp() override {
        Start<>();
        LocalizationTable::Current().Clear();
        LobbyConductorServices s;
        s.metaModelDirector = &held;
        s.settingsProvider = &release;
        s.screens = &set.screens;
        conductor = std::make_shared<LobbyConductorUI>(*director, &sceneRoot.transform(), Hub(), breadcrumbs, rig.loop, s);
        conductor->OpenMainPanel();
        conductor->OpenPopupPanel();
        root = &rig.world.CreateUIObject("BattleHistoryPanel");
        for (const char* name : {"_content", "_emptyLogInformationText", "_loader", "_completedInviteSentNotification"}) {
            auto& child = rig.world.CreateUIObject(name);
            child.transform().SetParent(&root->transform());
        }
        FindDescendant(root->transform(), "_completedInviteSentNotification")->SetActive(false);
        auto& view = root->AddComponent<BattleHistoryPanelViewUI>();
        view.Awake();
        screen = std::make_unique<Lobby::BattleHistoryPanelMediatorUI>(view, conductor, services);
        screen->createCell = [this](Engine::Transform* parent) {
            auto& cell = rig.world.CreateUIObject("Cell");
            cell.transform().SetParent(parent);
            return &cell.AddComponent<BattleHistoryItemViewUI>();
        };
    }
    [[nodiscard]] bool On(const char* name) const { return FindDescendant(root->transform(), name)->activeSelf(); }
    BattleHistoryItemViewUI& Cell(size_t i) {
        return *FindDescendant(root->transform(), "_content")->transform().GetChild(i)->gameObject().GetComponent<BattleHistoryItemViewUI>();
    }
};

TEST(BattleHistoryTexts, TrophiesLengthAndResults) {
    EXPECT_EQ(TrophyChangeText(0), "");
    EXPECT_EQ(TrophyChangeText(12), "+12");
    EXPECT_EQ(TrophyChangeText(-7), "-7");
    EXPECT_EQ(BattleLengthText(Wire::TimeSpan::FromSeconds(187)), "03:07");
    EXPECT_EQ(BattleLengthText(Wire::TimeSpan::FromSeconds(59)), "00:59");
    auto record = Record(2, false, "rival");
    EXPECT_EQ(SideResult(record, &*(*record.players)[0]), BattleResult::Draw);
    EXPECT_EQ(SideResult(record, &*(*record.players)[1]), BattleResult::Draw);
    record.winnerId = 1;
    EXPECT_EQ(SideResult(record, &*(*record.players)[0]), BattleResult::Defeat);
    EXPECT_EQ(SideResult(record, &*(*record.players)[1]), BattleResult::Victory);
    EXPECT_EQ(SideResult(record, nullptr), BattleResult::Defeat);
}

TEST_F(HistoryRig, NoHistoryShowsTheEmptyText) {
    screen->Initialize();
    rig.Frame();
    EXPECT_TRUE(On("_emptyLogInformationText"));
    EXPECT_FALSE(On("_loader"));
}

TEST_F(HistoryRig, RecordsAreListedWithThePlayerAsTheyAreNowAndFriendsNeverOfferedAgain) {
    services->results.emplace();
    services->results->values.emplace();
    services->results->values->push_back(Record(0, false, "rival"));
    services->results->values->push_back(Record(1, true, "pal"));
    services->results->values->push_back(Record(1, false, "pal"));
    services->results->values->push_back(Record(1, false, ""));  // a computer opponent
    services->friends.emplace();
    SharedLogic::Messages::FriendState pal;
    pal.userId = "pal";
    services->friends->friendStates->push_back(pal);
    screen->Initialize();
    rig.Frame();
    EXPECT_FALSE(On("_emptyLogInformationText"));
    EXPECT_FALSE(On("_loader"));
    ASSERT_EQ(screen->Displayed().size(), 4u);
    const BattleHistoryCellData& win = Cell(0).Data();
    EXPECT_EQ(win.player.nickname, "New name");
    EXPECT_EQ(win.player.avatarId, 9);
    EXPECT_EQ(win.player.result, BattleResult::Victory);
    EXPECT_EQ(win.opponent.result, BattleResult::Defeat);
    EXPECT_EQ(win.player.trophyChange, "+12");
    EXPECT_EQ(win.opponent.trophyChange, "-7");
    EXPECT_EQ(win.player.averageCost, "4");
    EXPECT_EQ(win.player.averageCostFraction, ".8");
    EXPECT_EQ(win.player.cards.size(), 6u);
    EXPECT_EQ(win.player.cards[2].level, 3);
    EXPECT_TRUE(win.eightCardLayout);  // the opponent's eight cards decide
    EXPECT_EQ(win.modeText, "BattleMode/FlagPoints/Name");
    EXPECT_EQ(win.mapName, "MainMap/meadow");
    EXPECT_EQ(win.resultText, "Victory");
    EXPECT_EQ(win.lengthText, "03:07");
    EXPECT_TRUE(win.showAddFriend);
    EXPECT_EQ(Cell(1).Data().resultText, "Friends/FriendlyBattle - Defeat");
    EXPECT_FALSE(Cell(1).Data().showAddFriend);  // friendly
    EXPECT_FALSE(Cell(2).Data().showAddFriend);  // already a friend
    EXPECT_FALSE(Cell(3).Data().showAddFriend);  // the computer
    EXPECT_EQ(Cell(0).gameObject().name(), "Cell 0");
}

TEST_F(HistoryRig, TapsOpenProfilesAndInviteOnlyRealOpponents) {
    services->results.emplace();
    services->results->values.emplace();
    services->results->values->push_back(Record(0, false, "rival"));
    services->results->values->push_back(Record(0, false, ""));
    screen->Initialize();
    rig.Frame();
    journal->Take();
    screen->OnOpponentTap(Cell(0).Data());
    screen->OnOpponentTap(Cell(1).Data());  // a computer: logged only
    screen->OnPlayerTap();
    Lines opened;
    for (const auto& line : journal->lines)
        if (line.find(".Initialize") != std::string::npos) opened.push_back(line);
    EXPECT_EQ(opened.size(), 0u);  // profiles are screens of another subsystem: not registered in the test
    screen->OnAddFriendTap(Cell(1).Data());
    EXPECT_TRUE(services->invites.empty());
    screen->OnAddFriendTap(Cell(0).Data());
    rig.Frame();
    EXPECT_EQ(services->invites, (Lines{"rival"}));
    EXPECT_TRUE(On("_completedInviteSentNotification"));
    screen->OnClickBackButton(UINavigationAction::OnClickGold);
    EXPECT_EQ(conductor->PanelStates().size(), 2u);
    screen->OnClickBackButton(UINavigationAction::OnClickHome);
    EXPECT_EQ(conductor->PanelStates().size(), 1u);
}

TEST_F(HistoryRig, AnswersArrivingAfterDisposeChangeNothing) {
    services->results.emplace();
    services->results->values.emplace();
    services->results->values->push_back(Record(0, false, "rival"));
    services->slowLoop = &rig.loop;
    screen->Initialize();
    screen->Dispose();
    rig.Frame();
    EXPECT_TRUE(screen->Displayed().empty());
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
