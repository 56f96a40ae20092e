#pragma once
// The battle scene's reaction to spells: the spell's impact effect and sound where it lands, the jumps
// of a chain lightning drawn as lines with an impact at their ends, and a pulse of the scene's main light
// and fog toward the spell's colours, paced by the client settings' curves.
#include <memory>
#include <string>

#include "client/battle/scene/BattleSimulationCallbacks.h"
#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/shell/settings/AmbientSettings.h"
#include "platform/engine/Light.h"
#include "platform/engine/World.h"
#include "platform/tasks/StepRoutines.h"

namespace Halvrek::Client {
struct AmbientSettingsSO;
namespace Cards {
struct CardViewSO;
}
}  // namespace Halvrek::Client

namespace Halvrek::Client::Battle {

// Card prototypes by code as the spell views read them (the cards director).
class ICardPrototypes {
public:
    virtual ~ICardPrototypes() = default;
    // The view settings of the card's prototype, none without one; isSpell tells whether it is a spell.
    [[nodiscard]] virtual const Cards::CardViewSO* TryGetCardPrototype(const std::string& code, bool& isSpell) const = 0;
};

class BaseAmbientEffect {
public:
    BaseAmbientEffect(Tasks::StepRoutines& holder, std::shared_ptr<const AmbientSettingsSO> settings, Mathf::Color baseColor)
        : holder(holder), settings(std::move(settings)), baseColor(baseColor) {}
    virtual ~BaseAmbientEffect() = default;
    BaseAmbientEffect(const BaseAmbientEffect&) = delete;
    BaseAmbientEffect& operator=(const BaseAmbientEffect&) = delete;

    // Stops a running pulse and puts the scene back to its base look.
    void Stop();
    virtual void Reset() = 0;
    [[nodiscard]] bool IsRunning() const { return routine != 0 && holder.IsRunning(routine); }
    // Moves t toward 1 by one frame of the pulse's time.
    static void CalculateEvaluativeCurveT(float& t, float time, float deltaTime);

protected:
    void StartRoutine(Tasks::Task<void> pulse);
    [[nodiscard]] float CurveValue(AmbientVelocity velocity, float t) const;
    Tasks::StepRoutines& holder;
    std::shared_ptr<const AmbientSettingsSO> settings;
    Mathf::Color baseColor;
    Tasks::StepRoutines::RoutineId routine = 0;
};

class LightAmbientEffect final : public BaseAmbientEffect {
public:
    LightAmbientEffect(Tasks::StepRoutines& holder, std::shared_ptr<const AmbientSettingsSO> settings, Engine::Light* light);
    void Start(const AmbientLightSettings& pulse);
    void Reset() override;

private:
    Tasks::Task<void> Pulse(AmbientLightSettings pulse);
    Engine::Ref<Engine::Light> light;
};

class FogAmbientEffect final : public BaseAmbientEffect {
public:
    FogAmbientEffect(Tasks::StepRoutines& holder, std::shared_ptr<const AmbientSettingsSO> settings, Engine::RenderSettings& fog);
    void Start(const AmbientFogSettings& pulse);
    void Reset() override;

private:
    Tasks::Task<void> Pulse(AmbientFogSettings pulse);
    Engine::RenderSettings& fog;
    float baseStartDistance;
    float baseEndDistance;
};

class AmbientDirector : public DI::IDisposable {
public:
    static constexpr const char* MainLightTag = "MainLight";
    AmbientDirector(std::shared_ptr<const AmbientSettingsSO> settings, const ICardPrototypes& cardsDirector, Tasks::StepRoutines& holder,
                    Engine::World& world);
    void AffectFromSpell(const std::string& code);
    void Dispose() override;
    [[nodiscard]] LightAmbientEffect& Light() { return lightEffect; }
    [[nodiscard]] FogAmbientEffect& Fog() { return fogEffect; }

private:
    static Engine::Light* FindMainLight(Engine::World& world);
    const ICardPrototypes& cardsDirector;
    LightAmbientEffect lightEffect;
    FogAmbientEffect fogEffect;
};

class SpellsViewDirector final : public ISpellViews {
public:
    SpellsViewDirector(const ICardPrototypes& cardsDirector, AmbientDirector& ambientDirector, IEffectSounds& effectsAudio,
                       const IBattleVfxProvider& battleVfxProvider, BaseSceneObjectsPool& pool)
        : cardsDirector(cardsDirector), ambientDirector(ambientDirector), effectsAudio(effectsAudio), battleVfxProvider(battleVfxProvider), pool(pool) {}
    void OnApplySpell(const Systems::EventApplySpell& event) override;
    void OnChainLightning(const Systems::EventShowChainLightingEffectSpell& event) override;

private:
    [[nodiscard]] const Cards::CardViewSO* SpellView(const Systems::CardSettings* card) const;
    const ICardPrototypes& cardsDirector;
    AmbientDirector& ambientDirector;
    IEffectSounds& effectsAudio;
    const IBattleVfxProvider& battleVfxProvider;
    BaseSceneObjectsPool& pool;
};

}  // namespace Halvrek::Client::Battle
