/*
 * Places the objects a battle starts with, using the map settings: flags, each team's portal and
 * towers, and the map's auras. Flags and buildings are created here as entities, from a template
 * if there is one and otherwise bare, with the needed components added. Portals and towers share
 * SpawnBuilding, and towers then get an attack in a second step. Auras are only requested by
 * signal. Without map settings nothing is placed, but the signal that flags are spawned is still
 * raised.
 */
#include "sim/rules/armies/BattleObjectsSpawnSystem.h"

#include <algorithm>

#include "platform/simkit/EntityTemplate.h"
#include "platform/simkit/FixedQuaternion.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/armies/PlayerHelper.h"
#include "sim/rules/battle/BattleHelper.h"
#include "sim/rules/common/FrameListExtensions.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/CardsGroupAsset.h"
#include "sim/rules/settings/GradeHelper.h"
#include "sim/rules/settings/PrototypeAssetRefs.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Flag.h"
#include "sim/schema/components/Portal.h"
#include "sim/schema/components/SpawnHolder.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Tower.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/signals/ISignalOnFlagsSpawned.h"
#include "sim/schema/frame/signals/ISignalSpawnAuraScene.h"

namespace Halvrek::Systems {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::Frame;

// The map stores Euler angles, while the frame needs a quaternion. Setting the whole transform
// also replaces any pose the template brought.
void BattleObjectsSpawnSystem::SetPositionAndRotation(Frame& frame, EntityHandle entity, const MapSettings::PointWithRotation& point) {
    const SimKit::FixedVector3 r = point._rotation;
    frame.Set(entity, SimKit::EntityTransform{point._position, SimKit::FixedQuaternion::Euler(r.X, r.Y, r.Z)});
}

void BattleObjectsSpawnSystem::SpawnFlags(Frame& frame) {
    const MapSettings* map = FindMapSettings(frame);
    if (map != nullptr) {
        const auto* refs = frame.FindAsset<PrototypeAssetRefs>(GetRuntimeConfig(frame).PrototypeAssetRefs);
        // Looked up once for all flags; a null result makes each flag start as a bare entity.
        const SimKit::EntityTemplate* flagTemplate = refs != nullptr ? frame.FindAsset<SimKit::EntityTemplate>(refs->Flag.Id) : nullptr;
        const BattleSettings::FlagSettings& settings = GetBattleSettings(frame).Container.Flag;
        for (const MapSettings::FlagData& data : map->Flags) {
            const EntityHandle entity = flagTemplate != nullptr ? frame.Create(*flagTemplate) : frame.Create();
            if (!frame.Exists(entity)) break;  // out of entities: logged by the frame
            SetPositionAndRotation(frame, entity, data.Point);
            // A template without a flag still gives one: its other fields start at zero.
            Flag flag;
            if (!frame.TryGet(entity, flag)) flag = Flag{};
            flag.Type = data.Type;
            // Minus one stands for nobody. Zero would not do, since it is the ID of the first
            // team.
            flag.IdInvader = -1;
            flag.IdOwner = -1;
            flag.IdOwnerProgress = -1;
            // Radius and both velocities come from the battle settings, so they are the same for
            // all flags and override the template's values.
            flag.Radius = settings.Radius;
            flag.CaptureVelocity = settings.CaptureVelocity;
            flag.CoolingVelocity = settings.CoolingVelocity;
            // The flag was edited as a copy, so it takes effect only when it is written back here.
            frame.Set(entity, flag);
        }
    }
    // Raised even when there is no map or the loop stopped early, so listeners must not assume
    // that any flag exists.
    frame.Signals().Raise(&ISignalOnFlagsSpawned::OnFlagsSpawned);
}

namespace {

// Every building of one battle plays at the same level when all cards share one grade.
constexpr int32_t SameGradeBuildingLevel = 9;
// The playing teams are 0 and 1, so this value belongs to neither of them.
constexpr int32_t NeutralTeamId = 2;

// The shared level goes first, then the player's own level, and the bot's level when the team has
// no player level to read.
int32_t BuildingLevel(Frame& frame, int32_t teamId) {
    if (GetRuntimeConfig(frame).UseSameGradeAllCards) return SameGradeBuildingLevel;
    int32_t level = 0;
    if (PlayerHelper::TryGetLevelIndex(frame, teamId, level)) return level;
    return PlayerHelper::GetBotLevelIndex(frame);
}

// A missing card becomes a default reference, so the building is still created and only its Troop
// settings lack a card.
AssetRefCardSettings RefOf(const CardSettings* card) {
    return card != nullptr ? AssetRefCardSettings{card->Id} : AssetRefCardSettings{};
}

// The reference is good only until the next component is added, so callers finish with one
// component before they ensure another.
template <class T>
T& Ensure(Frame& frame, EntityHandle entity) {
    if (!frame.Has<T>(entity)) frame.Add(entity, T{});
    return *frame.GetPointer<T>(entity);
}

}  // namespace

void BattleObjectsSpawnSystem::SpawnEndlessDeckObjects(Frame& frame) {
    const MapSettings* map = FindMapSettings(frame);
    if (map == nullptr) return;
    const auto* refs = frame.FindAsset<PrototypeAssetRefs>(GetRuntimeConfig(frame).PrototypeAssetRefs);
    // Missing references lead to default template references here, and SpawnBuilding falls back to
    // a bare entity when it finds no template.
    const AssetRefEntityTemplate portalTemplate = refs != nullptr ? refs->Portal : AssetRefEntityTemplate{};
    const AssetRefEntityTemplate towerTemplate = refs != nullptr ? refs->Tower : AssetRefEntityTemplate{};
    const auto* group = frame.FindAsset<CardsGroupAsset>(GetRuntimeConfig(frame).Cards);
    const AssetRefCardSettings portalCard = RefOf(group != nullptr ? group->GetPortalCardSpec(frame) : nullptr);
    const AssetRefCardSettings towerCard = RefOf(group != nullptr ? group->GetTowerCardSpec(frame) : nullptr);
    const BattleSettings::EndlessDeckSettings& endless = GetBattleSettings(frame).Container.EndlessDeck;

    for (int32_t teamId = 0; teamId <= 1; ++teamId) {
        // One level per team, used for the health of the portal and all towers and for the towers'
        // damage.
        const int32_t level = BuildingLevel(frame, teamId);
        const MapSettings::TeamData team = map->GetTeamData(teamId);
        SpawnBattleBuilding(frame, portalTemplate, team.Portal, teamId, level, portalCard, *endless.PortalHealthPerLevel);
        for (const MapSettings::TowerBuildingData& data : team.Towers) {
            const EntityHandle tower =
                SpawnBattleBuilding(frame, towerTemplate, data, teamId, level, towerCard, *endless.TowerHealthPerLevel);
            // A tower that could not be created is skipped, and the loop goes on with the next
            // one.
            if (!tower.IsNone()) SetupTowerAttack(frame, tower, towerCard, level);
        }
    }
}

EntityHandle BattleObjectsSpawnSystem::SpawnBattleBuilding(Frame& frame, AssetRefEntityTemplate entityTemplate,
                                                           const MapSettings::PortalBuildingData& data, int32_t teamId,
                                                           int32_t level, AssetRefCardSettings card,
                                                           const std::vector<FixedPoint>& healthPerLevel) {
    // The address of the zones is never null, even when the list is empty, and that is how
    // SpawnBuilding knows it is making a portal. A portal belongs to no lane.
    return SpawnBuilding(frame, entityTemplate, data, LaneType::None, &data.Zones, teamId, level, card, healthPerLevel);
}

EntityHandle BattleObjectsSpawnSystem::SpawnBattleBuilding(Frame& frame, AssetRefEntityTemplate entityTemplate,
                                                           const MapSettings::TowerBuildingData& data, int32_t teamId,
                                                           int32_t level, AssetRefCardSettings card,
                                                           const std::vector<FixedPoint>& healthPerLevel) {
    // A null zone pointer marks the building as a tower, and its spawn points are set up for the
    // tower's own lane.
    return SpawnBuilding(frame, entityTemplate, data, data.Lane, nullptr, teamId, level, card, healthPerLevel);
}

EntityHandle BattleObjectsSpawnSystem::SpawnBuilding(Frame& frame, AssetRefEntityTemplate entityTemplate,
                                                     const MapSettings::BaseBuildingData& data, LaneType lane,
                                                     const std::vector<MapSettings::BuildingZones>* zones, int32_t teamId,
                                                     int32_t level, AssetRefCardSettings card,
                                                     const std::vector<FixedPoint>& healthPerLevel) {
    const auto* found = frame.FindAsset<SimKit::EntityTemplate>(entityTemplate.Id);
    const EntityHandle entity = found != nullptr ? frame.Create(*found) : frame.Create();
    if (!frame.Exists(entity)) return EntityHandle{};  // out of entities: logged by the frame
    SetPositionAndRotation(frame, entity, data.Point);
    // The battle finds its portals and towers by these tags, also on an entity without a template.
    if (zones != nullptr) {
        Ensure<Portal>(frame, entity);
    } else {
        Ensure<Tower>(frame, entity);
    }

    FixedPoint health;
    // The level is clamped into the table: with five entries, level 9 reads index 4 and a negative
    // level reads index 0. The test for an empty table has to come first, as the upper bound would
    // otherwise be -1, below the lower one; health then keeps its default value.
    if (!healthPerLevel.empty()) {
        health = healthPerLevel[static_cast<size_t>(std::clamp(level, 0, static_cast<int32_t>(healthPerLevel.size()) - 1))];
    }

    Troop& troop = Ensure<Troop>(frame, entity);
    troop.IdGrade = level;
    troop.Type = TroopType::Single;
    troop.Settings = card;
    troop.Radius = FixedPoint::One;
    troop.IsVisible = true;
    troop.IsCombat = false;  // buildings never keep an army alive

    // The list is allocated before the component is fetched, so no reference is held across the
    // allocation.
    const SimKit::FrameListPtr<Attacker> attackers =
        frame.AllocateList<Attacker>(Common::FrameListExtensions::EmptyListCapacity).Ptr();
    Ensure<TroopMemory>(frame, entity).Attackers(attackers);

    Body& body = Ensure<Body>(frame, entity);
    body.Armor = FixedPoint::Zero;
    // Buildings start undamaged, with current and maximum health both taken from the table.
    body.CurrentHealth = health;
    body.MaxHealth = health;
    body.Radius = FixedPoint::One;

    Team& team = Ensure<Team>(frame, entity);
    team.ID = teamId;
    // A building is its own troop, so it carries its own entity index.
    team.TroopIndex = entity.Index;

    // The holder must be on the entity before the helpers below fill it.
    Ensure<SpawnHolder>(frame, entity);
    BattleHelper::SetupSpawnHolderPoints(frame, entity, lane, data.SpawnPoints);
    // Only portals carry building zones; AtPointBuildingZoneSquadSpawnController reads them from
    // the portal's holder when it places a squad.
    if (zones != nullptr) BattleHelper::SetupSpawnHolderZones(frame, entity, *zones);
    return entity;
}

// Each early return leaves the tower standing without the attack setup below: when the card has no
// tower settings, when it names no attack, or when that attack has no settings.
void BattleObjectsSpawnSystem::SetupTowerAttack(Frame& frame, EntityHandle tower, AssetRefCardSettings card, int32_t level) {
    const auto* settings = frame.FindAsset<TowerCardSettings>(card.Id);
    if (settings == nullptr || settings->Attack.Id.Value == 0) return;
    const auto* attackSettings = frame.FindAsset<AttackSettings>(settings->Attack.Id);
    if (attackSettings == nullptr) return;
    SimKit::FrameList<Attack> attacks = frame.AllocateList<Attack>(1);
    attacks.Add(attackSettings->GetAttack(frame, settings->Attack));
    SimKit::FrameList<FixedPoint> damage = frame.AllocateList<FixedPoint>(1);
    // Towers scale damage by the building multiplier for their level, not by the card grade
    // multiplier that units use.
    damage.Add(GradeHelper::GetBuildingGradeMultiplier(level));
    SimKit::FrameList<FixedPoint> range = frame.AllocateList<FixedPoint>(Common::FrameListExtensions::EmptyListCapacity);
    // GetAttack may add lists: the component is found only after it.
    UnitAttack& attack = Ensure<UnitAttack>(frame, tower);
    attack.Attacks(attacks.Ptr());
    attack.DamageMultipliers(damage.Ptr());
    attack.RangeMaxDistanceMultipliers(range.Ptr());
}

// Creates no entities itself; it raises one signal for each aura of the map and leaves the
// spawning to whoever handles it.
void BattleObjectsSpawnSystem::SpawnMapAuras(Frame& frame) {
    const MapSettings* map = FindMapSettings(frame);
    if (map == nullptr) return;
    for (const MapSettings::AuraData& aura : map->Auras) {
        // These auras come from the map and not from a played card, so they carry the neutral team
        // and a default card reference.
        frame.Signals().Raise(&ISignalSpawnAuraScene::SpawnAuraScene, NeutralTeamId, AssetRefCardSettings{},
                              aura.Position, aura.Code, 0, FixedPoint::Zero, SimKit::FrameBool(true));
    }
}

}  // namespace Halvrek::Systems
