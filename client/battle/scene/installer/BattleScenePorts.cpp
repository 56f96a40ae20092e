#include "client/battle/scene/installer/BattleScenePorts.h"

#include "client/battle/assets/BattleProviders.h"
#include "client/battle/input/CameraControl.h"
#include "client/battle/input/TouchControl.h"
#include "client/battlefield/animals/BattleAnimalDirector.h"
#include "client/battlefield/views/EntityViewKinds.h"
#include "client/shell/audio/AudioControllers.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Trap.h"

namespace Halvrek::Client::Battle {

const Engine::GameObject* SceneTemplates::TemplateOf(const AssetRef& asset) {
    if (!asset) return nullptr;
    if (!templates_.SourceOf(asset->key)) {
        if (!reader_ || !templates_.Add(asset->key, Halvrek::UI::TemplateSource::Downloadable, reader_(*asset))) return nullptr;
    }
    return templates_.Get(asset->key);
}

const Engine::GameObject* SceneTemplates::LoadTemplateByKey(const std::string& key) {
    if (key.empty()) return nullptr;
    // A template built in (or already read) needs no download.
    if (const Engine::GameObject* known = templates_.Get(key)) return known;
    return TemplateOf(assets_.LoadAssetByKey(key, KeepObjectsType::DestroyOnClear));
}

std::vector<const Engine::GameObject*> SceneTemplates::LoadTemplatesByLabel(const std::string& label) {
    std::vector<const Engine::GameObject*> found;
    auto assets = assets_.LoadAssetsByKey(label, KeepObjectsType::DestroyOnClear);
    if (!assets) return found;
    for (const AssetRef& asset : *assets)
        if (const Engine::GameObject* t = TemplateOf(asset)) found.push_back(t);
    return found;
}

void SceneTemplates::LoadTemplateAsync(const std::string& key, std::function<void(const Engine::GameObject*)> loaded) {
    if (const Engine::GameObject* known = key.empty() ? nullptr : templates_.Get(key)) {
        loaded(known);
        return;
    }
    if (key.empty()) {
        loaded(nullptr);
        return;
    }
    AssetHandle handle = assets_.LoadAssetByKeyAsync(key, KeepObjectsType::DestroyOnClear);
    handle.Completed([this, loaded = std::move(loaded)](const AssetHandle& done) {
        loaded(done.Failed() ? nullptr : TemplateOf(done.Result()));
    });
}

BattleSceneObject::~BattleSceneObject() {
    if (Engine::GameObject* o = object_.Get()) world_.Destroy(*o);
    if (assets_) assets_->ClearMemory();
}

Effects::BasePooledObject* VfxProviderTemplates::GetEffectTemplate(const std::string& key) const {
    Effects::BasePooledObject* effect = nullptr;
    if (key.empty() || !provider_.GetTemplateByCode(key, effect)) return nullptr;
    return effect;
}

CameraControl* FindOrAddCameraControl(Engine::World& world, BattleSceneObject& sceneObject) {
    for (Engine::GameObject* object : world.Objects())
        if (auto* control = object->GetComponent<CameraControl>()) return control;
    Engine::GameObject* own = sceneObject.Object();
    return own ? &own->AddComponent<CameraControl>() : nullptr;
}

Mathf::Vector3 TouchPointers::GetScreenPosition(int32_t pointerId) const {
    if (pointerId == Engine::InputState::MousePointerId) return {input_.mousePosition.x, input_.mousePosition.y, 0};
    for (const Engine::Touch& t : input_.touches)
        if (t.fingerId == pointerId) return {t.position.x, t.position.y, 0};
    // The card's own finger has gone (a tapped card aimed by the next touch): the touching finger.
    const std::vector<FingerRef> fingers = touch_.Fingers();
    if (!fingers.empty()) return {fingers.front()->ScreenPosition.x, fingers.front()->ScreenPosition.y, 0};
    return {input_.mousePosition.x, input_.mousePosition.y, 0};
}

void TouchPointers::SetAwaitReserve(bool status) { touch_.IsAwaitReserve = status; }
bool TouchPointers::IsAwaitReserve() const { return touch_.IsAwaitReserve; }

void TouchPointers::SetHandlers(std::function<void()> down, std::function<void()> held, std::function<void()> up) {
    ClearHandlers();
    down_ = touch_.AwaitReserveFingerDown.AddListener(std::move(down));
    held_ = touch_.AwaitReserveFingerSet.AddListener(std::move(held));
    up_ = touch_.AwaitReserveFingerUp.AddListener(std::move(up));
}

void TouchPointers::ClearHandlers() {
    if (down_ >= 0) touch_.AwaitReserveFingerDown.RemoveListener(down_);
    if (held_ >= 0) touch_.AwaitReserveFingerSet.RemoveListener(held_);
    if (up_ >= 0) touch_.AwaitReserveFingerUp.RemoveListener(up_);
    down_ = held_ = up_ = -1;
}

const Engine::GameObject* EntityKindTemplates::TemplateFor(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const EntityViewKind kind = ViewKindOf(frame, entity);
    if (kind == EntityViewKind::None) return nullptr;
    // A trap is a troop whose view also lays its model and plays its trigger; content without that
    // template shows it as a plain troop.
    if (kind == EntityViewKind::Troop && frame.Has<Systems::Trap>(entity))
        if (const Engine::GameObject* trap = templates_.LoadTemplateByKey(TrapViewTemplateKey)) return trap;
    return templates_.LoadTemplateByKey(ViewTemplateKey(kind));
}

void BattleSceneCues::PlayStartBattleSound() {
    if (services_.audio) services_.audio->PlayStartBattleSound();
}
void BattleSceneCues::PlayFinishBattleSound(bool isWin) {
    if (services_.audio) services_.audio->PlayFinishBattleSound(isWin);
}
void BattleSceneCues::SetFinishBattleCameraState() {
    if (services_.camera) services_.camera->SetFinishBattleCameraState();
}
void BattleSceneCues::StartInitialAnimalsAnimation() { services_.animals().StartInitialAnimation(); }
void BattleSceneCues::PlayManaBoostBackground() {
    if (services_.audio) services_.audio->PlayCustomBackgroundSound(CustomBackgroundSoundType::ManaBoost);
}
void BattleSceneCues::ShowDoubleManaPopup() { services_.marks().ShowDoubleManaPopup(); }
void BattleSceneCues::Show10SecondsLeftPopup() { services_.marks().Show10SecondsLeftPopup(); }
std::string BattleSceneCues::ActiveSceneName() const { return services_.world.activeScene().name(); }

}  // namespace Halvrek::Client::Battle
