/*
 * Turns the positions of living bodies into progress on each flag's bar. Update gathers the
 * candidates, FindInvaders sorts those inside a flag by side, and UpdateFlag then picks Capture
 * for a single team, Cooling for no team, or no movement for a struggle. Progress and
 * IdOwnerProgress, the side the bar belongs to, carry over between ticks along with IdOwner, while
 * the invader lists are rebuilt. A true result travels back to Update, which then gathers the
 * candidates again before the next flag.
 */
#include "sim/rules/battle/FlagSystem.h"

#include "platform/simkit/FixedMath.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/FlagSpeed.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/signals/ISignalOnFlagCaptured.h"
#include "sim/schema/frame/signals/ISignalReportCardEfficiencyByFlagCapture.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedMath;
using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// The troop a body belongs to: a unit's squad, otherwise the body itself; false without a Troop.
bool TryGetTroopEntity(Frame& frame, EntityHandle entity, EntityHandle& troop) {
    troop = entity;
    if (const Unit* unit = frame.TryGetPointer<Unit>(entity); unit != nullptr) troop = unit->SquadOwner;
    return frame.Has<Troop>(troop);
}

// The flag-capture factor of one body: the flag-speed perk's, else the plain speed.
FixedPoint BodyCaptureMultiplier(Frame& frame, EntityHandle body) {
    const FlagSpeed* speed = frame.TryGetPointer<FlagSpeed>(body);
    return speed != nullptr ? speed->CaptureVelocityMultiplier : FixedPoint::One;
}

}  // namespace

const FlagSystem::InvaderTeam* FlagSystem::Invaders::Find(int32_t key) const {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) return &teams[i];
    }
    return nullptr;
}

std::vector<FlagSystem::Candidate> FlagSystem::FindCandidates(Frame& frame) {
    std::vector<Candidate> candidates;
    for (auto& f : frame.Filter<Body, Team, SimKit::EntityTransform>()) {
        if (!f.Get<Body>()->IsAlive()) continue;
        EntityHandle troop;
        if (!TryGetTroopEntity(frame, f.Entity, troop)) continue;
        const Team& team = *f.Get<Team>();
        // Berserk bodies share key -1. Alone in a flag they count as no invader, so the bar cools;
        // beside a team they are a second key and make a struggle.
        candidates.push_back(Candidate{f.Get<SimKit::EntityTransform>()->Position, troop, team.IsBerserk ? -1 : team.ID,
                                       BodyCaptureMultiplier(frame, f.Entity)});
    }
    return candidates;
}

FlagSystem::Invaders FlagSystem::FindInvaders(const std::vector<Candidate>& candidates, const Flag& flag,
                                              const SimKit::EntityTransform& transform) {
    Invaders invaders;
    for (const Candidate& c : candidates) {
        if (!BattleHelper::IsPointInFlag(flag, transform, c.Position)) continue;
        InvaderTeam* entry = nullptr;
        for (size_t i = 0; i < invaders.keys.size(); ++i) {
            if (invaders.keys[i] == c.Key) entry = &invaders.teams[i];
        }
        if (entry == nullptr) {
            invaders.keys.push_back(c.Key);
            invaders.teams.push_back(InvaderTeam{});
            // Taken after both push_backs, since growing the vector may move its elements. keys
            // and teams must grow together, because Find pairs them by index.
            entry = &invaders.teams.back();
        }
        bool known = false;
        for (const EntityHandle& e : entry->TroopEntities) known = known || e == c.Troop;
        if (!known) entry->TroopEntities.push_back(c.Troop);
        // Bodies do not add up: factors of 1 and 1.5 in one side give 1.5, not 2.5.
        entry->CaptureVelocityMultiplier = FixedMath::Max(entry->CaptureVelocityMultiplier, c.CaptureVelocityMultiplier);
        // Two keys already mean a struggle, so the troop lists may stay incomplete; they are read
        // only when one team is alone.
        if (invaders.keys.size() > 1) break;
    }
    return invaders;
}

void FlagSystem::Update(Frame& frame) {
    std::vector<Candidate> candidates;
    bool stale = true;
    const int32_t self = RuntimeIndex();
    for (auto& f : frame.Filter<Flag, SimKit::EntityTransform>()) {
        if (!frame.SystemIsEnabledInHierarchy(self)) return;
        if (stale) candidates = FindCandidates(frame);
        stale = UpdateFlag(frame, *f.Get<Flag>(), *f.Get<SimKit::EntityTransform>(), candidates);
    }
}

bool FlagSystem::UpdateFlag(Frame& frame, Flag& flag, const SimKit::EntityTransform& transform,
                            const std::vector<Candidate>& candidates) {
    const Invaders invaders = FindInvaders(candidates, flag, transform);
    flag.IdInvader = invaders.keys.size() == 1 ? invaders.keys[0] : -1;
    flag.IsStruggle = invaders.keys.size() > 1;
    if (const InvaderTeam* team = invaders.Find(flag.IdInvader); team != nullptr) {
        flag.CaptureVelocityMultiplier = team->CaptureVelocityMultiplier;
    }
    if (flag.IdInvader >= 0) return Capture(frame, flag, invaders);
    if (!flag.IsStruggle) Cooling(frame, flag);
    return false;
}

void FlagSystem::UpdateProgress(Frame& frame, Flag& flag, FixedPoint target, FixedPoint velocity) {
    // The callers pass only 0 or 1 as target, so the clamp also stops the bar exactly on the
    // target. The tests for equality with Zero and One in Capture and Cooling rely on this.
    const int64_t sign = target > flag.Progress ? 1 : (target < flag.Progress ? -1 : 0);
    flag.Progress = FixedMath::Clamp01(flag.Progress + velocity * sign * frame.DeltaTime());
}

void FlagSystem::UpdateTimeLeft(Flag& flag, FixedPoint distance, FixedPoint velocity) {
    // A distance of 0.625 at a velocity of 0.25 takes 2.5 seconds and is stored as 2. Abs is
    // needed because Cooling passes a negative distance when the bar drifts down to empty.
    flag.TimeLeft = velocity == FixedPoint::Zero ? 0 : FixedMath::Abs(distance / velocity).FloorToInt();
}

bool FlagSystem::Capture(Frame& frame, Flag& flag, const Invaders& invaders) {
    // A bar that belongs to nobody is taken over by the invader, which then starts filling it in
    // the same tick.
    if (flag.IdOwnerProgress < 0) flag.IdOwnerProgress = flag.IdInvader;
    const FixedPoint velocity = flag.CaptureVelocity * flag.CaptureVelocityMultiplier;
    if (flag.IdInvader == flag.IdOwnerProgress) {
        UpdateProgress(frame, flag, FixedPoint::One, velocity);
        UpdateTimeLeft(flag, FixedPoint::One - flag.Progress, velocity);
        // The owner test makes the capture signal and the credit happen once, not on each tick
        // that the side stays on its full flag.
        if (flag.Progress == FixedPoint::One && flag.IdOwner != flag.IdInvader) {
            flag.IdOwner = flag.IdInvader;
            frame.Signals().Raise(&ISignalOnFlagCaptured::OnFlagCaptured, flag.IdOwner);
            ReportCapture(frame, flag, invaders);
            return true;
        }
        return false;
    }
    UpdateProgress(frame, flag, FixedPoint::Zero, velocity);
    // Emptying the other side's bar, then filling one's own.
    UpdateTimeLeft(flag, flag.Progress + FixedPoint::One, velocity);
    // Neutralising credits the invaders but raises no OnFlagCaptured. With IdOwnerProgress
    // cleared, the same invader claims the bar on its next tick and fills it from zero.
    if (flag.Progress == FixedPoint::Zero) {
        flag.IdOwner = -1;
        flag.IdOwnerProgress = -1;
        ReportCapture(frame, flag, invaders);
        return true;
    }
    return false;
}

void FlagSystem::Cooling(Frame& frame, Flag& flag) {
    // An owned flag that was partly emptied drifts back to full for its owner; a partly filled one
    // without an owner drains and then releases its claim.
    const FixedPoint target = flag.IdOwner >= 0 ? FixedPoint::One : FixedPoint::Zero;
    if (flag.Progress == target) return;
    UpdateProgress(frame, flag, target, flag.CoolingVelocity);
    UpdateTimeLeft(flag, target - flag.Progress, flag.CoolingVelocity);
    if (flag.Progress == FixedPoint::Zero) flag.IdOwnerProgress = -1;
}

void FlagSystem::ReportCapture(Frame& frame, const Flag& flag, const Invaders& invaders) {
    const InvaderTeam* team = invaders.Find(flag.IdInvader);
    if (team == nullptr || team->TroopEntities.empty()) return;
    // Integer division rounds down: with three troops each share is 65536 / 3 = 21845 raw, one raw
    // unit short of a whole in total.
    const FixedPoint share = FixedPoint::FromRaw(FixedPoint::OneRaw / static_cast<int64_t>(team->TroopEntities.size()));
    for (const EntityHandle& troopEntity : team->TroopEntities) {
        const Troop* troop = frame.TryGetPointer<Troop>(troopEntity);
        // Receivers of earlier signals may have changed the troops, so each is looked up again.
        // The share of a missing troop is not spread over the others.
        if (troop == nullptr) continue;
        frame.Signals().Raise(&ISignalReportCardEfficiencyByFlagCapture::ReportCardEfficiencyByFlagCapture, flag.IdInvader,
                              troop->Settings, share);
    }
}

}  // namespace Halvrek::Systems
