#pragma once
// BotUtilityAISystem: position 17 of the battle's system list, a filtered system over the
// computer-played armies. When the computer player is added it builds the army's utility actions
// from an actions preset (control points and squad hunts); once a second it scores them, hands the
// computer's squads to the best-scored actions (at most one new assignment per second), orders every
// assigned squad anew and cancels the orders of the squads no action wants. Removing the computer
// player cancels its squads' orders.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/simkit/ComponentSignals.h"
#include "platform/simkit/EntityHandle.h"
#include "platform/simkit/Filter.h"
#include "platform/simkit/FixedPoint.h"
#include "platform/simkit/FixedVector3.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Army.h"
#include "sim/schema/components/BotAction.h"
#include "sim/schema/components/BotArmy.h"
#include "sim/schema/components/BotControlPointLink.h"
#include "sim/schema/components/FlagPositionType.h"
#include "sim/schema/components/Team.h"
#include "sim/schema/frame/SystemId.h"
#include "sim/schema/frame/signals/ISignalOnFlagsSpawned.h"

namespace Halvrek::Systems {

class BaseBotActionSettings;
class BotActionsPreset;
class ControlPointBotActionSettings;
class SquadDestructionBotActionSettings;

// A troop as assignment sees it.
struct TroopWithCode {
    SimKit::EntityHandle Entity;
    std::string Code;
    SimKit::FixedVector3 Position;
    static bool TryCreate(SimKit::Frame& frame, SimKit::EntityHandle entity, TroopWithCode& troop);
};

// One action of the list for one update: its squads and the settings' assigner filters.
struct ActionWithSettings {
    int32_t Index = 0;  // in BotArmy.Actions
    int32_t TeamId = 0;
    BotAction Action;   // a copy; written back after the update
    std::vector<std::string> OnlyTheseAssigners;
    std::vector<std::string> ExcludedAssigners;
    std::vector<TroopWithCode> Assigners;
    static constexpr SimKit::FixedPoint AreaMultiplierForCancelHardOrder = SimKit::FixedPoint::FromRaw(58982);  // 0.9

    [[nodiscard]] SimKit::FixedPoint Score() const { return Action.Score; }
    [[nodiscard]] int32_t AssignersCount() const { return static_cast<int32_t>(Assigners.size()); }
    void SetOrder(SimKit::Frame& frame, const TroopWithCode& squad) const;
};

struct BotHelper {
    [[nodiscard]] static std::vector<SimKit::EntityHandle> GetSquads(SimKit::Frame& frame, int32_t team);
    [[nodiscard]] static std::vector<TroopWithCode> ConvertTroopEntitiesToTroopWithCode(SimKit::Frame& frame,
                                                                                       const std::vector<SimKit::EntityHandle>& entities);
    [[nodiscard]] static bool IsFlagAssignToLink(FlagPositionType type, BotControlPointLink link, int32_t team);
    [[nodiscard]] static SimKit::EntityHandle GetTargetByControlPointLink(SimKit::Frame& frame, BotControlPointLink link, int32_t team);
    [[nodiscard]] static bool CheckControlPointConditionActivation(SimKit::Frame& frame, const ControlPointBotActionSettings& settings,
                                                                   const BotAction& action, int32_t team);
    [[nodiscard]] static bool CheckControlPointNoEnemySquadsAtAreaConditionActivation(SimKit::Frame& frame,
                                                                                      const ControlPointBotActionSettings& settings,
                                                                                      const BotAction& action, int32_t team);
};

struct BotActionsConstructor {
    static void Initialize(SimKit::Frame& frame, SimKit::EntityHandle entity, int32_t level);
    [[nodiscard]] static std::vector<BotAction> GetActions(SimKit::Frame& frame, int32_t idTeam, const BotActionsPreset* preset);
    [[nodiscard]] static BotAction GetAction(SimKit::Frame& frame, const BaseBotActionSettings& settings, SimKit::EntityHandle targetEntity,
                                             SimKit::FixedVector3 position);
    static void UpdateTargetEntities(SimKit::Frame& frame, SimKit::EntityHandle entity, int32_t team);
};

struct BotActionScoreManager {
    static void Update(SimKit::Frame& frame, SimKit::EntityHandle entity, int32_t team);
    static bool UpdateControlPointAction(SimKit::Frame& frame, int32_t team, BotAction& action, const ControlPointBotActionSettings& settings);
    static bool UpdateSquadDestructionAction(SimKit::Frame& frame, int32_t team, BotAction& action,
                                             const SquadDestructionBotActionSettings& settings);
    static void UpdateScoreOverTimeAction(BotAction& action, SimKit::FixedPoint elapsed);
};

struct BotActionAssignersManager {
    static void Update(SimKit::Frame& frame, SimKit::EntityHandle entity, int32_t team);
    // byScore holds indices into actions.
    static bool FillAction(std::vector<ActionWithSettings>& actions, const std::vector<size_t>& byScore, std::vector<TroopWithCode>& free);
    static bool EvenlyFillAction(std::vector<ActionWithSettings>& actions, const std::vector<size_t>& byScore,
                                 std::vector<TroopWithCode>& free);
    static bool TryGetSquadForAction(const ActionWithSettings& action, std::vector<TroopWithCode>& squads, bool searchFromLast, size_t& index);
    static void CancelOrder(SimKit::Frame& frame, SimKit::EntityHandle squad);
    static void ResetOnDisable(SimKit::Frame& frame, SimKit::EntityHandle entity);
};

using BotUtilityFilter = SimKit::Filter<Army, Team, BotArmy>;

class BotUtilityAISystem : public SimKit::FilteredSystem<BotUtilityFilter>,
                           public SimKit::ISignalOnComponentAdded<BotArmy>,
                           public SimKit::ISignalOnComponentRemoved<BotArmy>,
                           public ISignalOnFlagsSpawned {
public:
    static constexpr SystemId Id = SystemId::BotUtilityAISystem;
    void Update(SimKit::Frame& frame, BotUtilityFilter& filter) override;
    void OnAdded(SimKit::Frame& frame, SimKit::EntityHandle entity, BotArmy* component) override;
    void OnRemoved(SimKit::Frame& frame, SimKit::EntityHandle entity, BotArmy* component) override;
    void OnFlagsSpawned(SimKit::Frame& frame) override;
};

}  // namespace Halvrek::Systems
