/*
 * Each behaviour here acts from its own engine callbacks or from direct calls, and takes time,
 * screen size and input from its world. The two scalers compute once per enabling, so a later
 * screen change has no effect until they are enabled again. The rotation and the outside-click
 * test run every frame.
 */
#include "client/shell/scenes/SceneHelpers.h"

#include <algorithm>
#include <chrono>

#include "platform/engine/World.h"
#include "platform/ui/ScreenRect.h"

namespace Halvrek::Client {

bool SceneFor3DModelController::TryGetRarityData(CardRarity rarity, const RarityData*& data) const {
    data = nullptr;
    for (const RarityData& entry : _rarityData) {
        if (entry.rarity != rarity) continue;
        // Only the first entry of a rarity counts, even when its light is missing.
        if (!entry.lightGO) return false;
        // Points into _rarityData, so the caller may use it only while that vector stays
        // unchanged.
        data = &entry;
        return true;
    }
    return false;
}

void SceneFor3DModelController::SetupLight(CardRarity rarity) {
    const RarityData* data = nullptr;
    if (TryGetRarityData(rarity, data)) data->lightGO->SetActive(true);
}

void SceneFor3DModelController::PlayUnlockPerkAnimation() {
    if (!routines_) routines_ = std::make_unique<Tasks::StepRoutines>(world().loop());
    routines_->Start(StartPerkUnlockAnimation());
}

Tasks::Task<void> SceneFor3DModelController::StartPerkUnlockAnimation() {
    if (_perkUpgradeGO) _perkUpgradeGO->SetActive(true);
    co_await world().loop().DelayMilliseconds(PerkEffectMilliseconds, Tasks::DelayType::DeltaTime);
    // Tested again because the reference may no longer be set after the wait.
    if (_perkUpgradeGO) _perkUpgradeGO->SetActive(false);
}

void CameraFoVScalerUI::OnEnable() {
    Engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const float aspect = camera->aspect();
    // Without a positive aspect there is no angle to derive, so the camera keeps its field of
    // view.
    if (aspect <= 0) return;
    camera->fieldOfView = aspect >= WideAspect ? _verticalFovRef : Engine::Camera::VerticalFovFor(_horizontalFovRef, aspect);
}

float SeasonBgScalerUI::ScaleFor(int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float aspect = w / h;
    const float s = std::min(w / ReferenceWidth, h / ReferenceHeight);
    const float scaleH = h / s / ReferenceHeight;
    const float scaleW = w / s / ReferenceWidth;
    // The smaller ratio s fits the whole reference layout on the screen; scaleH and scaleW tell
    // how far each side must then grow to fill it. For 1920 x 1080, s is about 1.182, scaleW 1 and
    // scaleH about 1.218; the aspect 1.78 lies in the middle band, so the result is about 1.109.
    return aspect < 1.7f || aspect > 1.8f ? scaleH : (scaleW + scaleH) / 2;
}

void SeasonBgScalerUI::OnEnable() {
    Engine::RectTransform* image = _imageTransform.Get();
    if (!image) return;
    const float scale = ScaleFor(world().screen.width, world().screen.height);
    image->SetLocalScale({scale, scale, scale});
}

void RotateObject::Awake() { m_Time = static_cast<float>(world().loop().Time()); }

void RotateObject::Update() {
    const Tasks::FrameLoop& loop = world().loop();
    if (static_cast<float>(loop.Time()) < m_Time + m_delay) return;
    // The rate is per frame: the step is the frame's time, not a per-second speed.
    const float t = std::clamp(loop.DeltaTime(), 0.0f, 1.0f);
    // Closes the fraction t of the remaining gap: a 0.02 s frame covers 2% of it. The clamp keeps
    // a frame longer than a second from overshooting RotateOffset.
    RotateMulti = RotateMulti + (RotateOffset - RotateMulti) * t;
    transform().Rotate(RotateMulti);
}

void HideIfClickedOutside::Awake() {
    rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    mainCamera = world().MainCamera();
}

void HideIfClickedOutside::Update() {
    if (canHideIfNotClicked) HideGOIfClickedOutside(gameObject());
}

void HideIfClickedOutside::HideGOIfClickedOutside(Engine::GameObject& panel) {
    const Engine::World& world = panel.world();
    if (!world.input.GetMouseButtonUp(0) || !panel.activeSelf()) return;
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&panel.transform());
    if (!rect) return;
    const Engine::Rect area = UI::ScreenRectOf(*rect, world.MainCamera());
    const Mathf::Vector2 at = world.input.mousePosition;
    // A release exactly on an edge counts as inside and keeps the panel open.
    const bool inside = at.x >= area.x && at.x <= area.xMax() && at.y >= area.y && at.y <= area.yMax();
    if (!inside) panel.SetActive(false);
}

} // namespace Halvrek::Client
