/*
 * Decides each tick whether an endless-deck battle is over, and widens building zones as spawn
 * holders fall. Update checks for an army defeat first, then lets TryEndBattle judge the
 * buildings, and a decided result goes to BattleModeRules::EndBattle. With the time up and no
 * towers left, TryEndBattle may instead pause the battle and hand over to the determining-winner
 * system, which resumes it once a portal is down.
 */
#include "sim/rules/battle/EndlessDeckBattleModeSystem.h"

#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/battle/BattleModeRules.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/events/EventOnSpawnHolderZonesChanged.h"
#include "sim/schema/frame/signals/ISignalPauseBattle.h"
#include "sim/schema/frame/signals/ISignalSpawnEndlessDeckObjects.h"

namespace Halvrek::Systems {

using SimKit::FixedPoint;
using SimKit::Frame;

namespace {

// Index of the larger side, 0 or 1, or Draw when equal: 2 against 1 gives 0, 1 against 1 gives
// Draw.
int32_t MoreOf(FixedPoint a, FixedPoint b) { return a > b ? 0 : (b > a ? 1 : BattleResultInfo::Draw); }
int32_t MoreOf(int32_t a, int32_t b) { return a > b ? 0 : (b > a ? 1 : BattleResultInfo::Draw); }

}  // namespace

void EndlessDeckBattleModeSystem::Update(Frame& frame) {
    BattleResultInfo result = BattleResultInfo::Undecided();
    // An endless deck never runs dry: only a deck that held no card at all leaves an army defeated.
    // The buildings decide the rest, with or without both armies.
    BattleArmies armies;
    if (BattleModeRules::TryGetArmies(frame, armies)) {
        result.IdWinner = BattleHelper::GetArmyWinnerByDefeat(armies.army0, armies.army1);
        result.FinishType = BattleFinishType::Extermination;
    }
    if (!result.IsDecided() && !TryEndBattle(frame, result)) return;
    BattleModeRules::EndBattle(frame, result, Id);
}

bool EndlessDeckBattleModeSystem::TryEndBattle(Frame& frame, BattleResultInfo& result) {
    FixedPoint health0;
    FixedPoint health1;
    BattleHelper::GetTeamPortalHealth(frame, health0, health1);
    const bool down0 = health0 <= FixedPoint::Zero;
    const bool down1 = health1 <= FixedPoint::Zero;
    if (!BattleModeRules::IsTimeOver(frame)) {
        result.FinishType = BattleFinishType::Portal;
        // Both portals down in one tick must be tested first, or the down0 branch would give side
        // 1 the win.
        if (down0 && down1) {
            result.IdWinner = BattleResultInfo::Draw;
        } else if (down0) {
            result.IdWinner = 1;
        } else if (down1) {
            result.IdWinner = 0;
        }
        return result.IsDecided();
    }
    int32_t towers0 = 0;
    int32_t towers1 = 0;
    BattleHelper::GetTeamTowerCount(frame, towers0, towers1);
    const bool noTowers = towers0 == 0 && towers1 == 0;
    // Equal healths skip this branch and end as a draw below. Otherwise the pause also switches
    // off this mode's system, so the branch is not entered again during the drain. After the
    // resume one portal is down, the branch is skipped and the healthier portal wins.
    if (noTowers && !down0 && !down1 && health0 != health1) {
        frame.Signals().Raise(&ISignalPauseBattle::PauseBattle);
        // EndlessHandSystem is not in BattlePauseSystem::PausedSystems, so it is switched off
        // separately.
        SystemDisable(frame, SystemId::EndlessHandSystem);
        SystemEnable(frame, SystemId::EndlessDeckDeterminingWinnerSystem);
        return false;
    }
    result.FinishType = BattleFinishType::Time;
    // Equal tower counts above zero are a draw, whatever the portal health.
    result.IdWinner = noTowers ? MoreOf(health0, health1) : MoreOf(towers0, towers1);
    return true;
}

void EndlessDeckBattleModeSystem::StartSetupBattleMode(Frame& frame) {
    frame.Signals().Raise(&ISignalSpawnEndlessDeckObjects::SpawnEndlessDeckObjects);
}

// The portal to update is the one opposite the destroyed holder's team, and the zone is the one on
// the holder's lane. A holder without a team or lane changes nothing.
void EndlessDeckBattleModeSystem::OnSpawnHolderDestroyed(Frame& frame, SimKit::EntityHandle entityRef) {
    const Team* team = frame.TryGetPointer<Team>(entityRef);
    const SpawnHolder* holder = frame.TryGetPointer<SpawnHolder>(entityRef);
    if (team == nullptr || holder == nullptr || holder->Lane == LaneType::None) return;
    const LaneType lane = holder->Lane;
    SimKit::EntityHandle portal;
    if (!BattleHelper::TryGetOppositePortal(frame, team->ID, portal)) return;
    const Team* portalTeam = frame.TryGetPointer<Team>(portal);
    SpawnHolder* portalHolder = frame.TryGetPointer<SpawnHolder>(portal);
    if (portalTeam == nullptr || portalHolder == nullptr) return;

    const MapSettings* map = FindMapSettings(frame);
    auto zones = frame.ResolveList(portalHolder->ZonesPtr);
    if (map != nullptr && zones.IsValid()) {
        const MapSettings::TeamData& data = portalTeam->ID == 0 ? map->_team0 : map->_team1;
        // Only the first zone of the lane is replaced, with the borders of the first settings
        // entry for that lane; the two breaks end both searches.
        for (int32_t i = 0; i < zones.Count(); ++i) {
            if (zones.Get(i).Lane != lane) continue;
            for (const MapSettings::BuildingZones& entry : data.Portal.Zones) {
                if (entry.Lane != lane) continue;
                zones.Set(i, BuildingZone{lane, entry.MaxZone.XBorder, entry.MaxZone.ZBorder});
                break;
            }
            break;
        }
    }
    // Raised after the list is written, and also when no map settings or matching entry were
    // found.
    frame.Events().Raise<EventOnSpawnHolderZonesChanged>(portal, portalHolder->ZonesPtr);
}

}  // namespace Halvrek::Systems
