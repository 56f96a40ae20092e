#pragma once
// The battle scope's own answers to the narrow ports its services take of one another: the
// scene's templates by downloadable-asset key, the HUD's win-points bars, the marks that card play
// and squad orders show, the pointer positions of touch input, the templates of the entity views,
// and the presentation cues the battle manager starts.
#include <memory>
#include <string>
#include <vector>

#include "client/battle/hand/HandPorts.h"
#include "client/battle/input/OrderManager.h"
#include "client/battle/scene/installer/BattleSceneAssets.h"
#include "client/battle/scene/BattleServices.h"
#include "client/battle/scene/BattleUILinks.h"
#include "client/battle/screen/BattleScreens.h"
#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/effects/VisualEffectProvider.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/battlefield/views/BattleTemplates.h"
#include "client/battlefield/views/EntityViewUpdater.h"
#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/shell/assets/TemplatesProvider.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/TemplateStore.h"

namespace Halvrek::Client {
class BackgroundAudioController;
}

namespace Halvrek::Client::Battle {

class BattleAnimalDirector;
class CameraControl;
class TouchControl;

class UILinksWinPointsBars final : public IWinPointsBars {
public:
    explicit UILinksWinPointsBars(BattleUILinks& links) : links_(links) {}
    [[nodiscard]] Engine::Transform* TryGetWinPointsBar(bool isLeft) override {
        Engine::Transform* bar = nullptr;
        return links_.TryGetWinPointsBar(isLeft, bar) ? bar : nullptr;
    }

private:
    BattleUILinks& links_;
};

// The marks director's floating marks as card play and squad orders show them.
class BattleMarksPorts final : public ICardPlayMarks, public IOrderMarks, public Screens::IBattleMarksUIRoot {
public:
    explicit BattleMarksPorts(BattleMarksDirector& marks) : marks_(marks) {}
    void ShowNotEnoughMana(Mathf::Vector3 screenPosition) override { marks_.ShowNotEnoughMana(screenPosition); }
    void ShowLockedInTutorial() override { marks_.ShowLockedInTutorial(); }
    // The troop's view shows its rings and its banner the selection (not as the order's target).
    void SelectTroop(const Troops::TroopData& troop, bool status) override {
        if (troop.view == nullptr) return;
        troop.view->Select(status, false);
        troop.view->SelectBanner(status, false);
    }
    // The card's target: its view's selection, and its banner selected as a target.
    void SelectTargetTroop(const Troops::TroopData& troop, bool status) override {
        if (troop.view == nullptr) return;
        troop.view->Select(status, false);
        troop.view->SelectBanner(status, true);
    }
    void SetUIRoot(Engine::Transform* uiRoot) override { marks_.UIRoot = uiRoot; }

private:
    BattleMarksDirector& marks_;
};

// Touch input's pointers and its await-reserve mode, as the hand takes them. A card is held by the UI's
// pointer (the mouse, or a touch by its finger id): its place is that pointer's place in the engine's
// input as the event that moved it left it.
class TouchPointers final : public IPointerSource, public IAwaitReserveTouches {
public:
    TouchPointers(TouchControl& touch, const Engine::InputState& input) : touch_(touch), input_(input) {}
    TouchPointers(const TouchPointers&) = delete;
    TouchPointers& operator=(const TouchPointers&) = delete;
    [[nodiscard]] Mathf::Vector3 GetScreenPosition(int32_t pointerId) const override;
    void SetAwaitReserve(bool status) override;
    [[nodiscard]] bool IsAwaitReserve() const override;
    void SetHandlers(std::function<void()> down, std::function<void()> held, std::function<void()> up) override;
    void ClearHandlers() override;

private:
    TouchControl& touch_;
    const Engine::InputState& input_;
    int down_ = -1, held_ = -1, up_ = -1;
};

// Which template shows an entity: the template of its view kind (army, troop, unit, projectile, flag,
// map aura) from the template store, downloaded or built in, a trap's own troop template when there is
// one; any other entity has no view of its own.
class EntityKindTemplates final : public IEntityViewTemplates {
public:
    static constexpr const char* TrapViewTemplateKey = "Views/Trap";
    explicit EntityKindTemplates(SceneTemplates& templates) : templates_(templates) {}
    [[nodiscard]] const Engine::GameObject* TemplateFor(const SimKit::Frame& frame, SimKit::EntityHandle entity) override;

private:
    SceneTemplates& templates_;
};

// The battle manager's presentation cues over the scene's services. A cue whose service is absent
// (no background audio in the application, no camera control in the scene) does nothing.
class BattleSceneCues final : public IBattlePresentationCues {
public:
    // The animals and the marks are found when a cue fires: they take the battle manager themselves.
    struct Services {
        BackgroundAudioController* audio = nullptr;
        CameraControl* camera = nullptr;
        std::function<BattleAnimalDirector&()> animals;
        std::function<BattleMarksDirector&()> marks;
        Engine::World& world;
    };
    explicit BattleSceneCues(Services services) : services_(services) {}
    void PlayStartBattleSound() override;
    void PlayFinishBattleSound(bool isWin) override;
    void SetFinishBattleCameraState() override;
    void StartInitialAnimalsAnimation() override;
    void PlayManaBoostBackground() override;
    void ShowDoubleManaPopup() override;
    void Show10SecondsLeftPopup() override;
    [[nodiscard]] std::string ActiveSceneName() const override;

private:
    Services services_;
};

class BattleVfxProvider;
// The effect templates of the battle's effect provider, as the spell views take them.
class VfxProviderTemplates final : public IBattleVfxProvider {
public:
    explicit VfxProviderTemplates(BattleVfxProvider& provider) : provider_(provider) {}
    [[nodiscard]] Effects::BasePooledObject* GetEffectTemplate(const std::string& key) const override;

private:
    BattleVfxProvider& provider_;
};

// The scene's camera control: the one found in the loaded scene, else one added to the battle's own
// object (a scene without a camera rig still runs, its camera moves have no camera to move).
struct CameraControlSlot {
    Engine::Ref<CameraControl> control;
};
[[nodiscard]] CameraControl* FindOrAddCameraControl(Engine::World& world, BattleSceneObject& sceneObject);

}  // namespace Halvrek::Client::Battle
