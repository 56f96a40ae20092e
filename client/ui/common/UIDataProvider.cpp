/*
 * Answers lookups of visuals from the UI data assets, giving an empty record or name when nothing
 * is found. The data getters obtain their asset through Load, which asks the remote provider every
 * time but parses again only when the asset object has changed, and then pick an entry by position
 * or by key. Results are copies, so callers may keep them after a cached asset has been replaced.
 */
#include "client/ui/common/UIDataProvider.h"

#include <algorithm>
#include <exception>

#include "client/shell/assets/CommonSpritesProvider.h"
#include "client/shell/util/Logger.h"
#include "platform/mathf/EngineRandom.h"

namespace Halvrek::Client::UI::Common {
namespace {

// The first entry wins among duplicates. The result is a copy because the list belongs to a shared
// pointer that the getters hold only until their statement ends.
template <class Record, class List, class Key, class M>
Record FirstMatch(const List& list, M Record::*member, const Key& key) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Record& r) { return r.*member == key; });
    return it == list.end() ? Record{} : *it;
}

template <class List>
auto AtIndex(const List& list, int32_t index) -> typename List::value_type {
    // The sign is tested before the conversion to an unsigned size; -1 and an index equal to the
    // size both give an empty entry.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
    return list[static_cast<size_t>(index)];
}

} // namespace

UIDataProvider::UIDataProvider(RemoteAssetProvider& remoteAssetProvider, RandomRange random)
    : remoteAssetProvider(&remoteAssetProvider), random_(std::move(random)) {
    // Calling an empty function would throw, so the engine's generator takes its place.
    if (!random_) random_ = [](int32_t min, int32_t max) { return Mathf::EngineRandom::Range(min, max); };
}

template <class T>
std::shared_ptr<const T> UIDataProvider::Load(const char* key, Parsed<T>& cache, T (*reader)(std::string_view)) {
    AssetRef asset = remoteAssetProvider->LoadAssetByKey(key, KeepObjectsType::DestroyOnClear);
    // Not cached: the next call asks again and picks the asset up once it is there.
    if (!asset) return std::make_shared<const T>();
    // The weak pointer does not keep the asset alive. Once it has expired, lock gives null, which
    // cannot equal the non-null asset, so the text is read again.
    if (cache.value && cache.asset.lock() == asset) return cache.value;
    try {
        cache.value = std::make_shared<const T>(reader(asset->bytes));
    } catch (const std::exception& e) {
        Logger::LogError(std::string("Data asset ") + key + " does not read: " + e.what());
        // The empty value is stored together with the asset below, so an asset that does not read
        // is logged once and not at every lookup.
        cache.value = std::make_shared<const T>();
    }
    cache.asset = asset;
    return cache.value;
}

std::shared_ptr<const CommonCardDataSO> UIDataProvider::CommonCardData() {
    return Load(CommonCardDataSOAddress, commonCardData_, &ReadCommonCardData);
}
std::shared_ptr<const LobbyCardDataSO> UIDataProvider::LobbyCardData() {
    return Load(LobbyCardDataSOAddress, lobbyCardData_, &ReadLobbyCardData);
}
std::shared_ptr<const LobbyUIDataSO> UIDataProvider::LobbyUIData() { return Load(LobbyUIDataSOAddress, lobbyUIData_, &ReadLobbyUIData); }
std::shared_ptr<const SpriteContainerSO> UIDataProvider::Sprites(const char* key, Parsed<SpriteContainerSO>& cache) {
    return Load(key, cache, &ReadSpriteContainer);
}

CardRarityCommonData UIDataProvider::GetCardRarityCommonData(Rarity rarity) {
    return AtIndex(CommonCardData()->rarityDatas, static_cast<int32_t>(rarity));
}
CardTypeIcon UIDataProvider::GetCardTypeIcon(CardType cardType) {
    return FirstMatch(CommonCardData()->cardTypeIcons, &CardTypeIcon::cardType, cardType);
}
Sprite UIDataProvider::GetSquadTypeBannerIcon(CardType cardType) { return GetCardTypeIcon(cardType)._mainSprite; }
CardRarityLobbyData UIDataProvider::GetCardRarityLobbyData(Rarity rarity) {
    return AtIndex(LobbyCardData()->rarityDatas, static_cast<int32_t>(rarity));
}

// The asset is loaded before the name is examined, and the name comes back only when the atlas
// lists it.
Sprite UIDataProvider::GetSpriteFromAtlas(const AssetReferenceAtlasedSprite& reference) {
    AssetRef asset = remoteAssetProvider->LoadAssetByReference(reference);
    if (!asset || reference.SubObjectName.empty()) return {};
    auto atlas = CommonSpritesProvider::ReadSpriteNames(*asset);
    return atlas->Has(reference.SubObjectName) ? reference.SubObjectName : Sprite{};
}
Sprite UIDataProvider::GetSprite(const AssetReference& reference) {
    AssetRef asset = remoteAssetProvider->LoadAssetByReference(reference);
    return asset ? asset->key : Sprite{};
}

ProgressUpgradeData UIDataProvider::GetUpgradeInfo() { return LobbyUIData()->progressUpgradeData; }
UpgradeButtonData UIDataProvider::GetUpgradeButtonInfo() { return LobbyUIData()->upgradeButtonData; }
LevelUpButtonData UIDataProvider::GetLevelUpButtonInfo() { return LobbyUIData()->levelUpButtonData; }
NationData UIDataProvider::GetNationData(Nation nation) {
    return FirstMatch(LobbyUIData()->nationData, &NationData::_cardNation, nation);
}
RuneData UIDataProvider::GetRuneData(std::string_view runeName) {
    return FirstMatch(LobbyUIData()->runeDatas, &RuneData::_runeName, runeName);
}
UpgradeRarityData UIDataProvider::GetUpgradeRarityData(Rarity rarity) {
    return FirstMatch(LobbyUIData()->upgradeRarityData, &UpgradeRarityData::_rarity, rarity);
}
MapUIData UIDataProvider::GetMapData(std::string_view mapCode) {
    return FirstMatch(LobbyUIData()->mapDatas, &MapUIData::_mapCode, mapCode);
}

Sprite UIDataProvider::GetAvatarIcon(int32_t avatarId) { return AtIndex(Sprites(AvatarSpritesSOAddress, avatars_)->_sprites, avatarId); }
// The list size is passed as the upper bound, so a supplied random_ has to exclude it: with 12
// avatars the ids are 0 to 11, and 12 would make GetAvatarIcon return an empty name.
int32_t UIDataProvider::GetRandomAvatarId() {
    const auto count = static_cast<int32_t>(Sprites(AvatarSpritesSOAddress, avatars_)->_sprites.size());
    return random_(0, count);
}

// True only with a non-empty name: a level outside the list and an entry with an empty name both
// give false. Clearing first keeps a caller's earlier value from surviving a failed lookup.
bool UIDataProvider::TryGetArena(int32_t arenaLevel, Sprite& sprite) {
    sprite.clear();
    auto arenas = Sprites(TrophyRoadArenasSOAddress, arenas_);
    if (arenaLevel < 0 || static_cast<size_t>(arenaLevel) >= arenas->_sprites.size()) return false;
    sprite = arenas->_sprites[static_cast<size_t>(arenaLevel)];
    return !sprite.empty();
}

} // namespace Halvrek::Client::UI::Common
