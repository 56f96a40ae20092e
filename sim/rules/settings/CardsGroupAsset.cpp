#include "sim/rules/settings/CardsGroupAsset.h"

#include "sim/rules/settings/CardSettings.h"
#include "sim/rules/settings/SquadCardSettings.h"
#include "sim/schema/frame/BattleFrame.h"

#if __has_include("sim/rules/tutorial/TutorialSettings.h")
#include "sim/rules/tutorial/TutorialSettings.h"
#define HALVREK_HAS_TUTORIAL_SETTINGS 1
#endif

namespace Halvrek::Systems {

namespace {

bool PlaysWithRealCards(const SimKit::Frame& frame) {
#ifdef HALVREK_HAS_TUTORIAL_SETTINGS
    const TutorialSettings* tutorial = frame.FindAsset<TutorialSettings>(GetRuntimeConfig(frame).Tutorial);
    return tutorial != nullptr && tutorial->UsePlayerLobbyDeckAndRealCards;
#else
    // Until tutorial settings exist, every tutorial battle plays with the tutorial list.
    (void)frame;
    return false;
#endif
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
    if (!TryGetCardSpec(frame, code, found) || !found->IsSquad()) return false;
    card = static_cast<const SquadCardSettings*>(found);
    return true;
}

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
