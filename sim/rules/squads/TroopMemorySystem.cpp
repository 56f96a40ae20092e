/*
 * Gives each troop a list of recent attackers, ordered by their latest hit, in a frame list that
 * hangs on TroopMemory. OnTakeDamage adds or renews a record, Update prunes the list every tick,
 * and OnEnabled moves the timestamps after a pause.
 */
#include "sim/rules/squads/TroopMemorySystem.h"

#include <vector>

#include "sim/rules/battle/Time.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

void TroopMemorySystem::OnTakeDamage(Frame& frame, EntityHandle entityRef, EntityHandle attackerEntityRef) {
    if (!frame.Has<Troop>(entityRef) || !frame.Has<Troop>(attackerEntityRef)) return;
    TroopMemory* memory = frame.TryGetPointer<TroopMemory>(entityRef);
    if (memory == nullptr) return;
    SimKit::FrameList<Attacker> attackers = frame.ResolveList(memory->Attackers());
    // The list is created on the first hit; its pointer must go back into the component, or the
    // next lookup would not find it.
    if (!attackers.IsValid()) {
        attackers = frame.AllocateList<Attacker>(8);
        memory->Attackers(attackers.Ptr());
    }
    for (int32_t i = 0; i < attackers.Count(); ++i) {
        if (attackers.Get(i).Entity == attackerEntityRef) {
            attackers.RemoveAt(i);
            break;
        }
    }
    attackers.Add(Attacker{attackerEntityRef, Time::GetCurrentTime(frame)});
}

void TroopMemorySystem::Update(Frame& frame, TroopMemoryFilter& filter) {
    SimKit::FrameList<Attacker> attackers = frame.ResolveList(filter.Get<TroopMemory>()->Attackers());
    if (!attackers.IsValid() || attackers.Count() == 0) return;
    const Team team = *filter.Get<Team>();
    const FixedPoint now = Time::GetCurrentTime(frame);
    // Indices are gathered in rising order and removed from the back, so no removal shifts one
    // still to come: with 1 and 3 expired, 3 goes first and 1 stays valid.
    std::vector<int32_t> expired;
    for (int32_t i = 0; i < attackers.Count(); ++i) {
        const Attacker attacker = attackers.Get(i);
        const Team* attackerTeam = frame.TryGetPointer<Team>(attacker.Entity);
        if (!frame.Exists(attacker.Entity) || now - attacker.Time > MemoryLifetime || attackerTeam == nullptr ||
            !team.CanAttack(*attackerTeam)) {
            expired.push_back(i);
        }
    }
    for (auto it = expired.rbegin(); it != expired.rend(); ++it) attackers.RemoveAt(*it);
}

void TroopMemorySystem::OnEnabled(Frame& frame) {
    const FixedPoint pause = Globals(frame).PauseTime;
    for (auto& f : frame.Filter<TroopMemory>()) {
        SimKit::FrameList<Attacker> attackers = frame.ResolveList(f.Get<TroopMemory>()->Attackers());
        for (int32_t i = 0; attackers.IsValid() && i < attackers.Count(); ++i) {
            Attacker attacker = attackers.Get(i);
            attacker.Time += pause;
            // The loop changes a local copy, so it has to be stored back. A record from second 10
            // shifted by 3 becomes 13 and expires after 18 instead of 15.
            attackers.Set(i, attacker);
        }
    }
}

}  // namespace Halvrek::Systems
