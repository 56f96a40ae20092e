#include <gtest/gtest.h>

#include "client/ui/cards/GameResultCardUI.h"
#include "client/ui/cards/SmallCardUI.h"
#include "client/ui/cards/UICardFactory.h"
#include "platform/ui/Widgets.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Halvrek::UI::GameResultCardUI;
using Halvrek::UI::SmallCardUI;
using W = Halvrek::UI::Image;
using Lobby::UICardFactory;

const char* const CardDataJson = R"({
  "cardTypeIcons": [{"cardType": 0, "_mainSprite": "sword", "_secondarySprite": "shield"}, {"cardType": 2, "_mainSprite": "bow"}],
  "rarityDatas": [
    {"_cardSpecCircleSprite": "circle-common", "_handCardCopies": ["c1", "c2", "c3", "c4"], "_namesColor": [1, 0, 0, 1], "_levelColor": [0, 1, 0, 1]},
    {"_cardSpecCircleSprite": "circle-rare", "_handCardCopies": ["r1", "r2", "r3", "r4"], "_namesColor": [0, 0, 1, 1]}]})";
const char* const LobbyCardDataJson = R"({"rarityDatas": [{"_popoutCard": "pop-common", "_shirtCard": "back-common"}, {}]})";

// Every call the screens' card views receive, in order.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

struct TestCollectionCard final : Engine::Cloneable<TestCollectionCard, Lobby::CollectionCardUI> {
    void Setup(Cards::Card& card, int32_t arena, int32_t backgrounds) override {
        Calls().push_back("collection " + card.Code() + " arena=" + std::to_string(arena) + " bg=" + std::to_string(backgrounds));
    }
    void ShowAvailableQuest() override { Calls().push_back("collection quest"); }
};
struct TestDeckCard final : Engine::Cloneable<TestDeckCard, Lobby::DeckCardUI> {
    void Setup(Cards::Card& card, int32_t copies) override { Calls().push_back("deck " + card.Code() + " x" + std::to_string(copies)); }
    void SetAbilityCard(const Lobby::Sprite& circle, const Lobby::Sprite& main, const Lobby::Sprite& second) override {
        Calls().push_back("deck abilities " + circle + " " + main + " " + second);
    }
    void UpdateStatusPerksUpgrade() override { Calls().push_back("deck perks"); }
};
struct TestChestCard final : Engine::Cloneable<TestChestCard, Lobby::ChestCardUI> {
    void Setup(Cards::Card& card, const Lobby::Sprite& preview, const Lobby::Sprite& large, const Lobby::Sprite& stand, int32_t copies,
               Lobby::Color names, Lobby::Color level) override {
        Calls().push_back("chest " + card.Code() + " " + preview + "|" + large + "|" + stand + " x" + std::to_string(copies) +
                          " names=" + std::to_string(names.r) + " level=" + std::to_string(level.g));
    }
    void SetBackgroundCard(const Lobby::Sprite& background, const Lobby::Sprite& back, int32_t copies) override {
        Calls().push_back("chest background " + background + " " + back + " x" + std::to_string(copies));
    }
    void SetAbilityCard(const Lobby::Sprite& circle, const Lobby::Sprite& main, const Lobby::Sprite& second) override {
        Calls().push_back("chest abilities " + circle + " " + main + " [" + second + "]");
    }
};
struct TestUnitViewer final : Engine::Cloneable<TestUnitViewer, Lobby::ShopProductUnitViewer> {
    void SetupScene(const ObjectTemplate& model, const ObjectTemplate& stage, float angle, const AssetRef& texture) override {
        Calls().push_back("scene " + model.name() + " on " + stage.name() + " at " + std::to_string(static_cast<int>(angle)) + " into " +
                          texture->key);
    }
};

Engine::GameObject& Child(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& child = parent.world().CreateUIObject(name);
    child.transform().SetParent(&parent.transform());
    return child;
}
template <class T>
T& Widget(Engine::GameObject& parent, const std::string& name) {
    return Child(parent, name).AddComponent<T>();
}

void BuildSmallCard(Engine::GameObject& root) {
    auto& card = root.AddComponent<SmallCardUI>();
    card.poolKey = "AvailableCardUI";
    card._grayscaleMaterial = "grayscale";
    card._root.Set(card, &Child(root, "Root"));
    card._iconImage.Set(card, &Widget<W>(root, "Icon"));
    card._specRoot.Set(card, &Child(root, "Spec"));
    card._costText.Set(card, &Widget<Halvrek::UI::Text>(root, "Cost"));
    card._typeImage.Set(card, &Widget<W>(root, "Type"));
    card._cardButton.Set(card, &Widget<Halvrek::UI::Button>(root, "Button"));
    card._cardBackgroundImage.Set(card, &Widget<W>(root, "Background"));
    card._mainAbilityBGImage.Set(card, &Widget<W>(root, "MainCircle"));
    card._mainAbilityImage.Set(card, &Widget<W>(root, "Main"));
    Engine::GameObject& second = Child(root, "Second");
    card._secondAbilityGO.Set(card, &second);
    card._secondAbilityBGImage.Set(card, &Widget<W>(second, "Circle"));
    card._secondAbilityImage.Set(card, &Widget<W>(second, "Icon"));
    card._costBackgroundImage.Set(card, &Widget<W>(root, "CostBackground"));
}

void BuildResultCard(Engine::GameObject& root) {
    auto& card = root.AddComponent<GameResultCardUI>();
    card._avatarImage.Set(card, &Widget<W>(root, "Avatar"));
    card._bgImage.Set(card, &Widget<W>(root, "Bg"));
    card._backgroundBsImage.Set(card, &Widget<W>(root, "BgBest"));
    card._countText.Set(card, &Widget<Halvrek::UI::Text>(root, "Count"));
    card._levelText.Set(card, &Widget<Halvrek::UI::Text>(root, "Level"));
    card._mainAbilityBGImage.Set(card, &Widget<W>(root, "MainCircle"));
    card._mainAbilityImage.Set(card, &Widget<W>(root, "Main"));
    Engine::GameObject& second = Child(root, "Second");
    card._secondAbilityGO.Set(card, &second);
    card._secondAbilityBGImage.Set(card, &Widget<W>(second, "Circle"));
    card._secondAbilityImage.Set(card, &Widget<W>(second, "Icon"));
    for (const char* name : {"Crown", "Rays"}) {
        card._bestSquadGO.emplace_back();
        card._bestSquadGO.back().Set(card, &Child(root, name));
    }
    card._experienceText.Set(card, &Widget<Halvrek::UI::Text>(root, "Experience"));
}

struct ScriptedLevels final : ITrophyRoadLevels {
    int32_t GetCurrentArenaLevel() const override { return current; }
    int32_t GetArenaLevelByTrophies(int32_t trophies) const override { return trophies / 100; }
    int32_t current = 4;
};

struct ShelfLookup final : ICardsLookup {
    explicit ShelfLookup(CardShelf& shelf) : shelf(&shelf) {}
    bool TryGetCard(const std::string& code, Cards::Card*& card) override { return (card = shelf->Find(code)) != nullptr; }
    bool TryGetCardPrototype(const std::string& code, const Cards::CardPrototype*& prototype) override {
        return (prototype = shelf->Find(code)) != nullptr;
    }
    CardShelf* shelf;
};

struct CardViewsFixture : ::testing::Test {
    static void SetUpTestSuite() {
        Builders()["small"] = &BuildSmallCard;
        Builders()["result"] = &BuildResultCard;
        Builders()["collection"] = [](Engine::GameObject& root) { root.AddComponent<TestCollectionCard>(); };
        Builders()["deck"] = [](Engine::GameObject& root) { root.AddComponent<TestDeckCard>(); };
        Builders()["chest"] = [](Engine::GameObject& root) { root.AddComponent<TestChestCard>(); };
        Builders()["viewer"] = [](Engine::GameObject& root) { root.AddComponent<TestUnitViewer>(); };
    }
    void SetUp() override {
        Calls().clear();
        shelf.Add("archer", Cards::Rarity::Common, static_cast<Cards::CardType>(2), 1, 4);
        shelf.Add("knight", Cards::Rarity::Rare, Cards::CardType::Swordsman, -1, 5, Cards::Nation::Celt);
        rig.container.BindInstance(std::static_pointer_cast<ICardsLookup>(lookup));
        rig.container.BindInstance(uiData);
        ASSERT_TRUE(rig.container.Start().empty());
    }
    SmallCardUI& NewSmallCard() {
        const ObjectTemplate* objectTemplate = nullptr;
        Engine::Transform* root = nullptr;
        EXPECT_TRUE(rig.provider.TryGetModel(UICardFactory::availableCardAdress, KeepObjectsType::DestroyOnClear, root));
        objectTemplate = &root->gameObject();
        return *rig.templatesFactory.InstantiateTemplate<SmallCardUI>(*objectTemplate, &rig.sceneRoot.transform());
    }

    WidgetRig rig{{{Common::UIDataProvider::CommonCardDataSOAddress, "common.json", {}, CardDataJson},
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
                   {"Textures/archer", "archer.rt", {}, "rt"}}};
    CardShelf shelf;
    std::shared_ptr<ShelfLookup> lookup = std::make_shared<ShelfLookup>(shelf);
    std::shared_ptr<Common::UIDataProvider> uiData = std::make_shared<Common::UIDataProvider>(rig.assets);
    std::shared_ptr<ScriptedLevels> levels = std::make_shared<ScriptedLevels>();
    std::shared_ptr<Halvrek::Lobby::LobbyPool> pool = BaseSceneObjectsPool::Create<Halvrek::Lobby::LobbyPool>(rig.templatesFactory);
    UICardFactory factory{rig.assets, rig.templatesFactory, uiData, lookup, pool, levels, rig.provider};
};

TEST_F(CardViewsFixture, ASmallCardIsFilledFromItsPrototypeOnItsOwnWidgets) {
    SmallCardUI& card = NewSmallCard();
    card.Setup(*shelf.Find("archer"));
    EXPECT_EQ(card.СardCode(), "archer");
    auto* icon = card._iconImage.Get(card);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(&icon->gameObject().transform().parent()->gameObject(), &card.gameObject()); // the copy's own widget
    EXPECT_EQ(icon->sprite, "archer_small");
    EXPECT_EQ(card._costText.Get(card)->text, "4");
    EXPECT_EQ(card._mainAbilityImage.Get(card)->sprite, "bow");
    EXPECT_FALSE(card._secondAbilityGO.Get(card)->activeSelf()); // the type has no second ability
    EXPECT_EQ(card._cardBackgroundImage.Get(card)->sprite, "c1");
    EXPECT_EQ(card._mainAbilityBGImage.Get(card)->sprite, "circle-common");
    EXPECT_EQ(card._secondAbilityBGImage.Get(card)->sprite, "circle-common");
    EXPECT_TRUE(card._typeImage.Get(card)->sprite.empty()); // untouched by Setup

    SmallCardUI& knight = NewSmallCard();
    knight.Setup(*shelf.Find("knight"));
    EXPECT_TRUE(knight._secondAbilityGO.Get(knight)->activeSelf());
    EXPECT_EQ(knight._secondAbilityImage.Get(knight)->sprite, "shield");

    std::vector<std::string> clicks;
    card.OnClickCard.AddListener([&](const std::string& code) { clicks.push_back(code); });
    card._cardButton.Get(card)->Press();
    card.Setup(*shelf.Find("archer")); // a second set-up keeps one click listener
    card._cardButton.Get(card)->Press();
    EXPECT_EQ(clicks, (std::vector<std::string>{"archer", "archer"}));
}

TEST_F(CardViewsFixture, SmallCardCopiesAvailabilityAndMaterial) {
    SmallCardUI& card = NewSmallCard();
    card.Setup(*shelf.Find("archer"));
    const struct {
        int32_t copies;
        bool shown;
        const char* background;
    } copies[] = {{2, true, "c2"}, {5, true, "c4"}, {0, false, "c4"}, {3, true, "c3"}, {-1, false, "c3"}};
    for (const auto& c : copies) {
        SCOPED_TRACE(c.copies);
        card.UpdateCopies(c.copies, true, "x");
        EXPECT_EQ(card._root.Get(card)->activeSelf(), c.shown);
        EXPECT_EQ(card._cardBackgroundImage.Get(card)->sprite, c.background);
    }

    card.SetAvailability(); // owned: the normal look
    EXPECT_EQ(card._iconImage.Get(card)->material, "");
    SmallCardUI& knight = NewSmallCard();
    knight.Setup(*shelf.Find("knight"));
    knight.SetAvailability(); // not obtained: grey
    EXPECT_EQ(knight._iconImage.Get(knight)->material, "grayscale");
    SmallCardUI& stranger = NewSmallCard();
    stranger.CustomInject(nullptr, uiData);
    stranger.Setup(*shelf.Find("knight"));
    stranger._iconImage.Get(stranger)->material = "kept";
    stranger.SetAvailability(); // no cards director: nothing changes
    EXPECT_EQ(stranger._iconImage.Get(stranger)->material, "kept");

    card.SetMaterial("grayscale", false);
    for (auto* image : {card._iconImage.Get(card), card._typeImage.Get(card), card._costBackgroundImage.Get(card),
                        card._secondAbilityImage.Get(card), card._mainAbilityBGImage.Get(card)})
        EXPECT_EQ(image->material, "grayscale");
    EXPECT_EQ(card._costText.Get(card)->color, card._inactiveCostColor);
    card.SetMaterial("", true);
    EXPECT_EQ(card._costText.Get(card)->color, card._activeCostColor);
    EXPECT_EQ(card._iconImage.Get(card)->material, "");
    card.ShowSpec(false);
    EXPECT_FALSE(card._specRoot.Get(card)->activeSelf());
}

TEST_F(CardViewsFixture, ResultCardShowsCopiesLevelBestSquadAndExperience) {
    LocalizationTable::Current().Clear();
    LocalizationTable::Current().SetText("Level", "LEVEL");
    Engine::Transform* root = nullptr;
    ASSERT_TRUE(rig.provider.TryGetModel(UICardFactory::battleResultCardAddress, KeepObjectsType::DestroyOnClear, root));
    auto& card = *rig.templatesFactory.InstantiateTemplate<GameResultCardUI>(root->gameObject(), &rig.sceneRoot.transform());
    card.Setup(*shelf.Find("knight"), 2, 7, false, *uiData, true, true, 130);
    EXPECT_EQ(card._countText.Get(card)->text, "<size=14>X</size>2");
    EXPECT_EQ(card._countText.Get(card)->color, (Common::Color{0, 0, 1, 1}));
    EXPECT_EQ(card._levelText.Get(card)->text, "level 7");
    EXPECT_EQ(card._bgImage.Get(card)->sprite, "r2");
    EXPECT_EQ(card._backgroundBsImage.Get(card)->sprite, "r2");
    EXPECT_TRUE(card._secondAbilityGO.Get(card)->activeSelf());
    EXPECT_FALSE(card._bestSquadGO[1].Get(card)->activeSelf());
    auto* experience = card._experienceText.Get(card);
    EXPECT_TRUE(experience->gameObject().activeSelf());
    EXPECT_EQ(experience->text, "<sprite=9> 130");
    EXPECT_EQ(experience->rectTransform()->anchoredPosition().y, -80);

    // The best squad hides the second ability even when its type has one.
    card.Setup(*shelf.Find("knight"), 1, 7, true, *uiData, false, false, 0);
    EXPECT_FALSE(card._secondAbilityGO.Get(card)->activeSelf());
    EXPECT_TRUE(card._bestSquadGO[0].Get(card)->activeSelf());
    EXPECT_TRUE(card._bestSquadGO[1].Get(card)->activeSelf());
    EXPECT_FALSE(experience->gameObject().activeSelf());
    EXPECT_EQ(experience->rectTransform()->anchoredPosition().y, -70);
    // A type without ability sprites leaves the icons as they were.
    card.SetAbilityCard("circle", "", "", false);
    EXPECT_EQ(card._mainAbilityImage.Get(card)->sprite, "sword");
    EXPECT_FALSE(card._secondAbilityGO.Get(card)->activeSelf());

    card.transform().SetLocalScale({2, 2, 2});
    int returned = 0;
    card.ReturnToPool().Subscribe([&](IPoolableGO&) { ++returned; });
    card.Dispose();
    EXPECT_EQ(card.transform().localScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(card.Key(), "GameResultCardUI");
    LocalizationTable::Current().Clear();
}

TEST_F(CardViewsFixture, PooledSmallCardsComeBackCleared) {
    Halvrek::UI::SmallCardUI* card = nullptr;
    ASSERT_TRUE(factory.TryCreateAvailableCardUI("knight", &rig.sceneRoot.transform(), card));
    EXPECT_EQ(card->transform().parent(), &rig.sceneRoot.transform());
    EXPECT_EQ(card->_iconImage.Get(*card)->material, "grayscale");
    int clicks = 0, downs = 0;
    card->OnClickCard.AddListener([&](const std::string&) { ++clicks; });
    card->OnPointerDown.AddListener([&](const Halvrek::UI::PointerEventData&, SmallCardUI&) { ++downs; });
    card->PointerDown({});
    card->Dispose();
    EXPECT_FALSE(card->gameObject().activeSelf());
    EXPECT_EQ(pool->FreeCount("AvailableCardUI"), 1u);
    card->PointerDown({});
    card->_cardButton.Get(*card)->Press();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
    Halvrek::UI::SmallCardUI* again = nullptr;
    ASSERT_TRUE(factory.TryCreateAvailableCardUI("archer", &rig.sceneRoot.transform(), again));
    EXPECT_EQ(again, card); // the same instance, re-filled
    EXPECT_EQ(again->СardCode(), "archer");
    EXPECT_EQ(again->_iconImage.Get(*again)->material, "");
    EXPECT_FALSE(factory.TryCreateAvailableCardUI("horse", &rig.sceneRoot.transform(), again));
    EXPECT_EQ(again, nullptr);
}

TEST_F(CardViewsFixture, FactoryFillsTheScreensViews) {
    Lobby::DeckCardUI* deck = nullptr;
    ASSERT_TRUE(factory.TryCreateDeckCardUI("knight", 3, &rig.sceneRoot.transform(), deck));
    EXPECT_NE(deck, nullptr);
    EXPECT_FALSE(factory.TryCreateDeckCardUI("horse", 3, &rig.sceneRoot.transform(), deck));
    Lobby::CollectionCardUI* collection = nullptr;
    ASSERT_TRUE(factory.TryCreateCollectionCardUI("archer", &rig.sceneRoot.transform(), collection));
    ASSERT_TRUE(factory.GetCollectionCard(*shelf.Find("knight"), &rig.sceneRoot.transform(), collection));
    EXPECT_EQ(pool->FreeCount("CollectionCardUI"), 0u); // taken from the pool
    ASSERT_TRUE(factory.TryCreateProgressdRewardCardUI("archer", &rig.sceneRoot.transform(), collection));
    EXPECT_FALSE(factory.TryCreateProgressdRewardCardUI("horse", &rig.sceneRoot.transform(), collection));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"deck knight x3", "deck abilities circle-rare sword shield", "deck perks",
                                                 "collection archer arena=4 bg=1", "collection knight arena=4 bg=1",
                                                 "collection quest", "collection archer arena=4 bg=3"}));
}

TEST_F(CardViewsFixture, ChestCardsLoadTheirSpritesFirst) {
    Cards::CardViewSO& view = shelf.ViewOf("archer");
    view._previewSpriteKey = "Previews/archer";
    view._standSpriteRef = {"Stands/archer"};
    Lobby::ChestCardUI* chest = nullptr;
    ASSERT_TRUE(factory.TryCreateChestCardUI(*shelf.Find("archer"), 6, &rig.sceneRoot.transform(), chest));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"chest archer Previews/archer|archer_large|Stands/archer x6 names=1.000000 level=1.000000",
                                                 "chest background pop-common back-common x1", "chest abilities circle-common bow []"}));
}

TEST_F(CardViewsFixture, RenderTexturesNeedTheKeyTheModelAndTheStage) {
    AssetRef texture;
    EXPECT_FALSE(factory.TryGetCardRenderTexture(*shelf.Find("archer"), &rig.sceneRoot.transform(), texture));
    EXPECT_FALSE(rig.Held(UICardFactory::ShopProductUnitViewAddress)); // nothing loaded without a key
    shelf.ViewOf("archer")._shopProductRenderTextureAddress = "Textures/archer";
    shelf.ViewOf("archer")._3DUnitAngle = 35;
    ASSERT_TRUE(factory.TryGetCardRenderTexture(*shelf.Find("archer"), &rig.sceneRoot.transform(), texture));
    EXPECT_EQ(texture->key, "Textures/archer");
    // The knight is from Celt: no stage for it.
    shelf.ViewOf("knight")._shopProductRenderTextureAddress = "Textures/archer";
    EXPECT_FALSE(factory.TryGetCardRenderTexture(*shelf.Find("knight"), &rig.sceneRoot.transform(), texture));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"scene archer on Rome at 35 into Textures/archer"}));
}

TEST_F(CardViewsFixture, WarmingCountsThePooledCardViewsAndPreloadsTheDynamicTemplates) {
    Client::Lobby::WarmCounts counts;
    factory.Warm(counts);
    EXPECT_TRUE(rig.Held(UICardFactory::chestCollectionCardAddress));
    std::vector<std::pair<std::string, int>> seen;
    for (const auto& [pooled, count] : counts.Entries()) seen.emplace_back(pooled->Key(), count);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                        {"CollectionCardUI", 25}, {"GameResultCardUI", 12}, {"AvailableCardUI", 45}, {"ProgressRewardCardUI", 10}}));
}

TEST_F(CardViewsFixture, MissingTemplatesOnThePooledPathAreReportedInDevelopmentBuilds) {
    WidgetRig bare{{{"UI/Cards/AvailableCardUI", "small.tpl", {}, "no view"}}};
    UICardFactory empty{bare.assets, bare.templatesFactory, uiData, lookup, pool, levels, bare.provider};
    empty.developmentBuild = true;
    Halvrek::UI::SmallCardUI* card = nullptr;
    EXPECT_FALSE(empty.TryCreateAvailableCardUI("archer", &bare.sceneRoot.transform(), card));
    Lobby::CollectionCardUI* collection = nullptr;
    EXPECT_FALSE(empty.GetCollectionCard(*shelf.Find("archer"), &bare.sceneRoot.transform(), collection));
    EXPECT_EQ(bare.Errors(), (std::vector<std::string>{"Can't get component TCard on AvailableCardUI!", "Can't get TCard from pool!",
                                                       "Can't find TCard at UI/Cards/CollectionCardUI!", "Can't get TCard from pool!"}));
    // Without a view the instantiating path fails silently.
    Lobby::DeckCardUI* deck = nullptr;
    EXPECT_FALSE(empty.TryCreateDeckCardUI("archer", 1, &bare.sceneRoot.transform(), deck));
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
