/*
 * Finds card settings by code for a battle. Each lookup first picks the list that applies to the
 * frame, then scans its references and resolves them one at a time through the frame. The squad,
 * portal and tower lookups all build on TryGetCardSpec, so the choice of list affects them too.
 */
#include "sim/rules/settings/CardsGroupAsset.h"

#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/frame/BattleFrame.h"

#include "sim/rules/settings/TutorialSettings.h"

namespace Halvrek::Systems {

namespace {

// False also when the runtime config names no tutorial asset, so such a tutorial battle uses
// TutorialCards.
bool PlaysWithRealCards(const SimKit::Frame& frame) {
    const TutorialSettings* tutorial = frame.FindAsset<TutorialSettings>(GetRuntimeConfig(frame).Tutorial);
    return tutorial != nullptr && tutorial->UsePlayerLobbyDeckAndRealCards;
}

}  // namespace

const std::vector<AssetRefCardSettings>& CardsGroupAsset::CardsFor(const SimKit::Frame& frame) const {
    if (Globals(frame).IsTutorial && !PlaysWithRealCards(frame)) return TutorialCards;
    return Cards;
}

bool CardsGroupAsset::TryGetCardSpec(const SimKit::Frame& frame, std::string_view code, const CardSettings*& card) const {
    card = nullptr;
    for (const AssetRefCardSettings& ref : CardsFor(frame)) {
        const CardSettings* c = frame.FindAsset<CardSettings>(ref.Id);
        // A reference that resolves to no card is skipped and the search goes on.
        if (c != nullptr && c->Code == code) {
            card = c;
            return true;
        }
    }
    return false;
}

bool CardsGroupAsset::TryGetSquadCardSpec(const SimKit::Frame& frame, std::string_view code,
                                          const SquadCardSettings*& card) const {
    card = nullptr;
    const CardSettings* found = nullptr;
    // Only the first card with the code counts: if it is no squad card, a later squad card with
    // the same code is not tried.
    if (!TryGetCardSpec(frame, code, found) || !found->IsSquad()) return false;
    card = static_cast<const SquadCardSettings*>(found);
    return true;
}

// The result of the lookup can be ignored because card stays nullptr on a miss.
const CardSettings* CardsGroupAsset::GetPortalCardSpec(const SimKit::Frame& frame) const {
    const CardSettings* card = nullptr;
    TryGetCardSpec(frame, PortalCode, card);
    return card;
}

const CardSettings* CardsGroupAsset::GetTowerCardSpec(const SimKit::Frame& frame) const {
    const CardSettings* card = nullptr;
    TryGetCardSpec(frame, TowerCode, card);
    return card;
}

}  // namespace Halvrek::Systems
