#pragma once
// What the battle scene UI manager and the placement controllers read of the battle: the troops the
// battle manager has registered; with the adapters over the battle manager and, for the verified frame
// (IBattleFrames), over the running session.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/battlefield/views/BattleSession.h"
#include "client/battlefield/views/TroopData.h"

namespace Halvrek::Client::Battle {

class BattleManager;

// The battle manager's troops as the scene's marks read them.
class ISceneTroops {
public:
    virtual ~ISceneTroops() = default;
    [[nodiscard]] virtual int32_t LocalPlayerIdTeam() const = 0;
    [[nodiscard]] virtual const std::vector<std::shared_ptr<Troops::TroopData>>& Troops() const = 0;
    virtual bool TryGetPortal(int32_t idTeam, std::shared_ptr<Troops::TroopData>& portal) const = 0;
    // The registered record behind a troop reference; none for a troop that is not registered (any more).
    [[nodiscard]] std::shared_ptr<Troops::TroopData> Find(const Troops::TroopData* troop) const;
};

class SessionFrames final : public IBattleFrames {
public:
    explicit SessionFrames(IBattleSession& session) : session_(session) {}
    [[nodiscard]] const SimKit::Frame* VerifiedFrame() const override;

private:
    IBattleSession& session_;
};

class BattleManagerTroops final : public ISceneTroops {
public:
    explicit BattleManagerTroops(BattleManager& manager) : manager_(manager) {}
    [[nodiscard]] int32_t LocalPlayerIdTeam() const override;
    [[nodiscard]] const std::vector<std::shared_ptr<Troops::TroopData>>& Troops() const override;
    bool TryGetPortal(int32_t idTeam, std::shared_ptr<Troops::TroopData>& portal) const override;

private:
    BattleManager& manager_;
};

}  // namespace Halvrek::Client::Battle
