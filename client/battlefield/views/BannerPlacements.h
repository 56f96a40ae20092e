#pragma once
// Where a troop's banner floats: the card's authored offset from its troop for each side, and for a
// portal or a tower the place the battle location gives its banner on each side.
#include <optional>
#include <string>

#include "client/battlefield/views/TroopData.h"
#include "platform/mathf/Vector.h"

namespace Halvrek::Client::Battle {

struct BuildingBannerPlacement {
    Mathf::Vector3 offset;    // added to the card's offset
    Mathf::Vector3 position;  // the level text's local position on the banner
    Mathf::Vector3 rotation;  // the shield's local Euler angles
};

class IBannerPlacements {
public:
    virtual ~IBannerPlacements() = default;
    // The card's banner offset for a side (0 the local player's, 1 the opponent's); none for a card
    // that is not known or authors no offset for that side.
    [[nodiscard]] virtual std::optional<Mathf::Vector3> TeamBannerOffset(const std::string& cardCode, int side) const = 0;
    // A portal's or tower's banner place on a side of the battle's location; none without one.
    [[nodiscard]] virtual std::optional<BuildingBannerPlacement> BuildingBanner(Troops::TroopType type, int side) const = 0;
};

}  // namespace Halvrek::Client::Battle
