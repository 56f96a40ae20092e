/*
 * Builds what a unit view test runs on: a simulation frame with squads and soldiers, doubles for
 * the model provider and the card views, and a rig that joins them to an engine world. A test sets
 * up the card, calls Build to make the frame, adds a squad and then its soldiers, spawns a view
 * and drives it with Update. Edits to the frame show once Update hands it to the view again.
 */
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
    Engine::GameObject* GetInstanceByCode(const std::string& code, Engine::Transform* parent) override;
    void ReturnInstance(const std::string& code, Engine::GameObject& instance) override;
    void KeepInstanceUntilReleasingResources(Engine::GameObject& instance) override;

    Engine::World& world;
    // While this is set a view gets no model and stays uninitialised; clearing it between two
    // updates lets a test watch the retry.
    bool empty = false;
    bool shaped = false;  // the model carries the figure behaviour the built-in models have
    Engine::AnimatorControllerParameterType idAttackType = Engine::AnimatorControllerParameterType::Float;
    std::vector<std::string> handed, returned;
    std::vector<Engine::GameObject*> kept;
};

struct CardViews final : IUnitCardViews {
    [[nodiscard]] std::optional<float> StayOnGroundAfterDeathProbability(const std::string& code) const override {
        // A code without an entry gives nullopt, which is a different answer from a stored chance
        // of 0, so tests can cover both.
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
    UnitWorld();
    ~UnitWorld();
    UnitWorld(const UnitWorld&) = delete;
    UnitWorld& operator=(const UnitWorld&) = delete;
    // The frame is null until this runs, and Edit and Update dereference it, so Build comes before
    // both. Tests change the card first, because the frame is made from the database.
    void Build() { frame = MakeFrame(db); }
    SimKit::EntityHandle AddSquad(int32_t team, bool visible = true);
    SimKit::EntityHandle AddUnit(SimKit::EntityHandle squad, int32_t team);
    template <class T, class F>
    void Edit(SimKit::EntityHandle e, F f) {
        // The callback works on a local copy that Set writes back, so it must take its argument by
        // reference and must not keep that reference.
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
    explicit UnitRig(bool start = true);
    ~UnitRig();
    // The view after its first engine frame (it has started and subscribed).
    UnitView& SpawnUnit(SimKit::EntityHandle unit) {
        UnitView& view = *Spawn(unit, [](Engine::GameObject& root) { root.AddComponent<UnitView>(); }).GetComponent<UnitView>();
        Frame();
        return view;
    }
    // The same frame goes in for both frame arguments, so the view sees no difference between
    // them.
    void Update(UnitView& view, float dt = 0.02f) { view.UpdateView(*frame, *frame, dt); }

    UnitModels models{world};
    CardViews cards;
    std::shared_ptr<SquadAudioDataSO> squadAudio = std::make_shared<SquadAudioDataSO>();
    // Members are initialised in declaration order, so squadAudio must stay above this line. The
    // callback answers 0 for every argument, which keeps its result repeatable.
    BattleAudioController battleAudio{audio, squadAudio, [](int32_t) { return 0; }};
};

inline Engine::GameObject& Part(UnitView& view, const char* name) {
    // Neither the model, its links nor the resolved part is checked for null, so the view must
    // have its model and the name must be one that UnitLinks resolves.
    return view.Model()->GetComponent<UnitLinks>()->Resolve(name)->gameObject();
}

}  // namespace Halvrek::Client::Battle::Testing
