// The shop screen rig's own code, compiled once for the shop's test files.
#include "tests/client/shop/ShopPanelRig.h"

namespace Halvrek::Testing {

// Sets up the signals, the tile template, the panel's objects and the services, but no mediator.
// That is made in Open, so a test can still change the view, the catalogue or the services before
// the screen starts.
ShopPanelRig::ShopPanelRig() : CollectionRig(true), factory(*this), purchases(*models.model) {
    hub.DeclareSignal<Shop::BuyProductClickedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Shop::ShopOfferEndedSignal>().OptionalSubscriber();
    hub.DeclareSignal<Client::PlayCurrencyGainAnimationSignal>().OptionalSubscriber();
    hub.DeclareSignal<Shop::PlayCurrencySpendAnimationSignal>().OptionalSubscriber();
    // The amounts are logged in the order they are fired. The handler captures the rig, and the
    // subscription is kept in a member beside the log it fills.
    spend = hub.Subscribe<Shop::PlayCurrencySpendAnimationSignal>(
        [this](const Shop::PlayCurrencySpendAnimationSignal& s) { spent.push_back(s.amount); });
    gained = hub.Subscribe<Client::PlayCurrencyGainAnimationSignal>(
        [this](const Client::PlayCurrencyGainAnimationSignal& s) { gains.push_back(s.amount); });
    hub.DeclareSignal<Col::OpenCardInfoSignal>().OptionalSubscriber();

    Engine::GameObject& tileTemplate = world.CreateUIObject("Tile");
    auto& tile = tileTemplate.AddComponent<Shop::ShopItemViewUI>();
    tile.buyButton = &Child<UI::Button>(world, tileTemplate.transform(), "buy");
    tile.price = &Child<UI::Text>(world, tileTemplate.transform(), "price");
    // The template stays inactive, so it does not act as a tile of its own.
    tileTemplate.SetActive(false);
    assets.tile = &tileTemplate;

    Engine::GameObject& root = world.CreateUIObject("ShopPanel");
    // The root is switched off until every field below is filled, so nothing that runs on
    // activation can find a part still unset.
    root.SetActive(false);
    view = &root.AddComponent<Shop::ShopPanelViewUI>();
    Engine::GameObject& content = ChildObject(world, root.transform(), "content");
    view->shopCanvasGroup = &content.AddComponent<UI::CanvasGroup>();
    view->paginationCanvasGroup = &Child<UI::CanvasGroup>(world, root.transform(), "tabs");
    view->pager = &root.AddComponent<Shop::CategoryPager>();
    // Each round adds one entry to categories, pages and toggles, so the same index means the same
    // page in all three. The page objects share one name; only their ShopCategory component tells
    // them apart.
    for (ShopItemCategory c : Pages) {
        Engine::GameObject& page = ChildObject(world, content.transform(), "page");
        page.AddComponent<Shop::ShopCategory>().category = c;
        ChildObject(world, page.transform(), "Header");
        auto* rect = dynamic_cast<Engine::RectTransform*>(&page.transform());
        auto& toggle = Child<UI::Toggle>(world, view->paginationCanvasGroup->transform(), "tab");
        view->categories.push_back({c, rect, &toggle});
        view->pager->pages.push_back(rect);
        view->pager->toggles.push_back(&toggle);
    }
    view->loader = &Child<UI::CanvasGroup>(world, root.transform(), "loader");
    view->loader->alpha = 0;
    ChildObject(world, view->loader->transform(), "spinner");
    view->loader->gameObject().SetActive(false);
    view->defaultLoader = &ChildObject(world, root.transform(), "defaultLoader");
    view->messageDisplayUI = &Child<Client::Lobby::MessageDisplayUI>(world, root.transform(), "message");
    view->messageDisplayUI->_MessageText = &Child<UI::Text>(world, view->messageDisplayUI->transform(), "_MessageText");
    Engine::GameObject& header = ChildObject(world, root.transform(), "dailyHeader");
    view->dailyDealsHeader = dynamic_cast<Engine::RectTransform*>(&header.transform());
    // With a centred pivot the 400 by 60 header reaches 200 to each side of its position and 30
    // above and below.
    view->dailyDealsHeader->pivot = {0.5f, 0.5f};
    view->dailyDealsHeader->sizeDelta = {400, 60};
    view->dailyDealsAdsButton = &Child<UI::Button>(world, root.transform(), "ads");
    root.SetActive(true);

    // The services hold plain pointers to the rig's members, so the rig must outlive the mediator,
    // and replacing cards later would leave cardsDirector pointing at the old one.
    services.pages.catalogue = &catalogue;
    services.pages.assets = &assets;
    services.pages.cardFactory = &factory;
    services.pages.cardsDirector = cards.get();
    services.pages.tileServices = &tileServices;
    services.pages.uiDataProvider = &uiData;
    services.pages.ads = &ads;
    services.pages.signalHub = &hub;
    services.purchases = &purchases;
    services.dialogs = &dialogs;
    services.sounds = &sounds;
    services.currencies = &currencies;
    services.trophyRoad = &arena;
    services.metaModelDirector = &director;
    services.rewardPanels = &panels;
}

// The listener is added before Initialize and Show, so a load event raised in either is counted,
// and the start page is set before the screen is shown. A second call builds the new mediator
// before the old one is destroyed, and loaded keeps counting.
void ShopPanelRig::Open(ShopItemCategory start) {
    mediator = std::make_unique<Shop::ShopPanelMediatorUI>(*view, services);
    mediator->OnShopUILoaded.AddListener([this] { ++loaded; });
    mediator->Initialize();
    mediator->SetStartPage(start);
    mediator->Show();
    RunFor(2.0f);
}

// Ids come in sibling order. Children without a tile component, such as the page's Header, are
// passed over, and an absent category gives an empty list where Page would throw.
std::vector<std::string> ShopPanelRig::TileIds(ShopItemCategory c) const {
    std::vector<std::string> ids;
    for (const auto& ic : view->categories)
        if (ic.category == c)
            for (auto* child : ic.itemsContainer->children())
                if (auto* tile = child->gameObject().GetComponent<Shop::ShopItemViewUIBase>()) ids.push_back(tile->GetItemId());
    return ids;
}

const Shop::ItemsCategory& ShopPanelRig::Page(ShopItemCategory c) const {
    for (const auto& ic : view->categories)
        if (ic.category == c) return ic;
    throw std::logic_error("no page");
}

// currentPage is an index into ActivePages(), not into view->categories. A value outside that list
// throws from at(); -1 does too, as the cast turns it into a huge index.
ShopItemCategory ShopPanelRig::CurrentPage() const {
    auto active = view->pager->ActivePages();
    return active.at(static_cast<size_t>(view->pager->currentPage))->gameObject().GetComponent<Shop::ShopCategory>()->category;
}

// Fires the signal itself instead of clicking a tile, so the product need not be on any page. The
// two seconds of frames let the reaction to it play out.
void ShopPanelRig::Press(const Shop::PurchasableProduct& p) {
    hub.Fire(Shop::BuyProductClickedSignal{p, nullptr, ""});
    RunFor(2.0f);
}

ShopPanelRig::~ShopPanelRig() = default;

}  // namespace Halvrek::Testing
