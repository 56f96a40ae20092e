#pragma once
// The battle's card list (named by RuntimeConfig.Cards), with the separate list that scripted
// tutorials use. Lookups take the first card in list order whose code matches exactly.
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/simkit/FieldTable.h"
#include "platform/simkit/Frame.h"
#include "platform/simkit/SimAsset.h"
#include "sim/rules/settings/SettingsJsonForward.h"
#include "sim/schema/assets/AssetRefs.h"

namespace Halvrek::Systems {

class CardSettings;
class SquadCardSettings;

class CardsGroupAsset : public SimKit::AssetBase<CardsGroupAsset> {
public:
    static constexpr std::string_view ClassName = "CardsGroupAsset";
    static constexpr std::string_view PortalCode = "portal";
    static constexpr std::string_view TowerCode = "tower";

    std::vector<AssetRefCardSettings> Cards;
    std::vector<AssetRefCardSettings> TutorialCards;

    // The list that lookups on this frame search: TutorialCards in a tutorial battle that does not
    // play with the player's real cards, else Cards.
    [[nodiscard]] const std::vector<AssetRefCardSettings>& CardsFor(const SimKit::Frame& frame) const;

    bool TryGetCardSpec(const SimKit::Frame& frame, std::string_view code, const CardSettings*& card) const;
    // As TryGetCardSpec, but true only when the card found is exactly a squad card.
    bool TryGetSquadCardSpec(const SimKit::Frame& frame, std::string_view code, const SquadCardSettings*& card) const;
    [[nodiscard]] const CardSettings* GetPortalCardSpec(const SimKit::Frame& frame) const;
    [[nodiscard]] const CardSettings* GetTowerCardSpec(const SimKit::Frame& frame) const;

    static constexpr auto Fields = SimKit::FieldTable{
        SimKit::Field{"Cards", &CardsGroupAsset::Cards},
        SimKit::Field{"TutorialCards", &CardsGroupAsset::TutorialCards},
    };
};

}  // namespace Halvrek::Systems
