// The unit fixture's models, world and rig, compiled once for the unit view tests.
#include "tests/client/battlefield/units/UnitFixture.h"

#include "client/battlefield/units/UnitShape.h"

namespace Halvrek::Client::Battle::Testing {

Engine::GameObject* UnitModels::GetInstanceByCode(const std::string& code, Engine::Transform* parent) {
    // Lets a test play a provider that has no model; nothing is created or recorded in handed.
    if (empty) return nullptr;
    Engine::GameObject& root = world.CreateGameObject(code);
    root.transform().SetParent(parent);
    // Parts hang directly under the root, so the links below can name them by a bare name.
    auto child = [&](const char* name) -> Engine::GameObject& {
        Engine::GameObject& c = world.CreateGameObject(name);
        c.transform().SetParent(&root.transform());
        return c;
    };
    child("Alive").AddComponent<Engine::Renderer>();
    // The model starts in its living state, with Alive active and Dead hidden; ReturnInstance
    // checks for the active Alive part.
    child("Dead").SetActive(false);
    child("Sword");
    child("Bow");
    child("Arrow");
    child("Shield");
    child("Bone");
    Engine::Animator& animator = root.AddComponent<Engine::Animator>();
    // The names and types form the contract with the code that drives the animator. IdDeath is a
    // Float although IdIdle, which looks alike, is an Int.
    for (const char* name : {"Forward", "Turn", "AttackMotionTime", "IdDeath", "IsDefence"})
        animator.AddParameter(name, Engine::AnimatorControllerParameterType::Float);
    for (const char* name : {"IsAttack", "IsNearAttack", "IsDead", "IsVictory", "IsStunned", "IsRecharge"})
        animator.AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
    animator.AddParameter("IdIdle", Engine::AnimatorControllerParameterType::Int);
    animator.AddParameter("IdleAction", Engine::AnimatorControllerParameterType::Trigger);
    // The type comes from a field, so a test can choose how the attack id is declared.
    animator.AddParameter("IdAttack", idAttackType);
    if (shaped) root.AddComponent<UnitShape>();
    UnitLinks& links = root.AddComponent<UnitLinks>();
    // The dot stands for the root itself, which holds the Animator; the other links name children.
    links.animators = {"."};
    links.death = {"Alive", "Dead"};
    links.meleeWeapons = {"Sword"};
    links.rangedWeapons = {"Bow"};
    links.projectileModel = {"Arrow"};
    links.shield = "Shield";
    links._shieldBone = "Bone";
    // Both sound keys have matching entries in the _squadSounds list that UnitRig fills; change
    // them together.
    links._deadSoundKey = "die";
    links._movementSoundKey = "walk";
    links.materials = {BodyMaterial{"Alive", {RendererMaterials{{"blue"}}, RendererMaterials{{"red"}}}}};
    // Recorded once the model is complete, so handed lists only codes for which an instance was
    // really returned.
    handed.push_back(code);
    return &root;
}

void UnitModels::ReturnInstance(const std::string& code, Engine::GameObject& instance) {
    returned.push_back(code);
    // A unit that died must switch its model back to the living state before returning it, or the
    // next user would get a dead one. EXPECT_TRUE marks the test as failed but lets it run on.
    EXPECT_TRUE(instance.GetComponent<UnitLinks>()->Resolve("Alive")->gameObject().activeSelf());
}

// Kept models go into a list of their own and not into returned, so a test can tell the two ways
// of giving a model up apart.
void UnitModels::KeepInstanceUntilReleasingResources(Engine::GameObject& instance) { kept.push_back(&instance); }

UnitWorld::UnitWorld() {
    auto* card = AddAsset<Systems::SquadCardSettings>(*db, CardId);
    card->Code = "archer";
    // Melee is entry 0 and ranged is entry 1, and RangeAttack names the same asset as entry 1. The
    // references are ids, so the attack assets can be added afterwards.
    card->Attacks = {Systems::AssetRefAttackSettings{SimKit::SimAssetId{MeleeId}},
                     Systems::AssetRefAttackSettings{SimKit::SimAssetId{RangedId}}};
    card->RangeAttack = Systems::AssetRefAttackSettings{SimKit::SimAssetId{RangedId}};
    // The hit times differ, 0.5 against 0.4, so a test can tell from the timing which attack was
    // used.
    AddAsset<Systems::MeleeAttackSettings>(*db, MeleeId)->Container.HitTime = F(0.5);
    AddAsset<Systems::RangeAttackSettings>(*db, RangedId)->Container.HitTime = F(0.4);
    // The local pointer hides the member of the same name, hence this->; the member is set only
    // here.
    this->card = card;
}

UnitWorld::~UnitWorld() = default;

SimKit::EntityHandle UnitWorld::AddSquad(int32_t team, bool visible) {
    const SimKit::EntityHandle e = frame->Create();
    Systems::Troop troop;
    troop.IsVisible = SimKit::FrameBool(visible);
    troop.Settings = Systems::AssetRefCardSettings{SimKit::SimAssetId{CardId}};
    frame->Add(e, troop);
    // The second value is the squad's own index, and AddUnit gives its units the same one. A squad
    // with index 3 on team 1 and its units all carry 1 and 3.
    frame->Add(e, Systems::Team{team, e.Index, SimKit::FrameBool(false)});
    frame->Add(e, Systems::Squad{});
    return e;
}

SimKit::EntityHandle UnitWorld::AddUnit(SimKit::EntityHandle squad, int32_t team) {
    const SimKit::EntityHandle e = frame->Create();
    Systems::Unit unit;
    // The squad has to exist first: its handle is stored here and its index goes into the unit's
    // Team.
    unit.SquadOwner = squad;
    unit.Settings = Systems::AssetRefSquadCardSettings{SimKit::SimAssetId{CardId}};
    frame->Add(e, unit);
    frame->Add(e, Systems::Team{team, squad.Index, SimKit::FrameBool(false)});
    Systems::UnitMotor motor;
    motor.DefaultMaxSpeed = F(2);
    frame->Add(e, motor);
    frame->Add(e, SimKit::SimPathAgent{});
    Systems::UnitAttack attack;
    // Two entries, one for each attack on the card, so an index into this list also fits the
    // card's Attacks.
    SimKit::FrameList<Systems::Attack> list = frame->AllocateList<Systems::Attack>(2);
    list.Add(Systems::Attack{});
    list.Add(Systems::Attack{});
    // The component keeps only a pointer to the list, whose storage belongs to the frame.
    attack.Attacks(list.Ptr());
    frame->Add(e, attack);
    return e;
}

UnitRig::UnitRig(bool start) {
    // The fakes are bound before Start so that they are in the container when starting code asks
    // for them. With start false, a test can add bindings first and call Start itself.
    Bind<IBattleUnitProvider>(models);
    Bind<IUnitCardViews>(cards);
    container.BindInstance<BattleAudioController>(Borrow(battleAudio));
    if (start) Start();
    // Filled whether or not Start ran. Each list has a single clip, so any choice among its clips
    // gives a known result.
    squadAudio->_squadSounds = {{"walk", {Clip("walk")}}, {"die", {Clip("die")}}};
    squadAudio->_squadSwordSound = {Clip("sword")};
    squadAudio->_squadCrySound = {Clip("cry")};
}

UnitRig::~UnitRig() = default;

}  // namespace Halvrek::Client::Battle::Testing
