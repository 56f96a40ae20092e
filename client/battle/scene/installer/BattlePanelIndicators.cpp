/*
 * Turns the director's list of out-of-sight troops into plain pairs of positions and an indicator,
 * so the panel's handler never has to touch a banner that may be destroyed.
 */
#include "client/battle/scene/installer/BattlePanelIndicators.h"

#include "platform/engine/RectTransform.h"

namespace Halvrek::Client::Battle {

int PanelTroopIndications::Subscribe(std::function<void(const std::vector<Hud::TroopIndicatorPair>&)> onOutOfSight) {
    return director_.AddOnTroopOutOfSight([handler = std::move(onOutOfSight)](const TroopsOutOfSight& troops) {
        if (handler) handler(Pairs(troops));
    });
}

std::vector<Hud::TroopIndicatorPair> PanelTroopIndications::Pairs(const TroopsOutOfSight& troops) {
    std::vector<Hud::TroopIndicatorPair> pairs;
    pairs.reserve(troops.size());
    for (const auto& [banner, indicator] : troops) {
        Hud::TroopIndicatorPair pair;
        if (banner != nullptr && !banner->gameObject().IsDestroyed()) {
            pair.BannerPosition = banner->transform().position();
            pair.ShieldPosition = banner->ShieldPosition();
        }
        if (indicator != nullptr && !indicator->gameObject().IsDestroyed()) {
            // The cast gives null for a transform that is not a RectTransform, the same as a
            // missing indicator.
            pair.Indicator = dynamic_cast<Engine::RectTransform*>(&indicator->transform());
        }
        // Added even when both halves are missing, so three troops always give three pairs.
        pairs.push_back(pair);
    }
    return pairs;
}

}  // namespace Halvrek::Client::Battle
