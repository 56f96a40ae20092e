/*
 * Resolves a code to a sprite key in a shared atlas. Each getter builds the sprite name and a
 * fallback name, WithFallback obtains the atlas through LoadAtlas, and TryGetSprite looks up one
 * name and then the other. Parsed atlases stay in one field per address, so quest icons and quest
 * backgrounds share a single parse.
 */
#include "client/shell/assets/CommonSpritesProvider.h"

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"

#include <sstream>

namespace Halvrek::Client {

SpriteAtlasRef CommonSpritesProvider::ReadSpriteNames(const Asset& asset) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->key = asset.key;
    // The first non-blank character picks the format: an opening brace means JSON, anything else
    // the line list. Empty bytes give an atlas with no names, not a null one.
    const size_t first = asset.bytes.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && asset.bytes[first] == '{') {
        // {"sprites": ["name", ...]}; a file that does not read, or an entry that is not a name, lists nothing.
        const auto json = Halvrek::Engine::ParseJsonOrDiscarded(asset.bytes);
        if (json.is_object() && json.contains("sprites") && json["sprites"].is_array())
            for (const auto& name : json["sprites"])
                if (name.is_string() && !name.get_ref<const std::string&>().empty()) atlas->sprites.insert(name.get<std::string>());
        return atlas;
    }
    std::istringstream lines(asset.bytes);
    for (std::string line; std::getline(lines, line);) {
        // getline leaves the carriage return of Windows line ends, which would otherwise become
        // part of the name or key.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            atlas->sprites.insert(line);
        } else if (eq > 0 && eq + 1 < line.size()) {
            // Splits at the first equals sign: "coin=gold=2" lists "coin", drawn by "gold=2".
            // Lines such as "=gold" or "coin=" are dropped.
            atlas->sprites.insert(line.substr(0, eq));
            atlas->keys[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return atlas;
}

CommonSpritesProvider::CommonSpritesProvider(RemoteAssetProvider& remoteAssetProvider, AtlasReader reader)
    : remoteAssetProvider(&remoteAssetProvider), reader_(std::move(reader)) {}

SpriteAtlasRef CommonSpritesProvider::LoadAtlas(const char* address, SpriteAtlasRef& field) {
    AssetRef asset = remoteAssetProvider->LoadAssetByKey(address, KeepObjectsType::DestroyOnClear);
    // Clears the parsed atlas too, so the next successful load parses again even if the same asset
    // returns.
    if (!asset) return field = nullptr;
    // The asset is a cache hit after the first call in a scene; read it again only when it changed.
    if (!field || lastAsset_[address] != asset) {
        field = reader_ ? reader_(*asset) : nullptr;
        lastAsset_[address] = asset;
    }
    return field;
}

bool CommonSpritesProvider::TryGetSprite(const std::string& spriteName, const SpriteAtlasRef& atlas, std::optional<std::string>& sprite) {
    sprite.reset();
    // A null atlas counts as a miss, so a failed load ends as an empty result.
    if (!atlas || !atlas->Has(spriteName)) return false;
    sprite = atlas->KeyOf(spriteName);
    return true;
}

std::optional<std::string> CommonSpritesProvider::WithFallback(const char* address, SpriteAtlasRef& field, const std::string& name,
                                                               const std::string& fallback) {
    SpriteAtlasRef atlas = LoadAtlas(address, field);
    std::optional<std::string> sprite;
    if (TryGetSprite(name, atlas, sprite)) return sprite;
    // The result can be ignored: on a miss the sprite stays empty, which is what the caller gets.
    if (!fallback.empty()) TryGetSprite(fallback, atlas, sprite);
    return sprite;
}

std::optional<std::string> CommonSpritesProvider::GetTrophyRoadArenaSprite(const std::string& locationCode) {
    // The code comes first here: "forest" looks up "forestArenaPlaceholder".
    return WithFallback(TrophyRoadAtlasAddress, trophyRoadAtlas, locationCode + TrophyRoadPlaceholderPostfix, DefaultTrophyRoadArenaSpriteKey);
}

std::optional<std::string> CommonSpritesProvider::GetQuestIconSprite(const std::string& questIconCode) {
    // The explicit string is needed because two character pointers cannot be added.
    return WithFallback(QuestAtlasAddress, questAtlas, QuestIconPrefix + questIconCode, std::string(QuestIconPrefix) + DefaultIconCode);
}

std::optional<std::string> CommonSpritesProvider::GetQuestBGSprite(std::string_view questBGTypeName) {
    return WithFallback(QuestAtlasAddress, questAtlas, QuestBGPrefix + std::string(questBGTypeName), "");
}

std::optional<std::string> CommonSpritesProvider::GetEmojiContentSprite(const std::string& code) {
    return WithFallback(EmojiAtlasAddress, emojiAtlas, code, DefaultEmojiSprite);
}

std::optional<std::string> CommonSpritesProvider::GetBattleVariantSprite(const std::string& code) {
    return WithFallback(BattleVariantsAtlasAddress, battleVariantsAtlas, BattleVariantIconPrefix + code,
                        std::string(BattleVariantIconPrefix) + DefaultIconCode);
}

} // namespace Halvrek::Client
