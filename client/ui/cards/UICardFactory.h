/*
 * Supplies lobby screens with filled card views through methods that report success as a bool and
 * hand the view out through a pointer reference. The creation methods and the warm-up use the same
 * address constants, so changing one affects both. The constructor passes the providers on to the
 * base class and keeps two services here: the pool returned by GetPool, and the trophy road
 * levels, whose current arena level goes into collection and progress-reward cards.
 */
#pragma once
// The lobby's card-view factory: deck, collection, chest, progress-reward and available-card views
// (some from the lobby pool, some instantiated), the warming of their pools and the 3D card render
// textures of shop tiles. Views it instantiates belong to the screen that asked for them.
#include <memory>
#include <string>

#include "client/ui/cards/BaseUICardFactory.h"
#include "client/ui/cards/CardViewContracts.h"
#include "client/ui/cards/SmallCardUI.h"
#include "client/ui/lobby/ILobbyWarmer.h"
#include "client/ui/lobby/LobbyPool.h"

namespace Halvrek::Client::UI::Lobby {

class UICardFactory final : public BaseUICardFactory, public Client::Lobby::ILobbyWarmer {
public:
    // Unlike the card addresses, this is passed to LoadAssetsByKey, which loads by one key for
    // several assets.
    static constexpr const char* baseUIRootAddress = "UIDynamic";
    // Within this class only Warm uses this address; none of the creation methods requests a
    // result card.
    static constexpr const char* battleResultCardAddress = "UI/Cards/ResultCardUI";
    static constexpr const char* availableCardAdress = "UI/Cards/AvailableCardUI";
    static constexpr const char* collectionCardAddress = "UI/Cards/CollectionCardUI";
    static constexpr const char* chestCollectionCardAddress = "UI/Cards/ChestCardUI";
    static constexpr const char* deckCardAddress = "UI/Cards/DeckCardUI";
    static constexpr const char* ProgressRewardCardAddress = "UI/Cards/ProgressRewardCardUI";
    static constexpr const char* ShopProductUnitViewAddress = "ShopProductUnitView";
    // ModelPath and ScenePath are prefixes, not whole keys. The card code or nation name is
    // appended directly, so the trailing slash must stay.
    static constexpr const char* ModelPath = "LobbyModel/";
    static constexpr const char* ScenePath = "LobbyModel/3DScene/";

    // lobbyPool and trophyRoadSystem must not be null, since GetPool and the collection-card setup
    // dereference them directly. A null cardsDirector is tolerated and only makes lookups fail. In
    // the initialisers, the moved names are the parameters, not the members they share a name
    // with.
    UICardFactory(RemoteAssetProvider& remoteAssetProvider, TemplatesFactory& templatesFactory,
                  std::shared_ptr<Common::UIDataProvider> uiDataProvider, std::shared_ptr<ICardsLookup> cardsDirector,
                  std::shared_ptr<Halvrek::Lobby::LobbyPool> lobbyPool, std::shared_ptr<ITrophyRoadLevels> trophyRoadSystem,
                  TemplatesProvider& templatesProvider)
        : BaseUICardFactory(remoteAssetProvider, templatesFactory, std::move(uiDataProvider), std::move(cardsDirector),
                            templatesProvider),
          lobbyPool(std::move(lobbyPool)), trophyRoadSystem(std::move(trophyRoadSystem)) {}

    bool TryCreateDeckCardUI(const std::string& code, int32_t cardsAmount, Engine::Transform* parent, DeckCardUI*& deckCard);
    bool TryCreateAvailableCardUI(const std::string& cardCode, Engine::Transform* parent, Halvrek::UI::SmallCardUI*& availableCardItemUI);
    bool TryCreateCollectionCardUI(const std::string& cardCode, Engine::Transform* parent, CollectionCardUI*& collectionCardUI);
    // setCardState has no effect.
    bool TryCreateCollectionCardUI(Cards::Card& card, bool setCardState, Engine::Transform* parent, CollectionCardUI*& collectionCardUI);
    bool GetCollectionCard(Cards::Card& card, Engine::Transform* parent, CollectionCardUI*& collectionCardUI);
    bool TryCreateProgressdRewardCardUI(const std::string& cardCode, Engine::Transform* parent, CollectionCardUI*& collectionCardUI);
    bool TryCreateProgressdRewardCardUI(Cards::Card& card, Engine::Transform* parent, CollectionCardUI*& collectionCardUI);
    bool TryCreateChestCardUI(Cards::Card& card, int32_t copies, Engine::Transform* parent, ChestCardUI*& chestCardUI);
    bool TryGetCardRenderTexture(const Cards::Card& card, Engine::Transform* parent, AssetRef& renderTexture);

    // The reference stays valid at least as long as the factory, which shares ownership of the
    // pool.
    [[nodiscard]] BaseSceneObjectsPool& GetPool() override { return *lobbyPool; }
    // Pre-loads the "UIDynamic" templates and counts the pooled card views to pre-create.
    void Warm(Client::Lobby::WarmCounts& counts) override;
    // Loads a template without counting any views for it. The result can be null, which
    // TryGetCardRenderTexture checks for when it calls LoadTemplate itself.
    const ObjectTemplate* WarmTemplate(const std::string& key) { return LoadTemplate(key); }

private:
    // The tests run left to right, so a missing director, a failed lookup and a lookup that
    // succeeds with a null card all give false.
    bool TryFindCard(const std::string& code, Cards::Card*& card) { return cardsDirector && cardsDirector->TryGetCard(code, card) && card; }
    // Defined in the source file, so it can be used only there, where Warm calls it.
    template <class TView>
    void Count(Client::Lobby::WarmCounts& counts, const char* key, int count);

    std::shared_ptr<Halvrek::Lobby::LobbyPool> lobbyPool;
    std::shared_ptr<ITrophyRoadLevels> trophyRoadSystem;
};

} // namespace Halvrek::Client::UI::Lobby
