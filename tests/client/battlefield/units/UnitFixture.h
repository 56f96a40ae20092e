#pragma once
// One squad card with a melee and a ranged attack, a squad troop and its soldiers in a bare frame, and
// a unit provider whose models carry every part a unit view drives.
#include <set>

#include "client/battlefield/units/UnitLinks.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/units/UnitView.h"
#include "platform/engine/Renderer.h"
#include "platform/simkit/nav/SimPathAgent.h"
#include "sim/rules/settings/MeleeAttackSettings.h"
#include "sim/rules/settings/RangeAttackSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/components/UnitAttack.h"
#include "sim/schema/components/UnitMotor.h"
#include "tests/client/battlefield/BattlefieldTestKit.h"

namespace Halvrek::Client::Battle::Testing {

constexpr int64_t CardId = 100, MeleeId = 200, RangedId = 201;

struct UnitModels final : IBattleUnitProvider {
    explicit UnitModels(Engine::World& world) : world(world) {}
    Engine::GameObject* GetInstanceByCode(const std::string& code, Engine::Transform* parent) override {
        if (empty) return nullptr;
        Engine::GameObject& root = world.CreateGameObject(code);
        root.transform().SetParent(parent);
        auto child = [&](const char* name) -> Engine::GameObject& {
            Engine::GameObject& c = world.CreateGameObject(name);
            c.transform().SetParent(&root.transform());
            return c;
        };
        child("Alive").AddComponent<Engine::Renderer>();
        child("Dead").SetActive(false);
        child("Sword");
        child("Bow");
        child("Arrow");
        child("Shield");
        child("Bone");
        Engine::Animator& animator = root.AddComponent<Engine::Animator>();
        for (const char* name : {"Forward", "Turn", "AttackMotionTime", "IdDeath", "IsDefence"})
            animator.AddParameter(name, Engine::AnimatorControllerParameterType::Float);
        for (const char* name : {"IsAttack", "IsNearAttack", "IsDead", "IsVictory", "IsStunned", "IsRecharge"})
            animator.AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
        animator.AddParameter("IdIdle", Engine::AnimatorControllerParameterType::Int);
        animator.AddParameter("IdleAction", Engine::AnimatorControllerParameterType::Trigger);
        animator.AddParameter("IdAttack", idAttackType);
        UnitLinks& links = root.AddComponent<UnitLinks>();
        links.animators = {"."};
        links.death = {"Alive", "Dead"};
        links.meleeWeapons = {"Sword"};
        links.rangedWeapons = {"Bow"};
        links.projectileModel = {"Arrow"};
        links.shield = "Shield";
        links._shieldBone = "Bone";
        links._deadSoundKey = "die";
        links._movementSoundKey = "walk";
        links.materials = {BodyMaterial{"Alive", {RendererMaterials{{"blue"}}, RendererMaterials{{"red"}}}}};
        handed.push_back(code);
        return &root;
    }
    void ReturnInstance(const std::string& code, Engine::GameObject& instance) override {
        returned.push_back(code);
        EXPECT_TRUE(instance.GetComponent<UnitLinks>()->Resolve("Alive")->gameObject().activeSelf());
    }
    void KeepInstanceUntilReleasingResources(Engine::GameObject& instance) override { kept.push_back(&instance); }

    Engine::World& world;
    bool empty = false;
    Engine::AnimatorControllerParameterType idAttackType = Engine::AnimatorControllerParameterType::Float;
    std::vector<std::string> handed, returned;
    std::vector<Engine::GameObject*> kept;
};

struct CardViews final : IUnitCardViews {
    [[nodiscard]] std::optional<float> StayOnGroundAfterDeathProbability(const std::string& code) const override {
        auto it = stay.find(code);
        return it == stay.end() ? std::nullopt : std::optional<float>(it->second);
    }
    [[nodiscard]] const SquadCardAudioSettings* AudioSettings(const std::string& code) const override {
        auto it = audio.find(code);
        return it == audio.end() ? nullptr : &it->second;
    }
    std::map<std::string, float> stay;
    std::map<std::string, SquadCardAudioSettings> audio;
};

struct UnitWorld {
    UnitWorld() {
        auto* card = AddAsset<Systems::SquadCardSettings>(*db, CardId);
        card->Code = "archer";
        card->Attacks = {Systems::AssetRefAttackSettings{SimKit::SimAssetId{MeleeId}},
                         Systems::AssetRefAttackSettings{SimKit::SimAssetId{RangedId}}};
        card->RangeAttack = Systems::AssetRefAttackSettings{SimKit::SimAssetId{RangedId}};
        AddAsset<Systems::MeleeAttackSettings>(*db, MeleeId)->Container.HitTime = F(0.5);
        AddAsset<Systems::RangeAttackSettings>(*db, RangedId)->Container.HitTime = F(0.4);
        this->card = card;
    }
    void Build() { frame = MakeFrame(db); }
    SimKit::EntityHandle AddSquad(int32_t team, bool visible = true) {
        const SimKit::EntityHandle e = frame->Create();
        Systems::Troop troop;
        troop.IsVisible = SimKit::FrameBool(visible);
        troop.Settings = Systems::AssetRefCardSettings{SimKit::SimAssetId{CardId}};
        frame->Add(e, troop);
        frame->Add(e, Systems::Team{team, e.Index, SimKit::FrameBool(false)});
        frame->Add(e, Systems::Squad{});
        return e;
    }
    SimKit::EntityHandle AddUnit(SimKit::EntityHandle squad, int32_t team) {
        const SimKit::EntityHandle e = frame->Create();
        Systems::Unit unit;
        unit.SquadOwner = squad;
        unit.Settings = Systems::AssetRefSquadCardSettings{SimKit::SimAssetId{CardId}};
        frame->Add(e, unit);
        frame->Add(e, Systems::Team{team, squad.Index, SimKit::FrameBool(false)});
        Systems::UnitMotor motor;
        motor.DefaultMaxSpeed = F(2);
        frame->Add(e, motor);
        frame->Add(e, SimKit::SimPathAgent{});
        Systems::UnitAttack attack;
        SimKit::FrameList<Systems::Attack> list = frame->AllocateList<Systems::Attack>(2);
        list.Add(Systems::Attack{});
        list.Add(Systems::Attack{});
        attack.Attacks(list.Ptr());
        frame->Add(e, attack);
        return e;
    }
    template <class T, class F>
    void Edit(SimKit::EntityHandle e, F f) {
        T value = frame->Get<T>(e);
        f(value);
        frame->Set(e, value);
    }

    std::shared_ptr<SimKit::AssetDatabase> db = std::make_shared<SimKit::AssetDatabase>();
    Systems::SquadCardSettings* card = nullptr;
    std::unique_ptr<SimKit::Frame> frame;
};

struct UnitRig : ViewRig, UnitWorld {
    // A rig that binds more services starts its container itself.
    explicit UnitRig(bool start = true) {
        Bind<IBattleUnitProvider>(models);
        Bind<IUnitCardViews>(cards);
        container.BindInstance<BattleAudioController>(Borrow(battleAudio));
        if (start) Start();
        squadAudio->_squadSounds = {{"walk", {Clip("walk")}}, {"die", {Clip("die")}}};
        squadAudio->_squadSwordSound = {Clip("sword")};
        squadAudio->_squadCrySound = {Clip("cry")};
    }
    // The view after its first engine frame (it has started and subscribed).
    UnitView& SpawnUnit(SimKit::EntityHandle unit) {
        UnitView& view = *Spawn(unit, [](Engine::GameObject& root) { root.AddComponent<UnitView>(); }).GetComponent<UnitView>();
        Frame();
        return view;
    }
    void Update(UnitView& view, float dt = 0.02f) { view.UpdateView(*frame, *frame, dt); }

    UnitModels models{world};
    CardViews cards;
    std::shared_ptr<SquadAudioDataSO> squadAudio = std::make_shared<SquadAudioDataSO>();
    BattleAudioController battleAudio{audio, squadAudio, [](int32_t) { return 0; }};
};

inline Engine::GameObject& Part(UnitView& view, const char* name) {
    return view.Model()->GetComponent<UnitLinks>()->Resolve(name)->gameObject();
}

}  // namespace Halvrek::Client::Battle::Testing
