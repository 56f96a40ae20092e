#pragma once
// The view script beside the troop view of every squad: the squad's voice (spawn, selection, orders),
// the order arrow of an own squad that already has an order when its view is created, the aura view of
// a squad that carries an aura, and the squad's win-point reward mark.
#include <memory>
#include <optional>

#include "client/battlefield/units/SquadAudio.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/battlefield/views/SimEntityView.h"

namespace Halvrek::Client {
class BattleAudioController;
class AudioDirector;
}  // namespace Halvrek::Client

namespace Halvrek::Client::Battle {

class TroopView;

class SquadView final : public SimulationCallbacks<SquadView> {
public:
    static constexpr int32_t EmptyOrder = 0, MovementOrder = 3, AttackOrder = 4;

    SquadView() = default;
    SquadView(const SquadView& other) : SimulationCallbacks<SquadView>(other) {}

    // The troop view's selection: an own squad speaks when selected.
    void OnSelect(bool status);
    void ShowRewardWinPoints();

    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }
    [[nodiscard]] bool HasVoice() const { return audioController_.has_value(); }
    [[nodiscard]] float WinPointsReward() const { return winPointsReward_; }

    // One rendered frame over the verified frame.
    void UpdateView(const SimKit::Frame& verified);

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { events_.Clear(); }

protected:
    void ResolveDependency(DI::DiContainer& container) override;
    void OnUpdateView(SimKit::SimulationSession& game) override { UpdateView(game.VerifiedFrame()); }

private:
    void TryInitialize(const SimKit::Frame& frame, SimKit::EntityHandle entity);
    void RedrawOrderArrow(const SimKit::Frame& frame, const Troops::TroopData& troop, int32_t lastOrder,
                          SimKit::EntityHandle target, Mathf::Vector3 targetPosition);
    [[nodiscard]] bool IsOwn() const;

    std::shared_ptr<BattleAudioController> battleAudio_;
    std::shared_ptr<ITroopLookup> troops_;
    std::shared_ptr<ISquadOrderArrows> arrows_;
    std::shared_ptr<ISquadAuraViews> auraViews_;
    std::shared_ptr<IRewardWinPointsMarks> marks_;
    std::shared_ptr<IUnitCardViews> cardViews_;
    std::shared_ptr<AudioDirector> audioDirector_;
    ViewSubscriptions events_;
    TroopView* troopView_ = nullptr;
    const SimEntityView* entityView_ = nullptr;
    bool isInitialized_ = false;
    std::optional<SquadAudioController> audioController_;
    float winPointsReward_ = 0;
};

}  // namespace Halvrek::Client::Battle
