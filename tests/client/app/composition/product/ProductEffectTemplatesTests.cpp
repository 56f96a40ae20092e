// The content's effect templates, read by the production table: every effect a soldier names carries
// the pooled effect its controller takes, and a soldier's model places them (its feet and, for a war
// machine, its throw too); a model's weapons, shield and side materials reach its links as authored.
// Played by the soldiers' own effect controller from the battle pool, a one-shot effect shows at its
// place and goes back to the pool when its particles have lived; a lasting one plays until its owner
// ends it, then fades back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "client/app/composition/TemplateComponentTable.h"
#include "client/battle/assets/BattlePool.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "client/battlefield/units/UnitEffects.h"
#include "client/battlefield/units/UnitLinks.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/templates/JsonTemplateReader.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Renderer.h"
#include "platform/ui/TemplateStore.h"

namespace Halvrek::Client {
namespace {

struct EffectRig {
    EffectRig() { pool = BaseSceneObjectsPool::Create<Battle::BattlePool>(factory); }
    ~EffectRig() { pool->Dispose(); }
    // The content's template under the key, read by the production table; none with a failure.
    const Engine::GameObject* Template(const std::string& key) {
        if (const Engine::GameObject* known = store.Get(key)) return known;
        const auto& files = EmbeddedTemplateFiles();
        auto file = std::find_if(files.begin(), files.end(), [&](const UI::TemplateFile& f) { return f.key == key; });
        EXPECT_NE(file, files.end()) << key;
        if (file == files.end()) return nullptr;
        std::string error;
        UI::TemplateBuilder build = UI::ReadTemplateJson(file->path, file->text, *ProductionTemplateComponents(), error);
        EXPECT_TRUE(build) << key << ": " << error;
        if (!build || !store.Add(key, Halvrek::UI::TemplateSource::Downloadable, build)) return nullptr;
        return store.Get(key);
    }
    template <class T>
    T* EffectOf(const std::string& key) {
        const Engine::GameObject* t = Template(key);
        return t == nullptr ? nullptr : const_cast<Engine::GameObject*>(t)->GetComponent<T>();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) loop.RunFrame(1.0 / 30);
    }

    Tasks::FrameLoop loop;
    Engine::World world{loop};
    DI::DiContainer container{loop, "Battle"};
    Halvrek::UI::TemplateStore store{world};
    TemplatesFactory factory{container, world, store};
    std::shared_ptr<Battle::BattlePool> pool;
};

// The effect templates by key, as the warmed effect provider gives them.
struct ContentEffects final : Battle::IUnitVfxProvider {
    explicit ContentEffects(EffectRig& rig) : rig(rig) {}
    IPoolableGO* GetTemplateByCode(const std::string& key) override { return rig.EffectOf<Effects::VisualEffectWithAutocomplete>(key); }
    std::unique_ptr<Battle::IEffectProcessor> CreateProcessor(const Battle::UnitEffectProcessorSpec&, BaseSceneObjectsPool&) override {
        return nullptr;
    }
    EffectRig& rig;
};

bool Playing(const Engine::GameObject& effect) {
    if (auto* s = effect.GetComponent<Engine::ParticleSystem>(); s && effect.activeInHierarchy() && s->isPlaying()) return true;
    for (const Engine::Transform* child : effect.transform().children())
        if (Playing(child->gameObject())) return true;
    return false;
}

bool SamePlace(Engine::Vector3 a, Engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST(ProductEffectTemplatesTest, EverySoldierEffectCarriesItsPooledEffectWithItsParticles) {
    EffectRig rig;
    const UnitEffectsData keys;  // the keys every soldier kind uses unless its record names others
    for (const std::string& key : {keys.spawnVFXKey, keys.deathEffect, keys.meleeHitVFXKey, keys.rangedHitVFXKey, keys.firstStrikeVFXKey,
                                   keys.fromInvisibleVFXKey, std::string("arrow_hit"), std::string("bolt_hit"), std::string("bomb_hit")}) {
        auto* effect = rig.EffectOf<Effects::VisualEffectWithAutocomplete>(key);
        ASSERT_NE(effect, nullptr) << key;
        EXPECT_EQ(effect->Key(), key);
        EXPECT_FALSE(effect->Particles().empty()) << key;
    }
    for (const std::string& key : {keys.stunVFXKey, keys.berserkVFXKey, keys.fearVFXKey, keys.throwVFXKey, keys.criticalHitVFXKey,
                                   keys.hawkEyeVFXKey, keys.healVFXKey}) {
        auto* effect = rig.EffectOf<Effects::VisualEffectWithSmoothDecay>(key);
        ASSERT_NE(effect, nullptr) << key;
        EXPECT_EQ(effect->Key(), key);
        EXPECT_FALSE(effect->_particles.empty()) << key;
    }
}

// The knight's model from its template; its controller puffs at its feet when made, sparks at its blade
// on its own melee hit (not on another body's), and both go back to the pool once played out.
TEST(ProductEffectTemplatesTest, ASoldiersControllerShowsItsPuffAndHitAtTheirPlacesAndReturnsThemToThePool) {
    EffectRig rig;
    ContentEffects effects(rig);
    rig.Template("knight_prefab");
    Engine::GameObject* model = rig.store.Instantiate("knight_prefab");
    ASSERT_NE(model, nullptr);
    model->transform().SetPosition({3, 0, -7});
    auto* links = model->GetComponent<Battle::UnitLinks>();
    ASSERT_NE(links, nullptr);
    const Battle::UnitEffectRootsView roots = Battle::UnitEffectRootsView::Of(*links);
    ASSERT_NE(roots.GroundEffectRoot, nullptr);
    ASSERT_NE(roots.MeleeHitEffectRoot, nullptr);
    ASSERT_NE(roots.OnUnitEffectRoot, nullptr);
    auto& body = rig.world.CreateGameObject("Body").AddComponent<Battle::SimEntityView>();
    body.EntityRef = SimKit::EntityHandle{4, 1};

    const UnitEffectsData data;
    Battle::UnitVFXController controller(roots, data, *rig.pool, SimKit::EntityHandle{2, 1}, &body, nullptr, nullptr, effects);
    const auto shown = [&](const std::string& key) {
        std::vector<Engine::GameObject*> found;
        for (Engine::GameObject* o : rig.world.Objects())
            if (auto* e = o->GetComponent<Effects::VisualEffectWithAutocomplete>(); e && e->Key() == key && o->activeInHierarchy() &&
                                                                                    o != rig.Template(key))
                found.push_back(o);
        return found;
    };
    const auto spawn = shown(data.spawnVFXKey);
    ASSERT_EQ(spawn.size(), 1u);
    EXPECT_TRUE(Playing(*spawn[0]));
    EXPECT_TRUE(SamePlace(spawn[0]->transform().position(), roots.GroundEffectRoot->position()));

    Systems::EventBodyMeleeHit other;
    other.Source = SimKit::EntityHandle{5, 1};
    controller.OnBodyMeleeHit(other);
    EXPECT_TRUE(shown(data.meleeHitVFXKey).empty());
    Systems::EventBodyMeleeHit own;
    own.Source = body.EntityRef;
    controller.OnBodyMeleeHit(own);
    const auto hit = shown(data.meleeHitVFXKey);
    ASSERT_EQ(hit.size(), 1u);
    EXPECT_TRUE(Playing(*hit[0]));
    EXPECT_EQ(&hit[0]->transform().parent()->gameObject(), &roots.MeleeHitEffectRoot->gameObject());

    // The puffs live 0.6 s: a little later both are back in the pool, switched off.
    rig.Run(0.4);
    EXPECT_EQ(shown(data.spawnVFXKey).size(), 1u);
    rig.Run(0.5);
    EXPECT_TRUE(shown(data.spawnVFXKey).empty());
    EXPECT_TRUE(shown(data.meleeHitVFXKey).empty());
    EXPECT_EQ(rig.pool->FreeCount(data.spawnVFXKey), 1u);
    EXPECT_EQ(rig.pool->FreeCount(data.meleeHitVFXKey), 1u);
}

// A lasting effect loops until its owner deactivates it, then fades and goes back to the pool.
TEST(ProductEffectTemplatesTest, ALastingEffectLoopsUntilDeactivatedThenFadesBackIntoThePool) {
    EffectRig rig;
    auto* stun = rig.EffectOf<Effects::VisualEffectWithSmoothDecay>("stun");
    ASSERT_NE(stun, nullptr);
    auto& root = rig.world.CreateGameObject("OnUnit");
    Effects::VisualEffectWithSmoothDecay* shown = rig.pool->GetSceneObject(*stun, &root.transform());
    ASSERT_NE(shown, nullptr);
    shown->Activate();
    rig.Run(2.0);  // longer than one particle's life
    EXPECT_TRUE(Playing(shown->gameObject()));
    EXPECT_EQ(rig.pool->FreeCount("stun"), 0u);
    shown->Deactivate();
    rig.Run(0.6);
    EXPECT_FALSE(shown->gameObject().activeSelf());
    EXPECT_EQ(rig.pool->FreeCount("stun"), 1u);
}

// Every soldier's model stands on two foot roots, which its footprints follow; the war machines alone
// carry a throw root (its lasting effect shows while they shoot), the rest show none.
TEST(ProductEffectTemplatesTest, EverySoldiersModelHasItsFootRootsAndOnlyTheWarMachinesAThrowRoot) {
    EffectRig rig;
    struct Case {
        const char* model;
        bool throws;
    };
    for (const Case& c : {Case{"knight_prefab", false}, Case{"archer_prefab", false}, Case{"horseman_prefab", false},
                          Case{"commander_prefab", false}, Case{"guard-1_prefab", false}, Case{"mortar_prefab", true},
                          Case{"ballista_prefab", true}}) {
        rig.Template(c.model);
        Engine::GameObject* model = rig.store.Instantiate(c.model);
        ASSERT_NE(model, nullptr) << c.model;
        const auto* links = model->GetComponent<Battle::UnitLinks>();
        ASSERT_NE(links, nullptr) << c.model;
        const Battle::UnitEffectRootsView roots = Battle::UnitEffectRootsView::Of(*links);
        ASSERT_EQ(roots.FootprintRoots.size(), 2u) << c.model;
        EXPECT_NE(roots.FootprintRoots[0], roots.FootprintRoots[1]) << c.model;
        EXPECT_EQ(roots.ThrowEffectRoot != nullptr, c.throws) << c.model;
    }
}

// A model's parts as a template names them: weapons, the projectile in hand, the shield and its bone, and
// each renderer's materials per side (one entry serving both sides).
TEST(ProductEffectTemplatesTest, AModelsAuthoredWeaponsShieldAndSideMaterialsReachItsLinks) {
    EffectRig rig;
    const std::string text = R"({"template": "m", "root": {
        "components": [{"type": "UnitLinks", "meleeWeapons": "Sword", "rangedWeapons": "Bow, Quiver", "projectileModel": "Bow/Arrow",
                        "shield": "Shield", "shieldBone": "Shield", "materials": "Cloth=cloth-blue, steel | cloth-red, steel; Cape=cape"}],
        "children": [{"name": "Sword", "rect": false}, {"name": "Bow", "rect": false, "children": [{"name": "Arrow", "rect": false}]},
                     {"name": "Quiver", "rect": false}, {"name": "Shield", "rect": false},
                     {"name": "Cloth", "rect": false, "components": [{"type": "Renderer"}]},
                     {"name": "Cape", "rect": false, "components": [{"type": "Renderer", "materials": "plain"}]}]}})";
    std::string error;
    UI::TemplateBuilder build = UI::ReadTemplateJson("m.json", text, *ProductionTemplateComponents(), error);
    ASSERT_TRUE(build) << error;
    ASSERT_TRUE(rig.store.Add("m", Halvrek::UI::TemplateSource::Downloadable, build));
    Engine::GameObject* model = rig.store.Instantiate("m");
    ASSERT_NE(model, nullptr);
    auto* links = model->GetComponent<Battle::UnitLinks>();
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->MeleeWeapons().size(), 1u);
    EXPECT_EQ(links->RangedWeapons().size(), 2u);
    ASSERT_EQ(links->ProjectileModel().size(), 1u);
    EXPECT_EQ(links->ProjectileModel().front()->gameObject().name(), "Arrow");
    ASSERT_NE(links->Shield(), nullptr);
    EXPECT_EQ(links->ShieldBone(), links->Shield());
    const auto materials = [&](const char* part) {
        return model->transform().Find(part)->gameObject().GetComponent<Engine::Renderer>()->materials;
    };
    struct Side {
        bool local;
        std::vector<std::string> cloth;
    };
    for (const Side& side : {Side{true, {"cloth-blue", "steel"}}, Side{false, {"cloth-red", "steel"}}}) {
        links->SetTeamMaterials(side.local);
        EXPECT_EQ(materials("Cloth"), side.cloth) << side.local;
        EXPECT_EQ(materials("Cape"), std::vector<std::string>{"cape"}) << side.local;
    }
}

}  // namespace
}  // namespace Halvrek::Client
