/*
 * Checks how path finding turns a radius into a navigation mesh and how a squad's radius is worked
 * out from its units. The first test registers meshes of three radii with AddMesh, lists them in
 * the map settings and follows the returned index to the matching agent config. The second builds
 * a squad by hand from formation offsets, unit entities and card settings, then asks for its
 * radius.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/simkit/nav/EntityTransform.h"
#include "platform/simkit/nav/SimNavMesh.h"
#include "sim/rules/squads/PathFindingHelper.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitMotor.h"
#include "tests/sim/rules/ArmyFixture.h"

namespace Halvrek::Systems::Test {
namespace {

using SimKit::EntityHandle;
using SimKit::FixedPoint;

// Registers a one-triangle mesh, since only the agent radius matters to these tests. The ASSERT
// macro needs a void function, and on failure it leaves only this helper.
void AddMesh(SimKit::AssetDatabase& db, int64_t id, const std::string& minRadius) {
    const std::string text = R"({"format": "simkit-navmesh", "version": 1, "minAgentRadius": )" + minRadius +
                             R"(, "vertices": [[0, 0, 0], [1, 0, 0], [1, 0, 1]], "polygons": [{"vertices": [0, 1, 2], "region": 0}]})";
    std::string error;
    auto mesh = SimKit::SimNavMesh::FromJson(text, &error);
    ASSERT_TRUE(mesh.has_value()) << error;
    auto asset = std::make_unique<SimKit::SimNavMesh>(std::move(*mesh));
    // The ID has to be set before Add, which takes ownership of the asset.
    asset->Id = SimKit::SimAssetId{id};
    db.Add(std::move(asset));
}

TEST(PathFindingHelper, MeshNearestToTheRadiusTheLargerFromTheMidpointOn) {
    ArmyWorld world;
    AddMesh(*world.db, 801, "0.5");
    AddMesh(*world.db, 802, "1.0");
    AddMesh(*world.db, 803, "2.0");
    for (int64_t id : {801, 802, 803}) {
        MapSettings::NavMeshData data;
        data.NavMesh.Id = SimKit::SimAssetId{id};
        // Config IDs are the mesh ID plus 100, so a config can be checked against the mesh of the
        // same row.
        data.NavMeshAgentConfigForUnit.Id = SimKit::SimAssetId{id + 100};
        world.map->NavMeshesPerRadius.push_back(data);
    }
    SimKit::Frame frame = world.Make();
    struct Case {
        int64_t radiusRaw;
        int64_t mesh;
        int32_t id;
    };
    // With radii 0.5, 1 and 2 the midpoints are 0.75 and 1.5. Raw 49151 is just under 0.75 and
    // takes mesh 801, 49152 is exactly 0.75 and takes 802, and 98304, exactly 1.5, takes 803.
    // Radii beyond either end, 0.3 and 3.0, take the end mesh.
    const Case cases[] = {{45875, 801, 0},  {52428, 802, 1}, {98304, 803, 2},
                          {19660, 801, 0},  {196608, 803, 2}, {49151, 801, 0}, {49152, 802, 1}};  // 0.7 0.8 1.5 0.3 3.0
    for (const Case& c : cases) {
        // Starts at a value that is no valid index, so the check also proves that the call writes
        // the output.
        int32_t id = -1;
        const auto mesh = PathFindingHelper::FindNavMesh(frame, FixedPoint::FromRaw(c.radiusRaw),
                                                         PathFindingHelper::PathFindingType::Unit, id);
        EXPECT_EQ(mesh.Id.Value, c.mesh) << c.radiusRaw;
        EXPECT_EQ(id, c.id) << c.radiusRaw;
        EXPECT_EQ(PathFindingHelper::GetNavMeshAgentConfigById(frame, *world.map, PathFindingHelper::PathFindingType::Unit, id)
                      .Id.Value,
                  c.mesh + 100);
    }
}

TEST(PathFindingHelper, SquadRadiusReachesTheFarthestLiveUnitPlusMargin) {
    ArmyWorld world;
    world.b->UnitNavAgentRadius = FixedPoint::One;
    SimKit::Frame frame = world.Make();
    const EntityHandle squad = frame.Create();
    Troop troop;
    troop.Settings = AssetRefCardSettings{world.b->Id};
    frame.Add(squad, troop);
    frame.Add(squad, SimKit::EntityTransform{});
    Squad s;
    s.UnitRadius = FixedPoint::FromRaw(32768);
    SimKit::FrameList<SimKit::FixedVector2> formations = frame.AllocateList<SimKit::FixedVector2>(3);
    formations.Add({FixedPoint::Zero, FixedPoint::Zero});
    formations.Add({FixedPoint::Zero, FixedPoint::FromInt(2)});
    formations.Add({FixedPoint::Zero, FixedPoint::FromInt(9)});
    SimKit::FrameList<EntityHandle> units = frame.AllocateList<EntityHandle>(3);
    for (int32_t i = 0; i < 3; ++i) {
        const EntityHandle u = frame.Create();
        Body body;
        // Counting the dead unit, whose offset is 9, would give 10 instead of 3.
        body.CurrentHealth = FixedPoint::FromInt(i < 2 ? 1 : 0);  // the farthest is dead
        frame.Add(u, body);
        UnitMotor motor;
        // The formation index ties a unit to its offset in the squad's list; the units have no
        // position of their own here.
        motor.FormationIndex = i;
        frame.Add(u, motor);
        units.Add(u);
    }
    s.Formations(formations.Ptr());
    s.Units(units.Ptr());
    frame.Add(squad, s);
    EXPECT_EQ(PathFindingHelper::CalculateSquadRadius(frame, squad), FixedPoint::FromInt(3));  // 2 + 0.5 + 0.5
    // An entity with none of the squad's components gives zero instead of failing.
    EXPECT_EQ(PathFindingHelper::CalculateSquadRadius(frame, frame.Create()), FixedPoint::Zero);
}

}  // namespace
}  // namespace Halvrek::Systems::Test
