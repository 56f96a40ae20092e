/*
 * Serves as the fixture base for tests of views that stand for troop entities. One shared
 * BattleState is bound as troop registry, warm state and run state, so a test changes a field of
 * battle and the views see it through whichever interface they resolved. Models come from the
 * scripted provider through an adapter, and derived fixtures add their services in BindMore. Troop
 * writes into the frame, so the frame has to exist before it is called.
 */
#pragma once
// The views rig with a troop registry, the battle's run state and warm state, and troop entities.
#include <memory>
#include <string>
#include <vector>

#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/views/TroopView.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/components/Troop.h"
#include "tests/client/battlefield/effects/ViewsRig.h"

namespace Halvrek::Client::Battle::Testing {

struct BattleState final : Troops::ITroopRegistry, IBattleWarmState, IBattleRunState {
    bool warmed = true;
    bool running = true;
    int32_t localTeam = 0;
    std::vector<std::shared_ptr<Troops::TroopData>> troops;
    std::shared_ptr<Troops::TroopData> AddTroop(Troops::ITroopView& view, const std::string& code, int32_t idTeam, int32_t idGrade) override {
        // Passes on localTeam as it is at this call, so a test sets it before the troop registers.
        troops.push_back(std::make_shared<Troops::TroopData>(view, code, idTeam, localTeam, idGrade));
        return troops.back();
    }
    // Does nothing, so records stay in troops after their view is removed.
    void RemoveTroop(const Troops::ITroopView&) override {}
    [[nodiscard]] int32_t GetLocalPlayerIdTeam() const override { return localTeam; }
    [[nodiscard]] bool IsWarmed() const override { return warmed; }
    [[nodiscard]] bool IsBattleRunning() const override { return running; }
};

// The unit provider's port over the scripted instance provider.
struct UnitModelsOver final : IBattleUnitProvider {
    explicit UnitModelsOver(Effects::Testing::ScriptedProvider& inner) : inner(inner) {}
    Engine::GameObject* GetInstanceByCode(const std::string& code, Engine::Transform* parent) override {
        Engine::GameObject* instance = nullptr;
        // A false result becomes null, whatever the provider left in instance.
        return inner.GetInstanceByCode(code, parent, instance) ? instance : nullptr;
    }
    void ReturnInstance(const std::string& code, Engine::GameObject& instance) override { inner.ReturnInstance(code, &instance); }
    void KeepInstanceUntilReleasingResources(Engine::GameObject&) override {}
    Effects::Testing::ScriptedProvider& inner;
};

struct BuildingsRig : Effects::Testing::ViewsRig {
    std::shared_ptr<BattleState> battle = std::make_shared<BattleState>();
    void BindServices() override {
        container.BindInstance<Troops::ITroopRegistry>(battle);
        container.BindInstance<IBattleWarmState>(battle);
        container.BindInstance<IBattleRunState>(battle);
        container.BindInstance<IBattleUnitProvider>(std::make_shared<UnitModelsOver>(provider));
        BindMore();
    }
    // Called last in BindServices; fixtures override this one so that the bindings above stay in
    // place.
    virtual void BindMore() {}

    SimKit::EntityHandle Troop(int32_t team, int64_t card = 0) {
        const SimKit::EntityHandle e = frame->Create();
        // Qualified, because Troop alone names this method here.
        Systems::Troop troop;
        troop.Settings.Id = SimKit::SimAssetId{card};
        troop.IsVisible = true;
        troop.Position.X = SimKit::FixedPoint::FromInt(10);  // the views stand at (10, 0, 0)
        frame->Add<Systems::Troop>(e, troop);
        Systems::Team t;
        t.ID = team;
        frame->Add<Systems::Team>(e, t);
        return e;
    }
};

}  // namespace Halvrek::Client::Battle::Testing
