/*
 * Checks the history's text and result helpers as plain calls, then the list they feed on a
 * running screen. The screen tests prepare the services' answers first, call Initialize, run one
 * frame and then read the objects that are on and the data of the visible cells. Cells are reached
 * by record index, so a record scrolled out of view has no cell to read.
 */
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "tests/client/lobby/history/BattleHistoryFixture.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using namespace History;  // the fixture, its services and its records

TEST(BattleHistoryTexts, TrophiesLengthAndResults) {
    EXPECT_EQ(TrophyChangeText(0), "");
    EXPECT_EQ(TrophyChangeText(12), "+12");
    EXPECT_EQ(TrophyChangeText(-7), "-7");
    EXPECT_EQ(BattleLengthText(Wire::TimeSpan::FromSeconds(187)), "03:07");
    EXPECT_EQ(BattleLengthText(Wire::TimeSpan::FromSeconds(59)), "00:59");
    auto record = Record(2, false, "rival");
    // A winnerId of 2 is a draw for both sides. With 1 the first side loses and the second wins,
    // so the value is compared with the side's place in the players list.
    EXPECT_EQ(SideResult(record, &*(*record.players)[0]), BattleResult::Draw);
    EXPECT_EQ(SideResult(record, &*(*record.players)[1]), BattleResult::Draw);
    record.winnerId = 1;
    EXPECT_EQ(SideResult(record, &*(*record.players)[0]), BattleResult::Defeat);
    EXPECT_EQ(SideResult(record, &*(*record.players)[1]), BattleResult::Victory);
    // A missing side is answered with a defeat instead of being dereferenced.
    EXPECT_EQ(SideResult(record, nullptr), BattleResult::Defeat);
}

TEST(BattleHistoryTexts, TheTimeAgoTakesTheTwoLargestUnitsIntoTheTranslation) {
    // The current table is shared beyond this test, so it is cleared at the start and again at the
    // end to keep these short unit texts away from other tests.
    auto& table = LocalizationTable::Current();
    table.Clear();
    for (auto [key, text] : {std::pair{"M", "m"}, std::pair{"S", "s"}, std::pair{"H", "h"}, std::pair{"D", "d"}}) table.SetText(key, text);
    struct Row {
        const char* ago;
        int64_t seconds;
        const char* expected;
    };
    // The larger unit stays even at zero: 59 seconds give 0m 59s. The third row is 10920 seconds,
    // which is 3 hours and 2 minutes.
    const std::vector<Row> rows{
        {"{0} ago", 59, "0m 59s ago"},
        {"{0} ago", 60, "1m 0s ago"},
        {"{0} ago", 3 * 3600 + 120, "3h 2m ago"},
        {"ago", 59, "0m 59s ago"},  // a translation without the place follows the time
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        table.SetText("BattleHistory/Ago", row.ago);
        EXPECT_EQ(BattleHistoryItemViewUI::TimeAgoText(row.seconds), row.expected);
    }
    table.Clear();
}

TEST_F(HistoryRig, NoHistoryShowsTheEmptyText) {
    // services->results is left unset here, and an absent answer must still end the loading and
    // show the empty text.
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
    // An ASSERT, because the checks below index into these cells.
    ASSERT_EQ(screen->Displayed().size(), 4u);
    const BattleHistoryCellData& win = Cell(0).Data();
    EXPECT_EQ(win.player.nickname, "New name");
    EXPECT_EQ(win.player.avatarId, 9);
    EXPECT_EQ(win.player.result, BattleResult::Victory);
    EXPECT_EQ(win.opponent.result, BattleResult::Defeat);
    EXPECT_EQ(win.player.trophyChange, "+12");
    EXPECT_EQ(win.opponent.trophyChange, "-7");
    // An average of 4.8 arrives as two texts, the whole part and the fraction with its point.
    EXPECT_EQ(win.player.averageCost, "4");
    EXPECT_EQ(win.player.averageCostFraction, ".8");
    EXPECT_EQ(win.player.cards.size(), 6u);
    EXPECT_EQ(win.player.cards[2].level, 3);
    EXPECT_TRUE(win.eightCardLayout);  // the opponent's eight cards decide
    EXPECT_EQ(win.modeText, "BattleMode/FlagPoints/Name");
    EXPECT_EQ(win.mapName, "MainMap/meadow");
    EXPECT_EQ(win.resultText, "Victory");
    EXPECT_EQ(win.lengthText, "03:07");
    // The offer needs a battle that was not friendly, against a real user who is not yet a friend.
    // Each later record breaks one of these.
    EXPECT_TRUE(win.showAddFriend);
    EXPECT_EQ(Cell(1).Data().resultText, "Friends/FriendlyBattle - Defeat");
    EXPECT_FALSE(Cell(1).Data().showAddFriend);  // friendly
    EXPECT_FALSE(Cell(2).Data().showAddFriend);  // already a friend
    EXPECT_EQ(Cell(0).gameObject().name(), "Cell 0");
    // Three cells of 400 fill the list of 1200: the fourth record is made only when scrolled to, from a
    // cell that scrolled out.
    EXPECT_EQ(Shown(3), nullptr);
    EXPECT_EQ(list->CreatedCells(), 3u);
    // Scrolling by 400 moves the list by one cell, so records 1 to 3 are in view and the cell of
    // record 0 is reused.
    list->SetScrollPosition(400);
    ASSERT_NE(Shown(3), nullptr);
    EXPECT_FALSE(Cell(3).Data().showAddFriend);  // the computer
    EXPECT_EQ(Shown(0), nullptr);
    EXPECT_EQ(list->CreatedCells(), 3u);
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
