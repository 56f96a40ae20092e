/*
 * Turns a location, variant or map code into a sprite name, loads the atlas meant to hold it and
 * returns the sprite's key, or the default sprite's key when the atlas lacks the name. The getters
 * differ only in atlas, prefix or postfix, and default; WithFallback does the work for each of
 * them through LoadAtlas and TryGetSprite.
 */
#include "client/ui/lobby/LobbySpritesProvider.h"

namespace Halvrek::Client::Lobby {

LobbySpritesProvider::LobbySpritesProvider(RemoteAssetProvider& remoteAssetProvider, AtlasReader reader)
    : remoteAssetProvider(&remoteAssetProvider), reader_(std::move(reader)) {}

SpriteAtlasRef LobbySpritesProvider::LoadAtlas(const char* address) {
    AssetRef asset = remoteAssetProvider->LoadAssetByKey(address, KeepObjectsType::DestroyOnClear);
    // A missing asset gives a null atlas, which TryGetSprite takes as a miss, so the getters then
    // return an empty string.
    lastAtlas_ = asset ? reader_(*asset) : nullptr;
    return lastAtlas_;
}

bool LobbySpritesProvider::TryGetSprite(const std::string& spriteName, const SpriteAtlasRef& atlas, std::string& sprite) {
    // Cleared first, so a failed lookup leaves an empty string rather than the caller's earlier
    // value.
    sprite.clear();
    if (!atlas || !atlas->Has(spriteName)) return false;
    sprite = atlas->KeyOf(spriteName);
    return true;
}

std::string LobbySpritesProvider::WithFallback(const char* address, const std::string& name, const std::string& fallback) {
    SpriteAtlasRef atlas = LoadAtlas(address);
    std::string sprite;
    if (!TryGetSprite(name, atlas, sprite)) TryGetSprite(fallback, atlas, sprite);
    return sprite;
}

std::string LobbySpritesProvider::GetTrophyRoadArenaSprite(const std::string& locationCode) {
    // "Forest" asks for "ForestArenaPlaceholder", then for "DefaultArenaPlaceholder".
    return WithFallback(TrophyRoadAtlasAddress, locationCode + TrophyRoadPlaceholderPostfix, DefaultTrophyRoadArenaSpriteKey);
}
std::string LobbySpritesProvider::GetTrophyRoadMapRewardSprite(const std::string& locationCode) {
    return WithFallback(TrophyRoadAtlasAddress, TrophyRoadMapRewardPrefix + locationCode, DefaultTrophyRoadMapRewardSpriteKey);
}
std::string LobbySpritesProvider::GetBattleVariantSprite(const std::string& code) {
    // The prefix becomes a std::string because two const char* cannot be joined with +.
    return WithFallback(BattleVariantsAtlasAddress, BattleVariantIconPrefix + code,
                        std::string(BattleVariantIconPrefix) + DefaultIconCode);
}
std::string LobbySpritesProvider::GetBattleVariantGraySprite(const std::string& code) {
    return WithFallback(BattleVariantsAtlasAddress, BattleVariantGrayIconPrefix + code,
                        std::string(BattleVariantGrayIconPrefix) + DefaultIconCode);
}
std::string LobbySpritesProvider::GetChestAccessMapBgSprite(const std::string& mapCode) {
    return WithFallback(QuestAtlasAddress, ChestAccessMapPrefix + mapCode, std::string(ChestAccessMapPrefix) + DefaultIconCode);
}

void LobbySpritesProvider::Warm(WarmCounts&) {
    LoadAtlas(BattleVariantsAtlasAddress);
    LoadAtlas(TrophyRoadAtlasAddress);
}

} // namespace Halvrek::Client::Lobby
