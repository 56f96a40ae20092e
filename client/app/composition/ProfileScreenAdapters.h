#pragma once
// The profile, avatar and leaderboard screens' ports over the lobby's real services: the lobby
// conductor's navigation, the signed-in account, the avatar and arena pictures, and the decks.
#include <memory>
#include <optional>
#include <string>

#include "client/collection/CollectionPorts.h"
#include "client/collection/DecksListViewUI.h"
#include "client/progression/profile/ProfileLobbyPanel.h"

namespace Halvrek::DI {
class DiContainer;
}

namespace Halvrek::Client {

class PlayerDecks;
namespace Network {
class BackendDirector;
}
namespace Services {
class BattleVariantsDirector;
}
namespace Cards {
class CardsDirector;
}
namespace Social {
class ITutorialDeckLock;
}
namespace Lobby {
class LobbyConductorUI;
class LobbyScreens;
class LobbySpritesProvider;
} // namespace Lobby
namespace UI {
class ScreenTable;
namespace Common {
class UIDataProvider;
}
} // namespace UI

// The conductor is held weakly: it keeps the screens that hold this port.
class ProfileNavigation final : public Progression::IProfileNavigation, public Progression::ILeaderboardNavigation {
public:
    explicit ProfileNavigation(const std::shared_ptr<Lobby::LobbyConductorUI>& conductor) : conductor_(conductor) {}
    void OpenAvatarChangePanel() override;
    void OpenMainPanel() override;
    void ClosePanel() override;
    void OpenRemotePlayerProfilePanel(const std::string& userId) override;
    // The local profile again, on the topmost active profile screen.
    void RefreshLocalProfile();

private:
    std::weak_ptr<Lobby::LobbyConductorUI> conductor_;
};

class ProfileIdentity final : public Progression::IProfileIdentity {
public:
    explicit ProfileIdentity(std::shared_ptr<Network::BackendDirector> backend) : backend_(std::move(backend)) {}
    [[nodiscard]] std::optional<std::string> GetPlayerId() const override;

private:
    std::shared_ptr<Network::BackendDirector> backend_;
};

// The avatars and the themed arenas of the UI data, the arena placeholders of the lobby's sprites.
class ProfilePictures final : public Progression::IAvatarIcons, public Progression::IUIDataProvider, public Progression::ILobbySpritesProvider {
public:
    ProfilePictures(std::shared_ptr<UI::Common::UIDataProvider> uiData, std::shared_ptr<Lobby::LobbySpritesProvider> sprites)
        : uiData_(std::move(uiData)), sprites_(std::move(sprites)) {}
    [[nodiscard]] std::string GetAvatarIcon(int32_t avatarId) const override;
    bool TryGetArena(int32_t arenaLevel, std::string& sprite) const override;
    [[nodiscard]] std::optional<Progression::MapUIData> GetMapData(const std::string& code) const override;
    [[nodiscard]] std::string GetTrophyRoadArenaSprite(const std::string& locationCode) const override;
    [[nodiscard]] std::string GetTrophyRoadMapRewardSprite(const std::string& code) const override;

private:
    std::shared_ptr<UI::Common::UIDataProvider> uiData_;
    std::shared_ptr<Lobby::LobbySpritesProvider> sprites_;
};

// The profile's deck strip: the collection's deck view with deck card views from the card factory.
class ProfileDeckStrip final : public Progression::IProfileDeckView {
public:
    ProfileDeckStrip(Collection::DeckViewUI& deck, std::shared_ptr<Collection::IUICardFactory> cards)
        : deck_(&deck), cards_(std::move(cards)) {}
    void Setup(int32_t slotCount) override;
    [[nodiscard]] int32_t SlotCount() const override;
    bool TryPutCard(int32_t slot, const std::string& code, int32_t amount, std::optional<int32_t> grade) override;
    void Obscure(int32_t slot, bool status) override;

private:
    Engine::Ref<Collection::DeckViewUI> deck_;
    std::shared_ptr<Collection::IUICardFactory> cards_;
};

// Deck costs through the decks factory, the copy through the player's decks, the tutorial's lock, the
// variants' default and current modes and the cards director's count.
class ProfileDecks final : public Progression::IProfileDecks {
public:
    struct Sources {
        std::shared_ptr<PlayerDecks> decks;
        std::shared_ptr<Cards::CardsDirector> cards;
        std::shared_ptr<Services::BattleVariantsDirector> variants;
        std::shared_ptr<Social::ITutorialDeckLock> lock;
    };
    explicit ProfileDecks(Sources sources) : s_(std::move(sources)) {}
    void GetDeckCost(const Progression::DeckModel& model, int32_t& cost, float& average) const override;
    void CopyDeck(int32_t battleModeId, const Progression::DeckModel& deck) override;
    [[nodiscard]] bool HasSavedDeck() const override;
    [[nodiscard]] bool CanChangeDeck() const override;
    [[nodiscard]] int32_t DefaultBattleMode() const override;
    [[nodiscard]] std::pair<int32_t, int32_t> GetFoundedAndAllCardsCount(
        const SharedLogic::RecordArray<Progression::CardModel>& cards) const override;

private:
    Sources s_;
};

} // namespace Halvrek::Client
