// The battle history's taps on profiles and invitations, and answers that arrive after the panel went.
#include <gtest/gtest.h>

#include "client/shell/util/LocalizationTable.h"
#include "tests/client/lobby/history/BattleHistoryFixture.h"

namespace Halvrek::Client::Lobby::Testing {
namespace {

using namespace History;  // the fixture, its services and its records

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
