/*
 * Assembles a small battle world by hand, so that a single AI node can be run on it without a
 * whole battle. Squad1 and Single build entities out of the smaller helpers Body1, GiveAttacks and
 * GiveBoard, so an entity has just the components added here. MakeNode creates a node from its
 * type name and JSON settings, and Act and Ask run such a node once on one entity. The card,
 * attack and blackboard ids passed along must exist in the world's content.
 */
#include "tests/sim/ai/NodeFixture.h"

#include <nlohmann/json.hpp>

#include "sim/ai/nodes/BattleAiNodes.h"

namespace Halvrek::Systems::Test {

// Sets the battle clock directly without running a tick, so nothing else in the world moves on
// with it.
void NodeWorld::SetTime(FixedPoint t) { Globals(*frame).BattleController.Time = t; }

BotAI::AgentBlackboard& NodeWorld::Board(EntityHandle e) { return *frame->GetPointer<BotAI::AgentBlackboard>(e); }

// The empty board is added first, and the initializer then fills the stored component in place.
// The ASSERT leaves only this function: with an unknown initializer the entity keeps an empty
// board and the caller carries on.
void NodeWorld::GiveBoard(EntityHandle e, int64_t initializer) {
    (void)frame->Add(e, BotAI::AgentBlackboard{});
    const auto* init = frame->FindAsset<BotAI::BlackboardInitializer>(SimKit::SimAssetId{initializer});
    ASSERT_NE(init, nullptr);
    frame->GetPointer<BotAI::AgentBlackboard>(e)->Apply(*frame, *init);
}

void NodeWorld::GiveAttacks(EntityHandle e, const std::vector<AssetRefAttackSettings>& refs) {
    UnitAttack ua;
    ua.AttacksPtr = frame->AllocateList<Attack>(4).Ptr();
    // Both multiplier lists are allocated but stay empty, so the attacks start without multipliers
    // of their own.
    ua.DamageMultipliersPtr = frame->AllocateList<FixedPoint>(4).Ptr();
    ua.RangeMaxDistanceMultipliersPtr = frame->AllocateList<FixedPoint>(4).Ptr();
    for (const AssetRefAttackSettings& r : refs) {
        const auto* s = frame->FindAsset<AttackSettings>(r.Id);
        frame->ResolveList(ua.AttacksPtr).Add(s->GetAttack(*frame, r));
    }
    (void)frame->Add(e, ua);
}

// Adds to an entity the caller has already created and returns the same handle. The troop index
// ties a body to its troop: Squad1 passes the squad's index for its units, Single the entity's
// own.
EntityHandle NodeWorld::Body1(EntityHandle e, int32_t team, int32_t troopIndex, FixedVector3 position, FixedPoint radius) {
    Body body;
    body.CurrentHealth = body.MaxHealth = F(100);
    body.Radius = radius;
    (void)frame->Add(e, body);
    Team t;
    t.ID = team;
    t.TroopIndex = troopIndex;
    (void)frame->Add(e, t);
    SimKit::EntityTransform tr;
    tr.Position = position;
    (void)frame->Add(e, tr);
    return e;
}

EntityHandle NodeWorld::Squad1(int32_t team, int64_t card, FixedVector3 position, int32_t units) {
    const EntityHandle s = frame->Create();
    Troop troop;
    troop.Type = TroopType::Group;
    troop.Settings = AssetRefCardSettings{SimKit::SimAssetId{card}};
    troop.Position = position;
    troop.Radius = F(1);
    troop.IsVisible = true;
    (void)frame->Add(s, troop);
    Team t;
    t.ID = team;
    // The squad uses its own entity index as troop index, and its units get the same number below.
    t.TroopIndex = s.Index;
    (void)frame->Add(s, t);
    Squad squad;
    squad.UnitsPtr = frame->AllocateList<EntityHandle>(8).Ptr();
    squad.OpponentMeleeTargetsOnStartOrderPtr = frame->AllocateList<EntityHandle>(8).Ptr();
    (void)frame->Add(s, squad);
    (void)frame->Add(s, SquadAttack{});
    SquadMotor motor;
    motor.DefaultMaxSpeed = F(2);
    (void)frame->Add(s, motor);
    TroopMemory memory;
    memory.AttackersPtr = frame->AllocateList<Attacker>(4).Ptr();
    (void)frame->Add(s, memory);
    SimKit::EntityTransform tr;
    tr.Position = position;
    (void)frame->Add(s, tr);
    GiveBoard(s, 8712);
    const auto* cardSettings = frame->FindAsset<SquadCardSettings>(SimKit::SimAssetId{card});
    for (int32_t i = 0; i < units; ++i) {
        const EntityHandle u = frame->Create();
        // Units stand in a row along X, one apart: with three units the last is at position + (2,
        // 0, 0). A radius of 0.5 makes neighbours just touch.
        Body1(u, team, s.Index, position + FixedVector3{F(i), FixedPoint::Zero, FixedPoint::Zero}, Fr(0.5));
        Unit unit;
        unit.SquadOwner = s;
        unit.Settings = AssetRefSquadCardSettings{SimKit::SimAssetId{card}};
        (void)frame->Add(u, unit);
        // The attacks come from the card's settings, so with one unit or more the id has to be
        // that of a squad card.
        GiveAttacks(u, cardSettings->Attacks);
        UnitMotor motor;
        motor.RotationSpeed = F(90);
        (void)frame->Add(u, motor);
        GiveBoard(u, 8714);
        // The squad is looked up by handle in each pass, so no pointer is held across the Create
        // and Add calls.
        frame->ResolveList(frame->GetPointer<Squad>(s)->UnitsPtr).Add(u);
    }
    return s;
}

EntityHandle NodeWorld::Single(int32_t team, int64_t card, FixedVector3 position) {
    const EntityHandle e = frame->Create();
    Troop troop;
    troop.Type = TroopType::Single;
    troop.Settings = AssetRefCardSettings{SimKit::SimAssetId{card}};
    troop.Position = position;
    troop.Radius = F(1);
    troop.IsVisible = true;
    (void)frame->Add(e, troop);
    Body1(e, team, e.Index, position, F(1));
    // The kind of card decides: a tower has one attack and board 8718. An id that is not a tower
    // is taken for a commander, with its list of attacks and board 8716.
    if (const auto* tower = frame->FindAsset<TowerCardSettings>(SimKit::SimAssetId{card})) {
        GiveAttacks(e, {tower->Attack});
        GiveBoard(e, 8718);
    } else {
        GiveAttacks(e, frame->FindAsset<CommanderCardSettings>(SimKit::SimAssetId{card})->Attacks);
        GiveBoard(e, 8716);
    }
    return e;
}

// Returns a copy in list order, so a test can change the squad while it walks the result. Dead
// units are not filtered out.
std::vector<EntityHandle> NodeWorld::Units(EntityHandle squad) {
    std::vector<EntityHandle> out;
    for (const EntityHandle u : frame->ResolveList(frame->GetPointer<Squad>(squad)->UnitsPtr)) out.push_back(u);
    return out;
}
// Only the health changes. The entity stays in the frame and in its squad's list, and no death
// handling runs here.
void NodeWorld::Kill(EntityHandle body) { frame->GetPointer<Body>(body)->CurrentHealth = FixedPoint::Zero; }

std::unique_ptr<BotAI::AiNode> MakeNode(const std::string& type, const std::string& settings) {
    // The parsed settings live only until this function returns, so a node has to take what it
    // needs from them while it is created.
    const nlohmann::json json = nlohmann::json::parse(settings);
    return BattleAiNodes::Registry().Create(type, &json, "test");
}
void Act(const std::string& type, const std::string& settings, Frame& frame, EntityHandle e) {
    const auto node = MakeNode(type, settings);
    // The check comes before the cast, because static_cast does not test the type itself. A node
    // of another kind ends the call here.
    ASSERT_EQ(node->Kind(), BotAI::AiNodeKind::Action) << type;
    static_cast<const BotAI::AiActionNode&>(*node).Update(frame, e);
}
bool Ask(const std::string& type, const std::string& settings, Frame& frame, EntityHandle e) {
    const auto node = MakeNode(type, settings);
    EXPECT_EQ(node->Kind(), BotAI::AiNodeKind::Decision) << type;
    return static_cast<const BotAI::AiDecisionNode&>(*node).Decide(frame, e);
}

}  // namespace Halvrek::Systems::Test
