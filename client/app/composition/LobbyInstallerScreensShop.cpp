// The shop screen and its purchase confirmation, with their ports: apart from the other screens so that
// the shop's headers are compiled in a file of their own. The ports are made for the two screens' service
// records only, so that no contract of another screen is bound here.
#include "client/collection/CollectionAdapters.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/app/composition/ShopScreenAdapters.h"
#include "client/shop/ShopAdapters.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/ui/templates/UIArt.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/World.h"
#include "platform/log/EngineLog.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {
namespace {

// A new card's 3D preview from the card views' factory: the picture is the card's render texture.
class ShopCardPreviews final : public Shop::IShopCardPreviews {
public:
    explicit ShopCardPreviews(std::shared_ptr<UI::Lobby::UICardFactory> factory) : factory_(std::move(factory)) {}
    // Asks the factory to provide the card's render texture, then reports the address from the
    // card's view data. The texture reference only shows whether that worked. On failure the
    // output string is left as it was.
    bool TryGetCardRenderTexture(const Cards::Card& card, Engine::Transform* parent, std::string& renderTexture) override {
        AssetRef texture;
        // Tested in order: no factory, a refused request, and a request that succeeded but gave an
        // empty reference all count as no preview.
        if (!factory_ || !factory_->TryGetCardRenderTexture(card, parent, texture) || !texture) return false;
        renderTexture = card.View()._shopProductRenderTextureAddress;
        return true;
    }

private:
    std::shared_ptr<UI::Lobby::UICardFactory> factory_;
};

// The offer pictures of the UI atlas, by their sprite names.
class ShopAtlasSprites final : public Shop::IShopSprites {
public:
    explicit ShopAtlasSprites(std::shared_ptr<Engine::Resources> resources) : resources_(std::move(resources)) {}
    // Checks that the atlas has a sprite of this name and, if so, returns the key itself as the
    // sprite name. The sheet is asked for on each call, and a missing resource service, a missing
    // sheet and an unknown key all give false with the output untouched.
    bool TryGetSprite(const std::string& key, std::string& sprite) const override {
        const auto sheet = resources_ ? resources_->Load<UI::UISpriteSheet>(UI::UISpriteSheet::ResourcePath) : nullptr;
        if (!sheet || !sheet->Find(key)) return false;
        sprite = key;
        return true;
    }

private:
    std::shared_ptr<Engine::Resources> resources_;
};

// The ports behind one screen's record, alive as long as the record.
struct ShopPorts {
    // The shared services come before the adapters that refer to them. Members are destroyed in
    // reverse order, so the tile services, for example, go before the shop and the currencies they
    // were built on.
    std::shared_ptr<Services::ShopDirector> shop;
    std::shared_ptr<Services::PlayerResourceDirector> resources;
    std::shared_ptr<UIAudioController> audio;
    std::shared_ptr<Cards::CardsDirector> cards;
    std::shared_ptr<Collection::IUICardFactory> cardViews;
    std::shared_ptr<Services::TrophyRoadSystem> road;
    // Set for the shop screen only; it stays empty in the confirmation's ports.
    std::shared_ptr<IMetaModelHolder> models;
    // Empty when no tween manager is bound, in which case both records carry a null pointer.
    std::shared_ptr<Engine::TweenManager> tweens;
    std::unique_ptr<Shop::ShopTileServices> tiles;
    std::unique_ptr<Collection::TrophyRoadArenaLevel> arena;
    std::unique_ptr<LobbyCollectionUIData> uiData;
    std::unique_ptr<ShopAds> ads;
    std::unique_ptr<Shop::ShopCatalogue> catalogue;
    std::unique_ptr<ShopTileAssets> assets;
    std::unique_ptr<ShopTileTemplates> templates;
    // This and the war pass season stay empty until SpecialTilePorts has run.
    std::unique_ptr<Shop::ShopSupplyPacks> packs;
    std::unique_ptr<Shop::ShopWarPassSeason> warPass;
    std::unique_ptr<Shop::ShopPurchases> purchases;
    std::unique_ptr<ShopConfirmDialogs> dialogs;
    std::unique_ptr<Shop::ShopPurchaseSounds> sounds;
    std::unique_ptr<Shop::CurrencyDisplayServices> currencies;
    std::unique_ptr<LobbyRewardPanels> rewardPanels;
    std::shared_ptr<Shop::IRewardEmojis> emojis;
    std::shared_ptr<Shop::IRewardCards> rewardCards;
    std::unique_ptr<ShopCardPreviews> previews;
    std::unique_ptr<ShopAtlasSprites> sprites;
    // Owners that no typed field holds: the clock, the war pass system and, for the shop screen,
    // the world. A shared pointer to void still destroys its object as the original type.
    std::vector<std::shared_ptr<void>> kept;
};

// What both screens read: the shop, the player's currencies, the cards and their views, the arena.
std::shared_ptr<ShopPorts> CommonPorts(DI::DiContainer& c) {
    auto p = std::make_shared<ShopPorts>();
    p->shop = c.Resolve<Services::ShopDirector>();
    p->resources = c.Resolve<Services::PlayerResourceDirector>();
    p->audio = c.Resolve<UIAudioController>();
    p->cards = c.Resolve<Cards::CardsDirector>();
    p->cardViews = c.Resolve<Collection::IUICardFactory>();
    p->road = c.Resolve<Services::TrophyRoadSystem>();
    p->tweens = c.TryResolve<Engine::TweenManager>();
    auto data = c.Resolve<UI::Common::UIDataProvider>();
    auto ads = c.Resolve<Integrations::Ads::AdsRewardsDirector>();
    // Built on references to services held in the same struct, which is why those are assigned
    // first.
    p->tiles = std::make_unique<Shop::ShopTileServices>(*p->shop, *p->resources);
    p->arena = std::make_unique<Collection::TrophyRoadArenaLevel>(*p->road);
    p->uiData = std::make_unique<LobbyCollectionUIData>(data, p->cards);
    p->ads = std::make_unique<ShopAds>(ads);
    p->templates = std::make_unique<ShopTileTemplates>(c.Resolve<TemplatesProvider>());
    // Optional, like the reward cards on the next line: a screen is still made without them, and
    // its record then holds null.
    p->emojis = c.TryResolve<Shop::IRewardEmojis>();
    p->rewardCards = c.TryResolve<Shop::IRewardCards>();
    // The adapter is made even when there is no card view factory; it then answers that there is
    // no preview.
    p->previews = std::make_unique<ShopCardPreviews>(c.TryResolve<UI::Lobby::UICardFactory>());
    p->sprites = std::make_unique<ShopAtlasSprites>(c.TryResolve<Engine::Resources>());
    return p;
}

// Gathers raw pointers into the ports, so the result must not outlive them. The emoji pointer can
// be null, while the other two are set by CommonPorts.
Shop::ShopTilePictures Pictures(const ShopPorts& p) { return {p.emojis.get(), p.previews.get(), p.sprites.get()}; }

// Adds the supply pack and war pass ports to an existing set. The pointer is a copy but the struct
// is shared, so callers can ignore the return value. It must run before the packs or the war pass
// are read into a record.
std::shared_ptr<ShopPorts> SpecialTilePorts(DI::DiContainer& c, std::shared_ptr<ShopPorts> p) {
    auto clock = c.Resolve<Services::IMetaClock>();
    auto warPass = c.Resolve<WarPass::WarPassSystem>();
    // Refers to the clock, as the season below refers to the war pass system; neither has a field
    // of its own, so both owners are pushed into the kept list.
    p->packs = std::make_unique<Shop::ShopSupplyPacks>(*p->shop, *clock);
    p->warPass = std::make_unique<Shop::ShopWarPassSeason>(*warPass);
    p->kept.push_back(clock);
    p->kept.push_back(warPass);
    return p;
}

// Ties a record to the ports its raw pointers lead to. The result points at the same record, but
// its deleter owns both shared pointers, so the ports live until the last user lets go of the
// record.
template <class T>
std::shared_ptr<T> Record(std::shared_ptr<ShopPorts> ports, std::shared_ptr<T> record) {
    T* raw = record.get();
    // The record is released before the ports, so its destructor can still reach them. The deleter
    // ignores its argument because the captured pointer already owns the record, and it is mutable
    // because reset changes the captures.
    return std::shared_ptr<T>(raw, [ports, record](T*) mutable {
        record.reset();
        ports.reset();
    });
}

// Builds the shop screen's services: the common ports, then those only this screen needs, then a
// record of raw pointers to them. The ports have to be complete before the record is filled,
// because each pointer is read just once.
std::shared_ptr<Shop::ShopScreenServices> ShopScreenRecord(DI::DiContainer& c) {
    auto p = CommonPorts(c);
    auto conductor = c.Resolve<Lobby::LobbyConductorUI>();
    auto world = c.Resolve<Engine::World>();
    p->models = c.Resolve<IMetaModelHolder>();
    p->catalogue = std::make_unique<Shop::ShopCatalogue>(*p->shop);
    // Uses the world's loop, so the world itself is added to the kept list further down.
    p->assets = std::make_unique<ShopTileAssets>(world->loop(), c.Resolve<RemoteAssetProvider>(), c.Resolve<TemplatesProvider>());
    SpecialTilePorts(c, p);
    p->purchases = std::make_unique<Shop::ShopPurchases>(*p->shop);
    p->dialogs = std::make_unique<ShopConfirmDialogs>(conductor);
    p->sounds = std::make_unique<Shop::ShopPurchaseSounds>(*p->audio);
    p->currencies = std::make_unique<Shop::CurrencyDisplayServices>(*p->resources, *p->audio);
    p->rewardPanels = std::make_unique<LobbyRewardPanels>(conductor);
    p->kept.push_back(world);

    auto s = std::make_shared<Shop::ShopScreenServices>();
    s->pages.catalogue = p->catalogue.get();
    s->pages.assets = p->assets.get();
    s->pages.cardFactory = p->cardViews.get();
    s->pages.cardsDirector = p->cards.get();
    s->pages.tileServices = p->tiles.get();
    s->pages.uiDataProvider = p->uiData.get();
    // One ads adapter serves both this field and the next.
    s->pages.tileAds = p->ads.get();
    s->pages.ads = p->ads.get();
    s->pages.supplyPacks = p->packs.get();
    s->pages.warPass = p->warPass.get();
    s->pages.pictures = Pictures(*p);
    s->pages.signalHub = c.Hub();
    s->purchases = p->purchases.get();
    s->dialogs = p->dialogs.get();
    s->sounds = p->sounds.get();
    s->currencies = p->currencies.get();
    s->trophyRoad = p->arena.get();
    s->metaModelDirector = p->models.get();
    s->rewardPanels = p->rewardPanels.get();
    s->tweens = p->tweens.get();
    // The local owner of the ports ends here; from now on the returned pointer keeps them alive.
    return Record(p, s);
}

// Builds the purchase confirmation's services from the same common ports. It makes its own set, so
// its adapters are separate from the shop screen's, while the services come from the same
// container. Ports used only by the shop screen, such as the catalogue and the dialogs, stay
// empty.
std::shared_ptr<Shop::ConfirmationServices> ConfirmationRecord(DI::DiContainer& c) {
    auto p = CommonPorts(c);
    auto s = std::make_shared<Shop::ConfirmationServices>();
    s->cardFactory = p->cardViews.get();
    s->cardsDirector = p->cards.get();
    s->trophyRoadSystem = p->arena.get();
    s->uiDataProvider = p->uiData.get();
    s->tileServices = p->tiles.get();
    s->adsRewards = p->ads.get();
    s->templates = p->templates.get();
    // Has to come before the supply packs and war pass are read below, or the record would store
    // null for both.
    SpecialTilePorts(c, p);
    s->pictures = Pictures(*p);
    s->rewardCards = p->rewardCards.get();
    s->supplyPacks = p->packs.get();
    s->warPass = p->warPass.get();
    s->signalBus = c.Hub();
    s->tweens = p->tweens.get();
    // The callback captures a plain pointer. That is enough because the ports own the audio
    // controller and are released after the record that holds the callback.
    UIAudioController* audio = p->audio.get();
    s->playOpenNotification = [audio] { audio->PlayOpenNotification(); };
    s->log = [](const std::string& text) { Log::EngineLog::Error(text); };
    return Record(p, s);
}

} // namespace

// Binds the two service records and registers the shop and its purchase confirmation. The records
// are built when first resolved, so the services behind them need not be bound yet.
void AddShopScreens(DI::DiContainer& container, UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    using Shop::ShopBuyConfirmationPanelMediatorUI;
    using Shop::ShopPanelMediatorUI;
    // Bound as single, so a shop opened again from this container gets the same record and ports.
    container.Bind<Shop::ShopScreenServices>().AsSingle().FromMethod(&ShopScreenRecord);
    container.Bind<Shop::ConfirmationServices>().AsSingle().FromMethod(&ConfirmationRecord);
    // The shop's back button returns to the screen that opened it, its home button to the main screen.
    table.AddMade<ShopPanelMediatorUI, Shop::ShopPanelViewUI>([](DI::DiContainer& c, Shop::ShopPanelViewUI& view) {
        using View = Shop::ShopPanelViewUI;
        // The listeners live in the view's buttons, so they hold the conductor weakly and do not
        // prolong its life. A click after the conductor is gone does nothing.
        std::weak_ptr<Lobby::LobbyConductorUI> conductor = UI::Detail::Argument<View, Lobby::LobbyConductorUI>(c, view);
        // Either button may be absent from a view; its listener is then skipped and the screen is
        // still made.
        if (auto* back = view.BackButton())
            back->onClick.AddListener([conductor] {
                if (auto lobby = conductor.lock()) lobby->ClosePanel();
            });
        if (auto* home = view.HomeButton())
            home->onClick.AddListener([conductor] {
                if (auto lobby = conductor.lock()) lobby->CloseAllExcept(1);
            });
        return std::make_shared<ShopPanelMediatorUI>(view, UI::Detail::Argument<View, Shop::ShopScreenServices>(c, view));
    });
    screens.Register<Lobby::IShopPanel, ShopPanelMediatorUI>();
    // Needs no maker, as the mediator takes only its view and the record bound above, which is
    // found by type.
    table.Add<ShopBuyConfirmationPanelMediatorUI, Shop::ShopBuyConfirmationPanelViewUI&, Shop::ConfirmationServices>();
    screens.Register<Lobby::IShopBuyConfirmationPanel, ShopBuyConfirmationPanelMediatorUI>();
}

} // namespace Halvrek::Client
