/*
 * Checks how applied spells turn into pulses of light and fog and into pooled effects with sounds.
 * Cast hands a spell event straight to the SpellsViewDirector, which finds the card's view by
 * code, passes the pulses to the AmbientDirector and plays the effects the view names. Tests move
 * time with Run and Frame, so colours can be read at chosen points of a pulse. Light and fog start
 * from known base values, which must be back once a pulse ends or the AmbientDirector is disposed.
 */
#include <gtest/gtest.h>

#include "client/battlefield/effects/AmbientEffects.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "client/services/Card.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "sim/rules/settings/FireballSpellCardSettings.h"
#include "tests/client/battlefield/effects/ViewsRig.h"

namespace Halvrek::Client::Battle {
namespace {

using Mathf::Color;

// Pairs each prototype with its spell flag. An unknown code gives null and a false flag, while a
// squad gives a valid pointer and a false flag, so a caller has to look at both results.
struct Cards final : ICardPrototypes {
    std::map<std::string, std::pair<Client::Cards::CardViewSO, bool>> byCode;
    const Client::Cards::CardViewSO* TryGetCardPrototype(const std::string& code, bool& isSpell) const override {
        auto it = byCode.find(code);
        isSpell = it != byCode.end() && it->second.second;
        return it == byCode.end() ? nullptr : &it->second.first;
    }
};
struct Vfx final : IBattleVfxProvider {
    std::map<std::string, Effects::BasePooledObject*> byKey;
    [[nodiscard]] Effects::BasePooledObject* GetEffectTemplate(const std::string& key) const override {
        auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : it->second;
    }
};

struct Spells : Effects::Testing::ViewsRig {
    Cards cards;
    Vfx vfx;
    Tasks::StepRoutines holder{loop};
    Engine::Light* light = nullptr;
    std::shared_ptr<AmbientSettingsSO> ambient = std::make_shared<AmbientSettingsSO>();
    // Members are destroyed in reverse order, so spells, which is built from this director, goes
    // first.
    std::unique_ptr<AmbientDirector> director;
    std::unique_ptr<SpellsViewDirector> spells;
    const Color base{0.5f, 0.5f, 0.5f, 1};
    const Color baseFog{0.2f, 0.2f, 0.3f, 1};

    void SetUp() override {
        ViewsRig::SetUp();
        // The director is handed the world and not the light, so the tagged sun, its colour and
        // the fog values are in place before the director is built.
        Engine::GameObject& sun = world.CreateGameObject("sun");
        sun.tag = "MainLight";
        light = &sun.AddComponent<Engine::Light>();
        light->color = base;
        world.renderSettings.fogColor = baseFog;
        world.renderSettings.fogStartDistance = 10;
        world.renderSettings.fogEndDistance = 100;
        ambient->_middleCurve.keys = {{0, 0}, {0.5f, 1}, {1, 0}};  // a pulse: up and down again
        // Flat at 1, so an Immediate pulse has its full colour from start to end. Tests that
        // compare colours exactly use it and need not hit a certain moment.
        ambient->_immediateCurve.keys = {{0, 1}, {1, 1}};
        director = std::make_unique<AmbientDirector>(ambient, cards, holder, world);
        spells = std::make_unique<SpellsViewDirector>(cards, *director, *sounds, vfx, *pool);
        // The sound key belongs to the effect and not to the spell, so a spell whose effect has no
        // template stays silent.
        vfx.byKey["Fx/Boom"] = &Template<Effects::VisualEffectWithAutocomplete>("Fx/Boom", [](Engine::GameObject&, Effects::VisualEffectWithAutocomplete& e) {
            e._soundKey = "boom";
        });
        vfx.byKey["Fx/Bolt"] = &Template<Effects::VisualEffectChainLightning>("Fx/Bolt", [](Engine::GameObject& root, Effects::VisualEffectChainLightning& e) {
            e._lineRenderer = ChildRef<Engine::LineRenderer>::To(root, root.AddComponent<Engine::LineRenderer>());
            e._soundKey = "crackle";
        });
    }
    // The returned reference stays valid when more spells are added, because std::map does not
    // move its entries. Tests can go on editing a view after the directors are built.
    Client::Cards::CardViewSO& Spell(const std::string& code, bool isSpell = true) {
        auto& entry = cards.byCode[code];
        entry.first._code = code;
        entry.second = isSpell;
        return entry.first;
    }
    static AmbientLightSettings LightPulse(float seconds, Color colour, AmbientVelocity velocity = AmbientVelocity::Middle) {
        AmbientLightSettings s;
        s._enabled = true;
        s._time = seconds;
        s._color = colour;
        s._velocity = velocity;
        return s;
    }
    void Cast(Systems::FireballSpellCardSettings& card, Engine::Vector3 at = {}) {
        Systems::EventApplySpell e;
        e.CardSettings = &card;
        // Positions are fixed point with 16 fractional bits, so 3 becomes the raw value 196608.
        // The height in at.y is not passed on.
        e.Position.X = SimKit::FixedPoint::FromRaw(static_cast<int64_t>(at.x * 65536));
        e.Position.Z = SimKit::FixedPoint::FromRaw(static_cast<int64_t>(at.z * 65536));
        spells->OnApplySpell(e);
    }
    size_t ActiveCount(const std::string& key) {
        size_t n = 0;
        for (auto* o : world.Objects())
            if (auto* p = o->GetComponent<Effects::BasePooledObject>(); p != nullptr && p->Key() == key && o->activeSelf()) ++n;
        return n;
    }
};

// A one-second pulse from grey to red, read at its peak, halfway down and after its end. The
// tolerance of 0.06 allows for the frame steps not landing exactly on those moments.
TEST_F(Spells, ASpellPulsesTheLightAlongItsCurveAndPlaysItsImpactWithItsSound) {
    auto& view = Spell("fireball");
    view._lightSettings = LightPulse(1, {1, 0, 0, 1});
    view._applyEffectKey = "Fx/Boom";
    Systems::FireballSpellCardSettings card;
    card.Code = "fireball";
    Cast(card, {3, 0, 4});
    EXPECT_EQ(sounds->played, std::vector<std::string>{"boom"});
    EXPECT_EQ(ActiveCount("Fx/Boom"), 1u);
    Run(0.5);
    EXPECT_NEAR(light->color.r, 1.0f, 0.06f);  // the top of the pulse
    EXPECT_NEAR(light->color.g, 0.0f, 0.06f);
    // At 0.75 s the curve is back down to 0.5, so red is 0.5 + (1 - 0.5) * 0.5 = 0.75.
    Run(0.25);
    EXPECT_NEAR(light->color.r, 0.75f, 0.06f);
    // The total is now 1.1 s, past the pulse's end, and the colour must equal the base exactly,
    // with no remainder of the blend.
    Run(0.35);
    EXPECT_EQ(light->color, base);
    EXPECT_FALSE(director->Light().IsRunning());
}

// The second spell brings a blue light and a white fog while the red light is still running. The
// light stays red, because a running light pulse is not replaced, but the fog is free and starts.
TEST_F(Spells, ASecondSpellDuringALightPulseOnlyAddsItsFogPulse) {
    auto& first = Spell("fireball");
    first._lightSettings = LightPulse(1, {1, 0, 0, 1}, AmbientVelocity::Immediate);
    auto& second = Spell("meteor");
    second._lightSettings = LightPulse(1, {0, 0, 1, 1}, AmbientVelocity::Immediate);
    second._fogSettings._enabled = true;
    second._fogSettings._time = 1;
    second._fogSettings._color = {1, 1, 1, 1};
    second._fogSettings._startDistance = 2;
    second._fogSettings._endDistance = 20;
    second._fogSettings._velocity = AmbientVelocity::Immediate;
    Systems::FireballSpellCardSettings a, b;
    a.Code = "fireball";
    b.Code = "meteor";
    Cast(a);
    Run(0.2);
    Cast(b);
    Frame();
    EXPECT_EQ(light->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(world.renderSettings.fogColor, (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(world.renderSettings.fogStartDistance, 2);
    director->Dispose();  // the battle ends mid-pulse
    // Checked without another frame in between, so Dispose itself has to put the light and the fog
    // back.
    EXPECT_EQ(light->color, base);
    EXPECT_EQ(world.renderSettings.fogColor, baseFog);
    EXPECT_FLOAT_EQ(world.renderSettings.fogStartDistance, 10);
    EXPECT_FLOAT_EQ(world.renderSettings.fogEndDistance, 100);
    // Longer than what was left of either pulse, so one that was still running would have changed
    // the light again.
    Run(1.2);
    EXPECT_EQ(light->color, base);
}

// Three ways to get no reaction: "archers" has a view but is no spell, "nobody" has no view, and
// "haste" is a spell whose effect has no template. The squad gets a full light and effect setup,
// so ignoring its flag would fail all three checks.
TEST_F(Spells, OnlyASpellWithAPrototypeReactsAndAMissingEffectSkipsItsSound) {
    auto& squad = Spell("archers", false);
    squad._lightSettings = LightPulse(1, {1, 0, 0, 1}, AmbientVelocity::Immediate);
    squad._applyEffectKey = "Fx/Boom";
    auto& silent = Spell("haste");
    silent._applyEffectKey = "Fx/Missing";
    Systems::FireballSpellCardSettings notSpell, unknown, missing;
    notSpell.Code = "archers";
    unknown.Code = "nobody";
    missing.Code = "haste";
    Cast(notSpell);
    Cast(unknown);
    Cast(missing);
    Frame();
    EXPECT_EQ(light->color, base);
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_EQ(ActiveCount("Fx/Boom"), 0u);
}

TEST_F(Spells, AChainLightningDrawsItsJumpsAndTheirImpactsByItsKeys) {
    auto& one = Spell("lightning");
    one._additionalEffectsKey = {"Fx/Bolt"};
    one._lightSettings = LightPulse(1, {1, 1, 0, 1}, AmbientVelocity::Immediate);
    Systems::FireballSpellCardSettings card;
    card.Code = "lightning";
    Systems::EventShowChainLightingEffectSpell jump;
    jump.CardSettings = &card;
    jump.EndPosition.X = SimKit::FixedPoint::FromInt(4);
    spells->OnChainLightning(jump);
    EXPECT_EQ(ActiveCount("Fx/Bolt"), 1u);
    EXPECT_EQ(ActiveCount("Fx/Boom"), 0u);
    EXPECT_EQ(sounds->played, std::vector<std::string>{"crackle"});
    // The view is edited between jumps, and the next jump plays both keys in list order. No time
    // passes, so the first bolt is still active: two bolts, one boom, and the new sounds follow
    // the earlier crackle.
    one._additionalEffectsKey.push_back("Fx/Boom");
    spells->OnChainLightning(jump);
    EXPECT_EQ(ActiveCount("Fx/Bolt"), 2u);
    EXPECT_EQ(ActiveCount("Fx/Boom"), 1u);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"crackle", "crackle", "boom"}));
    Frame();
    EXPECT_EQ(light->color, base);  // the jumps leave the light alone
}

}  // namespace
}  // namespace Halvrek::Client::Battle
