/*
 * Plays the visuals and sounds of spell events and pulses the scene's main light and fog. A spell
 * event is resolved to its card view, which names the effects to take from the pool and, for an
 * applied spell, holds the light and fog settings handed to the ambient director. Each ambient
 * effect captures the scene's base look when constructed and runs at most one pulse at a time as a
 * coroutine on the shared routine holder. A pulse blends from the base toward the spell's values
 * frame by frame, then puts the base back. Dispose stops both pulses and restores the scene.
 */
#include "client/battlefield/effects/AmbientEffects.h"

#include <algorithm>

#include "client/battlefield/effects/VisualEffects.h"
#include "client/services/Card.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "sim/rules/settings/CardSettings.h"

namespace Halvrek::Client::Battle {

namespace {

// Blends each channel, alpha included: from 0.2 to 1.0 at x = 0.25 gives 0.2 + 0.8 * 0.25 = 0.4.
// There is no clamping here; the callers pass x from CurveValue.
Mathf::Color Lerp(Mathf::Color a, Mathf::Color b, float x) {
    return {a.r + (b.r - a.r) * x, a.g + (b.g - a.g) * x, a.b + (b.b - a.b) * x, a.a + (b.a - a.a) * x};
}
float Lerp(float a, float b, float x) { return a + (b - a) * x; }
// Fixed-point values carry 16 fractional bits, so a RawValue of 98304 becomes 98304 / 65536 = 1.5.
// The division is done in double and narrowed to float last.
Engine::Vector3 ToVector(const SimKit::FixedVector3& v) {
    auto f = [](SimKit::FixedPoint p) { return static_cast<float>(static_cast<double>(p.RawValue) / 65536.0); };
    return {f(v.X), f(v.Y), f(v.Z)};
}

}  // namespace

// ---- ambient effects ----

void BaseAmbientEffect::Stop() {
    if (routine != 0) holder.Stop(routine);
    routine = 0;
    Reset();
}

void BaseAmbientEffect::CalculateEvaluativeCurveT(float& t, float time, float deltaTime) {
    // With time 0.5 and a frame of 0.1, t grows by 0.2 and reaches 1 in about five frames; the min
    // stops a long frame from overshooting. A time of zero or less jumps straight to 1, which also
    // avoids dividing by zero.
    t = time <= 0 ? 1.0f : std::min(1.0f, t + deltaTime / time);
}

void BaseAmbientEffect::StartRoutine(Tasks::Task<void> pulse) {
    const Tasks::StepRoutines::RoutineId id = holder.Start(std::move(pulse));
    // The id is kept only if the routine is still running. A pulse that has already finished has
    // set routine to 0 itself, and storing its id afterwards would undo that.
    routine = holder.IsRunning(id) ? id : 0;
}

float BaseAmbientEffect::CurveValue(AmbientVelocity velocity, float t) const {
    // Without settings the pulse runs linearly. With them, the curve's result is clamped to 0..1,
    // so a curve that overshoots cannot push colours or distances past the spell's values.
    if (!settings) return t;
    return std::clamp(settings->GetAnimationCurve(velocity).Evaluate(t), 0.0f, 1.0f);
}

// The base colour is read once, here, so the light must show its normal colour at construction. A
// null light gets white as a placeholder and is never written to.
LightAmbientEffect::LightAmbientEffect(Tasks::StepRoutines& holder, std::shared_ptr<const AmbientSettingsSO> settings, Engine::Light* light)
    : BaseAmbientEffect(holder, std::move(settings), light != nullptr ? light->color : Mathf::Color{1, 1, 1, 1}), light(light) {}

void LightAmbientEffect::Start(const AmbientLightSettings& pulse) {
    // A spell cast during a running pulse neither restarts nor extends it. This also keeps two
    // coroutines from writing the same light.
    if (IsRunning() || !pulse._enabled) return;
    StartRoutine(Pulse(pulse));
}

// The settings are taken by value because the coroutine outlives the call to Start, whose argument
// is only a reference.
Tasks::Task<void> LightAmbientEffect::Pulse(AmbientLightSettings pulse) {
    Tasks::FrameLoop& loop = holder.Loop();
    float t = 0;
    // The light is tested again after every frame because it may be destroyed while the coroutine
    // is suspended.
    while (t < 1 && light) {
        CalculateEvaluativeCurveT(t, pulse._time, loop.DeltaTime());
        light->color = Lerp(baseColor, pulse._color, CurveValue(pulse._velocity, t));
        // The step that brings t to 1 also waits a frame, so the final value is held for that
        // frame before Reset restores the base.
        co_await loop.NextFrame();
    }
    Reset();
    routine = 0;
}

void LightAmbientEffect::Reset() {
    if (Engine::Light* l = light.Get()) l->color = baseColor;
}

// The base colour and distances are captured here and used as both the start of each pulse and the
// values Reset restores.
FogAmbientEffect::FogAmbientEffect(Tasks::StepRoutines& holder, std::shared_ptr<const AmbientSettingsSO> settings, Engine::RenderSettings& fog)
    : BaseAmbientEffect(holder, std::move(settings), fog.fogColor), fog(fog), baseStartDistance(fog.fogStartDistance), baseEndDistance(fog.fogEndDistance) {}

void FogAmbientEffect::Start(const AmbientFogSettings& pulse) {
    if (IsRunning() || !pulse._enabled) return;
    StartRoutine(Pulse(pulse));
}

Tasks::Task<void> FogAmbientEffect::Pulse(AmbientFogSettings pulse) {
    Tasks::FrameLoop& loop = holder.Loop();
    float t = 0;
    while (t < 1) {
        CalculateEvaluativeCurveT(t, pulse._time, loop.DeltaTime());
        // One curve value drives the colour and both distances, so they move in step.
        const float x = CurveValue(pulse._velocity, t);
        fog.fogColor = Lerp(baseColor, pulse._color, x);
        fog.fogStartDistance = Lerp(baseStartDistance, pulse._startDistance, x);
        fog.fogEndDistance = Lerp(baseEndDistance, pulse._endDistance, x);
        co_await loop.NextFrame();
    }
    Reset();
    routine = 0;
}

void FogAmbientEffect::Reset() {
    fog.fogColor = baseColor;
    fog.fogStartDistance = baseStartDistance;
    fog.fogEndDistance = baseEndDistance;
}

// ---- directors ----

Engine::Light* AmbientDirector::FindMainLight(Engine::World& world) {
    // The first tagged object that has a Light wins; a tagged object without one is passed over.
    // The search runs only at construction, so a light added later is not picked up.
    for (Engine::GameObject* o : world.Objects())
        if (o->tag == MainLightTag)
            if (auto* l = o->GetComponent<Engine::Light>()) return l;
    return nullptr;
}

AmbientDirector::AmbientDirector(std::shared_ptr<const AmbientSettingsSO> settings, const ICardPrototypes& cardsDirector,
                                 Tasks::StepRoutines& holder, Engine::World& world)
    : cardsDirector(cardsDirector), lightEffect(holder, settings, FindMainLight(world)), fogEffect(holder, settings, world.renderSettings) {}

void AmbientDirector::AffectFromSpell(const std::string& code) {
    bool isSpell = false;
    const Cards::CardViewSO* view = cardsDirector.TryGetCardPrototype(code, isSpell);
    if (view == nullptr) return;
    // Light and fog start separately: either may be disabled for this spell or still busy with an
    // earlier pulse while the other one starts.
    lightEffect.Start(view->_lightSettings);
    fogEffect.Start(view->_fogSettings);
}

void AmbientDirector::Dispose() {
    lightEffect.Stop();
    fogEffect.Stop();
}

// Yields a view only for spells: a card that has a prototype but is not a spell gives null, as
// does a missing card, so both event handlers need a single check.
const Cards::CardViewSO* SpellsViewDirector::SpellView(const Systems::CardSettings* card) const {
    if (card == nullptr) return nullptr;
    bool isSpell = false;
    const Cards::CardViewSO* view = cardsDirector.TryGetCardPrototype(card->Code, isSpell);
    return isSpell ? view : nullptr;
}

void SpellsViewDirector::OnApplySpell(const Systems::EventApplySpell& event) {
    const Cards::CardViewSO* view = SpellView(event.CardSettings.Get());
    if (view == nullptr) return;
    const Engine::Vector3 position = ToVector(event.Position);
    // Comes before the effect lookup, so a spell without an available impact effect still pulses
    // the scene. CardSettings can be dereferenced because SpellView returns null for a null card.
    ambientDirector.AffectFromSpell(event.CardSettings->Code);
    Effects::VisualEffectWithAutocomplete* impact = nullptr;
    if (!battleVfxProvider.TryGetVisualEffect(view->_applyEffectKey, impact)) return;
    auto* effect = pool.GetSceneObject(*impact, nullptr);
    if (effect == nullptr) return;
    effect->Activate(position);
    effect->SetActive(true);
    effectsAudio.PlayEffectSoundByKey(impact->SoundKey(), position);
}

void SpellsViewDirector::OnChainLightning(const Systems::EventShowChainLightingEffectSpell& event) {
    const Cards::CardViewSO* view = SpellView(event.CardSettings.Get());
    if (view == nullptr) return;
    const Engine::Vector3 start = ToVector(event.StartPosition);
    const Engine::Vector3 end = ToVector(event.EndPosition);
    // Keys go by position: the first is the line between the two points, the second the impact at
    // the end point. Each is played on its own, so a spell with one key draws just the line, and a
    // line that cannot be found does not hold back the impact.
    const auto& keys = view->_additionalEffectsKey;
    Effects::VisualEffectChainLightning* line = nullptr;
    if (!keys.empty() && battleVfxProvider.TryGetVisualEffect(keys[0], line))
        if (auto* effect = pool.GetSceneObject(*line, nullptr)) {
            effect->SetupLine(start, end);
            effect->SetActive(true);
            effectsAudio.PlayEffectSoundByKey(line->SoundKey(), start);
        }
    Effects::VisualEffectWithAutocomplete* impact = nullptr;
    if (keys.size() >= 2 && battleVfxProvider.TryGetVisualEffect(keys[1], impact))
        if (auto* effect = pool.GetSceneObject(*impact, nullptr)) {
            effect->Activate(end);
            effect->SetActive(true);
            effectsAudio.PlayEffectSoundByKey(impact->SoundKey(), end);
        }
}

}  // namespace Halvrek::Client::Battle
