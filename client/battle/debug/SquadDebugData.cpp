/*
 * Turns one squad's simulation components into header and value texts, with one filler for each
 * tab of the debug window. A filler appends to the list it is given and leaves out the entries of
 * components the entity lacks, so a tab can come out shorter or empty instead of failing. The text
 * form of the entries serves the clipboard copy, while the window reads their fields directly.
 */
#include "client/battle/debug/SquadDebugData.h"

#include "client/battlefield/views/SimEntityView.h"
#include "platform/botai/StateMachineAgent.h"
#include "platform/simkit/Frame.h"
#include "sim/schema/components/Body.h"
#include "sim/schema/components/Squad.h"
#include "sim/schema/components/SquadMotor.h"
#include "sim/schema/components/Troop.h"
#include "sim/schema/components/UnitAttack.h"

namespace Halvrek::Client::Battle::Debug {

using namespace Halvrek::Systems;

// A group "unit 0" holding isAlive and attacking reads "\n--unit 0: isAlive: True; attacking:
// False; ".
std::string SquadViewGroupData::ToText() const {
    std::string text = "\n--" + groupName + ": ";
    for (const SquadViewData& row : data) text += row.ToText();
    return text;
}

void FillIdentityTab(const SimKit::Frame& frame, SimKit::EntityHandle entity, SquadViewEntries& entries) {
    // The index comes from the handle itself, so this entry is there even when the entity has no
    // troop.
    entries.push_back(std::make_unique<SquadViewData>("index", std::to_string(entity.Index)));
    if (const auto* troop = frame.TryGetPointer<Troop>(entity))
        entries.push_back(std::make_unique<SquadViewData>("idGrade", std::to_string(troop->IdGrade)));
}

void FillStateTab(const SimKit::Frame& frame, SimKit::EntityHandle entity, SquadViewEntries& entries) {
    if (const auto* squad = frame.TryGetPointer<Squad>(entity)) {
        // A squad lives while it has units.
        entries.push_back(std::make_unique<SquadViewData>("isAlive", BoolText(!ReadFrameList(frame, squad->UnitsPtr).empty())));
        entries.push_back(std::make_unique<SquadViewData>("order", std::to_string(squad->LastIdOrder)));
    }
    if (const auto* agent = frame.TryGetPointer<BotAI::StateMachineAgent>(entity))
        entries.push_back(std::make_unique<SquadViewData>("hfsm", std::to_string(agent->CurrentState)));
    if (const auto* motor = frame.TryGetPointer<SquadMotor>(entity))
        entries.push_back(std::make_unique<SquadViewData>("motor stopped", BoolText(static_cast<bool>(motor->IsStop))));
}

void FillUnitsTab(const SimKit::Frame& frame, SimKit::EntityHandle entity, SquadViewEntries& entries) {
    const auto* squad = frame.TryGetPointer<Squad>(entity);
    if (!squad) return;
    const std::vector<SimKit::EntityHandle> units = ReadFrameList(frame, squad->UnitsPtr);
    for (size_t i = 0; i < units.size(); ++i) {
        // The number is the position in the squad's unit list, not an entity index. A unit with
        // neither component still yields a group, with zero rows.
        auto group = std::make_unique<SquadViewGroupData>("unit " + std::to_string(i));
        if (const auto* body = frame.TryGetPointer<Body>(units[i])) group->data.emplace_back("isAlive", BoolText(body->IsAlive()));
        if (const auto* attack = frame.TryGetPointer<UnitAttack>(units[i]))
            group->data.emplace_back("attacking", BoolText(static_cast<bool>(attack->IsInAttackState)));
        entries.push_back(std::move(group));
    }
}

// A filler's position here is its tab number, both for the tab buttons and in the copied text.
std::vector<SquadTabFiller> DefaultTabFillers() { return {&FillIdentityTab, &FillStateTab, &FillUnitsTab}; }

}  // namespace Halvrek::Client::Battle::Debug
