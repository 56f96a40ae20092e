/*
 * Read-only adapters that keep no battle data of their own: they ask the session or the battle
 * manager on each call, so answers follow the battle.
 */
#include "client/battlefield/sceneui/SceneUIPorts.h"

#include <algorithm>

#include "client/battle/scene/BattleManager.h"
#include "platform/simkit/SimulationSession.h"

namespace Halvrek::Client::Battle {

std::shared_ptr<Troops::TroopData> ISceneTroops::Find(const Troops::TroopData* troop) const {
    if (troop == nullptr) return nullptr;
    const auto& troops = Troops();
    // Compares addresses only and never reads through the argument; the caller gets shared
    // ownership of the match.
    auto it = std::find_if(troops.begin(), troops.end(), [troop](const auto& t) { return t.get() == troop; });
    return it == troops.end() ? nullptr : *it;
}

const SimKit::Frame* SessionFrames::VerifiedFrame() const {
    SimKit::SimulationSession* session = session_.RunningSession();
    // The frame belongs to the session, so fetch it anew instead of keeping the pointer.
    return session == nullptr ? nullptr : &session->VerifiedFrame();
}

int32_t BattleManagerTroops::LocalPlayerIdTeam() const { return manager_.LocalPlayerIdTeam; }

const std::vector<std::shared_ptr<Troops::TroopData>>& BattleManagerTroops::Troops() const { return manager_.Troops; }

bool BattleManagerTroops::TryGetPortal(int32_t idTeam, std::shared_ptr<Troops::TroopData>& portal) const {
    return manager_.TryGetPortal(idTeam, portal);
}

}  // namespace Halvrek::Client::Battle
