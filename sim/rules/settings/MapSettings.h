/*
 * Describes a battle map as plain data with a few lookups on top. Each nested struct carries its
 * own Fields table and the outer table refers to those structs, so a map is read as a tree from
 * MapSettings down to single points. Both teams share one layout and are picked by team id, with
 * GetTeamData and GetOpponentTeamData mirroring each other. Bounds are kept as (minimum, maximum)
 * pairs in two-component vectors, and ClampPositionOnBattleField relies on that order. Validate
 * does not run by itself; the loader has to call it once SceneName is filled.
 */
#pragma once
// One battle map: its bounds, each team's spawn and building places, flags, neutral auras and the
// navigation meshes by agent radius. Read-only; named by RuntimeConfig.MapSettings.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/FixedVector2.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/SimAsset.h"
#include "platform/simkit/nav/SimNavAgentConfigRef.h"
#include "platform/simkit/nav/SimNavMeshRef.h"
#include "platform/simkit/nav/SimStaticCollidersRef.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/components/FlagPositionType.h"
#include "sim/schema/components/LaneType.h"

namespace Halvrek::Systems {

class MapSettings : public SimKit::AssetBase<MapSettings> {
public:
    static constexpr std::string_view ClassName = "MapSettings";
    // The battle's end reports the scene name in a 31-unit inline text.
    static constexpr size_t MaxSceneNameUnits = 31;

    // Shared by spawn points, buildings, the commander and flags, so renaming a field string here
    // changes the data format of all of them.
    struct PointWithRotation {
        SimKit::FixedVector3 _position;
        SimKit::FixedVector3 _rotation;  // Euler angles in degrees
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"_position", &PointWithRotation::_position},
                                                          SimKit::Field{"_rotation", &PointWithRotation::_rotation}};
    };
    // A rectangle along the axes of the ground plane. ZBorder is declared before XBorder, so a
    // brace-initialised Zone takes the Z range first.
    struct Zone {
        SimKit::FixedVector2 ZBorder;  // (minimum, maximum) along Z
        SimKit::FixedVector2 XBorder;  // (minimum, maximum) along X
        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"ZBorder", &Zone::ZBorder}, SimKit::Field{"XBorder", &Zone::XBorder}};
    };
    // Two rectangles for one lane. Nothing here checks that BaseZone lies within MaxZone.
    struct BuildingZones {
        LaneType Lane = LaneType::None;
        Zone BaseZone;
        Zone MaxZone;
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Lane", &BuildingZones::Lane},
                                                          SimKit::Field{"BaseZone", &BuildingZones::BaseZone},
                                                          SimKit::Field{"MaxZone", &BuildingZones::MaxZone}};
    };
    // The part that the portal and the towers have in common. Both derived structs join this table
    // into theirs, so a field added here and to the table appears in both.
    struct BaseBuildingData {
        PointWithRotation Point;
        std::vector<PointWithRotation> SpawnPoints;
        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"Point", &BaseBuildingData::Point},
                       SimKit::Field{"SpawnPoints", &BaseBuildingData::SpawnPoints}};
    };
    // The Fields declared here hides the one of the base struct. Joining the base table in is what
    // keeps Point and SpawnPoints listed; with the new table alone they would drop out of the
    // data.
    struct PortalBuildingData : BaseBuildingData {
        std::vector<BuildingZones> Zones;
        static constexpr auto Fields = SimKit::JoinFields(
            BaseBuildingData::Fields, SimKit::FieldTable{SimKit::Field{"Zones", &PortalBuildingData::Zones}});
    };
    // Names its single lane directly, whereas the portal refers to lanes through its Zones.
    struct TowerBuildingData : BaseBuildingData {
        LaneType Lane = LaneType::None;
        static constexpr auto Fields = SimKit::JoinFields(
            BaseBuildingData::Fields, SimKit::FieldTable{SimKit::Field{"Lane", &TowerBuildingData::Lane}});
    };
    // The layout of one side. Portal and CommanderPoint are plain values and so exist even when
    // the data leaves them out, while Towers and StaticSpawnPoints may be empty and need a check
    // before indexing.
    struct TeamData {
        SimKit::FixedVector3 SpawnDirection;
        std::vector<PointWithRotation> StaticSpawnPoints;
        PointWithRotation CommanderPoint;
        PortalBuildingData Portal;
        std::vector<TowerBuildingData> Towers;
        // The data name is lower-case as well, unlike that of its neighbours, and has to be
        // written that way.
        int32_t layer = 0;
        int32_t AvoidanceLayerMask = 0;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"SpawnDirection", &TeamData::SpawnDirection},
            SimKit::Field{"StaticSpawnPoints", &TeamData::StaticSpawnPoints},
            SimKit::Field{"CommanderPoint", &TeamData::CommanderPoint},
            SimKit::Field{"Portal", &TeamData::Portal},
            SimKit::Field{"Towers", &TeamData::Towers},
            SimKit::Field{"layer", &TeamData::layer},
            SimKit::Field{"AvoidanceLayerMask", &TeamData::AvoidanceLayerMask},
        };
    };
    // Type starts as Near, so a flag whose Type was left unset cannot be told from one authored as
    // Near.
    struct FlagData {
        FlagPositionType Type = FlagPositionType::Near;
        PointWithRotation Point;
        static constexpr auto Fields =
            SimKit::FieldTable{SimKit::Field{"Type", &FlagData::Type}, SimKit::Field{"Point", &FlagData::Point}};
    };
    // Groups a mesh with the two agent configurations that go with it. No radius is stored here,
    // although the list holding these entries is named for it.
    struct NavMeshData {
        SimKit::SimNavMeshRef NavMesh;
        SimKit::SimNavAgentConfigRef NavMeshAgentConfigForSquad;
        SimKit::SimNavAgentConfigRef NavMeshAgentConfigForUnit;
        static constexpr auto Fields = SimKit::FieldTable{
            SimKit::Field{"NavMesh", &NavMeshData::NavMesh},
            SimKit::Field{"NavMeshAgentConfigForSquad", &NavMeshData::NavMeshAgentConfigForSquad},
            SimKit::Field{"NavMeshAgentConfigForUnit", &NavMeshData::NavMeshAgentConfigForUnit},
        };
    };
    // Holds a bare position and not a PointWithRotation, so a map cannot give an aura a rotation.
    struct AuraData {
        std::string Code;  // aura code
        SimKit::FixedVector3 Position;
        static constexpr auto Fields = SimKit::FieldTable{SimKit::Field{"Code", &AuraData::Code},
                                                          SimKit::Field{"Position", &AuraData::Position}};
    };

    std::string SceneName;
    SimKit::FixedVector2 _xSize;  // X bounds: X = minimum, Y = maximum
    SimKit::FixedVector2 _zSize;  // Z bounds: X = minimum, Y = maximum
    int32_t GroundLayerMask = 0;
    TeamData _team0;
    TeamData _team1;
    std::vector<FlagData> Flags;
    std::vector<AuraData> Auras;
    std::vector<NavMeshData> NavMeshesPerRadius;
    // The ground and other static colliders of the scene (none: 0). Shells and height casts meet
    // the ground only where the map names it.
    SimKit::SimStaticCollidersRef GroundColliders;

    // _team1 for any id but 0 (the neutral team included).
    [[nodiscard]] TeamData GetTeamData(int32_t idTeam) const { return idTeam != 0 ? _team1 : _team0; }
    // The mirror of GetTeamData: for id 0 it gives _team1, for other ids _team0. Id 2, for
    // example, has _team1 as its own data and _team0 as the opponent's. Both methods return a copy
    // of the whole struct with its vectors, so edits to the result do not reach the map, and a
    // loop should fetch it once and not on each pass.
    [[nodiscard]] TeamData GetOpponentTeamData(int32_t allyIdTeam) const {
        return allyIdTeam != 0 ? _team0 : _team1;
    }
    // X and Z clamped into the battlefield, Y unchanged.
    [[nodiscard]] SimKit::FixedVector3 ClampPositionOnBattleField(SimKit::FixedVector3 position) const;

    // Load-time check: the scene name must fit the battle result's map code.
    bool Validate(std::string& error) const;

    // Lists every data member declared above. A new member needs an entry here as well, since the
    // data is matched against this table and not against the class itself.
    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"SceneName", &MapSettings::SceneName},
        SimKit::Field{"_xSize", &MapSettings::_xSize},
        SimKit::Field{"_zSize", &MapSettings::_zSize},
        SimKit::Field{"GroundLayerMask", &MapSettings::GroundLayerMask},
        SimKit::Field{"_team0", &MapSettings::_team0},
        SimKit::Field{"_team1", &MapSettings::_team1},
        SimKit::Field{"Flags", &MapSettings::Flags},
        SimKit::Field{"Auras", &MapSettings::Auras},
        SimKit::Field{"NavMeshesPerRadius", &MapSettings::NavMeshesPerRadius},
        SimKit::Field{"GroundColliders", &MapSettings::GroundColliders},
    };
};

}  // namespace Halvrek::Systems
