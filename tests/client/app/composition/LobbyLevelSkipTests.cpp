// The war pass's level-skip confirmation over the real war pass and meta commands: buying runs the real
// purchase, and at the last level nothing is bought.
#include <gtest/gtest.h>

#include "client/quests/WarPassSystem.h"
#include "client/quests/ui/ConfirmationLobbyPanel.h"
#include "client/services/PlayerResourceDirector.h"
#include "tests/client/app/composition/QuestScreensRig.h"

namespace Halvrek::Client {
namespace {

using Testing::QuestScreensStanding;
using LobbyQuestScreensTest = Testing::QuestScreensTest;

// Buying on the level-skip confirmation runs the real purchase: the season's tokens rise to the next
// level, its price leaves the gems and the confirmation closes; with the last level reached, nothing is
// bought a second time.
TEST_F(LobbyQuestScreensTest, ConfirmingTheLevelSkipBuysTheNextLevel) {
    auto warPass = App().Resolve<WarPass::WarPassSystem>();
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    ASSERT_EQ(resources->Gems(), QuestScreensStanding::Gems);
    Conductor()->OpenConfirmationPanel();
    auto confirmation = Conductor()->GetActivePanel<WarPass::ConfirmationLobbyPanelMediatorUI>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->OnAction(WarPass::ConfirmationAction::OnClickBuy);
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::NextLevelTokens);
    EXPECT_EQ(resources->Gems(), QuestScreensStanding::Gems - QuestScreensStanding::SkipPrice);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});

    Conductor()->OpenConfirmationPanel();
    confirmation = Conductor()->GetActivePanel<WarPass::ConfirmationLobbyPanelMediatorUI>();
    ASSERT_NE(confirmation, nullptr);
    confirmation->OnAction(WarPass::ConfirmationAction::OnClickBuy);
    EXPECT_EQ(warPass->Tokens(), QuestScreensStanding::NextLevelTokens);
    EXPECT_EQ(resources->Gems(), QuestScreensStanding::Gems - QuestScreensStanding::SkipPrice);
}

} // namespace
} // namespace Halvrek::Client
