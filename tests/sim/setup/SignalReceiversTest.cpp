// Every signal reaches its reacting systems in list order: for each signal, the positions (from 1)
// of the systems of the battle's list that implement its interface.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/simkit/nav/SimTriggerInfo.h"
#include "sim/schema/frame/signals/ISignalActivateArmyBotControl.h"
#include "sim/schema/frame/signals/ISignalApplyAuraToSquad.h"
#include "sim/schema/frame/signals/ISignalApplyCard.h"
#include "sim/schema/frame/signals/ISignalApplyPerk.h"
#include "sim/schema/frame/signals/ISignalApplySpell.h"
#include "sim/schema/frame/signals/ISignalApplyStun.h"
#include "sim/schema/frame/signals/ISignalBodyHeal.h"
#include "sim/schema/frame/signals/ISignalBodySetStunned.h"
#include "sim/schema/frame/signals/ISignalCheckArmyDefeated.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentAdjustPlayerLevel.h"
#include "sim/schema/frame/signals/ISignalInitializeBotAgentWithMaxLevel.h"
#include "sim/schema/frame/signals/ISignalInitializeTrapDamage.h"
#include "sim/schema/frame/signals/ISignalLaunchProjectile.h"
#include "sim/schema/frame/signals/ISignalLaunchStraightProjectile.h"
#include "sim/schema/frame/signals/ISignalOnApplyBerserk.h"
#include "sim/schema/frame/signals/ISignalOnApplyFear.h"
#include "sim/schema/frame/signals/ISignalOnBattleEnded.h"
#include "sim/schema/frame/signals/ISignalOnCardApplied.h"
#include "sim/schema/frame/signals/ISignalOnClientReady.h"
#include "sim/schema/frame/signals/ISignalOnFlagCaptured.h"
#include "sim/schema/frame/signals/ISignalOnFlagsSpawned.h"
#include "sim/schema/frame/signals/ISignalOnPlayerDataSet.h"
#include "sim/schema/frame/signals/ISignalOnPlayerSendEmojiSignal.h"
#include "sim/schema/frame/signals/ISignalOnSetSquadOrder.h"
#include "sim/schema/frame/signals/ISignalOnSpawnHolderDestroyed.h"
#include "sim/schema/frame/signals/ISignalOnSquadDead.h"
#include "sim/schema/frame/signals/ISignalOnTakeDamage.h"
#include "sim/schema/frame/signals/ISignalPauseBattle.h"
#include "sim/schema/frame/signals/ISignalProjectileOnGround.h"
#include "sim/schema/frame/signals/ISignalRemoveBotAgent.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByApply.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByDamage.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByFlagCapture.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByHeal.h"
#include "sim/schema/frame/signals/ISignalResumeBattle.h"
#include "sim/schema/frame/signals/ISignalRewardWinPoints.h"
#include "sim/schema/frame/signals/ISignalSetBattleSpeed.h"
#include "sim/schema/frame/signals/ISignalSpawnArmy.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"
#include "sim/schema/frame/signals/ISignalSpawnEndlessDeckObjects.h"
#include "sim/schema/frame/signals/ISignalSpawnFlags.h"
#include "sim/schema/frame/signals/ISignalSpawnMapAuras.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadAtPoint.h"
#include "sim/schema/frame/signals/ISignalSpawnSquadFromHand.h"
#include "sim/schema/frame/signals/ISignalSpawnTrap.h"
#include "sim/schema/frame/signals/ISignalSquadCancelOrder.h"
#include "sim/schema/frame/signals/ISignalSquadCancelSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetCancelOrderIsHasMeleeTarget.h"
#include "sim/schema/frame/signals/ISignalSquadSetFear.h"
#include "sim/schema/frame/signals/ISignalSquadSetOrder.h"
#include "sim/schema/frame/signals/ISignalSquadSetSoftOrder.h"
#include "sim/schema/frame/signals/ISignalSquadUpdateMoveSpeed.h"
#include "sim/schema/frame/signals/ISignalStartBattle.h"
#include "sim/schema/frame/signals/ISignalStartSetupBattleMode.h"
#include "sim/schema/frame/signals/ISignalStartTutorial.h"
#include "sim/schema/frame/signals/ISignalTakeDamage.h"
#include "sim/schema/frame/signals/ISignalTakeDamageArea.h"
#include "sim/schema/frame/signals/ISignalTapTutorialStep.h"
#include "sim/schema/frame/signals/ISignalTrapTriggered.h"
#include "sim/schema/frame/signals/ISignalUnitDead.h"
#include "sim/schema/frame/signals/ISignalUnitOnEnterAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitOnExitAttackState.h"
#include "sim/schema/frame/signals/ISignalUnitSetTargetPosition.h"
#include "sim/schema/frame/signals/ISignalUnitUpdateTargetAttack.h"
#include "sim/setup/SystemSetup.h"

namespace Halvrek::Systems {
namespace {

// Checks the wiring between signals and systems without running a battle. The system list is
// created once, and a table pairs each listed signal with its expected positions and with a
// function that recognises its receivers. That function is an instance of this template, which
// asks at run time whether a system also implements the given interface. The test scans the whole
// list for every row and compares the positions found with those expected. Moving, adding or
// removing a system therefore shows up as a changed position, and a system that gains or loses an
// interface as a longer or shorter list.
template <class I>
bool Implements(const SimKit::SimulationSystem* system) {
    // The cast goes sideways, from the common system base to an interface that only some systems
    // inherit, so it has to be dynamic. It gives null when the concrete system lacks the
    // interface, and that null is the "no" answer, not an error.
    return dynamic_cast<const I*>(system) != nullptr;
}

// One row of the table. The interface type is fixed when the row is written, through the function
// pointer, so the loop can treat rows for different interfaces alike.
struct Receivers {
    // Used only to label a failing row. The view refers to a string literal, which lives as long
    // as the program, so nothing has to own the text.
    std::string_view signal;
    // Counted from 1 and written in ascending order. The scan collects positions from front to
    // back, so a row with the right numbers in another order would fail.
    std::vector<int32_t> positions;
    // A plain function pointer is enough because the template instance keeps no state. The name
    // string and the interface given here are not tied together by the compiler, so a new row must
    // get both right.
    bool (*implements)(const SimKit::SimulationSystem*);
};

// The positions depend on the whole list, not just on the receivers. If systems 15 and 16 changed
// places, ApplyCard would be found at {16, 25, 26} instead of {15, 25, 26}, and OnCardApplied at
// {11, 15} instead of {11, 16}.
TEST(SignalReceivers, EverySignalReachesItsSystemsInListOrder) {
    // The list owns its systems and stays alive to the end of the test; the scan below only
    // borrows raw pointers from it.
    const auto systems = SystemSetup::CreateSystems({}, {});
    // Fatal on purpose: with another count, many rows below would fail at once and hide the cause.
    // A system inserted at position 60 makes the count 121 and moves the later receivers up by
    // one, so TrapTriggered goes from 68 to 69 while PauseBattle stays at 7. The count and the
    // shifted rows have to be updated together.
    ASSERT_EQ(systems.size(), 120u);
    // The perk signals reach their perk systems (70 to 112) with the perk components.
    const std::vector<Receivers> table{
        {"OnBattleEnded", {16, 23, 47}, &Implements<ISignalOnBattleEnded>},
        {"StartBattle", {16, 23}, &Implements<ISignalStartBattle>},
        {"StartSetupBattleMode", {53, 54, 56, 57, 59}, &Implements<ISignalStartSetupBattleMode>},
        {"PauseBattle", {7}, &Implements<ISignalPauseBattle>},
        {"ResumeBattle", {7}, &Implements<ISignalResumeBattle>},
        {"OnClientReady", {23}, &Implements<ISignalOnClientReady>},
        {"SetBattleSpeed", {23}, &Implements<ISignalSetBattleSpeed>},
        {"OnPlayerDataSet", {23}, &Implements<ISignalOnPlayerDataSet>},
        {"StartTutorial", {11}, &Implements<ISignalStartTutorial>},
        {"TapTutorialStep", {11}, &Implements<ISignalTapTutorialStep>},
        {"SpawnFlags", {12}, &Implements<ISignalSpawnFlags>},
        {"SpawnEndlessDeckObjects", {12}, &Implements<ISignalSpawnEndlessDeckObjects>},
        {"SpawnMapAuras", {12}, &Implements<ISignalSpawnMapAuras>},
        {"OnFlagsSpawned", {17}, &Implements<ISignalOnFlagsSpawned>},
        {"OnFlagCaptured", {16}, &Implements<ISignalOnFlagCaptured>},
        {"OnSpawnHolderDestroyed", {57}, &Implements<ISignalOnSpawnHolderDestroyed>},
        {"RewardWinPoints", {54, 59}, &Implements<ISignalRewardWinPoints>},
        {"SpawnArmy", {13}, &Implements<ISignalSpawnArmy>},
        {"ApplyCard", {15, 25, 26}, &Implements<ISignalApplyCard>},
        {"SpawnSquadFromHand", {13, 46}, &Implements<ISignalSpawnSquadFromHand>},
        {"SpawnSquadAtPoint", {13}, &Implements<ISignalSpawnSquadAtPoint>},
        {"ApplySpell", {27, 46}, &Implements<ISignalApplySpell>},
        {"OnCardApplied", {11, 16}, &Implements<ISignalOnCardApplied>},
        {"CheckArmyDefeated", {46}, &Implements<ISignalCheckArmyDefeated>},
        {"ReportCardEfficiencyByDamage", {47}, &Implements<ISignalReportCardEfficiencyByDamage>},
        {"ReportCardEfficiencyByApply", {47}, &Implements<ISignalReportCardEfficiencyByApply>},
        {"ReportCardEfficiencyByHeal", {47}, &Implements<ISignalReportCardEfficiencyByHeal>},
        {"ReportCardEfficiencyByFlagCapture", {47}, &Implements<ISignalReportCardEfficiencyByFlagCapture>},
        {"ActivateArmyBotControl", {11, 23}, &Implements<ISignalActivateArmyBotControl>},
        {"InitializeBotAgentWithMaxLevel", {15}, &Implements<ISignalInitializeBotAgentWithMaxLevel>},
        {"InitializeBotAgentAdjustPlayerLevel",
         {15},
         &Implements<ISignalInitializeBotAgentAdjustPlayerLevel>},
        {"RemoveBotAgent", {15}, &Implements<ISignalRemoveBotAgent>},
        {"OnPlayerSendEmojiSignal", {16}, &Implements<ISignalOnPlayerSendEmojiSignal>},
        {"SquadSetOrder", {34}, &Implements<ISignalSquadSetOrder>},
        {"SquadCancelOrder", {34}, &Implements<ISignalSquadCancelOrder>},
        {"SquadSetSoftOrder", {34}, &Implements<ISignalSquadSetSoftOrder>},
        {"SquadCancelSoftOrder", {34}, &Implements<ISignalSquadCancelSoftOrder>},
        {"SquadSetFear", {34}, &Implements<ISignalSquadSetFear>},
        {"SquadSetCancelOrderIsHasMeleeTarget",
         {34},
         &Implements<ISignalSquadSetCancelOrderIsHasMeleeTarget>},
        {"OnSetSquadOrder", {11, 94, 95}, &Implements<ISignalOnSetSquadOrder>},
        {"SquadUpdateMoveSpeed", {33}, &Implements<ISignalSquadUpdateMoveSpeed>},
        {"OnApplyBerserk", {32, 44}, &Implements<ISignalOnApplyBerserk>},
        {"OnApplyFear", {32}, &Implements<ISignalOnApplyFear>},
        {"OnSquadDead", {11, 16, 85}, &Implements<ISignalOnSquadDead>},
        {"UnitSetTargetPosition", {40}, &Implements<ISignalUnitSetTargetPosition>},
        {"UnitUpdateTargetAttack", {40}, &Implements<ISignalUnitUpdateTargetAttack>},
        {"UnitDead", {33, 72, 93, 100}, &Implements<ISignalUnitDead>},
        {"UnitOnEnterAttackState", {84}, &Implements<ISignalUnitOnEnterAttackState>},
        {"UnitOnExitAttackState", {84}, &Implements<ISignalUnitOnExitAttackState>},
        {"TakeDamage", {30}, &Implements<ISignalTakeDamage>},
        {"TakeDamageArea", {30}, &Implements<ISignalTakeDamageArea>},
        {"OnTakeDamage", {37, 68, 86, 120}, &Implements<ISignalOnTakeDamage>},
        {"BodyHeal", {31}, &Implements<ISignalBodyHeal>},
        {"ApplyStun", {78}, &Implements<ISignalApplyStun>},
        {"BodySetStunned", {45}, &Implements<ISignalBodySetStunned>},
        {"ApplyPerk", {28}, &Implements<ISignalApplyPerk>},
        {"ApplyAuraToSquad", {29}, &Implements<ISignalApplyAuraToSquad>},
        {"SpawnAuraScene", {29}, &Implements<ISignalSpawnAuraScene>},
        {"LaunchProjectile", {48}, &Implements<ISignalLaunchProjectile>},
        {"LaunchStraightProjectile", {51}, &Implements<ISignalLaunchStraightProjectile>},
        {"ProjectileOnGround", {79}, &Implements<ISignalProjectileOnGround>},
        {"TriggerEntered", {48, 50}, &Implements<SimKit::ISignalTriggerEntered>},
        {"SpawnTrap", {68}, &Implements<ISignalSpawnTrap>},
        {"TrapTriggered", {68}, &Implements<ISignalTrapTriggered>},
        {"InitializeTrapDamage", {69}, &Implements<ISignalInitializeTrapDamage>},
    };
    // Only signals with a row are looked at, so a new signal interface needs a row of its own to
    // be covered.
    for (const Receivers& r : table) {
        // Starts empty for each row, so positions found for one signal cannot leak into the next.
        // A signal that no system implements leaves it empty, which would match only a row with an
        // empty position list.
        std::vector<int32_t> found;
        for (size_t i = 0; i < systems.size(); ++i) {
            // The index counts from 0 and the table from 1, hence the added one; the cast matches
            // the table's element type so the vectors can be compared. For OnTakeDamage the hits
            // at indexes 36, 67, 85 and 119 become 37, 68, 86 and 120, the last of them being the
            // final system of the list.
            if (r.implements(systems[i].get())) found.push_back(static_cast<int32_t>(i) + 1);
        }
        // Comparing whole vectors catches a missing receiver as well as an unexpected one. The
        // check is not fatal, so one run reports each signal that differs, by name.
        EXPECT_EQ(found, r.positions) << r.signal;
    }
}

}  // namespace
}  // namespace Halvrek::Systems
