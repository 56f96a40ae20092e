// The squad fixture's content: the built-in nodes and content plus the test AI assets, compiled once for
// the squad tests (the frame is made in SquadWorld.cpp).
#include "tests/sim/rules/squads/SquadFixture.h"

#include <nlohmann/json.hpp>

#include "platform/botai/AiNodeRegistry.h"
#include "platform/botai/AiNodeSettings.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/botai/StateMachineGraph.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Systems::Test {

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for graphs loaded with it.
const BotAI::AiNodeRegistry& TestNodes() {
    static const BotAI::AiNodeRegistry registry = [] {
        BotAI::AiNodeRegistry r;
        BattleAiNodes::RegisterAll(r);  // the built-in graphs load next to the test graph
        // The names must equal the "type" strings in the test graph below, which is how its update
        // entries find these actions.
        r.Register<ForwardTargetAttackAction>("ForwardTargetAttackAction");
        r.Register<CountStepAction>("CountStepAction");
        return r;
    }();
    return registry;
}

// All four roles run the same graph, 9010. The squad has its own blackboard, 9011, while
// commander, unit and tower share 9012, so a key needed by a squad test belongs in 9011. The
// transition to Dead sits on Alive, the parent of Idle and Chasing, and is therefore written once
// for both.
const char* TestAiContent() {
    return R"({ "assets": [
  { "id": 9001, "class": "AISettings", "path": "test/ai", "data": {
      "CommanderAssets": {"Root": {"Id": 9010}, "Initializer": {"Id": 9012}}, "SquadAssets": {"Root": {"Id": 9010}, "Initializer": {"Id": 9011}},
      "UnitAssets": {"Root": {"Id": 9010}, "Initializer": {"Id": 9012}}, "TowerAssets": {"Root": {"Id": 9010}, "Initializer": {"Id": 9012}} } },
  { "id": 9010, "class": "StateMachineGraph", "path": "test/graph", "data": {
      "initial": "Alive",
      "states": [
        { "name": "Alive",
          "update": [ {"type": "ForwardTargetAttackAction"}, {"type": "CountStepAction"} ],
          "transitions": [ {"to": "Dead", "event": "OnDeathEvent"} ],
          "states": [ { "name": "Idle", "transitions": [ {"to": "Chasing", "event": "NewTargetAttackEvent"} ] },
                      { "name": "Chasing" } ] },
        { "name": "Dead" } ] } },
  { "id": 9011, "class": "BlackboardInitializer", "path": "test/squad-board", "data": { "entries": [
      {"key": "IdOrder", "type": "Integer", "value": 0}, {"key": "OrderTargetPosition", "type": "Vector3"},
      {"key": "TargetAttack", "type": "Entity"}, {"key": "HasSoftOrder", "type": "Boolean"},
      {"key": "SoftOrderTargetPosition", "type": "Vector3"}, {"key": "IsFear", "type": "Boolean"},
      {"key": "CancelOrderIsHasMeleeTarget", "type": "Boolean"}, {"key": "Steps", "type": "Integer"} ] } },
  { "id": 9012, "class": "BlackboardInitializer", "path": "test/unit-board", "data": { "entries": [
      {"key": "TargetAttack", "type": "Entity"}, {"key": "TargetPosition", "type": "Vector3"},
      {"key": "HasTargetPosition", "type": "Boolean"}, {"key": "IsStunned", "type": "Boolean"},
      {"key": "Steps", "type": "Integer"} ] } } ] })";
}

// Each call compiles the whole content again; only the node registry is kept between calls.
std::shared_ptr<const SimKit::AssetDatabase> LoadContentWithTestAi() {
    BattleContent content(&BattleAiNodes::Registry());
    // Graphs are loaded against TestNodes, since the registry given to the constructor lacks the
    // test actions. Both factories have to be registered before Load, which uses them to create
    // the assets.
    content.RegisterFactory("StateMachineGraph", [](const nlohmann::json& data, std::string& error) -> std::unique_ptr<SimKit::SimAsset> {
        return BotAI::StateMachineGraph::Load(data, TestNodes(), error);
    });
    content.RegisterFactory("BlackboardInitializer", [](const nlohmann::json& data, std::string& error) -> std::unique_ptr<SimKit::SimAsset> {
        return BotAI::BlackboardInitializer::Load(data, error);
    });
    std::vector<ContentFile> files = BattleContent::EmbeddedFiles();
    // The test file joins the built-in files in a single Load, so everything ends up in one
    // database and the ids from 9001 up must not be taken by built-in assets.
    files.push_back(ContentFile{"test/ai.json", TestAiContent()});
    std::string error;
    auto db = content.Load(files, error);
    // An ASSERT cannot be used in a function that returns a value. A failed load is reported with
    // its error text, and the caller still receives the null pointer.
    EXPECT_NE(db, nullptr) << error;
    return db;
}

}  // namespace Halvrek::Systems::Test
