#pragma once
// The animated art of a themed arena: its clip is frozen and its time follows the art's position on
// the screen while the road scrolls; a locked arena shows the art with its UI effects on and without
// particles.
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"

namespace Halvrek::Client::Progression {

class UIEffect;
struct UIEffectSettings;

class TrophyRoadThemedArena : public Engine::Cloneable<TrophyRoadThemedArena> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    TrophyRoadThemedArena();
    TrophyRoadThemedArena(const TrophyRoadThemedArena& other);
    ~TrophyRoadThemedArena() override;

    Engine::Animation* _animation = nullptr;
    std::vector<Engine::ParticleSystem*> _particleRoots;
    std::vector<UIEffect*> _effects;
    [[nodiscard]] UIEffectSettings& Settings() { return *settings_; }

    [[nodiscard]] float FramesLength() const;
    // Plays the clip at speed 0, clamped forever: the art shows the frame of the time set.
    void Setup();
    // A copy made from a template points into the template: its references are looked up again
    // below its own object.
    void TakeOwnReferences();
    void SetAnimationTime(float time);
    virtual void SetLockState(bool locked);
    void SetActiveEffect(bool value);
    [[nodiscard]] bool IsFrozen() const { return frozen_; }
    [[nodiscard]] float AnimationTime() const { return time_; }

    // Authoring.
    void FastEffectsSetup();
    void AddEffectsToImages();
    void CollectUIEffects();
    void ApplyNewSettings();
    void EnableEffects() { SetActiveEffect(true); }
    void DisableEffects() { SetActiveEffect(false); }
    void DisableRayCastTarget();

private:
    std::unique_ptr<UIEffectSettings> settings_;
    bool frozen_ = false;  // the clip's playing state exists
    float time_ = 0;
};

}  // namespace Halvrek::Client::Progression
