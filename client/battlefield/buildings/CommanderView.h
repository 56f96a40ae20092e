#pragma once
// The view of a commander: loads the commander's model by card code under the entity's object, drives
// it with the unit's model controllers (animation, visuals, death) and is the commander's spawner view
// for the body view. The controllers come from the unit views through a factory port.
#include <memory>
#include <string>

#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/views/SimEntityView.h"
#include "client/battlefield/views/SpawnerView.h"
#include "client/battlefield/views/TroopData.h"

namespace Halvrek::Systems {
struct EventOnBattleEnded;
}

namespace Halvrek::Client::Battle {

// The unit controllers that drive one spawned model (its links, animator, visuals and death).
class IUnitModelControllers {
public:
    virtual ~IUnitModelControllers() = default;
    // The predicted-frame update of the animator and the visual controller.
    virtual void OnUpdateView(SimKit::SimulationSession& game) = 0;
    virtual void OnBattleEnd(const Systems::EventOnBattleEnded& event) = 0;
    // Shows the dead body and plays the death animation.
    virtual void OnDeath() = 0;
    // The links' death sound key.
    [[nodiscard]] virtual std::string DeadSoundKey() const = 0;
};

// Builds the controllers of a commander's model: the links found on it, their team materials set, the
// animator, death and visual controllers created on the frame.
class IUnitModelControllersFactory {
public:
    virtual ~IUnitModelControllersFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<IUnitModelControllers> CreateCommanderControllers(Engine::GameObject& model, const SimKit::Frame& frame,
                                                                                            const SimEntityView& entityView, bool isLocalTeam) = 0;
};

// Battle sounds by key at a position (the battle audio controller).
class IBattleSounds {
public:
    virtual ~IBattleSounds() = default;
    virtual void PlaySoundByKey(std::string_view key, Engine::Vector3 position) = 0;
};

class CommanderView final : public SimulationCallbacks<CommanderView>, public ISpawnerView {
public:
    static constexpr const char* TemplateSuffix = "_prefab";

    CommanderView() = default;
    CommanderView(const CommanderView& other) : SimulationCallbacks<CommanderView>(other) {}

    [[nodiscard]] bool IsInited() const override { return isInitialized; }
    [[nodiscard]] std::string GetViewCode() const override { return unitCode; }
    [[nodiscard]] Engine::Transform* GetViewTransform() const override;

    // Initialises once on the verified frame, when the commander's components are readable.
    void InitializeFromFrame(const SimKit::Frame& frame);
    [[nodiscard]] IUnitModelControllers* Controllers() const { return controllers.get(); }

    void Start() override;

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override;

private:
    void OnDeath();

    std::shared_ptr<Troops::ITroopRegistry> battleManager;
    std::shared_ptr<IBattleSounds> battleAudio;
    std::shared_ptr<IViewTemplateLoader> assets;
    std::shared_ptr<IUnitModelControllersFactory> controllersFactory;
    ViewSubscriptions events;
    bool isInitialized = false;
    Engine::Ref<Engine::GameObject> view;
    std::string unitCode;
    std::unique_ptr<IUnitModelControllers> controllers;
};

}  // namespace Halvrek::Client::Battle
