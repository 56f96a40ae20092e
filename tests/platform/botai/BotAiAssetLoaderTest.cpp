// Content files of bot-AI assets into the kit's asset database: all or nothing, faults named.
#include <gtest/gtest.h>

#include "BotAiTestSupport.h"
#include "platform/botai/BotAiAssetLoader.h"

namespace Halvrek::BotAI::Test {
namespace {

// The Idle state records the code 4 on each update, which the run test counts. The vector is
// written as an object this time, with Y left out and Z given raw.
constexpr const char* kContent = R"({"assets":[
  {"id": 5001, "class": "StateMachineGraph", "path": "ai/squad",
   "data": {"states": [{"name": "Idle", "update": [{"type": "RecordAction", "settings": {"Code": 4}}]}]}},
  {"id": 5002, "class": "BlackboardInitializer", "path": "ai/squad-board",
   "data": {"entries": [{"key": "IdOrder", "type": "Integer", "value": 2},
                        {"key": "OrderTargetPosition", "type": "Vector3", "value": {"X": 1, "Z": {"Raw": 7}}}]}}]})";

TEST(BotAiAssetLoader, LoadsGraphsAndInitializersIntoTheDatabase) {
    SimKit::AssetDatabase db;
    std::string error;
    // An ASSERT, because the pointers looked up below depend on the load; the error text is
    // printed if it fails.
    ASSERT_TRUE(BotAiAssetLoader(Registry()).LoadText(kContent, db, error)) << error;
    const auto* g = db.Find<StateMachineGraph>(SimKit::SimAssetId(5001));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Path, "ai/squad");
    EXPECT_EQ(g->State(0).OnUpdate.size(), 1u);
    const auto* init = db.Find<BlackboardInitializer>(SimKit::SimAssetId(5002));
    ASSERT_NE(init, nullptr);
    ASSERT_EQ(init->Entries().size(), 2u);
    const auto pos = init->Entries()[1].Value.As<SimKit::FixedVector3>();
    // X is 1 * 65536, the omitted Y becomes 0, and the raw Z stays 7.
    EXPECT_EQ(pos.X.RawValue, 65536);
    EXPECT_EQ(pos.Y.RawValue, 0);
    EXPECT_EQ(pos.Z.RawValue, 7);
    // Wrong-class lookups are refused as for every asset.
    SimKit::SimLog::SetEnabled(false);
    // Id 5002 exists but is an initializer, so asking for it as a graph gives null. Logging is off
    // around the call to keep the expected complaint out of the output.
    EXPECT_EQ(db.Find<StateMachineGraph>(SimKit::SimAssetId(5002)), nullptr);
    SimKit::SimLog::SetEnabled(true);
}

TEST(BotAiAssetLoader, AFaultyFileAddsNothing) {
    // The first three cases put a faultless asset ahead of the faulty one. A loader that added
    // assets as it went would leave that first one behind. The last case is not JSON at all and
    // must be refused by the return value as well.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"assets":[{"id":1,"class":"BlackboardInitializer","data":{}},
                       {"id":2,"class":"StateMachineGraph","path":"ai/bad","data":{"states":[{"name":"S","transitions":[{"to":"T"}]}]}}]})",
         "asset #1 (id 2, StateMachineGraph 'ai/bad'): state 'S' transitions[0]: transition from 'S' to missing state 'T'"},
        {R"({"assets":[{"id":1,"class":"BlackboardInitializer","data":{}},
                       {"id":2,"class":"StateMachineGraph","data":{"states":[{"name":"S","enter":[{"type":"Teleport"}]}]}}]})",
         "unknown node type 'Teleport'"},
        {R"({"assets":[{"id":1,"class":"BlackboardInitializer","data":{}},{"id":1,"class":"BlackboardInitializer"}]})",
         "id already taken"},
        {R"({"assets":[{"id":0,"class":"BlackboardInitializer"}]})", "id must be a non-zero 64-bit integer"},
        {R"({"assets":[{"id":3,"class":"CardSettings"}]})", "unknown class"},
        {R"({"assets":[{"id":3,"class":"StateMachineGraph"}]})", "'states' must be a non-empty array"},
        {R"({"assets":[{"id":3,"class":"BlackboardInitializer","data":{"entries":[{"key":"P","type":"Vector2","value":{"X":1,"W":2}}]}}]})",
         "unknown member 'W'"},
        {"{ not json", "not valid JSON"},
    };
    for (const auto& [text, expected] : cases) {
        // A new database for each case, since several cases use the same ids and would otherwise
        // clash with each other.
        SimKit::AssetDatabase db;
        std::string error;
        EXPECT_FALSE(BotAiAssetLoader(Registry()).LoadText(text, db, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << "error was: " << error;
        // Zero, even where the first asset of the file was in order.
        EXPECT_EQ(db.Count(), 0u) << text;
    }
}

TEST(BotAiAssetLoader, LoadedGraphsRunOnAFrame) {
    World world;
    std::string error;
    // Loaded into the world's own database before any frame is made, because MakeFrame builds its
    // context from the assets already there.
    ASSERT_TRUE(BotAiAssetLoader(Registry()).LoadText(kContent, *world.assets, error)) << error;
    const auto* g = world.assets->Find<StateMachineGraph>(SimKit::SimAssetId(5001));
    const auto* init = world.assets->Find<BlackboardInitializer>(SimKit::SimAssetId(5002));
    ASSERT_TRUE(g && init);
    // Each call makes its own frame and spawns its own entity, so two calls start from the same
    // state and share only the loaded assets.
    auto run = [&] {
        auto frame = world.MakeFrame();
        const SimKit::EntityHandle e = Spawn(*frame, *g, init);
        frame->Simulate();
        frame->Simulate();
        // Two ticks with one update each record the code twice.
        EXPECT_EQ(TraceOf(*frame, e), (std::vector<int32_t>{4, 4}));
        // The value 2 comes from the initializer applied by Spawn; nothing in the graph writes to
        // it.
        EXPECT_EQ(frame->GetPointer<AgentBlackboard>(e)->GetInteger(*frame, "IdOrder"), 2);
        return frame->CalculateChecksum();
    };
    // Two separate runs must end with the same checksum, which holds only if the loaded graph
    // steps deterministically.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace Halvrek::BotAI::Test
