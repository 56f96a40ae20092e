#pragma once
// Small behaviours placed on scene objects and templates. Their settings are set on the objects; none
// of them talks to the server or keeps state beyond its object.
#include <memory>
#include <vector>

#include "meta/rules/settings/cards/Rarity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tasks/StepRoutines.h"
#include "platform/tasks/Task.h"

namespace Halvrek::Client {

using CardRarity = SharedLogic::Source::GameSettings::CardsSettings::Rarity;

// The lights and the perk-unlock effect of the 3D card model viewer's scene.
class SceneFor3DModelController final : public Engine::Behaviour<SceneFor3DModelController> {
public:
    struct RarityData {
        CardRarity rarity = CardRarity::Common;
        Engine::Ref<Engine::GameObject> lightGO;
    };

    std::vector<RarityData> _rarityData;
    Engine::Ref<Engine::GameObject> _perkUpgradeGO;
    // How long the perk-unlock effect stays on, in seconds of game time.
    static constexpr int64_t PerkEffectMilliseconds = 2000;

    SceneFor3DModelController() = default;
    // A copy runs none of the original's routines.
    SceneFor3DModelController(const SceneFor3DModelController& other)
        : Behaviour(other), _rarityData(other._rarityData), _perkUpgradeGO(other._perkUpgradeGO) {}

    // Switches on the lights of the first entry of the rarity; other rarities' lights are left as they are.
    void SetupLight(CardRarity rarity);
    // The first entry of the rarity, when there is one and its light object is set.
    [[nodiscard]] bool TryGetRarityData(CardRarity rarity, const RarityData*& data) const;
    // Shows the effect for two seconds of game time; each call runs its own routine.
    void PlayUnlockPerkAnimation();
    void OnDestroy() override { routines_.reset(); }

private:
    Tasks::Task<void> StartPerkUnlockAnimation();
    std::unique_ptr<Tasks::StepRoutines> routines_;
};

// Picks the camera's vertical field of view from its aspect ratio each time it is enabled: the set vertical
// angle on wide screens, else the one that keeps the set horizontal angle.
class CameraFoVScalerUI final : public Engine::Cloneable<CameraFoVScalerUI> {
public:
    static constexpr float WideAspect = 1.7f;
    Engine::Ref<Engine::Camera> _camera;
    float _horizontalFovRef = 60;
    float _verticalFovRef = 60;
    void OnEnable() override;
};

// Scales a season background image, laid out for 1624 x 750, to the screen each time it is enabled.
class SeasonBgScalerUI final : public Engine::Cloneable<SeasonBgScalerUI> {
public:
    static constexpr float ReferenceWidth = 1624;
    static constexpr float ReferenceHeight = 750;
    Engine::Ref<Engine::RectTransform> _imageTransform;
    void OnEnable() override;
    // The uniform scale for a screen of that size in pixels (1 for an empty screen).
    [[nodiscard]] static float ScaleFor(int width, int height);
};

// Spins its object after a start delay, easing the per-frame rotation towards RotateOffset.
class RotateObject final : public Engine::Behaviour<RotateObject> {
public:
    Engine::Vector3 RotateOffset{};
    Engine::Vector3 RotateMulti{};
    float m_delay = 0;
    float m_Time = 0;
    void Awake() override;
    void Update() override;
};

// Hides its object when the primary pointer is released outside the object's screen rectangle.
class HideIfClickedOutside final : public Engine::Behaviour<HideIfClickedOutside> {
public:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Camera> mainCamera;
    bool canHideIfNotClicked = false;

    void Awake() override;
    void OnEnable() override { canHideIfNotClicked = true; }
    void OnDisable() override { canHideIfNotClicked = false; }
    void Update() override;
    // The hide test for any object: a release this frame, the object active, the pointer outside it.
    static void HideGOIfClickedOutside(Engine::GameObject& panel);
};

} // namespace Halvrek::Client
