// The collection card tile over real cards and decks: state by ownership and arena, the Use caption
// against the deck's copies, the selected card's buttons and the scale animations.
#include "client/collection/CollectionCardUI.h"

#include "tests/client/collection/CollectionRig.h"

namespace Halvrek::Testing {
namespace {

using State = Col::CollectionCardUI::State;

// Answers by code for "knight" only and by type for archers only, so a test can tell which of the
// two lookups made the marker appear.
class QuestsByCard final : public Col::IQuestCardLookups {
public:
    std::vector<std::string> GetRequiredQuestsByCardCode(const std::string& code) const override {
        return code == "knight" ? std::vector<std::string>{"q-knight"} : std::vector<std::string>{};
    }
    std::vector<std::string> GetRequiredQuestsByCardType(Cards::CardType type) const override {
        return type == Cards::CardType::Archer ? std::vector<std::string>{"q-archers"} : std::vector<std::string>{};
    }
};

// Builds one tile from bare widgets and gives it the rig's real decks and tweens. Tests set the
// same tile up again and again, so what an earlier card left behind would show in the later
// checks.
class CollectionCardUITest : public ::testing::Test, public CollectionRig {
protected:
    CollectionCardUITest() {
        Engine::GameObject& root = world.CreateUIObject("tile");
        tile = &root.AddComponent<Col::CollectionCardUI>();
        tile->_nameText = &Widget<UI::Text>(root, "name");
        tile->_levelText = &Widget<UI::Text>(root, "level");
        tile->_levelBGImage = &Widget<UI::Image>(root, "levelBg");
        tile->_arenaText = &Widget<UI::Text>(root, "arena");
        tile->_notFoundText = &Widget<UI::Text>(root, "notFound");
        tile->_iconImage = &Widget<UI::Image>(root, "icon");
        tile->_borderImage = &Widget<UI::Image>(root, "border");
        tile->_manaPointsText = &Widget<UI::Text>(root, "mana");
        tile->_mainAbilityImage = &Widget<UI::Image>(root, "main");
        tile->_mainAbilityBGImage = &Widget<UI::Image>(root, "mainBg");
        tile->_secondAbilityImage = &Widget<UI::Image>(root, "second");
        tile->_secondAbilityBGImage = &Widget<UI::Image>(root, "secondBg");
        tile->_secondAbilityGO = &tile->_secondAbilityImage->gameObject();
        tile->_armyLimitGO = &world.CreateUIObject("limit");
        tile->_useButtonImage = &Widget<UI::Image>(root, "use");
        tile->_useButtonText = &Widget<UI::Text>(root, "useText");
        tile->_useAndDetailsGO = &world.CreateUIObject("buttons");
        tile->_upgradeBattonGO = &world.CreateUIObject("upgrade");
        tile->_detailsBattonGO = &world.CreateUIObject("details");
        tile->_costUpgradeText = &Widget<UI::Text>(root, "cost");
        tile->_cardCanvasGroup = &root.AddComponent<UI::CanvasGroup>();
        tile->_availableQuestGO = &world.CreateUIObject("quest");
        tile->_availablePerkLevelUpGO = &world.CreateUIObject("perk");
        tile->_inactiveSprite = "use-off";
        tile->_activeSprite = "use-on";
        // Only LockNextArena sets the flag before the last, and only Lock sets the last. The state
        // test expects the arena text in the first case and the not-found text in the second.
        tile->_stateViews = {{State::Base, true, true, "", false, false},
                             {State::IsLastGrade, true, true, "", false, false},
                             {State::Lock, true, false, "grey", false, true},
                             {State::LockNextArena, true, false, "grey", true, false}};
        tile->SetServices(uiData, tweens, decks.get(), &quests);
        auto& table = Client::LocalizationTable::Current();
        // The letter case is chosen to expose conversions: "Archers" must come out as "ARCHERS",
        // "LEVEL" as "level" and "use" as "USE", while "Max level" must stay as it is.
        table.SetText("Arena", "Arena");
        table.SetText("Level", "LEVEL");
        table.SetText("MaxLevel", "Max level");
        table.SetText("Use", "use");
        table.SetText("Squad/archer/Name", "Archers");
    }
    [[nodiscard]] static bool Shown(const Engine::GameObject* o) { return o->activeSelf(); }
    template <class W>
    [[nodiscard]] static bool Shown(const W* w) { return w->gameObject().activeSelf(); }

    QuestsByCard quests;
    Col::CollectionCardUI* tile = nullptr;
};

TEST_F(CollectionCardUITest, StateFollowsOwnershipAndTheArenaReached) {
    road.reached = 0;
    // The second argument is the arena index the card is judged against. The knight is out of
    // reach at 0 and within reach at 1, so its own index is 1, shown to the player counting from
    // one as "Arena 2".
    tile->Setup(&Card("knight"), 0, 1);
    EXPECT_EQ(tile->currentState, State::LockNextArena);
    EXPECT_EQ(tile->_arenaText->text, "Arena 2");
    EXPECT_TRUE(Shown(tile->_arenaText));
    EXPECT_FALSE(Shown(tile->_levelText));
    EXPECT_EQ(tile->iconMaterial, "grey");

    tile->Setup(&Card("knight"), 1, 1);
    EXPECT_EQ(tile->currentState, State::Lock);
    EXPECT_FALSE(Shown(tile->_arenaText));
    EXPECT_TRUE(Shown(tile->_notFoundText));

    tile->Setup(&Card("archer"), 0, 2);
    EXPECT_EQ(tile->currentState, State::Base);
    EXPECT_EQ(tile->_nameText->text, "ARCHERS");
    EXPECT_EQ(tile->_levelText->text, "level 2");
    EXPECT_EQ(tile->_manaPointsText->text, "3");
    EXPECT_EQ(tile->_iconImage->sprite, "large:archer");
    EXPECT_EQ(tile->_borderImage->sprite, "content-2");
    EXPECT_EQ(tile->_mainAbilityBGImage->sprite, "circle-0");
    EXPECT_EQ(tile->_secondAbilityImage->sprite, "second-archer");
    EXPECT_TRUE(Shown(tile->_secondAbilityGO));
    // The same tile was grey a moment ago, so an unlocked card has to clear the material and not
    // just leave it unset.
    EXPECT_EQ(tile->iconMaterial, "");

    // Copies and gold must cover all remaining grades. If a purchase were refused, the card would
    // never reach its last grade and the loop below would not end.
    Card("archer").AddCopies(400);
    SetGold(100000);
    while (!Card("archer").IsLastGrade()) Card("archer").BuyGrade();
    tile->Setup(&Card("archer"), 0, 1);
    EXPECT_EQ(tile->currentState, State::IsLastGrade);
    EXPECT_EQ(tile->_levelText->text, "Max level");
    tile->ShowUseAndDetail(true);
    EXPECT_TRUE(Shown(tile->_detailsBattonGO));
    EXPECT_FALSE(Shown(tile->_upgradeBattonGO));
}

TEST_F(CollectionCardUITest, SelectedCardShowsUpgradeWithItsPriceOnlyWhenCopiesSuffice) {
    tile->Setup(&Card("archer"), 0, 1);
    Card("archer").AddCopies(1);  // one short of the 2 the next grade needs
    // No new Setup is needed after adding copies: the choice between details and upgrade is made
    // from the card's current copies at each call.
    tile->ShowUseAndDetail(true);
    EXPECT_TRUE(Shown(tile->_detailsBattonGO));
    EXPECT_FALSE(Shown(tile->_upgradeBattonGO));
    EXPECT_EQ(tile->GetCardInfoButton(), tile->_detailsBattonGO);
    EXPECT_TRUE(Shown(tile->_useAndDetailsGO));
    EXPECT_FALSE(Shown(tile->_nameText));

    Card("archer").AddCopies(1);
    // Gold of 5 does not cover the price of 20, yet the upgrade button still appears. Copies
    // decide which button is shown; gold only decides the color of the price.
    SetGold(5);
    tile->ShowUseAndDetail(true);
    EXPECT_TRUE(Shown(tile->_upgradeBattonGO));
    EXPECT_FALSE(Shown(tile->_detailsBattonGO));
    EXPECT_EQ(tile->_costUpgradeText->text, "<sprite=1> 20");
    EXPECT_EQ(tile->_costUpgradeText->color, tile->_inactiveCostColor);
    EXPECT_EQ(tile->GetCardInfoButton(), tile->_upgradeBattonGO);
    // Gold equal to the price already counts as enough. The call with false hides the buttons but
    // still refreshes the color.
    SetGold(20);
    tile->ShowUseAndDetail(false);
    EXPECT_EQ(tile->_costUpgradeText->color, tile->_activeCostColor);
    EXPECT_FALSE(Shown(tile->_useAndDetailsGO));
    EXPECT_TRUE(Shown(tile->_nameText));
}

TEST_F(CollectionCardUITest, UseCaptionCountsTheDecksCopiesAgainstTheSlotLimit) {
    tile->Setup(&Card("archer"), 0, 1);
    // The argument is the number of copies in the deck, compared with the card's limit of 2. One
    // copy leaves room, so the status is true; two fill the limit, which turns the status false
    // and dims the icon and name.
    tile->UpdateMaxCopyStatus(1);
    EXPECT_TRUE(tile->ArmyStatus());
    EXPECT_EQ(tile->_useButtonText->text, "USE 1/2");
    EXPECT_EQ(tile->_useButtonImage->sprite, "use-on");
    EXPECT_FALSE(Shown(tile->_armyLimitGO));
    EXPECT_FLOAT_EQ(tile->_iconImage->color.a, 1.0f);

    tile->UpdateMaxCopyStatus(2);
    EXPECT_FALSE(tile->ArmyStatus());
    EXPECT_EQ(tile->_useButtonText->text, "USE 2/2");
    EXPECT_EQ(tile->_useButtonImage->sprite, "use-off");
    EXPECT_EQ(tile->_useButtonText->color, tile->_inactiveTextColor);
    EXPECT_TRUE(Shown(tile->_armyLimitGO));
    EXPECT_FLOAT_EQ(tile->_iconImage->color.a, 0.745f);
    EXPECT_FLOAT_EQ(tile->_nameText->color.a, 0.5f);
}

TEST_F(CollectionCardUITest, QuestMarkerByCodeOrCardType) {
    tile->Setup(&Card("archer"), 0, 1);
    tile->ShowAvailableQuest();
    EXPECT_TRUE(Shown(tile->_availableQuestGO)) << "archers are asked for by a card-type quest";
    EXPECT_FALSE(Shown(tile->_availablePerkLevelUpGO));
    // The horse matches neither lookup, so the marker the archer left on the tile must be switched
    // off again.
    tile->Setup(&Card("horse"), 0, 1);
    tile->ShowAvailableQuest();
    EXPECT_FALSE(Shown(tile->_availableQuestGO));
    tile->Setup(&Card("knight"), 1, 1);
    tile->ShowAvailableQuest();
    EXPECT_TRUE(Shown(tile->_availableQuestGO));
}

TEST_F(CollectionCardUITest, ScaleAnimationsOfAShopTileAndObscuring) {
    // Short, known durations, so that each RunFor below, except the deliberately short one,
    // outlasts its animation.
    tile->_timeSwitchDownScale = 0.1f;
    tile->_timeSwitchUpScale = 0.2f;
    tile->SetupShopView();
    tile->OnCardPressed();
    RunFor(0.2f);
    // A shop tile rests at 0.5, and a press shrinks it to 95 percent of that: 0.95 * 0.5 = 0.475.
    // Raising it gives 0.55, and a press then works from the raised size: 0.95 * 0.55 = 0.5225.
    EXPECT_NEAR(tile->transform().localScale().x, 0.475f, 1e-4f);
    tile->OnCardScaleUp();
    EXPECT_TRUE(tile->useAndDetailsIsActive);
    RunFor(0.3f);
    EXPECT_NEAR(tile->transform().localScale().x, 0.55f, 1e-4f);
    tile->OnCardPressed();
    RunFor(0.2f);
    EXPECT_NEAR(tile->transform().localScale().x, 0.95f * 0.55f, 1e-4f) << "pressing a raised card keeps it large";
    tile->OnNormalCardChanged();
    // Stops partway, so the bounce is still running when the scale-down begins. Were it not
    // killed, two animations would drive the same scale and a sequence could still be active at
    // the end.
    RunFor(0.05f);
    tile->OnCardScaleDown();  // kills the bounce
    RunFor(0.3f);
    EXPECT_NEAR(tile->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(tweens.ActiveSequences(), 0);

    tile->Obscure(true, false);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(tile->_cardCanvasGroup->alpha, 0.5f);
    // The second argument outweighs the first: the tile returns to full opacity although it is
    // still called with true.
    tile->Obscure(true, true);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(tile->_cardCanvasGroup->alpha, 1.0f);
}

TEST_F(CollectionCardUITest, DisposeClearsGesturesAndOpacityAndGivesTheTileBack) {
    int downs = 0, returned = 0;
    tile->OnPointerDown.Subscribe([&](const Col::PointerEventData&, Col::CollectionCardUI*) { ++downs; });
    // Subscribed before Dispose, since that call is what raises the event.
    tile->ReturnToPool().Subscribe([&](Client::IPoolableGO&) { ++returned; });
    tile->OnPointerDownHandler({});
    tile->_cardCanvasGroup->alpha = 0.5f;
    tile->Dispose();
    // Sent after Dispose to show that the handler is gone: the count stays at one. Without this
    // clearing, a reused tile would still report to its previous owner.
    tile->OnPointerDownHandler({});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(returned, 1);
    // The opacity was lowered by hand above, so Dispose must restore it, or the next card on this
    // tile would appear faded.
    EXPECT_FLOAT_EQ(tile->_cardCanvasGroup->alpha, 1.0f);
}

}  // namespace
}  // namespace Halvrek::Testing
