#pragma once
// The game-settings root's 22 keys and a root built from value bytes per key, for the root's wire tests.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/wire/settings/SettingsWireSupport.h"

namespace Halvrek::SettingsWireTesting {

inline const char* kKeys[22] = {"CollectionSettings", "CommandersMetaSettings", "CardsSettings", "CardsMetaSettings",
                                "PerksMetaSettings", "DeckBuildingsSettings", "BattleLocations", "BattleVariants",
                                "SpecialEvents", "AutoBattleSettings", "Tutorial", "ApplicationSettings",
                                "WarPassSettings", "TrophyRoadSettings", "battleRewardSettings", "experienceSettings",
                                "QuestsSettings", "ChestSettings", "emojiSystemSettings", "adsRewardSettings",
                                "dailyLoginSettings", "shopProducts"};

// The root with the given value bytes per key (nil where none is given), in the given key order.
inline Bytes Root(const std::vector<std::pair<std::string, Bytes>>& values, bool reversed = false) {
    std::vector<Bytes> entries;
    for (const char* key : kKeys) {
        Bytes value = Hex("C0");
        for (const auto& [k, v] : values)
            if (k == key) value = v;
        entries.push_back(Concat({K(key), value}));
    }
    if (reversed) std::reverse(entries.begin(), entries.end());
    Bytes out = Hex("DE 00 16");
    for (const auto& e : entries) out.insert(out.end(), e.begin(), e.end());
    return out;
}

}  // namespace Halvrek::SettingsWireTesting
