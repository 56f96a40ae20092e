#pragma once
// The script on a unit's (or commander's) model that tells its views where everything is. Authored
// references are paths of objects below the model's root ("Body/Sword"; "." is the root itself; empty:
// none), so that every pooled copy of a model finds its own parts.
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Battle {

struct RendererMaterials {
    std::vector<std::string> _materials;
};

// A renderer and its materials per side: entry 0 for the local team (and whenever there is one entry),
// entry 1 for the opponent.
struct BodyMaterial {
    std::string _renderer;
    std::vector<RendererMaterials> _teamRendererMaterials;
};

struct Death {
    std::string _aliveGO;
    std::string _deadGO;
};

struct UnitEffectRoots {
    std::string GroundEffectRoot;
    std::string OnUnitEffectRoot;
    std::string MeleeHitEffectRoot;
    std::string ThrowEffectRoot;
    std::vector<std::string> FootprintRoots;
};

class UnitLinks final : public Engine::Behaviour<UnitLinks> {
public:
    // Seconds a body that stays on the ground keeps animating before its pose freezes.
    static constexpr float FreezePoseDelay = 3.0f;

    std::vector<std::string> animators;
    std::vector<BodyMaterial> materials;
    Death death;
    UnitEffectRoots EffectSettings;
    float DelayDecay = 2;
    std::vector<std::string> meleeWeapons;
    std::vector<std::string> rangedWeapons;
    std::vector<std::string> projectileModel;
    std::string shield;
    std::string _shieldBone;
    std::string _deadSoundKey;
    std::string _movementSoundKey;

    // The object at an authored path, none for an empty path or a missing object.
    [[nodiscard]] Engine::Transform* Resolve(const std::string& path) const;
    [[nodiscard]] std::vector<Engine::Transform*> ResolveAll(const std::vector<std::string>& paths) const;

    [[nodiscard]] std::vector<Engine::Animator*> Animators() const;
    [[nodiscard]] const std::vector<BodyMaterial>& Materials() const { return materials; }
    [[nodiscard]] const struct Death& GetDeath() const { return death; }
    [[nodiscard]] std::vector<Engine::Transform*> MeleeWeapons() const { return ResolveAll(meleeWeapons); }
    [[nodiscard]] std::vector<Engine::Transform*> RangedWeapons() const { return ResolveAll(rangedWeapons); }
    [[nodiscard]] std::vector<Engine::Transform*> ProjectileModel() const { return ResolveAll(projectileModel); }
    [[nodiscard]] Engine::Transform* Shield() const { return Resolve(shield); }
    [[nodiscard]] Engine::Transform* ShieldBone() const { return Resolve(_shieldBone); }
    [[nodiscard]] const std::string& DeadSoundKey() const { return _deadSoundKey; }
    [[nodiscard]] const std::string& MovementSoundKey() const { return _movementSoundKey; }

    // Every body material's renderer takes the materials of the side's entry.
    void SetTeamMaterials(bool isLocalTeam);
    // After FreezePoseDelay seconds of game time every animator of the model is switched off.
    void DisableEffectsOnStayOnGroundAfterDeath() { freezeIn_ = FreezePoseDelay; }
    [[nodiscard]] bool IsFreezing() const { return freezeIn_ >= 0; }

    void Update() override;

private:
    float freezeIn_ = -1;
};

}  // namespace Halvrek::Client::Battle
