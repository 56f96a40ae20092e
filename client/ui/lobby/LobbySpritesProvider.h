#pragma once
// Named sprites of three lobby atlases, each lookup with a default sprite as fallback. The atlas is
// loaded on every lookup (the asset provider keeps its handle). Main thread only.
#include <string>

#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/ui/lobby/ILobbyWarmer.h"

namespace Halvrek::Client::Lobby {

class LobbySpritesProvider final : public ILobbyWarmer {
public:
    static constexpr const char* TrophyRoadAtlasAddress = "UI/Atlasses/TrophyRoad";
    static constexpr const char* BattleVariantsAtlasAddress = "UI/Atlasses/BattleVariantsAtlas";
    static constexpr const char* QuestAtlasAddress = "UI/Atlasses/QuestAtlas";
    static constexpr const char* TrophyRoadMapRewardPrefix = "RewardMap_";
    static constexpr const char* ChestAccessMapPrefix = "MapUI";
    static constexpr const char* DefaultTrophyRoadMapRewardSpriteKey = "DefaultRewardMap";
    static constexpr const char* TrophyRoadPlaceholderPostfix = "ArenaPlaceholder";
    static constexpr const char* DefaultTrophyRoadArenaSpriteKey = "DefaultArenaPlaceholder";
    static constexpr const char* DefaultIconCode = "default";
    static constexpr const char* BattleVariantIconPrefix = "BattleVariantIcon_";
    static constexpr const char* BattleVariantGrayIconPrefix = "BattleVariantGrayIcon_";

    using AtlasReader = CommonSpritesProvider::AtlasReader;

    explicit LobbySpritesProvider(RemoteAssetProvider& remoteAssetProvider,
                                  AtlasReader reader = CommonSpritesProvider::ReadSpriteNames);

    // Each gives the sprite the name draws (its key when the atlas says "name=key"), or empty when the
    // atlas lacks the fallback too.
    [[nodiscard]] std::string GetTrophyRoadArenaSprite(const std::string& locationCode);
    [[nodiscard]] std::string GetTrophyRoadMapRewardSprite(const std::string& locationCode);
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string& code);
    [[nodiscard]] std::string GetBattleVariantGraySprite(const std::string& code);
    [[nodiscard]] std::string GetChestAccessMapBgSprite(const std::string& mapCode);

    static bool TryGetSprite(const std::string& spriteName, const SpriteAtlasRef& atlas, std::string& sprite);

    // Pre-loads the battle-variants and trophy-road atlases; adds no pooled templates.
    void Warm(WarmCounts& counts) override;

private:
    SpriteAtlasRef LoadAtlas(const char* address);
    std::string WithFallback(const char* address, const std::string& name, const std::string& fallback);

    RemoteAssetProvider* remoteAssetProvider;
    AtlasReader reader_;
    SpriteAtlasRef lastAtlas_;
};

} // namespace Halvrek::Client::Lobby
