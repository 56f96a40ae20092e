/*
 * Drains the portals in equal steps until one team's portal health is gone. Each tick first reads
 * both teams' health: if either is at zero, the system switches itself off and resumes the battle;
 * otherwise one amount is worked out and taken from the body of each portal troop. As the check
 * comes first, the resume follows on the update after the last drain.
 */
#include "sim/rules/battle/EndlessDeckDeterminingWinnerSystem.h"

#include "platform/simkit/FixedMath.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/DamageView.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventTroopBannerNeedUpdate.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "sim/schema/frame/signals/ISignalResumeBattle.h"

namespace Halvrek::Systems {

using SimKit::FixedMath;
using SimKit::FixedPoint;

void EndlessDeckDeterminingWinnerSystem::Update(SimKit::Frame& frame) {
    FixedPoint health0;
    FixedPoint health1;
    BattleHelper::GetTeamPortalHealth(frame, health0, health1);
    if (health0 <= FixedPoint::Zero || health1 <= FixedPoint::Zero) {
        SystemDisable(frame, Id);
        frame.Signals().Raise(&ISignalResumeBattle::ResumeBattle);
        return;
    }
    const auto& perLevel = GetBattleSettings(frame).Container.EndlessDeck.PortalHealthPerLevel;
    const FixedPoint baseHealth = perLevel != nullptr && !perLevel->empty() ? (*perLevel)[0] : FixedPoint::Zero;
    // With PortalHealthPerLevel[0] at 3000 and a grade multiplier of 1, the drain is 3000 / 3 =
    // 1000 health per second, scaled to the tick by DeltaTime.
    const FixedPoint rate = baseHealth / timeDeterminingWinner * frame.DeltaTime();
    bool first = true;
    FixedPoint amount;
    for (auto& f : frame.Filter<Troop, Portal>()) {
        if (first) {
            // The drain follows the first portal's grade; both sides lose the same amount.
            const FixedPoint grade = GradeHelper::GetGradeMultiplier(f.Get<Troop>()->IdGrade);
            // Without a positive drain rate (no portal health in the settings) the phase would never
            // end: the whole weaker health goes at once, which decides the same way.
            const FixedPoint step = rate * grade > FixedPoint::Zero ? rate * grade : FixedMath::Max(health0, health1);
            // Capped by the weaker portal, so that it lands on zero and the other keeps the
            // difference: healths 100 and 40 with a step of 50 give 40, leaving 60 and 0.
            amount = FixedMath::Min(FixedMath::Min(step, health0), health1);
            first = false;
        }
        Body* body = frame.TryGetPointer<Body>(f.Entity);
        if (body == nullptr) continue;
        body->CurrentHealth -= amount;
        DamageView view;
        view.Value = amount;
        view.EntityId = FixedPoint::FromInt(f.Entity.Index);
        frame.Events().Raise<EventTroopTakeDamage>(f.Entity, view);
        frame.Events().Raise<EventTroopBannerNeedUpdate>(f.Entity);
    }
}

}  // namespace Halvrek::Systems
