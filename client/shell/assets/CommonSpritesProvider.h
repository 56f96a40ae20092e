#pragma once
// Sprites of the shared atlases of downloadable content, by code, with a default sprite when a code has
// none. A sprite is its name in the atlas, the text an image shows. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "client/shell/assets/RemoteAssetProvider.h"

namespace Halvrek::Client {

struct SpriteAtlas {
    std::string key;
    std::set<std::string, std::less<>> sprites;
    // A name of the atlas drawn by a sprite of another key (the client's one UI atlas holds the pictures).
    std::map<std::string, std::string, std::less<>> keys;
    [[nodiscard]] bool Has(std::string_view name) const { return sprites.find(name) != sprites.end(); }
    // The sprite key a name of the atlas draws.
    [[nodiscard]] std::string KeyOf(std::string_view name) const {
        auto it = keys.find(name);
        return it == keys.end() ? std::string(name) : it->second;
    }
};
using SpriteAtlasRef = std::shared_ptr<const SpriteAtlas>;

class CommonSpritesProvider {
public:
    static constexpr const char* QuestAtlasAddress = "UI/Atlasses/QuestAtlas";
    static constexpr const char* BattleVariantsAtlasAddress = "UI/Atlasses/BattleVariantsAtlas";
    static constexpr const char* TrophyRoadAtlasAddress = "UI/Atlasses/TrophyRoad";
    static constexpr const char* EmojiAtlasAddress = "UI/Atlasses/EmojiContent";
    static constexpr const char* QuestIconPrefix = "QuestIcon_";
    static constexpr const char* QuestBGPrefix = "QuestBG_";
    static constexpr const char* DefaultIconCode = "default";
    static constexpr const char* DefaultEmojiSprite = "DefaultEmojiContent";
    static constexpr const char* BattleVariantIconPrefix = "BattleVariantIcon_";
    static constexpr const char* TrophyRoadPlaceholderPostfix = "ArenaPlaceholder";
    static constexpr const char* DefaultTrophyRoadArenaSpriteKey = "DefaultArenaPlaceholder";

    // Reads an atlas asset; by default the asset lists its sprite names, one a line, each optionally
    // "name=key" for a name drawn by the sprite of that key, or as JSON {"sprites": ["name", ...]} (a content
    // file of the catalog).
    using AtlasReader = std::function<SpriteAtlasRef(const Asset&)>;
    [[nodiscard]] static SpriteAtlasRef ReadSpriteNames(const Asset& asset);

    explicit CommonSpritesProvider(RemoteAssetProvider& remoteAssetProvider, AtlasReader reader = ReadSpriteNames);

    std::optional<std::string> GetTrophyRoadArenaSprite(const std::string& locationCode);
    std::optional<std::string> GetQuestIconSprite(const std::string& questIconCode);
    // By the name of the quest background kind (Default, Claim, Warpass, Locked); no fallback.
    std::optional<std::string> GetQuestBGSprite(std::string_view questBGTypeName);
    std::optional<std::string> GetEmojiContentSprite(const std::string& code);
    std::optional<std::string> GetBattleVariantSprite(const std::string& code);
    // True when the atlas exists and has a sprite of that name.
    static bool TryGetSprite(const std::string& spriteName, const SpriteAtlasRef& atlas, std::optional<std::string>& sprite);

private:
    SpriteAtlasRef LoadAtlas(const char* address, SpriteAtlasRef& field);
    std::optional<std::string> WithFallback(const char* address, SpriteAtlasRef& field, const std::string& name,
                                            const std::string& fallback);

    RemoteAssetProvider* remoteAssetProvider;
    AtlasReader reader_;
    SpriteAtlasRef questAtlas, emojiAtlas, battleVariantsAtlas, trophyRoadAtlas;
    std::map<std::string, AssetRef, std::less<>> lastAsset_;
};

} // namespace Halvrek::Client
