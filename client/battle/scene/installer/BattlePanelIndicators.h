#pragma once
// The troop indicator director as the main panel sees it: every frame with a troop out of sight, the
// banners' positions and shields with their indicators.
#include <functional>
#include <vector>

#include "client/battle/hud/MainBattlePanelPorts.h"
#include "client/battlefield/ui/TroopIndicators.h"

namespace Halvrek::Client::Battle {

class PanelTroopIndications final : public Hud::ITroopIndicationProvider {
public:
    explicit PanelTroopIndications(Battle::ITroopIndicationProvider& director) : director_(director) {}
    int Subscribe(std::function<void(const std::vector<Hud::TroopIndicatorPair>&)> onOutOfSight) override;
    void Unsubscribe(int id) override { director_.RemoveOnTroopOutOfSight(id); }
    // In the director's order; a destroyed banner or indicator is handed over as missing.
    [[nodiscard]] static std::vector<Hud::TroopIndicatorPair> Pairs(const TroopsOutOfSight& troops);

private:
    Battle::ITroopIndicationProvider& director_;
};

}  // namespace Halvrek::Client::Battle
