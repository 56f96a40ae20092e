/*
 * Three thin adapters put the emoji screen's interfaces over shared application objects, so the
 * screen depends only on the Social interfaces. An adapter keeps no state besides the shared
 * pointers it is given, and those pointers keep its targets alive as long as the adapter. The
 * target classes are only forward-declared, which is enough to hold and move the pointers; code
 * that calls through them needs the full headers.
 */
#pragma once
// The emoji panel's ports over the lobby's conductor and the application's services: its navigation,
// the player's currencies, and where an emoji is obtained (shop, trophy road, war pass).
#include <memory>

#include "client/social/emoji/EmojiPanelMediatorUI.h"

namespace Halvrek::Client {

namespace Lobby {
class LobbyConductorUI;
}
namespace Services {
class PlayerResourceDirector;
class ShopDirector;
class TrophyRoadSystem;
}
namespace WarPass {
class WarPassSystem;
}

class LobbyEmojiConductor final : public Social::IEmojiPanelConductor {
public:
    explicit LobbyEmojiConductor(std::shared_ptr<Lobby::LobbyConductorUI> conductor) : conductor_(std::move(conductor)) {}
    void ClosePanel() override;
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) override;
    void OpenConfirmationCollectionPanel(std::function<void(bool)> callback, Collection::ConfirmationCollectionConfig config) override;
    void OpenCollectionInsteadTop(Collection::TabStartup<Collection::CollectionTabType> startup) override;

private:
    std::shared_ptr<Lobby::LobbyConductorUI> conductor_;
};

class ResourceCurrencies final : public Social::IPlayerCurrencies {
public:
    explicit ResourceCurrencies(std::shared_ptr<Services::PlayerResourceDirector> resources) : resources_(std::move(resources)) {}
    [[nodiscard]] int32_t Gold() const override;
    [[nodiscard]] int32_t Gems() const override;

private:
    std::shared_ptr<Services::PlayerResourceDirector> resources_;
};

class LobbyEmojiRewardSources final : public Social::IEmojiRewardSources {
public:
    // The three services travel as one struct, so the creator fills them in by member name and the
    // constructor moves them in without touching the reference counts.
    struct Sources {
        std::shared_ptr<Services::ShopDirector> shop;
        std::shared_ptr<Services::TrophyRoadSystem> trophyRoad;
        std::shared_ptr<WarPass::WarPassSystem> warPass;
    };
    explicit LobbyEmojiRewardSources(Sources sources) : s_(std::move(sources)) {}
    [[nodiscard]] bool TryGetProductWithEmoji(const std::string& emojiCode) const override;
    // The return value says whether the emoji was found, and the two references carry the position
    // out. Test the result before using either index.
    [[nodiscard]] bool TryGetArenaAndRewardIndexWithEmoji(const std::string& emojiCode, int32_t& arenaIndex,
                                                          int32_t& rewardIndex) const override;
    // The season lookups are not marked nodiscard, unlike the two above, so the compiler does not
    // warn a caller that ignores the result and reads the outputs anyway.
    bool TryGetLevelIndexWithEmojiCurrentSeason(const std::string& emojiCode, int32_t& levelIndex, bool& isWarPassReward) const override;
    bool TryGetLevelIndexWithEmojiPrevSeason(const std::string& emojiCode, int32_t& levelIndex, bool& isWarPassReward) const override;

private:
    Sources s_;
};

} // namespace Halvrek::Client
