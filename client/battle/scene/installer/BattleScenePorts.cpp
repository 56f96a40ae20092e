/*
 * Loads the battle's view templates, warms them before they are needed, and connects touch, camera
 * and presentation cues to the services behind them. SceneTemplates is the centre: the entity
 * views and the warmer both load through it, so a template the warmer has read is later found in
 * the shared store without another load. The warmer reads views first, then the banners those
 * views name, then the screens' data, and last fills the banner pool. Most of the rest is thin
 * forwarding with a fallback for a missing service.
 */
#include "client/battle/scene/installer/BattleScenePorts.h"

#include <memory>
#include <optional>

#include "client/battle/assets/BattleProviders.h"
#include "client/battle/input/CameraControl.h"
#include "client/battle/input/TouchControl.h"
#include "client/battlefield/animals/BattleAnimalDirector.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/views/EntityViewKinds.h"
#include "client/battlefield/views/TroopView.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/audio/AudioControllers.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Trap.h"

namespace Halvrek::Client::Battle {

// Null comes back for a missing asset, a missing reader or a template the store does not accept.
const Engine::GameObject* SceneTemplates::TemplateOf(const AssetRef& asset) {
    if (!asset) return nullptr;
    // Two loads of one key can overlap. The second to arrive finds the key in the store here and
    // does not build the template again.
    if (!templates_.SourceOf(asset->key)) {
        if (!reader_ || !templates_.Add(asset->key, Halvrek::UI::TemplateSource::Downloadable, reader_(*asset))) return nullptr;
    }
    return templates_.Get(asset->key);
}

// Loads synchronously when the store lacks the key, so the caller waits for it; warming beforehand
// is what avoids that during battle.
const Engine::GameObject* SceneTemplates::LoadTemplateByKey(const std::string& key) {
    if (key.empty()) return nullptr;
    // A template built in (or already read) needs no download.
    if (const Engine::GameObject* known = templates_.Get(key)) return known;
    return TemplateOf(assets_.LoadAssetByKey(key, KeepObjectsType::DestroyOnClear));
}

// Assets that give no template are left out, so the result can be shorter than the label's list
// and positions do not match it. The store is not asked first, because it is keyed by asset and
// not by label.
std::vector<const Engine::GameObject*> SceneTemplates::LoadTemplatesByLabel(const std::string& label) {
    std::vector<const Engine::GameObject*> found;
    auto assets = assets_.LoadAssetsByKey(label, KeepObjectsType::DestroyOnClear);
    if (!assets) return found;
    for (const AssetRef& asset : *assets)
        if (const Engine::GameObject* t = TemplateOf(asset)) found.push_back(t);
    return found;
}

// The callback may run before this method returns, namely for a known template, an empty key or a
// key without a load. Callers must have their state ready beforehand, and loaded must hold a
// function.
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
    // A key the content does not hold gives no load at all: that is a failure too, at once.
    if (!handle.IsValid()) {
        loaded(nullptr);
        return;
    }
    // The callback captures this, so the templates object must still exist when the load
    // completes. A failed load is reported as null, like an unknown key.
    handle.Completed([this, loaded = std::move(loaded)](const AssetHandle& done) {
        loaded(done.Failed() ? nullptr : TemplateOf(done.Result()));
    });
}

// The object is destroyed before the assets are cleared, so that the views under it go before what
// they were built from. Get is checked because the object may already be gone from the world.
BattleSceneObject::~BattleSceneObject() {
    if (Engine::GameObject* o = object_.Get()) world_.Destroy(*o);
    if (assets_) assets_->ClearMemory();
}

// The out parameter is handed on only when the provider reports success; an empty key is not even
// asked for.
Effects::BasePooledObject* VfxProviderTemplates::GetEffectTemplate(const std::string& key) const {
    Effects::BasePooledObject* effect = nullptr;
    if (key.empty() || !provider_.GetTemplateByCode(key, effect)) return nullptr;
    return effect;
}

// The first control in the world's object order wins if there are several. Null is possible only
// when the scene has none and the battle's own object is gone.
CameraControl* FindOrAddCameraControl(Engine::World& world, BattleSceneObject& sceneObject) {
    for (Engine::GameObject* object : world.Objects())
        if (auto* control = object->GetComponent<CameraControl>()) return control;
    Engine::GameObject* own = sceneObject.Object();
    return own ? &own->AddComponent<CameraControl>() : nullptr;
}

// Tries the mouse, then the touch with this id, then the first finger of the touch control, then
// the mouse position. With pointer 2 and touches 0 and 1, the loop matches nothing and the first
// finger's place is used. Some position always comes back, so a caller cannot tell a fallback from
// a match.
Mathf::Vector3 TouchPointers::GetScreenPosition(int32_t pointerId) const {
    if (pointerId == Engine::InputState::MousePointerId) return {input_.mousePosition.x, input_.mousePosition.y, 0};
    for (const Engine::Touch& t : input_.touches)
        if (t.fingerId == pointerId) return {t.position.x, t.position.y, 0};
    // The card's own finger has gone (a tapped card aimed by the next touch): the touching finger.
    const std::vector<FingerRef> fingers = touch_.Fingers();
    if (!fingers.empty()) return {fingers.front()->ScreenPosition.x, fingers.front()->ScreenPosition.y, 0};
    return {input_.mousePosition.x, input_.mousePosition.y, 0};
}

// The flag lives in the touch control alone, so a change made there directly is seen by
// IsAwaitReserve too.
void TouchPointers::SetAwaitReserve(bool status) { touch_.IsAwaitReserve = status; }
bool TouchPointers::IsAwaitReserve() const { return touch_.IsAwaitReserve; }

void TouchPointers::SetHandlers(std::function<void()> down, std::function<void()> held, std::function<void()> up) {
    // Earlier listeners go first: their ids are about to be overwritten, and without the ids they
    // could no longer be removed.
    ClearHandlers();
    down_ = touch_.AwaitReserveFingerDown.AddListener(std::move(down));
    held_ = touch_.AwaitReserveFingerSet.AddListener(std::move(held));
    up_ = touch_.AwaitReserveFingerUp.AddListener(std::move(up));
}

// An id of -1 means that nothing is registered. Resetting all three makes a second call do
// nothing, so clearing is allowed at any time.
void TouchPointers::ClearHandlers() {
    if (down_ >= 0) touch_.AwaitReserveFingerDown.RemoveListener(down_);
    if (held_ >= 0) touch_.AwaitReserveFingerSet.RemoveListener(held_);
    if (up_ >= 0) touch_.AwaitReserveFingerUp.RemoveListener(up_);
    down_ = held_ = up_ = -1;
}

// Called for entities in play, so it relies on the warmer having put the templates in the store;
// one not yet there is loaded synchronously at this point.
const Engine::GameObject* EntityKindTemplates::TemplateFor(const SimKit::Frame& frame, SimKit::EntityHandle entity) {
    const EntityViewKind kind = ViewKindOf(frame, entity);
    if (kind == EntityViewKind::None) return nullptr;
    // A trap is a troop whose view also lays its model and plays its trigger; content without that
    // template shows it as a plain troop.
    if (kind == EntityViewKind::Troop && frame.Has<Systems::Trap>(entity))
        if (const Engine::GameObject* trap = templates_.LoadTemplateByKey(TrapViewTemplateKey)) return trap;
    return templates_.LoadTemplateByKey(ViewTemplateKey(kind));
}

// The result has one place per key in the same order, with null for a failure, so one missing
// asset does not stop the rest. The keys are taken by value because the coroutine suspends while
// using them.
Tasks::Task<std::vector<const Engine::GameObject*>> EntityViewWarmer::Read(std::vector<std::string> keys) {
    // One key after the other: each template is built in a frame of its own, not all of them in the frame
    // the deck's files arrive in.
    std::vector<const Engine::GameObject*> read(keys.size(), nullptr);
    for (size_t i = 0; i < keys.size(); ++i) {
        // The optional tells "no answer yet" from "answered with null", which a bare pointer could
        // not. It is shared with the callback, so a late answer still has somewhere to write if
        // this coroutine is gone.
        auto loaded = std::make_shared<std::optional<const Engine::GameObject*>>();
        templates_.LoadTemplateAsync(keys[i], [loaded](const Engine::GameObject* found) { *loaded = found; });
        // A template already in the store answers inside the call above, and then no frame is
        // spent waiting.
        if (!loaded->has_value()) co_await loop_.WaitUntil([loaded] { return loaded->has_value(); });
        read[i] = **loaded;
    }
    co_return read;
}

namespace {
// The kinds whose templates are read ahead. A kind left out still gets its view, but its template
// is loaded at first use. A trap is no kind of its own, so ReadTemplates adds its key separately,
// making nine keys.
constexpr EntityViewKind ViewKinds[] = {EntityViewKind::Army, EntityViewKind::Troop,   EntityViewKind::Unit,   EntityViewKind::Projectile,
                                        EntityViewKind::Flag, EntityViewKind::MapAura, EntityViewKind::Portal, EntityViewKind::Tower};
}  // namespace

Tasks::Task<void> EntityViewWarmer::ReadTemplates() {
    std::vector<std::string> keys{EntityKindTemplates::TrapViewTemplateKey};
    for (const EntityViewKind kind : ViewKinds) keys.emplace_back(ViewTemplateKey(kind));
    // Into locals: g++ 12 does not keep a range-for's awaited temporary alive across the loop.
    const std::vector<const Engine::GameObject*> views = co_await Read(std::move(keys));
    // The banner keys are known only from the loaded troop views, so this second reading cannot be
    // joined with the first.
    std::vector<std::string> bannerKeys;
    for (const Engine::GameObject* view : views)
        if (const TroopView* troop = view != nullptr ? view->GetComponent<TroopView>() : nullptr)
            BattleResourceProvider::AddStringToList(troop->_bannerTemplateRef, bannerKeys);
    const std::vector<const Engine::GameObject*> banners = co_await Read(std::move(bannerKeys));
    for (const Engine::GameObject* banner : banners)
        if (TroopBanner* prototype = banner != nullptr ? banner->GetComponent<TroopBanner>() : nullptr) banners_.push_back(prototype);
    // Kept in the scene's templates; a screen whose read failed reads it again when it opens.
    if (!screens_.keys.empty()) co_await Read(screens_.keys);
    // Runs after the screens' templates are read and in a later frame, so that the two costs do
    // not fall together.
    if (screens_.readData) {
        co_await loop_.NextFrame();
        screens_.readData();
    }
}

// Runs once per deck, and runs may overlap. The first reads the templates, one that comes during
// the reading waits for it, and a later one goes straight on. Past this point banners_ is complete
// and no longer changes, which lets the loop below suspend while walking it.
Tasks::Task<void> EntityViewWarmer::WarmViews(std::vector<Systems::DeckSlot> deck) {
    if (stage_ == Stage::NotStarted) {
        stage_ = Stage::Reading;
        co_await ReadTemplates();
        stage_ = Stage::Read;
    } else if (stage_ == Stage::Reading) {
        co_await loop_.WaitUntil([this] { return stage_ == Stage::Read; });
    }
    if (screens_.readCardData)
        for (const Systems::DeckSlot& slot : deck) {
            // Waits before the first card too, so card data never shares a frame with the step
            // before it.
            co_await loop_.NextFrame();
            screens_.readCardData(slot);
        }
    // The target adds up over decks and applies to each banner template: with two decks of 8 cards
    // it is 16 after the first and 32 after the second. Overlapping runs work towards the same
    // total.
    bannersWanted_ += BannersPerCard * deck.size();
    // Without a pool the templates and card data are still warmed; only the ready-made banners are
    // skipped.
    if (pool_ == nullptr) co_return;
    int32_t made = 0;
    for (TroopBanner* prototype : banners_)
        while (pool_->FreeCount(prototype->Key()) < bannersWanted_) {
            const size_t before = pool_->FreeCount(prototype->Key());
            pool_->AddOneMore(*prototype);
            if (pool_->FreeCount(prototype->Key()) == before) break;  // the pool's root is gone
            // The count runs on across templates, so there is a pause after every second banner
            // whichever template it came from: 16 banners take 8 pauses.
            if (++made % BannersPerFrame == 0) co_await loop_.NextFrame();
        }
}

// Audio is optional, so each sound cue checks for it and otherwise does nothing.
void BattleSceneCues::PlayStartBattleSound() {
    if (services_.audio) services_.audio->PlayStartBattleSound();
}
void BattleSceneCues::PlayFinishBattleSound(bool isWin) {
    if (services_.audio) services_.audio->PlayFinishBattleSound(isWin);
}
void BattleSceneCues::SetFinishBattleCameraState() {
    if (services_.camera) services_.camera->SetFinishBattleCameraState();
}
// Unlike audio and camera, the animals and marks are not checked: both functions must be set when
// the cues are built. They are called anew for each cue.
void BattleSceneCues::StartInitialAnimalsAnimation() { services_.animals().StartInitialAnimation(); }
void BattleSceneCues::PlayManaBoostBackground() {
    if (services_.audio) services_.audio->PlayCustomBackgroundSound(CustomBackgroundSoundType::ManaBoost);
}
void BattleSceneCues::ShowDoubleManaPopup() { services_.marks().ShowDoubleManaPopup(); }
void BattleSceneCues::Show10SecondsLeftPopup() { services_.marks().Show10SecondsLeftPopup(); }
std::string BattleSceneCues::ActiveSceneName() const { return services_.world.activeScene().name(); }

}  // namespace Halvrek::Client::Battle
