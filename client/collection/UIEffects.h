#pragma once
// Small presentation pieces the card details widgets share: a decaying punch of a transform's scale,
// the pressed-state sprite of a button, the particle attractor and the burst settings of a particle
// effect that flies toward it.
#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/common/UIDataAssets.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Tweens.h"

namespace Halvrek::Client::Collection {

// A shake of the scale around its value at the start that decays to it (one vibration, full elasticity);
// ends any tween still running on the target first.
Engine::TweenHandle PunchScale(Engine::TweenManager& tweens, Engine::Transform& target, Engine::Vector3 punch,
                               float duration);

// The sprites a button shows in its states other than the normal one.
class ButtonSpriteState final : public Engine::Cloneable<ButtonSpriteState> {
public:
    std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

// The point that attracts flying particles, with the plane they stop at.
class ParticleForceField final : public Engine::Cloneable<ParticleForceField> {};

// A particle effect's emission and forces, beside its ParticleSystem.
class ParticleEmission final : public Engine::Cloneable<ParticleEmission> {
public:
    struct Burst {
        float time = 0;
        int32_t count = 0;
        int32_t cycles = 1;
        float interval = 0.1f;
    };
    std::vector<Burst> bursts;
    std::vector<ParticleForceField*> externalForces;
    std::vector<Engine::Transform*> collisionPlanes;
};

// A particle effect's colours, beside its ParticleSystem.
class ParticleLook final : public Engine::Cloneable<ParticleLook> {
public:
    Client::UI::Common::Gradient startColor;
    Client::UI::Common::Gradient colorOverLifetime;
};

// A video player as plain state: the back end prepares the given clip and reports it prepared.
class VideoPlayer final : public Engine::Cloneable<VideoPlayer> {
public:
    std::string clip;  // the loaded clip's key
    bool prepareRequested = false;
    bool isPrepared = false;
    bool isPlaying = false;
    void Prepare() {
        prepareRequested = true;
        isPrepared = false;
    }
    void Play() { isPlaying = true; }
    void Stop() {
        isPlaying = false;
        isPrepared = false;
        prepareRequested = false;
    }
};

}  // namespace Halvrek::Client::Collection
