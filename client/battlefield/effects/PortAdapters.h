#pragma once
// The battlefield views' ports over the battle's and the shell's own services, for the composition root.
#include <memory>
#include <string>

#include "client/battlefield/effects/AmbientEffects.h"
#include "client/battlefield/effects/BattleViewPorts.h"

namespace Halvrek::Client {
class EffectsAudioController;
namespace Cards {
class CardsDirector;
}
}  // namespace Halvrek::Client

namespace Halvrek::Client::Battle {

class BattleResourceWarmer;
class BattleManager;

class EffectsAudioSounds final : public IEffectSounds {
public:
    explicit EffectsAudioSounds(EffectsAudioController& audio) : audio_(audio) {}
    void PlayEffectSoundByKey(std::string_view key, Engine::Vector3 position) override;
    void PlayAttachedSoundByKey(std::string_view key, Engine::Transform* transform, bool isLoop) override;

private:
    EffectsAudioController& audio_;
};

class BattleWarmState final : public IBattleWarmState {
public:
    explicit BattleWarmState(const BattleResourceWarmer& warmer) : warmer_(warmer) {}
    [[nodiscard]] bool IsWarmed() const override;

private:
    const BattleResourceWarmer& warmer_;
};

// Every card of the director is its own prototype.
class CardsDirectorPrototypes final : public ICardPrototypes {
public:
    explicit CardsDirectorPrototypes(const Cards::CardsDirector& cards) : cards_(cards) {}
    [[nodiscard]] const Cards::CardViewSO* TryGetCardPrototype(const std::string& code, bool& isSpell) const override;

private:
    const Cards::CardsDirector& cards_;
};

}  // namespace Halvrek::Client::Battle
