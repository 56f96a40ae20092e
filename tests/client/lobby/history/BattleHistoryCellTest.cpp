// The battle history's cells as the list shows them: the result's look, the decks and cost texts, the live
// time-ago text, the fade and press animations, tap versus drag, and the invite-sent notification.
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenRect.h"
#include "tests/client/lobby/history/BattleHistoryFixture.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using namespace History;  // the fixture, its services and its records

struct HistoryCellTest : HistoryRig {
    void List(std::vector<BattleResultData> records) {
        services->results.emplace();
        services->results->values.emplace();
        for (auto& r : records) services->results->values->push_back(std::move(r));
        screen->Initialize();
        rig.Frame();
    }
    static Engine::Vector2 Centre(Engine::GameObject& object) {
        const Engine::Rect r = Halvrek::UI::ScreenRectOf(dynamic_cast<Engine::RectTransform&>(object.transform()), nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static Halvrek::UI::PointerEventData At(Engine::Vector2 p) {
        Halvrek::UI::PointerEventData e;
        e.position = p;
        return e;
    }
    static int ShownSlots(const BattleHistoryPersonDataUI& side) {
        int n = 0;
        for (auto* slot : side.slots) n += slot->activeSelf() ? 1 : 0;
        return n;
    }
};

// Each result takes the banner and colours of its entry; a result with no entry (the draw here) keeps its
// text, with no banner and a transparent black text.
TEST_F(HistoryCellTest, TheResultsLookTheDecksAndTheCostTexts) {
    auto sixCards = Record(0, false, "rival", 6);
    (*sixCards.players)[1]->selectedCards->resize(6);
    auto sevenCards = Record(0, false, "rival", 7);
    (*sevenCards.players)[1]->selectedCards->resize(6);
    List({sixCards, Record(1, false, "rival", 8), Record(2, false, "rival", 6), sevenCards});
    struct Row {
        size_t cell;
        const char* banner;
        Mathf::Color text, trophy;
        int playerSlots, opponentSlots, columns;
    };
    const std::vector<Row> rows{
        {0, "banner/win", {0, 0.5f, 0, 1}, {0, 1, 0, 1}, 6, 6, 3},
        {1, "banner/lose", {0.5f, 0, 0, 1}, {1, 0, 0, 1}, 8, 8, 4},
        {2, "", {0, 0, 0, 0}, {1, 1, 1, 1}, 6, 8, 4},
        // Seven cards do not fit the 6-card grid's two rows.
        {3, "banner/win", {0, 0.5f, 0, 1}, {0, 1, 0, 1}, 7, 6, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cell);
        if (row.cell == 3) list->SetScrollPosition(400);  // the fourth cell is made once scrolled to
        BattleHistoryItemViewUI& cell = Cell(row.cell);
        EXPECT_EQ(cell._topSprite->sprite, row.banner);
        EXPECT_EQ(cell._battleResult->color, row.text);
        EXPECT_EQ(cell._playerData.additionalTrophy->color, row.trophy);
        EXPECT_EQ(cell._playerData.additionalTrophy->text, "+12");
        EXPECT_EQ(cell._opponentData.additionalTrophy->text, "-7");
        EXPECT_EQ(ShownSlots(cell._playerData), row.playerSlots);
        EXPECT_EQ(ShownSlots(cell._opponentData), row.opponentSlots);
        EXPECT_EQ(cell._playerData.gridLayoutGroup->constraintCount, row.columns);
        EXPECT_EQ(cell._opponentData.gridLayoutGroup->constraintCount, row.columns);
        EXPECT_EQ(cell._playerData.armyCostText->text, "39");
        EXPECT_EQ(cell._playerData.averageCostText->text, "4<voffset=9><size=20>.8</size></voffset>");
        EXPECT_EQ(cell._playerData.nickname->text, "New name");
        EXPECT_EQ(cell._opponentData.nickname->text, "Rival");
        // The player as they are now, the opponent as the record has them.
        EXPECT_EQ(cell._playerData.avatar->sprite, "avatars/9");
        EXPECT_EQ(cell._opponentData.avatar->sprite, "avatars/7");
        EXPECT_EQ(cell._typeGameModeText->text, "BattleMode/FlagPoints/Name");
        EXPECT_EQ(cell._timeLenght->text, "03:07");
        EXPECT_EQ(cell._iconGameMode->sprite, "BattleVariantIcon_FlagPoints");
    }
    list->SetScrollPosition(0);
    // The slots hold the deck's cards in order, with the shown level.
    Halvrek::UI::Text* code = nullptr;
    Halvrek::UI::Text* level = nullptr;
    BindChild(Cell(0)._playerData.slots[2]->transform(), "card", code);
    BindChild(Cell(0)._playerData.slots[2]->transform(), "cardLevel", level);
    ASSERT_TRUE(code && level);
    EXPECT_EQ(code->text, "card2");
    EXPECT_EQ(level->text, "3");
}

// A single battle stands in the middle of the list, which then has nothing to scroll.
TEST_F(HistoryCellTest, ASingleBattleIsCentredInTheList) {
    List({Record(0, false, "rival")});
    const Engine::Vector2 cell = Centre(Cell(0).gameObject());
    const Engine::Vector2 whole = Centre(*FindDescendant(root->transform(), "_battleHistoryScroller"));
    EXPECT_NEAR(cell.x, whole.x, 0.01f);
    EXPECT_NEAR(cell.y, whole.y, 0.01f);
    list->SetScrollPosition(300);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0.0f);
}

// A battle 59 s ago shows the seconds; one second later the minute, without any refill.
TEST_F(HistoryCellTest, TheTimeAgoFollowsTheClockWhileShown) {
    auto record = Record(0, false, "rival");
    record.timeStamp = rig.wall.UtcNow() - Wire::TimeSpan::FromSeconds(59);
    List({record});
    EXPECT_EQ(Cell(0)._battlePastTime->text, BattleHistoryItemViewUI::TimeAgoText(59));
    rig.wall.Advance(Wire::TimeSpan::FromSeconds(1));
    rig.Frame();
    EXPECT_EQ(Cell(0)._battlePastTime->text, BattleHistoryItemViewUI::TimeAgoText(60));
    EXPECT_NE(BattleHistoryItemViewUI::TimeAgoText(59), BattleHistoryItemViewUI::TimeAgoText(60));
}

// A new cell fades in over 0.6 s; a press on a side shrinks its parts to 0.95 over 0.2 s.
TEST_F(HistoryCellTest, CellsFadeInAndPressedSidesShrink) {
    List({Record(0, false, "rival")});
    auto* group = Cell(0).gameObject().GetComponent<Halvrek::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 1.0f);
    rig.Frames(7);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    BattleHistoryItemViewUI& cell = Cell(0);
    Engine::Transform* part = cell._opponentData.pressedAnimation.at(0);
    cell.OnOpponentScaleDown();
    EXPECT_TRUE(cell.HasOpponentScaleDown());
    rig.Frames(3);
    EXPECT_FLOAT_EQ(part->localScale().x, BattleHistoryItemViewUI::PressedScale);
    cell.OnOpponentScaleUp();
    rig.Frames(3);
    EXPECT_FALSE(cell.HasOpponentScaleDown());
    EXPECT_FLOAT_EQ(part->localScale().x, 1.0f);
}

// A press and release on the add-friend button invites; a press that turns into a drag scrolls the list,
// restores the pressed side and taps nothing. The invite-sent notification hides 1.3 s later.
TEST_F(HistoryCellTest, ATapInvitesADragScrollsAndTheNotificationHides) {
    List({Record(0, false, "rival"), Record(0, false, "second"), Record(0, false, "third"), Record(0, false, "fourth")});
    BattleHistoryItemViewUI& cell = Cell(0);
    const auto button = Centre(*cell._addFriendButtonRoot);
    const auto opponent = Centre(cell._opponentData.rootPersonInfo->gameObject());
    ASSERT_TRUE(cell.PositionInAddFriendButton(button));
    ASSERT_TRUE(cell.PositionInOpponentRect(opponent));
    ASSERT_FALSE(cell.PositionInPlayerRect(opponent));

    // A drag that starts on the opponent's plate.
    cell.OnPointerDown(At(opponent));
    EXPECT_TRUE(cell.HasOpponentScaleDown());
    cell.OnBeginDrag(At(opponent));
    EXPECT_FALSE(cell.HasOpponentScaleDown());
    auto moved = At({opponent.x - 300, opponent.y});
    moved.delta = {-300, 0};
    cell.OnDrag(moved);
    cell.OnEndDrag(moved);
    cell.OnPointerUp(At(button));  // the release after a drag is no tap
    rig.Frame();
    EXPECT_GT(list->ScrollPosition(), 0.0f);
    EXPECT_TRUE(services->invites.empty());

    // A tap on the button.
    list->SetScrollPosition(0);
    BattleHistoryItemViewUI& first = Cell(0);
    first.OnPointerDown(At(Centre(*first._addFriendButtonRoot)));
    first.OnPointerUp(At(Centre(*first._addFriendButtonRoot)));
    rig.Frame();
    EXPECT_EQ(services->invites, (Lines{"rival"}));
    EXPECT_TRUE(On("_completedInviteSentNotification"));
    rig.Frames(11);
    EXPECT_TRUE(On("_completedInviteSentNotification"));
    rig.Frames(3);
    EXPECT_FALSE(On("_completedInviteSentNotification"));
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing
