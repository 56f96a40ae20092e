// Small and result cards filled from their prototypes, and pooled small cards.
#include "tests/client/ui/cards/CardViewsRig.h"

namespace Halvrek::Client::UI::Testing {
namespace {

using Halvrek::UI::GameResultCardUI;
using Halvrek::UI::SmallCardUI;
using Lobby::UICardFactory;

TEST_F(CardViewsFixture, ASmallCardIsFilledFromItsPrototypeOnItsOwnWidgets) {
    SmallCardUI& card = NewSmallCard();
    card.Setup(*shelf.Find("archer"));
    EXPECT_EQ(card.СardCode(), "archer");
    auto* icon = card._iconImage.Get(card);
    ASSERT_NE(icon, nullptr);
    // Compares objects, not names: a reference still pointing into the template would give a
    // widget with another parent.
    EXPECT_EQ(&icon->gameObject().transform().parent()->gameObject(), &card.gameObject()); // the copy's own widget
    EXPECT_EQ(icon->sprite, "archer_small");
    // The cost text is the archer's mana, 4.
    EXPECT_EQ(card._costText.Get(card)->text, "4");
    EXPECT_EQ(card._mainAbilityImage.Get(card)->sprite, "bow");
    EXPECT_FALSE(card._secondAbilityGO.Get(card)->activeSelf()); // the type has no second ability
    // Setup alone shows the background for a single copy, the first of the four.
    EXPECT_EQ(card._cardBackgroundImage.Get(card)->sprite, "c1");
    EXPECT_EQ(card._mainAbilityBGImage.Get(card)->sprite, "circle-common");
    // The second circle gets its sprite although its group is hidden for this card.
    EXPECT_EQ(card._secondAbilityBGImage.Get(card)->sprite, "circle-common");
    EXPECT_TRUE(card._typeImage.Get(card)->sprite.empty()); // untouched by Setup

    SmallCardUI& knight = NewSmallCard();
    knight.Setup(*shelf.Find("knight"));
    EXPECT_TRUE(knight._secondAbilityGO.Get(knight)->activeSelf());
    EXPECT_EQ(knight._secondAbilityImage.Get(knight)->sprite, "shield");

    std::vector<std::string> clicks;
    card.OnClickCard.AddListener([&](const std::string& code) { clicks.push_back(code); });
    card._cardButton.Get(card)->Press();
    // If Setup added its listener again, the second press would report the code twice and the list
    // would hold three entries.
    card.Setup(*shelf.Find("archer")); // a second set-up keeps one click listener
    card._cardButton.Get(card)->Press();
    EXPECT_EQ(clicks, (std::vector<std::string>{"archer", "archer"}));
}

TEST_F(CardViewsFixture, SmallCardCopiesAvailabilityAndMaterial) {
    SmallCardUI& card = NewSmallCard();
    card.Setup(*shelf.Find("archer"));
    // The rows build on one another. Positive copies pick the background by number, capped at the
    // fourth, so 2 gives c2 and 5 gives c4. Zero or less hides the card and leaves the background
    // of the row before: c4 after 5, c3 after 3.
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
    // Injecting again with a null lookup replaces what the instance had, which has to happen
    // before SetAvailability is called.
    stranger.CustomInject(nullptr, uiData);
    stranger.Setup(*shelf.Find("knight"));
    // A marker value: either look, normal or grey, would overwrite it.
    stranger._iconImage.Get(stranger)->material = "kept";
    stranger.SetAvailability(); // no cards director: nothing changes
    EXPECT_EQ(stranger._iconImage.Get(stranger)->material, "kept");

    // The first argument goes to the card's images, the second chooses between the active and the
    // inactive cost colour.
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
    // The localization table is shared by the whole process, so it is cleared here and again at
    // the end to keep its texts out of other tests.
    LocalizationTable::Current().Clear();
    LocalizationTable::Current().SetText("Level", "LEVEL");
    Engine::Transform* root = nullptr;
    ASSERT_TRUE(rig.provider.TryGetModel(UICardFactory::battleResultCardAddress, KeepObjectsType::DestroyOnClear, root));
    auto& card = *rig.templatesFactory.InstantiateTemplate<GameResultCardUI>(root->gameObject(), &rig.sceneRoot.transform());
    card.Setup(*shelf.Find("knight"), 2, 7, false, *uiData, true, true, 130);
    // The copies are shown after a smaller X, and their colour is the name colour of the card's
    // rarity, blue for rare.
    EXPECT_EQ(card._countText.Get(card)->text, "<size=14>X</size>2");
    EXPECT_EQ(card._countText.Get(card)->color, (Common::Color{0, 0, 1, 1}));
    // The table holds "LEVEL", but the card shows it in lower case, followed by the number.
    EXPECT_EQ(card._levelText.Get(card)->text, "level 7");
    // Two copies of a rare card select r2, for the normal and the best squad background alike.
    EXPECT_EQ(card._bgImage.Get(card)->sprite, "r2");
    EXPECT_EQ(card._backgroundBsImage.Get(card)->sprite, "r2");
    EXPECT_TRUE(card._secondAbilityGO.Get(card)->activeSelf());
    EXPECT_FALSE(card._bestSquadGO[1].Get(card)->activeSelf());
    auto* experience = card._experienceText.Get(card);
    EXPECT_TRUE(experience->gameObject().activeSelf());
    EXPECT_EQ(experience->text, "<sprite=9> 130");
    // The experience text moves with the card's state: y is -80 in this set-up and -70 after the
    // next one, where it is hidden.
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
    // The sword is left from the knight's Setup, as empty sprite names are not written to the
    // icon.
    EXPECT_EQ(card._mainAbilityImage.Get(card)->sprite, "sword");
    EXPECT_FALSE(card._secondAbilityGO.Get(card)->activeSelf());

    // An unusual scale makes it visible that Dispose puts it back to 1.
    card.transform().SetLocalScale({2, 2, 2});
    int returned = 0;
    // This card was not taken from a pool, so the test's own subscriber stands in for one and
    // counts the signal.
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
    // The factory has already applied availability: the knight is not owned, so it arrives grey.
    EXPECT_EQ(card->_iconImage.Get(*card)->material, "grayscale");
    int clicks = 0, downs = 0;
    card->OnClickCard.AddListener([&](const std::string&) { ++clicks; });
    card->OnPointerDown.AddListener([&](const Halvrek::UI::PointerEventData&, SmallCardUI&) { ++downs; });
    // Reaches the listener once, before the card goes back; downs must keep this value to the end.
    card->PointerDown({});
    card->Dispose();
    EXPECT_FALSE(card->gameObject().activeSelf());
    // Dispose puts the card in the pool inactive instead of destroying it, so the pointer can
    // still be used below.
    EXPECT_EQ(pool->FreeCount("AvailableCardUI"), 1u);
    // The listeners were dropped on return, so neither this event nor the press reaches the
    // earlier user: downs stays 1 and clicks 0.
    card->PointerDown({});
    card->_cardButton.Get(*card)->Press();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
    Halvrek::UI::SmallCardUI* again = nullptr;
    ASSERT_TRUE(factory.TryCreateAvailableCardUI("archer", &rig.sceneRoot.transform(), again));
    EXPECT_EQ(again, card); // the same instance, re-filled
    EXPECT_EQ(again->СardCode(), "archer");
    // The grey left from the knight must be undone when the instance is filled for an owned card.
    EXPECT_EQ(again->_iconImage.Get(*again)->material, "");
    EXPECT_FALSE(factory.TryCreateAvailableCardUI("horse", &rig.sceneRoot.transform(), again));
    // A refused request also resets the output, which pointed to the archer's card until now.
    EXPECT_EQ(again, nullptr);
}

} // namespace
} // namespace Halvrek::Client::UI::Testing
