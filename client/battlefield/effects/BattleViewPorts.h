#pragma once
// What the battlefield's effect and building views use of the battle's asset providers, warmer and
// effect sounds, as narrow ports; adapters over the battle's own services are below.
#include <string>
#include <string_view>

#include "client/battle/assets/BattleResourceProvider.h"
#include "client/battlefield/effects/PooledObject.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle {

// Ready instances by asset code (units, projectiles, auras), given back under the same code.
class IBattleInstanceProvider {
public:
    virtual ~IBattleInstanceProvider() = default;
    virtual bool GetInstanceByCode(const std::string& code, Engine::Transform* root, Engine::GameObject*& instance) = 0;
    virtual void ReturnInstance(const std::string& code, Engine::GameObject* instance) = 0;
};
class IBattleProjectileProvider : public IBattleInstanceProvider {};
class IBattleAuraProvider : public IBattleInstanceProvider {};

// The port over one of the battle's resource providers.
template <class Port>
class ResourceProviderPort final : public Port {
public:
    explicit ResourceProviderPort(BattleResourceProvider& provider) : provider_(provider) {}
    bool GetInstanceByCode(const std::string& code, Engine::Transform* root, Engine::GameObject*& instance) override {
        return provider_.GetInstanceByCode(code, root, instance);
    }
    void ReturnInstance(const std::string& code, Engine::GameObject* instance) override { provider_.ReturnInstance(code, instance); }

private:
    BattleResourceProvider& provider_;
};

// Effect templates by effect key (the battle's effect provider); the caller takes instances from the pool.
class IBattleVfxProvider {
public:
    virtual ~IBattleVfxProvider() = default;
    [[nodiscard]] virtual Effects::BasePooledObject* GetEffectTemplate(const std::string& key) const = 0;
    template <class T>
    bool TryGetVisualEffect(const std::string& key, T*& effect) const {
        effect = key.empty() ? nullptr : dynamic_cast<T*>(GetEffectTemplate(key));
        return effect != nullptr;
    }
};

// Whether the battle's resources are warmed (the resource warmer).
class IBattleWarmState {
public:
    virtual ~IBattleWarmState() = default;
    [[nodiscard]] virtual bool IsWarmed() const = 0;
};

// The sounds of effects, projectiles and spells by key (the effects audio controller).
class IEffectSounds {
public:
    virtual ~IEffectSounds() = default;
    virtual void PlayEffectSoundByKey(std::string_view key, Engine::Vector3 position) = 0;
    virtual void PlayAttachedSoundByKey(std::string_view key, Engine::Transform* transform, bool isLoop) = 0;
};

}  // namespace Halvrek::Client::Battle

namespace Halvrek::Client::Battle {

// Object templates loaded by downloadable-asset key and kept until the scene's assets are released;
// none when the key names no template.
class IViewTemplateLoader {
public:
    virtual ~IViewTemplateLoader() = default;
    [[nodiscard]] virtual const Engine::GameObject* LoadTemplateByKey(const std::string& key) = 0;
};

}  // namespace Halvrek::Client::Battle

namespace Halvrek::Client::Battle {

// The effect keys of a unit's (or a trap's, or a building's) unit effect settings by its code.
class IUnitEffectKeys {
public:
    virtual ~IUnitEffectKeys() = default;
    [[nodiscard]] virtual std::string DeathEffectKey(const std::string& code) const = 0;
    [[nodiscard]] virtual std::string TriggeredEffectKey(const std::string& code) const = 0;
};

// The average ground height of the active scene's battle location.
class IBattleLocationHeights {
public:
    virtual ~IBattleLocationHeights() = default;
    [[nodiscard]] virtual float AverageZHeight() const = 0;
};

}  // namespace Halvrek::Client::Battle
