#pragma once
// Lookups into the five shared UI data assets, loaded by fixed keys from the downloadable content on
// every call (the asset provider keeps the handle, so a repeated lookup is a map lookup, and an asset
// released between scenes is simply loaded again). Records are returned by value; a searched table
// without an entry gives the record's default (empty sprites, zero colours). An asset that is missing
// or does not read counts as empty: a searched lookup gives the default record, an indexed one too.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/shell/assets/RemoteAssetProvider.h"
#include "client/ui/common/UIDataAssets.h"

namespace Halvrek::Client::UI::Common {

class UIDataProvider {
public:
    static constexpr const char* LobbyUIDataSOAddress = "LobbyUIData";
    static constexpr const char* AvatarSpritesSOAddress = "AvatarSprites";
    static constexpr const char* CommonCardDataSOAddress = "CommonCardData";
    static constexpr const char* LobbyCardDataSOAddress = "LobbyCardData";
    static constexpr const char* TrophyRoadArenasSOAddress = "TrophyRoadArenas";

    // Uniform in [min, max): the engine's general generator by default.
    using RandomRange = std::function<int32_t(int32_t min, int32_t max)>;

    explicit UIDataProvider(RemoteAssetProvider& remoteAssetProvider, RandomRange random = {});

    [[nodiscard]] CardRarityCommonData GetCardRarityCommonData(Rarity rarity);
    [[nodiscard]] CardTypeIcon GetCardTypeIcon(CardType cardType);
    [[nodiscard]] Sprite GetSquadTypeBannerIcon(CardType cardType);
    [[nodiscard]] CardRarityLobbyData GetCardRarityLobbyData(Rarity rarity);
    // The sprite named by the reference inside its atlas asset (the atlas lists its sprite names, one a
    // line); empty when the atlas is missing or lacks it.
    [[nodiscard]] Sprite GetSpriteFromAtlas(const AssetReferenceAtlasedSprite& reference);
    // A plain sprite asset: its key; empty when it is missing.
    [[nodiscard]] Sprite GetSprite(const AssetReference& reference);
    [[nodiscard]] ProgressUpgradeData GetUpgradeInfo();
    [[nodiscard]] UpgradeButtonData GetUpgradeButtonInfo();
    [[nodiscard]] LevelUpButtonData GetLevelUpButtonInfo();
    [[nodiscard]] NationData GetNationData(Nation nation);
    // Ordinal text equality: letter case counts.
    [[nodiscard]] RuneData GetRuneData(std::string_view runeName);
    [[nodiscard]] UpgradeRarityData GetUpgradeRarityData(Rarity rarity);
    [[nodiscard]] MapUIData GetMapData(std::string_view mapCode);
    // Empty for an id outside the avatar list.
    [[nodiscard]] Sprite GetAvatarIcon(int32_t avatarId);
    [[nodiscard]] int32_t GetRandomAvatarId();
    // False with an empty sprite for a level outside the list or an empty element.
    bool TryGetArena(int32_t arenaLevel, Sprite& sprite);

private:
    template <class T>
    struct Parsed {
        std::weak_ptr<const Asset> asset;
        std::shared_ptr<const T> value;
    };
    // The asset's record, read again only when the provider hands out a different asset object.
    template <class T>
    std::shared_ptr<const T> Load(const char* key, Parsed<T>& cache, T (*reader)(std::string_view));

    std::shared_ptr<const CommonCardDataSO> CommonCardData();
    std::shared_ptr<const LobbyCardDataSO> LobbyCardData();
    std::shared_ptr<const LobbyUIDataSO> LobbyUIData();
    std::shared_ptr<const SpriteContainerSO> Sprites(const char* key, Parsed<SpriteContainerSO>& cache);

    RemoteAssetProvider* remoteAssetProvider;
    RandomRange random_;
    Parsed<CommonCardDataSO> commonCardData_;
    Parsed<LobbyCardDataSO> lobbyCardData_;
    Parsed<LobbyUIDataSO> lobbyUIData_;
    Parsed<SpriteContainerSO> avatars_, arenas_;
};

} // namespace Halvrek::Client::UI::Common
