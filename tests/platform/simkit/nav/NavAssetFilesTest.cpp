/*
 * Checks how JSON text becomes static colliders, agent configs and navigation meshes. The first
 * tests call FromJson directly and look at parsed values, defaults and the error text for refused
 * input. The last one goes through SimNavAssetLoader, which picks the asset type by the text's
 * format field and stores the result in an AssetDatabase under the caller's id, where Find looks
 * it up by type and id.
 */
#include <gtest/gtest.h>

#include "NavTestMeshes.h"
#include "platform/simkit/nav/SimNavAgentConfig.h"
#include "platform/simkit/nav/SimStaticColliders.h"

namespace Halvrek::SimKit {
namespace {

using NavTest::F;
using NavTest::V;

TEST(SimStaticCollidersTest, ReadsEveryShapeWithDefaults) {
    auto set = SimStaticColliders::FromJson(R"({"format":"simkit-colliders","version":1,"colliders":[
        {"shape":"box","center":[0,-0.5,0],"halfExtents":[50,0.5,50],"layer":3,"userId":-7},
        {"shape":"sphere","center":[1,2,3],"radius":0.25,"isTrigger":true},
        {"shape":"triangle","points":[[0,0,0],[1,0,0],[0,0,1]]}]})");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->Colliders.size(), 3u);
    const auto& box = set->Colliders[0];
    EXPECT_EQ(box.Shape.Shape, SimColliderShape::Box);
    EXPECT_EQ(box.Shape.Center, V(0, -0.5, 0));
    EXPECT_EQ(box.Shape.HalfExtents, V(50, 0.5, 50));
    EXPECT_EQ(box.Layer, 3);
    EXPECT_EQ(box.UserId, -7);
    EXPECT_FALSE(box.IsTrigger);
    // Fractions such as 0.25 and 0.5 are exact in binary fixed point, so plain equality is enough
    // here.
    EXPECT_EQ(set->Colliders[1].Shape.Radius, F(0.25));
    EXPECT_TRUE(set->Colliders[1].IsTrigger);
    EXPECT_EQ(set->Colliders[2].Shape.C, V(0, 0, 1));
    // The triangle's text gives no layer, so this is the default.
    EXPECT_EQ(set->Colliders[2].Layer, 0);
}

TEST(SimStaticCollidersTest, RejectsBadColliders) {
    // Each entry has one defect, such as an unknown shape, a negative size, a missing coordinate
    // or point, or a value out of range. Layer 32 is one past 31, the highest bit of a 32-bit
    // mask.
    for (const char* c : {R"({"shape":"cone","center":[0,0,0]})", R"({"shape":"sphere","center":[0,0,0],"radius":-1})",
                          R"({"shape":"box","center":[0,0,0],"halfExtents":[1,-1,1]})", R"({"shape":"box","center":[0,0]})",
                          R"({"shape":"triangle","points":[[0,0,0],[1,0,0]]})", R"({"shape":"sphere","center":[0,0,0],"radius":1,"layer":32})",
                          R"({"shape":"sphere","center":[2000000,0,0],"radius":1})"}) {
        std::string error;
        // The collider is spliced into an otherwise valid document, so a refusal can be blamed on
        // it alone. The text is printed if the parse wrongly succeeds.
        EXPECT_FALSE(SimStaticColliders::FromJson(std::string(R"({"format":"simkit-colliders","version":1,"colliders":[)") + c + "]}", &error)) << c;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SimNavAgentConfigTest, ReadsValuesAndDefaults) {
    auto c = SimNavAgentConfig::FromJson(R"({"format":"simkit-navagent","version":1,"radius":0.75,"acceleration":8,"regionMask":5})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Radius, F(0.75));
    EXPECT_EQ(c->Acceleration, F(8));
    // The text leaves out the angular speed and the stopping distance, so 360 and 0 are defaults.
    EXPECT_EQ(c->AngularSpeed, F(360));
    EXPECT_EQ(c->StoppingDistance, FixedPoint::Zero);
    EXPECT_EQ(c->RegionMask, 5u);
    std::string error;
    EXPECT_FALSE(SimNavAgentConfig::FromJson(R"({"format":"simkit-navagent","version":1,"radius":-1})", &error));
    // The message must name the offending key, not just report a failure.
    EXPECT_NE(error.find("radius"), std::string::npos);
    EXPECT_FALSE(SimNavAgentConfig::FromJson(R"({"format":"simkit-navagent","version":2})", &error));
}

}  // namespace
}  // namespace Halvrek::SimKit

#include "platform/simkit/nav/SimNavAssetLoader.h"
#include "platform/simkit/nav/SimNavMesh.h"

namespace Halvrek::SimKit {
namespace {

TEST(SimNavAssetLoaderTest, AddsByFormatAndRefusesBadOrTakenIds) {
    AssetDatabase db;
    std::string error;
    EXPECT_TRUE(SimNavAssetLoader::AddText(db, SimAssetId(7), "maps/field", NavTest::ObstacleFieldJson, &error)) << error;
    EXPECT_TRUE(SimNavAssetLoader::AddText(db, SimAssetId(8), "agents/unit", R"({"format":"simkit-navagent","version":1})", &error));
    EXPECT_TRUE(SimNavAssetLoader::AddText(db, SimAssetId(9), "maps/field-colliders", R"({"format":"simkit-colliders","version":1,"colliders":[]})", &error));
    const SimNavMesh* mesh = db.Find<SimNavMesh>(SimAssetId(7));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Path, "maps/field");
    EXPECT_EQ(mesh->PolygonCount(), 4);
    EXPECT_NE(db.Find<SimNavAgentConfig>(SimAssetId(8)), nullptr);
    EXPECT_NE(db.Find<SimStaticColliders>(SimAssetId(9)), nullptr);

    // The same text was accepted under id 7 above, so here the taken id is the reason for refusal,
    // and for id 0 below it is the id itself.
    EXPECT_FALSE(SimNavAssetLoader::AddText(db, SimAssetId(7), "again", NavTest::ObstacleFieldJson, &error));
    EXPECT_NE(error.find("taken"), std::string::npos);
    EXPECT_FALSE(SimNavAssetLoader::AddText(db, SimAssetId(0), "zero", NavTest::ObstacleFieldJson, &error));
    EXPECT_FALSE(SimNavAssetLoader::AddText(db, SimAssetId(10), "odd", R"({"format":"simkit-sound","version":1})", &error));
    EXPECT_NE(error.find("unknown format"), std::string::npos);
    EXPECT_FALSE(SimNavAssetLoader::AddFile(db, SimAssetId(11), "/nonexistent/mesh.json", &error));
    // Three additions succeeded, and the four refused ones left nothing behind.
    EXPECT_EQ(db.Count(), 3u);
}

}  // namespace
}  // namespace Halvrek::SimKit
