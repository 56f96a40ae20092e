// The card factory: the screens' views, chest cards, render textures, warming and missing templates.
#include "tests/client/ui/cards/CardViewsRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Halvrek::UI::GameResultCardUI;
using Halvrek::UI::SmallCardUI;
using Lobby::UICardFactory;

// Drives the creating methods one after another and compares the whole call record at the end, so
// the order of the calls below is part of the expectation.
TEST_F(CardViewsFixture, FactoryFillsTheScreensViews) {
    Lobby::DeckCardUI* deck = nullptr;
    ASSERT_TRUE(factory.TryCreateDeckCardUI("knight", 3, &rig.sceneRoot.transform(), deck));
    EXPECT_NE(deck, nullptr);
    // No card "horse" is on the shelf, so the lookup fails; the refused request leaves no entry in
    // the record.
    EXPECT_FALSE(factory.TryCreateDeckCardUI("horse", 3, &rig.sceneRoot.transform(), deck));
    Lobby::CollectionCardUI* collection = nullptr;
    ASSERT_TRUE(factory.TryCreateCollectionCardUI("archer", &rig.sceneRoot.transform(), collection));
    // This path takes the card object instead of a code, and works for the knight although it is
    // not owned.
    ASSERT_TRUE(factory.GetCollectionCard(*shelf.Find("knight"), &rig.sceneRoot.transform(), collection));
    EXPECT_EQ(pool->FreeCount("CollectionCardUI"), 0u); // taken from the pool
    ASSERT_TRUE(factory.TryCreateProgressdRewardCardUI("archer", &rig.sceneRoot.transform(), collection));
    EXPECT_FALSE(factory.TryCreateProgressdRewardCardUI("horse", &rig.sceneRoot.transform(), collection));
    // The knight is a rare Swordsman, hence circle-rare with sword and shield. The value arena=4
    // is ScriptedLevels::current. Both collection paths pass 1 as the last Setup argument, while
    // the progress reward path passes 3.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"deck knight x3", "deck abilities circle-rare sword shield", "deck perks",
                                                 "collection archer arena=4 bg=1", "collection knight arena=4 bg=1",
                                                 "collection quest", "collection archer arena=4 bg=3"}));
}

TEST_F(CardViewsFixture, ChestCardsLoadTheirSpritesFirst) {
    // The sprite keys are put on the view data before the call, because the factory reads them
    // while it makes the card.
    Cards::CardViewSO& view = shelf.ViewOf("archer");
    view._previewSpriteKey = "Previews/archer";
    view._standSpriteRef = {"Stands/archer"};
    Lobby::ChestCardUI* chest = nullptr;
    ASSERT_TRUE(factory.TryCreateChestCardUI(*shelf.Find("archer"), 6, &rig.sceneRoot.transform(), chest));
    // Preview and stand are assets of their own, while archer_large is listed in the card atlas.
    // The empty brackets are the second ability: card type 2 has only a main sprite. The copies
    // reach Setup as x6, but the background is set with x1.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"chest archer Previews/archer|archer_large|Stands/archer x6 names=1.000000 level=1.000000",
                                                 "chest background pop-common back-common x1", "chest abilities circle-common bow []"}));
}

TEST_F(CardViewsFixture, RenderTexturesNeedTheKeyTheModelAndTheStage) {
    AssetRef texture;
    // The archer has no render texture address yet, so the call stops before the viewer template
    // is loaded.
    EXPECT_FALSE(factory.TryGetCardRenderTexture(*shelf.Find("archer"), &rig.sceneRoot.transform(), texture));
    EXPECT_FALSE(rig.Held(UICardFactory::ShopProductUnitViewAddress)); // nothing loaded without a key
    shelf.ViewOf("archer")._shopProductRenderTextureAddress = "Textures/archer";
    shelf.ViewOf("archer")._3DUnitAngle = 35;
    ASSERT_TRUE(factory.TryGetCardRenderTexture(*shelf.Find("archer"), &rig.sceneRoot.transform(), texture));
    EXPECT_EQ(texture->key, "Textures/archer");
    // The knight is from Celt: no stage for it.
    shelf.ViewOf("knight")._shopProductRenderTextureAddress = "Textures/archer";
    // The address is now set, so the refusal comes from the content: the folder has only an archer
    // model and a Rome stage.
    EXPECT_FALSE(factory.TryGetCardRenderTexture(*shelf.Find("knight"), &rig.sceneRoot.transform(), texture));
    // One entry for three requests: the refused ones never reach SetupScene.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"scene archer on Rome at 35 into Textures/archer"}));
}

TEST_F(CardViewsFixture, WarmingCountsThePooledCardViewsAndPreloadsTheDynamicTemplates) {
    Client::Lobby::WarmCounts counts;
    factory.Warm(counts);
    EXPECT_TRUE(rig.Held(UICardFactory::chestCollectionCardAddress));
    std::vector<std::pair<std::string, int>> seen;
    for (const auto& [pooled, count] : counts.Entries()) seen.emplace_back(pooled->Key(), count);
    // The comparison covers order as well as counts. CollectionCardUI and ProgressRewardCardUI are
    // counted apart although the same builder makes both templates.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                        {"CollectionCardUI", 25}, {"GameResultCardUI", 12}, {"AvailableCardUI", 45}, {"ProgressRewardCardUI", 10}}));
}

TEST_F(CardViewsFixture, MissingTemplatesOnThePooledPathAreReportedInDevelopmentBuilds) {
    // The bytes "no view" do not start with "template:", so the reader builds a bare root: the
    // template loads but has no card component. No other card template is in this folder.
    WidgetRig bare{{{"UI/Cards/AvailableCardUI", "small.tpl", {}, "no view"}}};
    // Lookup, card data, levels and pool come from the fixture, so "archer" is found and only the
    // templates can be the cause of failure.
    UICardFactory empty{bare.assets, bare.templatesFactory, uiData, lookup, pool, levels, bare.provider};
    empty.developmentBuild = true;
    Halvrek::UI::SmallCardUI* card = nullptr;
    EXPECT_FALSE(empty.TryCreateAvailableCardUI("archer", &bare.sceneRoot.transform(), card));
    Lobby::CollectionCardUI* collection = nullptr;
    EXPECT_FALSE(empty.GetCollectionCard(*shelf.Find("archer"), &bare.sceneRoot.transform(), collection));
    // Each failed request logs two errors, first the cause and then the empty result from the
    // pool. The first pair is a template without the component, the second a key that is not in
    // the folder.
    EXPECT_EQ(bare.Errors(), (std::vector<std::string>{"Can't get component TCard on AvailableCardUI!", "Can't get TCard from pool!",
                                                       "Can't find TCard at UI/Cards/CollectionCardUI!", "Can't get TCard from pool!"}));
    // Without a view the instantiating path fails silently.
    Lobby::DeckCardUI* deck = nullptr;
    EXPECT_FALSE(empty.TryCreateDeckCardUI("archer", 1, &bare.sceneRoot.transform(), deck));
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
