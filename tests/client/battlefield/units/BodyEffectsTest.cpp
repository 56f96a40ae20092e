// The body view and the soldier's effect controller: processors in their order and places, one-shot
// effects at their roots, footprints that follow the ground, the critical burst on the soldier hit,
// heal numbers, and everything off at death.
#include <gtest/gtest.h>

#include "client/battlefield/scene/Ground.h"
#include "client/battlefield/scene/GroundDirector.h"
#include "platform/engine/Physics.h"
#include "client/battlefield/units/BodyView.h"
#include "client/battlefield/units/UnitEffects.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Unit.h"
#include "sim/schema/frame/events/EventBodyDead.h"
#include "sim/schema/frame/events/EventBodyHealed.h"
#include "sim/schema/frame/events/EventTroopTakeDamage.h"
#include "tests/client/battlefield/EffectsKit.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

// Drives body views through frames and raised events and compares what their effects did with an
// expected journal. The rig supplies a scripted effect provider, per-unit effect data, a ground
// director and this recorder of heal numbers, and puts soldiers into one squad. A body is spawned
// first and then updated from the frame, which is where it sets itself up. Tests normally empty
// the journal after that update, so that each later expectation holds just the lines its own event
// caused, in order.
struct HealthNumbers final : ITroopHealthChanges {
    struct Entry {
        float value;
        const IMarkOwnable* owner;
        bool local;
        HealthChangeViewType type;
        bool immediate;
    };
    void AddHealthChange(float value, const IMarkOwnable& owner, bool isLocalTeam, HealthChangeViewType type, bool showImmediately) override {
        entries.push_back({value, &owner, isLocalTeam, type, showImmediately});
    }
    std::vector<Entry> entries;
};

struct EffectsData final : IUnitEffectsSource {
    // An unknown code gives null. The returned pointer refers into the map, whose entries keep
    // their address when others are added.
    [[nodiscard]] const UnitEffectsData* GetUnitEffects(const std::string& code) const override {
        auto it = data.find(code);
        return it == data.end() ? nullptr : &it->second;
    }
    std::map<std::string, UnitEffectsData> data;
};

// One squad on team 0, an effect source for the "archer" unit, and the audio needed to hear a
// burst. Soldiers and bodies are added by each test.
struct BodyRig : ViewRig {
    BodyRig() {
        // Grass is therefore what the footprints start with and what they return to when a ground
        // zone is left.
        settings->_defaultGround = GroundType::Grass;
        UnitEffectsData archer;
        archer.unitKey = "archer";
        // Water is left out on purpose of the tests: the footprint test needs one ground type for
        // which the unit has no entry.
        archer.footprintsVFXKeys = {{GroundType::Grass, "steps-grass"}, {GroundType::Sand, "steps-sand"}};
        effects.data["archer"] = archer;
        for (const char* key : {"spawn", "hit-sword", "hit-range", "death", "from-invisible", "steps-grass", "steps-sand"})
            vfx.AddEffect(key);
        // The second argument matches the key of the sound registered below, which ties the
        // critical effect to its clip.
        vfx.AddEffect("perk-spear", "burst");
        vfx.lasting = {"hit-flame", "berserk", "stun", "fear", "aura-on-unit-critical-hit", "aura-on-unit-hawk-eye", "aura-on-unit-heal"};
        container.BindInstance<BaseSceneObjectsPool>(pool);
        Bind<IUnitVfxProvider>(vfx);
        Bind<IUnitEffectsSource>(effects);
        Bind<ITroopHealthChanges>(numbers);
        Bind(ground);
        container.BindInstance<EffectsAudioController>(Borrow(effectsAudio));
        auto sounds = std::make_shared<EffectsAudioDataSO>();
        sounds->EffectSounds = {{"burst", {Clip("burst", MixerGroup::Effects)}}};
        effectsAudio.OnClientSettingsLoad(sounds);
        // Comes after the bindings, so that whatever is started here finds them.
        Start();
        frame = MakeFrame(db);
        squad = frame->Create();
        frame->Add(squad, Systems::Team{0, squad.Index, SimKit::FrameBool(false)});
    }
    // The team goes on the soldier's own component; the owning squad is the same one whatever team
    // is passed. A soldier of team 1 still belongs to the squad of team 0.
    SimKit::EntityHandle AddSoldier(int32_t team = 0) {
        const auto e = frame->Create();
        Systems::Unit unit;
        unit.SquadOwner = squad;
        frame->Add(e, unit);
        frame->Add(e, Systems::Team{team, squad.Index, SimKit::FrameBool(false)});
        return e;
    }
    // Each body is put at x 10, the base of the positions in the journal. Without a model the body
    // exists but cannot set itself up yet. The frame run here lets the new object start before the
    // caller updates it.
    BodyView& SpawnBody(SimKit::EntityHandle entity, bool withModel = true, bool withThrowRoot = true) {
        Engine::GameObject& object = Spawn(entity, [](Engine::GameObject& root) {
            root.AddComponent<ScriptedSpawner>();
            root.AddComponent<BodyView>();
        });
        object.transform().SetLocalPosition({10, 0, 0});
        if (withModel) object.GetComponent<ScriptedSpawner>()->MakeModel(withThrowRoot);
        Frame();
        return *object.GetComponent<BodyView>();
    }
    // Hands over the lines and leaves the journal empty, so two calls in a row never report the
    // same line twice.
    std::vector<std::string> Take() { return std::exchange(journal.lines, {}); }

    // Declaration order matters for these members: the effect provider is built with the journal
    // and the ground director with the settings, so both must already exist.
    EffectJournal journal;
    std::shared_ptr<TestPool> pool = BaseSceneObjectsPool::Create<TestPool>(factory);
    ScriptedVfx vfx{templateStore, journal};
    EffectsData effects;
    HealthNumbers numbers;
    std::shared_ptr<GroundTypeSettings> settings = std::make_shared<GroundTypeSettings>();
    GroundDirector ground{world, settings};
    EffectsAudioController effectsAudio{audio, [](int32_t) { return 0; }};
    std::shared_ptr<SimKit::AssetDatabase> db = std::make_shared<SimKit::AssetDatabase>();
    std::unique_ptr<SimKit::Frame> frame;
    SimKit::EntityHandle squad;
};

// The first update finds no model and must leave the body uninitialised without failing; the same
// call succeeds once the model is there. That single successful update creates the processors,
// plays the spawn effect, starts the footprints and already updates each processor once.
TEST(BodyEffectsTest, WaitsForTheModelThenSetsUpProcessorsSpawnAndFootprints) {
    BodyRig rig;
    const auto soldier = rig.AddSoldier();
    BodyView& body = rig.SpawnBody(soldier, false);
    body.UpdateView(*rig.frame);
    EXPECT_FALSE(body.IsInitialized());
    body.gameObject().GetComponent<ScriptedSpawner>()->MakeModel();
    body.UpdateView(*rig.frame);
    ASSERT_TRUE(body.IsInitialized());
    EXPECT_TRUE(body.IsLocal());
    // The order of this list is the order of creation, and the update lines below follow the same
    // order.
    EXPECT_EQ(rig.vfx.specs, (std::vector<std::string>{"hit-flame/0 under Throw", "berserk/0 under Ground", "stun/0 under OnUnit",
                                                       "fear/0 under OnUnit", "aura-on-unit-critical-hit/1 under Ground",
                                                       "aura-on-unit-hawk-eye/2 under Ground", "aura-on-unit-heal/3 under Ground"}));
    EXPECT_EQ(rig.vfx.troops.front(), rig.squad);  // a soldier's lasting effects follow its squad
    // The feet sit at -1 and +2 from the body on x, so a body at 10 leaves its loops at 9 and 12.
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"spawn play @10,0,0 under -", "steps-grass loop @9,0,0 under FootL",
                                                    "steps-grass loop @12,0,0 under FootR", "hit-flame update", "berserk update",
                                                    "stun update", "fear update", "aura-on-unit-critical-hit update",
                                                    "aura-on-unit-hawk-eye update", "aura-on-unit-heal update"}));
}

// A model may lack the throw root. The flame that would sit there is then skipped, which leaves
// six of the seven processors and moves "berserk" to the front.
TEST(BodyEffectsTest, NoThrowRootNoThrowEffect) {
    BodyRig rig;
    BodyView& body = rig.SpawnBody(rig.AddSoldier(), true, false);
    body.UpdateView(*rig.frame);
    ASSERT_NE(body.Controller(), nullptr);
    EXPECT_EQ(body.Controller()->ProcessorCount(), 6u);
    EXPECT_EQ(rig.vfx.specs.front(), "berserk/0 under Ground");
}

TEST(BodyEffectsTest, FootprintsFollowTheGround) {
    BodyRig rig;
    BodyView& body = rig.SpawnBody(rig.AddSoldier());
    body.UpdateView(*rig.frame);
    rig.Take();
    // Both old loops are finished before either new one begins. They are finished rather than
    // disposed, unlike at death.
    body.OnChangeGroundType(GroundType::Sand);
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"steps-grass finish @9,0,0 under -", "steps-grass finish @12,0,0 under -",
                                                    "steps-sand loop @9,0,0 under FootL", "steps-sand loop @12,0,0 under FootR"}));
    body.OnChangeGroundType(GroundType::Water);  // the unit has no footprints there
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"steps-sand finish @9,0,0 under -", "steps-sand finish @12,0,0 under -"}));
    auto* controller = dynamic_cast<UnitVFXController*>(body.Controller());
    ASSERT_NE(controller, nullptr);
    // The list keeps a slot for each foot and empties the slot, so the count stays at two while
    // nothing is playing.
    EXPECT_EQ(controller->Footprints(), (std::vector<IAutocompleteVisualEffect*>{nullptr, nullptr}));
}

// Both soldiers share a squad, so the squad cannot tell them apart: the body has to compare the
// event's source with its own entity.
TEST(BodyEffectsTest, HitsPlayAtTheirRootsOrWhereTheyLand) {
    BodyRig rig;
    const auto soldier = rig.AddSoldier();
    const auto other = rig.AddSoldier();
    BodyView& body = rig.SpawnBody(soldier);
    body.UpdateView(*rig.frame);
    rig.Take();
    Systems::EventBodyMeleeHit melee;
    // A hit from the other soldier comes first and must leave no line; just one "hit-sword" is
    // expected for the two melee events.
    melee.Source = other;
    rig.Raise(melee, *rig.frame);
    melee.Source = soldier;
    rig.Raise(melee, *rig.frame);
    Systems::EventBodyRangedHit ranged;
    ranged.Source = soldier;
    // Far from the body at x 10, which proves that the ranged effect uses the position in the
    // event and not a root of the model.
    ranged.Position = V(5, 0, -3);
    rig.Raise(ranged, *rig.frame);
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"hit-sword play @11,1,0 under Melee", "hit-range play @5,0,-3 under -"}));
}

// The damage event names the squad as its entity and the soldier hit by index within its view
// data. Two bodies of that squad listen, and one burst in the journal shows that the index was
// honoured.
TEST(BodyEffectsTest, ACriticalHitBurstsOnTheSoldierHitWithItsSound) {
    BodyRig rig;
    const auto soldier = rig.AddSoldier();
    const auto other = rig.AddSoldier();
    BodyView& body = rig.SpawnBody(soldier);
    BodyView& neighbour = rig.SpawnBody(other);
    body.UpdateView(*rig.frame);
    neighbour.UpdateView(*rig.frame);
    rig.Take();
    Systems::EventTroopTakeDamage damage;
    damage.EntityRef = rig.squad;
    // The id travels as a fixed-point number, so the entity index has to be converted before it
    // can match.
    damage.View.EntityId = SimKit::FixedPoint::FromInt(soldier.Index);
    rig.Raise(damage, *rig.frame);  // not critical
    EXPECT_TRUE(rig.Take().empty());
    damage.View.IsCritical = SimKit::FrameBool(true);
    rig.Raise(damage, *rig.frame);
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"perk-spear play @10,2,0 under OnUnit"}));
    EXPECT_EQ(rig.PlayingClips(), std::vector<std::string>{"burst"});
}

// Here the event names the squad, so one event gives two lines. They read the same because the rig
// spawns both bodies at x 10.
TEST(BodyEffectsTest, InvisibilityOfTheSquadPuffsOnEverySoldier) {
    BodyRig rig;
    BodyView& a = rig.SpawnBody(rig.AddSoldier());
    BodyView& b = rig.SpawnBody(rig.AddSoldier());
    a.UpdateView(*rig.frame);
    b.UpdateView(*rig.frame);
    rig.Take();
    Systems::EventChangeIsInvisible change;
    // An entity that is no squad of theirs; if either body reacted, there would be more than two
    // lines below.
    change.EntityRef = rig.frame->Create();  // another troop
    rig.Raise(change, *rig.frame);
    change.EntityRef = rig.squad;
    rig.Raise(change, *rig.frame);
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"from-invisible play @10,0,0 under -", "from-invisible play @10,0,0 under -"}));
}

// The order is part of the rule: lasting processors stop, footprints and running one-shots are
// disposed, and the death effect starts last. Started any earlier, it would be open to the same
// sweep.
TEST(BodyEffectsTest, DeathHidesEveryEffectForGoodAndPlaysTheDeathEffect) {
    BodyRig rig;
    const auto soldier = rig.AddSoldier();
    BodyView& body = rig.SpawnBody(soldier);
    body.UpdateView(*rig.frame);
    Systems::EventBodyMeleeHit melee;
    melee.Source = soldier;
    rig.Raise(melee, *rig.frame);  // a spark still under the melee root
    rig.Take();
    Systems::EventBodyDead dead;
    dead.EntityRef = soldier;
    rig.Raise(dead, *rig.frame);
    const auto lines = rig.Take();
    EXPECT_EQ(lines, (std::vector<std::string>{"hit-flame stop", "berserk stop", "stun stop", "fear stop", "aura-on-unit-critical-hit stop",
                                               "aura-on-unit-hawk-eye stop", "aura-on-unit-heal stop", "steps-grass dispose @9,0,0 under FootL",
                                               "steps-grass dispose @12,0,0 under FootR", "hit-sword dispose @11,1,0 under Melee",
                                               "death play @10,0,0 under -"}));
    // A further update after death must not bring the processors back, though the body itself is
    // still there and still updated.
    body.UpdateView(*rig.frame);
    EXPECT_TRUE(rig.Take().empty());  // processors stay off
    EXPECT_TRUE(body.Controller()->IsHideEffects());
}

// Amounts lose their fraction and are not rounded, so 3.7 shows 3 and 0.5 shows 0. Even that zero
// is reported as an entry. The third case has a body but no effect controller, and its heal must
// be reported all the same.
TEST(BodyEffectsTest, HealNumbersAreWholeAndComeWithoutAController) {
    struct Case {
        double heal;
        int32_t shown;
        bool withUnit;
    };
    for (const Case c : {Case{0.5, 0, true}, Case{3.7, 3, true}, Case{12, 12, false}}) {
        BodyRig rig;
        // Team 1 makes the soldier an opponent, while the replacement entity below is on team 0.
        // That is why the local flag is expected to be the opposite of withUnit.
        SimKit::EntityHandle entity = rig.AddSoldier(1);
        if (!c.withUnit) {
            entity = rig.frame->Create();  // none of the five body kinds
            rig.frame->Add(entity, Systems::Team{0, entity.Index, SimKit::FrameBool(false)});
        }
        BodyView& body = rig.SpawnBody(entity);
        body.UpdateView(*rig.frame);
        EXPECT_EQ(body.Controller() != nullptr, c.withUnit);
        Systems::EventBodyHealed healed;
        // Must be ignored: the body heals on its own entity and not on its squad's. If it
        // answered, the count below would be two.
        healed.Target = rig.squad;  // another entity
        rig.Raise(healed, *rig.frame);
        healed.Target = entity;
        healed.HealAmount = F(c.heal);
        rig.Raise(healed, *rig.frame);
        ASSERT_EQ(rig.numbers.entries.size(), 1u);
        const auto& entry = rig.numbers.entries.front();
        EXPECT_FLOAT_EQ(entry.value, static_cast<float>(c.shown));
        // The number is tied to the body view itself, so identity is checked and not just a
        // matching position.
        EXPECT_EQ(entry.owner, &body);
        EXPECT_EQ(entry.local, !c.withUnit);
        EXPECT_EQ(entry.type, HealthChangeViewType::Heal);
        EXPECT_FALSE(entry.immediate);
    }
}

// The sand covers x 18 to 22 and the stone x 21 to 25, so they overlap between 21 and 22. Entering
// a zone sets its ground type. Leaving one sets the default without looking at zones the body is
// still inside: at x 23 it stands on stone and yet gets grass.
TEST(BodyEffectsTest, GroundZonesSwitchTheFootprintsAndLeavingOneGivesTheMapsDefault) {
    BodyRig rig;
    // The shared data has no stone entry, so both the key and its effect are added before the body
    // is created.
    rig.effects.data["archer"].footprintsVFXKeys.push_back({GroundType::Stone, "steps-stone"});
    rig.vfx.AddEffect("steps-stone");
    BodyView& body = rig.SpawnBody(rig.AddSoldier());
    body.UpdateView(*rig.frame);
    // The type is set before the next frame runs, so the zone has its ground by the time a body
    // can touch it.
    auto zone = [&](const char* name, GroundType type, Engine::Vector3 at) -> Ground& {
        Engine::GameObject& o = rig.world.CreateGameObject(name);
        o.transform().SetLocalPosition(at);
        o.AddComponent<Engine::BoxCollider>().size = {4, 4, 4};
        Ground& g = rig.factory.InstantiateComponent<Ground>(o);
        g._type = type;
        return g;
    };
    zone("Sand", GroundType::Sand, {20, 0, 0});
    zone("Stone", GroundType::Stone, {23, 0, 0});
    // Reduces the journal to the keys of newly started loops and drops the finish and update
    // lines. It also drains the journal, so each call covers just the time since the last.
    auto footprints = [&] {
        std::vector<std::string> keys;
        for (const std::string& line : rig.Take())
            if (line.find(" loop ") != std::string::npos) keys.push_back(line.substr(0, line.find(' ')));
        return keys;
    };
    rig.Frame();
    // The result is thrown away: this clears the loops started during set-up, which would
    // otherwise count for the first move.
    footprints();
    // The frame after the move is what lets physics notice the zones entered or left.
    auto moveTo = [&](float x) {
        body.transform().SetPosition({x, 0, 0});
        rig.Frame();
        return footprints();
    };
    EXPECT_EQ(moveTo(19), (std::vector<std::string>{"steps-sand", "steps-sand"}));
    EXPECT_EQ(moveTo(21.5f), (std::vector<std::string>{"steps-stone", "steps-stone"}));  // in both zones now
    EXPECT_EQ(moveTo(23), (std::vector<std::string>{"steps-grass", "steps-grass"}));  // left the sand: the default
    // Leaving the stone sets the default a second time, and the loops are started again even
    // though the ground was grass already.
    EXPECT_EQ(moveTo(40), (std::vector<std::string>{"steps-grass", "steps-grass"}));
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
