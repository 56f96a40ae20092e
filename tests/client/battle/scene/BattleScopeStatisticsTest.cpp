// The battle scope's statistics count what the player does through the scope's own services: a squad
// order the order manager sends and a card the hand plays; the efficiency manager knows no cards
// without the application's card types.
#include <gtest/gtest.h>

#include "BattleScopeKit.h"
#include "client/battle/hud/BattleStatisticsCollector.h"
#include "client/battle/input/OrderManager.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

TEST(BattleInstallerTest, TheScopesStatisticsCountEverySentOrderAndPlayedCard) {
    BattleScopeRig rig;
    ASSERT_TRUE(rig.StartBattle().empty());
    ASSERT_TRUE(rig.session.Start());
    auto collector = rig.battle->Resolve<Statistics::BattleStatisticsCollector>();
    auto orders = rig.battle->Resolve<OrderManager>();
    auto manager = rig.battle->Resolve<BattleManager>();
    collector->Start(GameType::FakeMultiplayer, "", true, 0);
    EXPECT_EQ(collector->OrdersCount(), 0);

    manager->LocalPlayerIdTeam = 0;
    FakeTroopView view(Troops::TroopType::Squad, {0, 0, -10});
    view.entity = {3, 1};
    auto squad = manager->AddTroop(view, "guard-1", 0, 0);
    orders->Select(squad, true);
    orders->SetOrder(squad, TypeAction::Tap, nullptr);  // a cancel, sent at once
    orders->SetOrder(squad, TypeAction::DoubleTap, nullptr);  // a defence
    EXPECT_EQ(orders->OrdersSent(), 2);
    rig.battle->Hub()->Fire(CardAppliedSignal{});  // the hand's word that a card was played
    EXPECT_EQ(collector->OrdersCount(), 3);

    // Without the application's card types every efficiency is neutral.
    auto efficiency = rig.battle->Resolve<OrderEfficiencyManager>();
    EXPECT_EQ(efficiency->GetEfficiency(*squad, *squad), OrderEfficiencyManager::EfficiencyType::Neutral);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
