/*
 * Chooses which opponent troop a computer's squad card is aimed at and, for ranged squads, where
 * to place the squad. CanApply finds the card's slot and hands over to an applier chosen by the
 * battle's spawn type. The at-point applier collects opponent troops near its building zones,
 * prefers one the card counters, and otherwise takes the weakest. For a ranged squad it then
 * searches rings around that target for a free spot inside the zones. Nothing here draws random
 * numbers, so the order of the troop and zone lists settles ties.
 */
#include "sim/ai/BotSquadApplier.h"

#include <algorithm>

#include "platform/simkit/FixedMath.h"
#include "platform/simkit/FixedQuaternion.h"
#include "sim/rules/armies/ArmyHelper.h"
#include "sim/rules/armies/AtPointBuildingZoneSquadSpawnController.h"
#include "sim/rules/settings/BotCardsSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/squads/SquadHelper.h"
#include "sim/rules/squads/TroopHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

// Returns true as soon as a slot holds the card, even if no target was found. A caller must
// therefore check hasTargetPosition and targetEntity, which keep their reset values in that case.
bool BotSquadApplier::CanApply(Frame& frame, int32_t allyTeamId, const SquadCardSettings& settings, int32_t level, int32_t& slotId,
                               bool& hasTargetPosition, FixedVector3& targetPosition, EntityHandle& targetEntity) {
    slotId = -1;
    hasTargetPosition = false;
    targetPosition = FixedVector3::Zero;
    targetEntity = EntityHandle{};
    if (!ArmyHelper::TryGetFirstSlotIDByCardCode(frame, allyTeamId, settings.Code, slotId)) return false;
    if (Globals(frame).BattleController.SquadSpawnType == SquadSpawnType::AtPointBuildingZone) {
        AtPointBotSpawnTypeSquadApplier().TrySetupTarget(frame, allyTeamId, settings, level, hasTargetPosition, targetPosition,
                                                          targetEntity);
    } else {
        DefaultBotSpawnTypeSquadApplier().TrySetupTarget(frame, allyTeamId, settings, level, hasTargetPosition, targetPosition,
                                                          targetEntity);
    }
    return true;
}

// Reads each troop's component and card settings once for the target searches, keeping the input
// order. Entities without a Troop are dropped, so the result can be shorter than the input.
std::vector<BaseBotSpawnTypeSquadApplier::TroopData> BaseBotSpawnTypeSquadApplier::GetTroopsData(Frame& frame,
                                                                                                  const std::vector<EntityHandle>& troops) {
    std::vector<TroopData> data;
    for (const EntityHandle e : troops) {
        TroopData d;
        d.E = e;
        if (!frame.TryGet<Systems::Troop>(e, d.Troop)) continue;
        // May be null when the asset isn't found; such a troop stays in the list and can still be
        // chosen by health.
        d.Settings = frame.FindAsset<CardSettings>(d.Troop.Settings.Id);
        data.push_back(d);
    }
    return data;
}

// Leaves all outputs as the caller set them when no opponent troop is near the zones or none
// qualifies as a target.
void AtPointBotSpawnTypeSquadApplier::TrySetupTarget(Frame& frame, int32_t allyTeamId, const SquadCardSettings& settings, int32_t level,
                                                     bool& hasTargetPosition, FixedVector3& targetPosition,
                                                     EntityHandle& targetEntity) const {
    const std::vector<BuildingZone> zones = AtPointBuildingZoneSquadSpawnController::GetZones(frame, allyTeamId);
    const std::vector<EntityHandle> troops =
        TroopHelper::GetOpponentTroopsInZones(frame, zones, allyTeamId, true, maxDistanceFindTargetFromZone);
    if (troops.empty()) return;
    const std::vector<TroopData> data = GetTroopsData(frame, troops);
    TroopData target;
    // The order matters: the health search runs only when no counter target exists, so a countered
    // troop wins even over a weaker one.
    if (!TryGetOpponentTargetByCounterCards(frame, settings, level, data, target) &&
        !TryGetOpponentTargetWithMinHealth(frame, data, target)) {
        return;
    }
    FixedPoint minDistance;
    FixedPoint maxDistance;
    // The distances are the squad's range limits, used only for ranged squads. A squad that isn't
    // ranged gets a target entity but no position.
    if (SquadHelper::IsSquadRanged(frame, settings, minDistance, maxDistance)) {
        hasTargetPosition = TryGetTargetPositionForRangeSquad(frame, allyTeamId, zones, minDistance, maxDistance, target, targetPosition);
    }
    // Set even when the position search failed, so a ranged squad can end up with a target and
    // hasTargetPosition false.
    targetEntity = target.E;
}

// Takes the first match in list order rather than a random one, and leaves targetTroop untouched
// when it returns false.
bool AtPointBotSpawnTypeSquadApplier::TryGetOpponentTargetByCounterCards(Frame& frame, const SquadCardSettings& settings, int32_t level,
                                                                         const std::vector<TroopData>& opponentTroops,
                                                                         TroopData& targetTroop) const {
    const auto* cards = frame.FindAsset<BotCardsSettings>(GetRuntimeConfig(frame).BotCardsSettings);
    std::vector<std::string> counterCodes;
    if (cards == nullptr || !cards->TryGetCounterCards(level, settings.Code, counterCodes)) return false;
    for (const TroopData& t : opponentTroops) {
        if (t.Settings != nullptr && std::find(counterCodes.begin(), counterCodes.end(), t.Settings->Code) != counterCodes.end()) {
            targetTroop = t;
            return true;
        }
    }
    return false;
}

// Compares the summed health of a troop's bodies, not single bodies. A troop with bodies at 30 and
// 20 counts as 50 and loses to one with a single body at 40. On equal sums the earlier troop is
// kept.
bool AtPointBotSpawnTypeSquadApplier::TryGetOpponentTargetWithMinHealth(Frame& frame, const std::vector<TroopData>& opponentTroops,
                                                                        TroopData& targetTroop) const {
    bool found = false;
    FixedPoint lowest;
    for (const TroopData& t : opponentTroops) {
        FixedPoint health;
        for (const EntityHandle body : TroopHelper::GetTroopEntities(frame, t.E)) {
            if (const Body* b = frame.TryGetPointer<Body>(body)) health += b->CurrentHealth;
        }
        // Troops with no health left, or with no Body to read, can't be targets; otherwise their
        // zero sum would always win.
        if (health <= FixedPoint::Zero) continue;
        if (!found || health < lowest) {
            found = true;
            lowest = health;
            targetTroop = t;
        }
    }
    return found;
}

// Turns the direction about the Y axis by the angle in degrees and goes checkDistance from the
// target. The direction must have unit length for checkDistance to be the real distance.
FixedVector3 AtPointBotSpawnTypeSquadApplier::GetPositionForCheck(const TroopData& targetTroop, int32_t currentAngle,
                                                                  FixedVector3 fromTargetDirection, FixedPoint checkDistance) const {
    const FixedVector3 turned =
        SimKit::FixedQuaternion::Euler(FixedPoint::Zero, FixedPoint::FromInt(currentAngle), FixedPoint::Zero) * fromTargetDirection;
    return targetTroop.Troop.Position + turned * checkDistance;
}

// Higher is better: the distance from the target, reduced for wide angles. Up to 45 degrees the
// factor is 1, and it falls evenly to 0.5 at the largest search angle. A spot 8 away thus weighs 8
// straight ahead, 6 halfway between those angles and 4 at the largest.
FixedPoint AtPointBotSpawnTypeSquadApplier::GetSpawnPositionWeight(const TroopData& targetTroop, FixedVector3 spawnPosition,
                                                                   int32_t angle) const {
    const FixedPoint t = SimKit::FixedMath::InverseLerp(FixedPoint::FromInt(45), FixedPoint::FromInt(maxAngleFindOptimalPoisitionForRanged),
                                                       FixedPoint::FromInt(angle));
    // The clamp also keeps angles below 45 from raising the factor above 1.
    const FixedPoint factor = SimKit::FixedMath::Clamp01(FixedPoint::One - t * FixedPoint::FromRaw(FixedPoint::OneRaw / 2));
    return factor * FixedVector3::Distance(targetTroop.Troop.Position, spawnPosition);
}

// Moves the wanted point into the nearest building zone and then checks the moved point, not the
// wanted one. position is zero unless the method returns true.
bool AtPointBotSpawnTypeSquadApplier::IsPositionAvailableForSpawn(Frame& frame, int32_t allyTeamId, const std::vector<BuildingZone>& zones,
                                                                  int32_t currentAngle, FixedVector3 fromTargetDirection,
                                                                  const TroopData& targetTroop, FixedPoint minDistance,
                                                                  FixedPoint checkDistance, FixedVector3& position) const {
    position = FixedVector3::Zero;
    // The first zone seeds the search below, so an empty list must be turned away here.
    if (zones.empty()) return false;
    const FixedVector3 p = GetPositionForCheck(targetTroop, currentAngle, fromTargetDirection, checkDistance);
    FixedVector3 candidate = zones[0].Clamp(p);
    FixedPoint d = FixedVector3::Distance(candidate, p);
    // Stops early once the distance is zero, as the point then lies inside a zone and no other
    // zone can be nearer.
    for (size_t i = 1; i < zones.size() && d > FixedPoint::Zero; ++i) {
        const FixedVector3 clamped = zones[i].Clamp(p);
        const FixedPoint di = FixedVector3::Distance(clamped, p);
        if (di < d) {
            candidate = clamped;
            d = di;
        }
    }
    // Clamping can pull the point towards the target, so the minimum range has to be checked again
    // here.
    if (FixedVector3::Distance(candidate, targetTroop.Troop.Position) < minDistance) return false;
    if (TroopHelper::HasOpponentTroopInRadius(frame, allyTeamId, candidate, radiusCheckNoOpponentTroops, true)) return false;
    // No troop of the own side (nor neutral or berserk) within radius / 1.5.
    const int32_t opponentTeamId = allyTeamId != 1 ? 1 : 0;
    // The divisor is 1.5, so a radius of 3 becomes 2: own troops may stand closer than opponents.
    // Passing the other team's id makes the opponent query return the own side.
    const FixedPoint ownRadius = radiusCheckNoOpponentTroops / FixedPoint::FromRaw(FixedPoint::OneRaw * 3 / 2);
    if (TroopHelper::HasOpponentTroopInRadius(frame, opponentTeamId, candidate, ownRadius, true)) return false;
    position = candidate;
    return true;
}

// Scans rings around the target from far to near and, on each ring, angles from straight ahead
// outwards. It returns the first spot that is good enough, or the best one seen once the rings
// fall below minDistance. It returns false with position at zero if no spot is free.
bool AtPointBotSpawnTypeSquadApplier::TryGetTargetPositionForRangeSquad(Frame& frame, int32_t allyTeamId,
                                                                        const std::vector<BuildingZone>& zones, FixedPoint minDistance,
                                                                        FixedPoint maxDistance, const TroopData& targetTroop,
                                                                        FixedVector3& position) const {
    position = FixedVector3::Zero;
    // The reverse of side 1's spawn facing, whichever side the computer plays.
    FixedVector3 spawnDirection;
    if (const MapSettings* map = FindMapSettings(frame)) spawnDirection = map->GetTeamData(1).SpawnDirection;
    const FixedVector3 facing = SimKit::FixedQuaternion::Euler(spawnDirection) * FixedVector3::Forward;
    const FixedVector3 direction =
        (SimKit::FixedQuaternion::Euler(FixedPoint::Zero, FixedPoint::FromInt(180), FixedPoint::Zero) * facing).Normalized();

    // Starts at 90 percent of the range rather than its very edge. With limits of 2 and 12 the
    // first ring is at 11.
    FixedPoint checkDistance = minDistance + ((maxDistance - minDistance) / 10) * 9;
    // Weight of the ideal spot: straight ahead on the first ring, before any zone clamping. It
    // stays fixed while the rings shrink, so nearer spots are still measured against the farthest
    // one.
    const FixedPoint reference = GetSpawnPositionWeight(targetTroop, GetPositionForCheck(targetTroop, 0, direction, checkDistance), 0);
    bool found = false;
    FixedVector3 best;
    FixedPoint bestWeight;
    for (;;) {
        // A ring exactly at minDistance is still searched, as only smaller ones end the loop.
        if (checkDistance < minDistance) {
            if (found) position = best;
            return found;
        }
        for (int32_t angle = 0; angle <= maxAngleFindOptimalPoisitionForRanged; angle += stepAngleFindOptimalPoisitionForRanged) {
            FixedVector3 candidate;
            bool ok = IsPositionAvailableForSpawn(frame, allyTeamId, zones, angle, direction, targetTroop, minDistance, checkDistance, candidate);
            // The mirrored angle is tried only if the positive one fails, so the positive side
            // wins when both are free. Angle 0 has no mirror and isn't tested twice.
            if (!ok && angle > 0) {
                ok = IsPositionAvailableForSpawn(frame, allyTeamId, zones, -angle, direction, targetTroop, minDistance, checkDistance, candidate);
            }
            if (!ok) continue;
            // Uses the clamped spot's real distance but the nominal search angle, which clamping
            // may have shifted.
            const FixedPoint w = GetSpawnPositionWeight(targetTroop, candidate, angle);
            if (!found || w > bestWeight) {
                best = candidate;
                bestWeight = w;
            }
            // Compares raw fixed-point values: a best weight of 10 against a reference of 11 gives
            // about 0.91 of OneRaw. The zero check guards the division, and without a usable
            // reference the search simply runs through all rings.
            if (reference != FixedPoint::Zero && (bestWeight.RawValue * FixedPoint::OneRaw) / reference.RawValue > GoodEnoughRatioRaw) {
                position = best;
                return true;
            }
            found = true;
        }
        // With a radius of 3 the rings go 11, 9.5, 8 and so on. This step is what ends the loop
        // when no spot is good enough, so the radius must stay positive; a larger radius means
        // fewer rings and a coarser search.
        checkDistance -= radiusCheckNoOpponentTroops / 2;
    }
}

}  // namespace Halvrek::Systems
