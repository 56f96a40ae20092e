#pragma once
// What the trophy road's widgets use of the UI kit's data providers, the lobby's settings and sprites
// and the battle location views: only the lookups they call. The UI kit, the lobby and the battlefield
// presentation implement them.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/mathf/Vector.h"
#include "client/progression/trophy_road/TrophyRoadThemedArena.h"

namespace Halvrek::Client::Progression {

// A map's UI record (what the trophy road shows of it).
struct MapUIData {
    std::string obtainedMapBackground;
};

class IUIDataProvider {
public:
    virtual ~IUIDataProvider() = default;
    // The themed arena picture of a level ("TrophyRoadArenas"); false for a level without one.
    virtual bool TryGetArena(int32_t arenaLevel, std::string& sprite) const = 0;
    [[nodiscard]] virtual std::optional<MapUIData> GetMapData(const std::string& code) const = 0;
};

class ILobbySpritesProvider {
public:
    virtual ~ILobbySpritesProvider() = default;
    // locationCode + "ArenaPlaceholder", else "DefaultArenaPlaceholder".
    [[nodiscard]] virtual std::string GetTrophyRoadArenaSprite(const std::string& locationCode) const = 0;
    [[nodiscard]] virtual std::string GetTrophyRoadMapRewardSprite(const std::string& code) const = 0;
};

enum class ChestType : int32_t { Random = 0, Static = 1, WildCard = 2, StaticCard = 3 };

// A chest view of the lobby's settings database.
struct ChestViewSO {
    std::string code;
    ChestType type = ChestType::Random;
    std::string icon;
};

class ILobbySettingsProvider {
public:
    virtual ~ILobbySettingsProvider() = default;
    // In the database's order.
    [[nodiscard]] virtual std::vector<ChestViewSO> GetChests() const = 0;
    virtual bool TryGetChest(const std::string& code, ChestViewSO& chestView) const = 0;
};

// A battle location's view settings.
struct BattleLocationView {
    std::string code;
    Mathf::Color mapNameColor{1, 1, 1, 1};
};

class IBattleLocationViews {
public:
    virtual ~IBattleLocationViews() = default;
    virtual bool TryGetLocationView(const std::string& code, BattleLocationView& view) const = 0;
};

}  // namespace Halvrek::Client::Progression
