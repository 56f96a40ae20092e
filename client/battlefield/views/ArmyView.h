#pragma once
// The bridge from an army's state in the simulation to the battle HUD: reports the deck the army
// started with to the battle client's model, then fires the battle signals whenever the army's win
// points, mana, hand slots or remaining cards change (mana and slots for the local army only).
#include <cstdint>
#include <memory>
#include <vector>

#include "client/battlefield/views/ArmyModel.h"
#include "client/battlefield/views/BattleSignals.h"
#include "client/battlefield/views/SimEntityView.h"
#include "platform/signals/SignalHub.h"
#include "sim/schema/components/ArmySlot.h"
#include "sim/schema/components/BattleMode.h"
#include "sim/schema/start/DeckSlot.h"

namespace Halvrek::Client::Battle {

class ArmyView final : public SimulationCallbacks<ArmyView> {
public:
    ArmyView() = default;
    ArmyView(const ArmyView& other) : SimulationCallbacks<ArmyView>(other) {}

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsLocal() const { return isLocal_; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    [[nodiscard]] int32_t IdTeam() const { return idTeam_; }

    // The starting deck of an army's start slots: one slot per card code with the number of start slots
    // holding it, the army's cost (sum of mana) and level (sum of grade + 1).
    struct StartingDeck {
        std::vector<Systems::DeckSlot> deck;
        float armyCost = 0;
        int32_t armyLevel = 0;
        int32_t slots = 0;
    };
    [[nodiscard]] static StartingDeck ReadStartingDeck(const SimKit::Frame& frame, SimKit::EntityHandle army);

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override;

private:
    void Subscribe();
    void Initialize(const SimKit::Frame& frame, SimKit::EntityHandle entity, SimKit::SimulationSession& game);
    void InnerUpdate(const SimKit::Frame& frame, SimKit::EntityHandle entity);
    void SendSlots(const SimKit::Frame& frame, SimKit::EntityHandle entity);
    void FireSlots(const SimKit::Frame& frame, const std::vector<Systems::ArmySlot>& slots);

    std::shared_ptr<IArmyModel> model_;
    Signals::SignalHub* hub_ = nullptr;  // the battle scope's, which outlives the scene's views
    ViewSubscriptions events_;
    std::shared_ptr<Signals::SignalSubscription> needUpdate_;
    bool isInitialized_ = false;
    int32_t idTeam_ = 0;
    bool needUpdateSlots_ = false;
    bool isLocal_ = false;
    float preWinPoints_ = 0;
    float lastManaCount_ = 0;
    bool lastManaIsBoost_ = false;
};

}  // namespace Halvrek::Client::Battle
