#pragma once
// A hand-built battlefield for driving single state-machine nodes: squads with their units, towers
// and commanders made from the built-in cards (plus two probe cards), each with the blackboard of its
// built-in initializer, the blackboard setter systems that the nodes' signals reach, and a battle
// clock the test sets. A node is made from its registered name and settings, as a graph file makes it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/botai/AgentBlackboard.h"
#include "platform/botai/AiActionNode.h"
#include "platform/botai/AiDecisionNode.h"
#include "platform/botai/BlackboardInitializer.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/nav/EntityTransform.h"
#include "sim/rules/settings/AttackSettings.h"
#include "sim/rules/settings/CommanderCardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/rules/settings/TowerCardSettings.h"
#include "sim/rules/squads/SquadBlackboardSetterSystem.h"
#include "sim/rules/squads/BodyBlackboardSetterSystem.h"
#include "sim/rules/squads/UnitBlackboardSetterSystem.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadAttack.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/TroopMemory.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "sim/schema/frame/BattleComponents.h"
#include "sim/schema/frame/BattleFrame.h"

namespace Halvrek::Systems::Test {

using SimKit::EntityHandle;
using SimKit::FixedPoint;
using SimKit::FixedVector3;
using SimKit::Frame;

inline constexpr int64_t Knight = 1001;    // melee 0..1.2, view 10, discomfort 3
inline constexpr int64_t Archer = 1003;    // ranged 3..16, dagger 0..1.0, view 18, discomfort 5
inline constexpr int64_t Commander = 1101; // sector 0..2.5, bomb 3..12, view 12, discomfort 4
inline constexpr int64_t TowerCard = 1201; // shot 0..14
inline constexpr int64_t ProbeView3 = 9901;     // knight's attack, view exactly 3.0, discomfort 1
inline constexpr int64_t ProbeView3Plus = 9902; // view 3.0 plus one raw step

inline FixedPoint F(int64_t v) { return FixedPoint::FromInt(v); }
inline FixedPoint Fr(double v) { return FixedPoint::FromRaw(static_cast<int64_t>(v * 65536)); }
inline FixedVector3 At(double x, double z, double y = 0) { return FixedVector3{Fr(x), Fr(y), Fr(z)}; }

// The built-in battle content plus the two probe cards, loaded once.
std::shared_ptr<const SimKit::AssetDatabase> NodeContent();

// The bodies are compiled once, in support/NodeFixture.cpp.
struct NodeWorld {
    std::unique_ptr<Frame> frame;

    NodeWorld();

    Frame& f() { return *frame; }
    void SetTime(FixedPoint t);

    BotAI::AgentBlackboard& Board(EntityHandle e);

    void GiveBoard(EntityHandle e, int64_t initializer);
    void GiveAttacks(EntityHandle e, const std::vector<AssetRefAttackSettings>& refs);
    EntityHandle Body1(EntityHandle e, int32_t team, int32_t troopIndex, FixedVector3 position, FixedPoint radius);

    // A squad of `units` units in a row along X from position (1 apart), its Troop at position.
    EntityHandle Squad1(int32_t team, int64_t card, FixedVector3 position, int32_t units = 2);

    // A tower or a commander: a single troop with its body, attacks and blackboard.
    EntityHandle Single(int32_t team, int64_t card, FixedVector3 position);

    std::vector<EntityHandle> Units(EntityHandle squad);
    void Kill(EntityHandle body);
};

// A node made as a graph file makes it: registered name plus settings (a JSON object text).
std::unique_ptr<BotAI::AiNode> MakeNode(const std::string& type, const std::string& settings = "{}");
void Act(const std::string& type, const std::string& settings, Frame& frame, EntityHandle e);
bool Ask(const std::string& type, const std::string& settings, Frame& frame, EntityHandle e);

}  // namespace Halvrek::Systems::Test
