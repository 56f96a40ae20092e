/*
 * Refills each filtered army's mana while the battle is running, at a normal or boosted rate, and
 * keeps it between zero and the hand's maximum.
 */
#include "sim/rules/armies/ManaSystem.h"

#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;

void ManaSystem::Update(SimKit::Frame& frame, ManaFilter& filter) {
    const BattleController& controller = Globals(frame).BattleController;
    if (controller.State != BattleState::Running) return;
    const BattleSettings::HandSettings& hand = GetBattleSettings(frame).Container.Hand;
    Army* army = filter.Get<Army>();
    const FixedPoint remaining = FixedPoint::FromInt(controller.TotalBattleTime) - controller.BattleTimer;
    // Worked out anew on each update. With a total time of 180 and a boost time of 60, the boost
    // begins when the timer reaches 120, that moment included.
    army->IsManaBoost = FixedPoint::FromInt(hand.ManaBoostTime) >= remaining;
    FixedPoint rate = army->IsManaBoost ? hand.ManaBoostVelocity : hand.ManaVelocity;
    // A tutorial slows (or speeds) the scripted opponent's mana.
    const Team* team = frame.TryGetPointer<Team>(filter.Entity);
    // An army entity without a Team keeps the unscaled rate.
    if (team != nullptr && team->ID == 1) {
        if (const TutorialSettings* tutorial = FindTutorialSettings(frame)) rate = rate * tutorial->BotManaVelocityMultiplier;
    }
    // Scaling by the frame's delta time makes the rate an amount per unit of time, independent of
    // update frequency.
    const FixedPoint gain = army->MultiplierAccumulationMana * (rate * frame.DeltaTime());
    FixedPoint mana = army->Mana + gain;
    const FixedPoint max = FixedPoint::FromInt(hand.MaxMana);
    if (mana > max) mana = max;
    if (mana < FixedPoint::Zero) mana = FixedPoint::Zero;
    army->Mana = mana;
}

}  // namespace Halvrek::Systems
