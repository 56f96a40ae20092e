// The card views tests' fixture's set-up, compiled once for both test files (the template builders
// and recording views are in CardViewsBuilders.cpp).
#include "tests/client/ui/cards/CardViewsRig.h"

namespace Halvrek::Client::UI::Testing {

using Halvrek::UI::SmallCardUI;
using Lobby::UICardFactory;

namespace {

// Type 0 has two ability sprites and type 2 only a main one, which gives the tests a card with and
// a card without a second ability. The rarity entries are matched by position: the first is used
// for common cards, the second for rare ones. Each lists four backgrounds, one per number of
// copies.
const char* const CardDataJson = R"({
  "cardTypeIcons": [{"cardType": 0, "_mainSprite": "sword", "_secondarySprite": "shield"}, {"cardType": 2, "_mainSprite": "bow"}],
  "rarityDatas": [
    {"_cardSpecCircleSprite": "circle-common", "_handCardCopies": ["c1", "c2", "c3", "c4"], "_namesColor": [1, 0, 0, 1], "_levelColor": [0, 1, 0, 1]},
    {"_cardSpecCircleSprite": "circle-rare", "_handCardCopies": ["r1", "r2", "r3", "r4"], "_namesColor": [0, 0, 1, 1]}]})";
// The empty second entry holds the place of the rare cards, as the list follows the same order.
const char* const LobbyCardDataJson = R"({"rarityDatas": [{"_popoutCard": "pop-common", "_shirtCard": "back-common"}, {}]})";

}  // namespace

// Each entry gives a key, a file name, labels and the file's bytes. Bytes such as "model" or
// "stage" name no builder and yield a bare root. The members are initialised in the order of their
// declaration, so rig and shelf exist before the lookup, the pool and the factory that refer to
// them.
CardViewsFixture::CardViewsFixture()
    : rig{{{Common::UIDataProvider::CommonCardDataSOAddress, "common.json", {}, CardDataJson},
           {Common::UIDataProvider::LobbyCardDataSOAddress, "lobby.json", {}, LobbyCardDataJson},
           {"Atlas/Cards", "cards.atlas", {}, "archer_small\narcher_large\nknight_small\n"},
           {UICardFactory::availableCardAdress, "small.tpl", {"UIDynamic"}, "template:small"},
           {UICardFactory::battleResultCardAddress, "result.tpl", {"UIDynamic"}, "template:result"},
           {UICardFactory::collectionCardAddress, "collection.tpl", {"UIDynamic"}, "template:collection"},
           {UICardFactory::ProgressRewardCardAddress, "progress.tpl", {"UIDynamic"}, "template:collection"},
           {UICardFactory::deckCardAddress, "deck.tpl", {}, "template:deck"},
           {UICardFactory::chestCollectionCardAddress, "chest.tpl", {}, "template:chest"},
           {UICardFactory::ShopProductUnitViewAddress, "viewer.tpl", {}, "template:viewer"},
           {"LobbyModel/archer", "archer.tpl", {}, "model"},
           {"LobbyModel/3DScene/Rome", "rome.tpl", {}, "stage"},
           {"Previews/archer", "archer.png", {}, "png"},
           {"Stands/archer", "stand.png", {}, "png"},
           {"Textures/archer", "archer.rt", {}, "rt"}}},
      lookup(std::make_shared<ShelfLookup>(shelf)),
      uiData(std::make_shared<Common::UIDataProvider>(rig.assets)),
      levels(std::make_shared<ScriptedLevels>()),
      pool(BaseSceneObjectsPool::Create<Halvrek::Lobby::LobbyPool>(rig.templatesFactory)),
      factory{rig.assets, rig.templatesFactory, uiData, lookup, pool, levels, rig.provider} {}

// Members are destroyed in reverse order, so the factory and the pool go before the rig they were
// built on.
CardViewsFixture::~CardViewsFixture() = default;

void CardViewsFixture::SetUp() {
    Calls().clear();
    // Grade 1 makes the archer an owned card; 4 is its mana cost.
    shelf.Add("archer", Cards::Rarity::Common, static_cast<Cards::CardType>(2), 1, 4);
    // A grade below zero leaves the knight without a model record, so it counts as not owned.
    shelf.Add("knight", Cards::Rarity::Rare, Cards::CardType::Swordsman, -1, 5, Cards::Nation::Celt);
    // The cast offers the lookup as the interface ICardsLookup instead of its concrete type.
    rig.container.BindInstance(std::static_pointer_cast<ICardsLookup>(lookup));
    rig.container.BindInstance(uiData);
    // Both bindings have to be in place before the container starts.
    ASSERT_TRUE(rig.container.Start().empty());
}

SmallCardUI& CardViewsFixture::NewSmallCard() {
    const ObjectTemplate* objectTemplate = nullptr;
    Engine::Transform* root = nullptr;
    EXPECT_TRUE(rig.provider.TryGetModel(UICardFactory::availableCardAdress, KeepObjectsType::DestroyOnClear, root));
    objectTemplate = &root->gameObject();
    // Instantiates straight from the template, without pool or factory, so the caller gets a card
    // on which Setup has not run.
    return *rig.templatesFactory.InstantiateTemplate<SmallCardUI>(*objectTemplate, &rig.sceneRoot.transform());
}

}  // namespace Halvrek::Client::UI::Testing
