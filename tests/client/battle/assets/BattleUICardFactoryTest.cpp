/*
 * Checks how battle cards get made: hand cards are instantiated under a root picked by a callback,
 * while result cards are taken from the battle's scene pool and go back to it on Dispose. The
 * fixture supplies card data, templates and a widget rig in memory, and card codes resolve through
 * a shelf it fills. A factory needs the rig and the pool to exist first. When the result template
 * is absent from the content, creation returns false and leaves the card null.
 */
#include "client/battle/assets/BattleUICardFactory.h"

#include "client/battle/hud/HandCardUI.h"
#include "client/ui/cards/GameResultCardUI.h"
#include "client/ui/common/UIDataProvider.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::Battle::Testing {
namespace {

using Hud::HandCardHandle;
using Hud::HandCardUI;
using Halvrek::UI::GameResultCardUI;
using UI::Testing::Builders;
using UI::Testing::CardShelf;
using UI::Testing::WidgetRig;

const char* const CardDataJson = R"({"rarityDatas": [{"_handCardCopies": ["c1", "c2"]}]})";

// Both lookups write the out parameter even on a miss, so a failed search leaves it null instead
// of keeping an older card. The shelf is held by raw pointer and must outlive the lookup.
struct ShelfLookup final : UI::ICardsLookup {
    explicit ShelfLookup(CardShelf& s) : shelf(&s) {}
    bool TryGetCard(const std::string& code, Cards::Card*& card) override { return (card = shelf->Find(code)) != nullptr; }
    bool TryGetCardPrototype(const std::string& code, const Cards::CardPrototype*& prototype) override {
        prototype = shelf->Find(code);
        return prototype != nullptr;
    }
    CardShelf* shelf;
};

class BattleUICardFactoryTest : public ::testing::Test {
protected:
    BattleUICardFactoryTest() {
        // The members below are initialised before this body runs, so the rig and pool already
        // exist here; the builders must be in place before a test instantiates a template. Their
        // keys match the text after "template:" in Content.
        Builders()["hand"] = [](Engine::GameObject& root) { root.AddComponent<HandCardUI>(); };
        Builders()["battle-result"] = [](Engine::GameObject& root) { root.AddComponent<GameResultCardUI>(); };
        shelf.Add("archer", Cards::Rarity::Common, Cards::CardType::Archer, 1, 4);
    }
    static std::vector<Client::Testing::ContentEntry> Content(bool withResultCard) {
        std::vector<Client::Testing::ContentEntry> entries{
            {UI::Common::UIDataProvider::CommonCardDataSOAddress, "common.json", {}, CardDataJson},
            {BattleUICardFactory::gameHandCardAddress, "hand.tpl", {}, "template:hand"}};
        if (withResultCard) entries.push_back({BattleUICardFactory::battleResultCardAddress, "result.tpl", {}, "template:battle-result"});
        return entries;
    }
    // The factory works on the fixture's own pool, not a copy, so a card disposed in a test
    // returns to the pool the test can compare against.
    BattleUICardFactory Factory(WidgetRig& rig) {
        return BattleUICardFactory{rig.assets, rig.templatesFactory, std::make_shared<UI::Common::UIDataProvider>(rig.assets),
                                   lookup, rig.provider, *pool};
    }

    // Declaration order matters: lookup is built from shelf and pool from the rig's templates
    // factory, and destruction runs the other way round.
    CardShelf shelf;
    std::shared_ptr<ShelfLookup> lookup = std::make_shared<ShelfLookup>(shelf);
    WidgetRig rig{Content(true)};
    std::shared_ptr<BattlePool> pool = BaseSceneObjectsPool::Create<BattlePool>(rig.templatesFactory);
};

TEST_F(BattleUICardFactoryTest, HandCardsOfKnownCodesAreMadeUnderTheRootTheHandAsksFor) {
    BattleUICardFactory factory = Factory(rig);
    Engine::Transform& cardsRoot = rig.rig.world.CreateUIObject("Cards").transform();
    Engine::Transform& nextRoot = rig.rig.world.CreateUIObject("Next").transform();
    BattleHandCardFactory hand(factory, [&](bool underNext) { return underNext ? &nextRoot : &cardsRoot; });

    std::shared_ptr<IHandCard> card;
    EXPECT_FALSE(hand.TryCreateBattleHandCardUI("unknown", 1, 0, false, card));
    EXPECT_EQ(card, nullptr);
    EXPECT_EQ(WidgetRig::LiveChildren(cardsRoot), 0u);

    ASSERT_TRUE(hand.TryCreateBattleHandCardUI("archer", 2, 1, false, card));
    HandCardUI* view = HandCardHandle::Of(card);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform().parent(), &cardsRoot);
    EXPECT_EQ(view->Prototype().Code, "archer");
    // The 4 is the last number given to shelf.Add for archer, not one of the numbers passed to the
    // create call.
    EXPECT_EQ(view->Mana(), 4);

    std::shared_ptr<IHandCard> next;
    ASSERT_TRUE(hand.TryCreateBattleHandCardUI("archer", 1, 1, true, next));
    EXPECT_EQ(HandCardHandle::Of(next)->transform().parent(), &nextRoot);
    EXPECT_NE(HandCardHandle::Of(next), view);  // instantiated, not pooled
}

TEST_F(BattleUICardFactoryTest, ResultCardsComeFromTheBattlePool) {
    BattleUICardFactory factory = Factory(rig);
    Engine::Transform& parent = rig.rig.world.CreateUIObject("Results").transform();
    GameResultCardUI* first = nullptr;
    ASSERT_TRUE(factory.TryCreateBattleResultCardUI(*shelf.Find("archer"), &parent, 3, 2, true, false, true, 40, first));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), &parent);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(&factory.GetPool(), pool.get());

    first->Dispose();  // back to the battle pool
    GameResultCardUI* again = nullptr;
    // The arguments differ from the first call on purpose: reuse depends on the card having been
    // disposed, not on matching values.
    ASSERT_TRUE(factory.TryCreateBattleResultCardUI(*shelf.Find("archer"), &parent, 1, 1, false, true, false, 0, again));
    EXPECT_EQ(again, first);
}

TEST_F(BattleUICardFactoryTest, NoResultCardWithoutItsTemplate) {
    // A second rig with its own pool is needed, because the fixture's rig already holds the result
    // template.
    WidgetRig bare{Content(false)};
    std::shared_ptr<BattlePool> barePool = BaseSceneObjectsPool::Create<BattlePool>(bare.templatesFactory);
    BattleUICardFactory factory{bare.assets, bare.templatesFactory, std::make_shared<UI::Common::UIDataProvider>(bare.assets),
                                lookup, bare.provider, *barePool};
    GameResultCardUI* card = nullptr;
    EXPECT_FALSE(factory.TryCreateBattleResultCardUI(*shelf.Find("archer"), &bare.sceneRoot.transform(), 1, 1, false, false, false, 0, card));
    EXPECT_EQ(card, nullptr);
}

}  // namespace
}  // namespace Halvrek::Client::Battle::Testing
