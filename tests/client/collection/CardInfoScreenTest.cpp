// The card details screen over the real cards of the collection world: what it shows per card and how
// it answers its buttons.
#include "tests/client/collection/CardInfoScreenRig.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Testing {
namespace {

// The knight has a kind but is not owned, so the panel must still draw its units and formation
// while level, grade and upgrade stay off.
TEST_F(CardInfoScreenTest, ACardNotOwnedIsGreyWithoutLevelOrUpgrade) {
    mediator->UpdatePanel(&Card("knight"));
    for (auto* avatar : view->_avatarImages) EXPECT_EQ(avatar->material, "Grayscale");
    EXPECT_FALSE(view->_levelRoot->activeSelf());
    EXPECT_FALSE(view->_gradeRoot->activeSelf());
    EXPECT_EQ(view->_levelText->text, "");
    for (auto* b : view->_upgradeButtons) EXPECT_FALSE(b->gameObject().activeSelf());
    // The formation of 6 selects the "Units5-6" text, which the screen shows in capitals.
    EXPECT_EQ(view->_unitsText->text, "~UNITS5-6");
    EXPECT_EQ(view->_formationText->text, "6");
    // Opening and then closing the details is the risky path: closing brings hidden objects back,
    // and must not do so for a card that is not owned. The same two calls log "aside" and "back".
    mediator->ShowParametersDetails(true, false);
    mediator->ShowParametersDetails(false, false);
    EXPECT_FALSE(view->_hiddenGOs[0]->activeSelf()) << "hidden for a card not owned, also after the details close";
    EXPECT_EQ(models3D, (std::vector<std::string>{"show knight", "aside", "back"}));
}

TEST_F(CardInfoScreenTest, AnOwnedCardShowsItsLevelAndTheUpgradeCostColours) {
    Cards::Card& archer = Card("archer");
    mediator->UpdatePanel(&archer);
    // The level shown is the grade plus one: the archer starts at grade 1 and reads "Level 2".
    EXPECT_EQ(view->_levelText->text, "Level 2");
    EXPECT_EQ(view->_upgradeCostTexts[0]->text, "<sprite=1> 20");
    // The expected colours come from the same service the screen asks, so their numbers are
    // written in one place only.
    const auto buttons = services.GetUpgradeButtonInfo();
    struct Case {
        int32_t copies, gold;
        Mathf::Color cost;
        std::string sprite;
    };
    // Copies and gold are added as the case goes: 0/0, 0/30, 2/30, then 2 copies with the gold spent elsewhere.
    EXPECT_EQ(view->_upgradeCostTexts[0]->color, buttons._inactiveCostColor);
    EXPECT_EQ(view->_upgradeButtonImages[0]->sprite, "up-off");
    // 30 gold covers the price of 20, but the copies are still missing, so the upgrade stays
    // inactive. The second cost text is checked here and carries the inactive upgrade colour.
    AddGold(30);
    mediator->UpdatePanel(&archer);
    EXPECT_EQ(view->_upgradeCostTexts[1]->color, buttons._inactiveUpgradeColor);
    // Two copies complete the price, and the cost, label, sprite and pressed sprite all switch to
    // the active set.
    AddCopies("archer", 2);
    mediator->UpdatePanel(&archer);
    EXPECT_EQ(view->_upgradeCostTexts[0]->color, buttons._activeCostColor);
    EXPECT_EQ(view->_upgradeLabelTexts[0]->color, buttons._activeUpgradeColor);
    EXPECT_EQ(view->_upgradeButtonImages[0]->sprite, "up-on");
    EXPECT_EQ(view->_upgradeButtons[0]->gameObject().GetComponent<Col::ButtonSpriteState>()->pressedSprite, "up-on-pressed");
    // The copies stay while the gold drops below 20, so the cost turns to the colour for missing
    // gold and not to the inactive one.
    SetGold(5);
    mediator->UpdatePanel(&archer);
    EXPECT_EQ(view->_upgradeCostTexts[0]->color, buttons._notEnoughGoldColor);
    // The counters are fed by the same redraw, so the last pair holds the 5 gold just set.
    EXPECT_EQ(counters.shown.back(), (std::pair<int32_t, int32_t>{5, models.model->gameResources->Gems->Value}));
    EXPECT_EQ(view->_nationFlagImage->sprite, "flag-" + std::to_string(static_cast<int>(archer.CardNation())));
    EXPECT_EQ(view->_rarityHeaderImage->sprite, "rarity-bg-0");
    EXPECT_EQ(view->_upgradeData._shieldFillImage->sprite, "shield");
    EXPECT_TRUE(view->_cardTypeImage->gameObject().activeSelf());
    EXPECT_FALSE(view->_horseArcherTypeGO->activeSelf());
    // The tips are the last service call of a redraw; a recorded call added after them in
    // UpdatePanel would break this line.
    EXPECT_EQ(services.calls.back(), "tips archer");
}

// The spell card belongs to this test and the mediator receives a bare pointer, so the card has to
// live until the checks are done.
TEST_F(CardInfoScreenTest, ASpellHasNoUnitsAndNoPerkRow) {
    auto spell = MakeCard(*this, "fireball", Cards::CardPrototypeType::Spell);
    // The kind must be registered before UpdatePanel draws the card.
    kinds.AddSpell("fireball").damageUp = 0.5f;
    // A marker text: if the screen drew the perk row for a spell, it would be overwritten.
    perkItem->_currentLevelText->text = "untouched";
    mediator->UpdatePanel(spell.get());
    EXPECT_EQ(view->_unitsText->text, "~UNIT");
    EXPECT_FALSE(view->_formationRoot->activeSelf());
    EXPECT_EQ(perkItem->_currentLevelText->text, "untouched");
}

// Both ends are excluded: 1.7 and 1.8 keep the scale of 0.9, 1.75 between them shrinks to 0.8, and
// 2.1 beyond them is back at 0.9. The function is static, so no fixture is needed.
TEST(CardInfoUnitScale, OnlyRatiosStrictlyBetweenTheBoundsShrink) {
    for (auto [ratio, scale] : {std::pair{1.7f, 0.9f}, std::pair{1.8f, 0.9f}, std::pair{1.75f, 0.8f}, std::pair{2.1f, 0.9f}})
        EXPECT_FLOAT_EQ(Col::CardInfoLobbyPanelMediatorUI::UnitScaleFor(ratio), scale) << ratio;
}

TEST_F(CardInfoScreenTest, TheModelFollowsTheScreenOnTopOfTheStack) {
    // 1750 by 1000 gives the ratio 1.75, the case that shrinks the unit to 0.8. The size is set
    // before the screen is updated and shown.
    world.screen.width = 1750;
    world.screen.height = 1000;
    mediator->UpdatePanel(&Card("archer"));
    mediator->Show();
    EXPECT_FLOAT_EQ(view->UnitRootScale(), 0.8f);
    EXPECT_EQ(view->_unitImageTransform->localScale(), (Mathf::Vector3{0.8f, 0.8f, 0.8f}));
    // The second Hide must not fire another signal, and Show must bring back the same card.
    // UpdatePanel and the first Show together also log just one "show archer".
    mediator->Hide();
    mediator->Hide();
    mediator->Show();
    EXPECT_EQ(models3D, (std::vector<std::string>{"show archer", "hide", "show archer"}));
    // Going back both hides the model and asks the conductor to close the panel.
    Press(Col::CardInfoAction::OnClickBack);
    EXPECT_EQ(models3D.back(), "hide");
    EXPECT_EQ(services.calls.back(), "close");
    Press(Col::CardInfoAction::OnClickGems);
    EXPECT_EQ(services.calls.back(), "shop 0");
    // Goes to the mediator directly, since Press does nothing unless a view button carries the
    // action.
    mediator->ClickCardInfoButton(Col::CardInfoAction::OnClickCurrency);
    EXPECT_EQ(services.calls.back(), "shop 2");
    Press(Col::CardInfoAction::OnClickHome);
    EXPECT_EQ(services.calls.back(), "closeAllExcept 1");
}

// With both copies and gold missing, the copies are named first; the gold message appears once the
// copies are there.
TEST_F(CardInfoScreenTest, RefusedUpgradesExplainThemselves) {
    Cards::Card& archer = Card("archer");
    mediator->UpdatePanel(&archer);
    Press(Col::CardInfoAction::OnClickUpgrade);
    EXPECT_EQ(view->_notificationText->text, "~YouNeed 2 ~CardsToImprove");
    EXPECT_TRUE(view->_notificationGO->activeSelf());
    // No UpdatePanel follows, so the press has to judge the card's present copies and not those
    // last drawn.
    AddCopies("archer", 2);
    Press(Col::CardInfoAction::OnClickUpgrade);
    EXPECT_EQ(view->_notificationText->text, "~NotEnoughGoldToUpgrade");
    EXPECT_EQ(archer.Grade(), 1) << "nothing bought";

    // At grade 1 the slot is still locked, and this refusal comes before any about experience or
    // runes.
    mediator->OnClickPerkUpgrade(0);
    EXPECT_EQ(view->_notificationText->text, "~LevelUp/PerkLocked");
}

TEST_F(CardInfoScreenTest, AnUpgradeIsBoughtPresentedAndRedrawnWithTheNewGrade) {
    Cards::Card& archer = Card("archer");
    AddCopies("archer", 2);
    AddGold(30);
    mediator->UpdatePanel(&archer);
    Press(Col::CardInfoAction::OnClickUpgrade);
    EXPECT_EQ(archer.Grade(), 2);
    // 30 gold less the price of 20.
    EXPECT_EQ(models.model->gameResources->Gold->Value, 10);
    EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "upgrade sound"), services.calls.end());
    EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), "spend 2 20"), services.calls.end())
        << "the gold counter counts down by the price paid";
    EXPECT_EQ(view->_upgradeData._experiencePopupText->text, "+10 XP");
    // The popup tells the step just made: grade 1 to 2 is shown as level 2 to 3. The card already
    // has its new grade, so the old level must not be read from it unchanged.
    EXPECT_EQ(view->_upgradeData._currentLevelText->text, "2");
    EXPECT_EQ(view->_upgradeData._nextLevelTexts[0]->text, "3");
    // The purchase is done at once but the presentation runs on; the panel text is checked only
    // after the next frame has ended it.
    EXPECT_TRUE(view->IsUpgradeRunning());
    loop.RunFrame(0.02f);
    EXPECT_FALSE(view->IsUpgradeRunning());
    EXPECT_EQ(view->_levelText->text, "Level 3");
    // The expected price is taken from the card, so the test does not depend on the price of the
    // second upgrade.
    EXPECT_EQ(view->_upgradeCostTexts[0]->text, "<sprite=1> " + std::to_string(archer.NextGradePrice()));

    AddGold(1000);
    AddCopies("archer", 100);
    // The limit of 20 turns an upgrade that stops working into a failed assertion below instead of
    // an endless loop.
    for (int i = 0; i < 20 && !archer.IsLastGrade(); ++i) {
        Press(Col::CardInfoAction::OnClickUpgrade);
        loop.RunFrame(0.02f);
    }
    ASSERT_TRUE(archer.IsLastGrade());
    for (auto* b : view->_upgradeButtons) EXPECT_FALSE(b->gameObject().activeSelf()) << "no upgrade at the last grade";
    // The buttons are hidden by now, so the mediator is called directly to see that it refuses by
    // itself as well.
    mediator->OnClickUpgrade();
    EXPECT_EQ(view->_notificationText->text, "~MaximumCardLevelReached");
}

// The perk slot opens at grade 3, so the first upgrade must leave the animator off and the second
// must start it.
TEST_F(CardInfoScreenTest, UnlockingAPerkSlotPlaysItsAnimationOnce) {
    Cards::Card& archer = Card("archer");
    AddCopies("archer", 6);
    AddGold(60);
    mediator->UpdatePanel(&archer);
    Press(Col::CardInfoAction::OnClickUpgrade);
    loop.RunFrame(0.02f);
    EXPECT_FALSE(perkItem->_perkUnlockAnimator->enabled()) << "grade 2 unlocks nothing";
    // No frame runs between this press and the checks, so the unlock has to start with the
    // purchase itself.
    Press(Col::CardInfoAction::OnClickUpgrade);
    ASSERT_EQ(archer.Grade(), 3);
    EXPECT_TRUE(perkItem->_perkUnlockAnimator->enabled());
    EXPECT_TRUE(perkItem->IsUnlockAnimationRunning());
    // Four seconds outlast the animation, after which the animator is switched off again.
    RunFor(4);
    EXPECT_FALSE(perkItem->_perkUnlockAnimator->enabled());
    // A redraw of the unlocked slot must not replay it.
    mediator->UpdatePanel(&archer);
    EXPECT_FALSE(perkItem->IsUnlockAnimationRunning()) << "once";
}

// The panel has been redrawn by two upgrades, so a quest handler added on each redraw would show
// up here as repeated entries.
TEST_F(CardInfoScreenTest, AQuestClickOpensTheQuestsScreenOnceAfterUpgrades) {
    ShowArcherUpgradedTwice();
    // Dropping the earlier calls lets the whole log be compared with a single entry.
    services.calls.clear();
    counters.Click("win-with-archers");
    EXPECT_EQ(services.calls, std::vector<std::string>{"quests win-with-archers"});
    EXPECT_EQ(models3D.back(), "hide");
}

// The signal must lead to the same purchase as the button. The second signal finds no copies left,
// so the sound count staying at 1 shows that a refused upgrade is not presented.
TEST_F(CardInfoScreenTest, TheStartUpgradeSignalBuysTheShownCard) {
    AddCopies("archer", 2);
    AddGold(30);
    mediator->UpdatePanel(&Card("archer"));
    hub.Fire(Client::StartCardUpgradeSignal{});
    EXPECT_EQ(Card("archer").Grade(), 2);
    hub.Fire(Client::StartCardUpgradeSignal{});
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "upgrade sound"), 1) << "nothing more to buy: not presented";
}

// The archer could pay for an upgrade, so grade 1 at the end shows that the signal was not heard,
// not that it was refused.
TEST_F(CardInfoScreenTest, DisposeDropsEverySubscription) {
    AddCopies("archer", 2);
    AddGold(30);
    mediator->UpdatePanel(&Card("archer"));
    mediator->Dispose();
    // Cleared after Dispose, so that calls made while disposing do not count.
    services.calls.clear();
    counters.Click("q");
    hub.Fire(Client::StartCardUpgradeSignal{});
    EXPECT_EQ(Card("archer").Grade(), 1) << "a disposed screen buys nothing";
    EXPECT_TRUE(services.calls.empty());
    // A frame after Dispose must run without the screen becoming active again.
    loop.RunFrame(0.02f);
    EXPECT_TRUE(view == nullptr || !mediator->IsActive());
}

}  // namespace
}  // namespace Halvrek::Testing

namespace Halvrek::Testing {
namespace {

namespace S = Client::SharedMetaModel::Signals;

TEST_F(CardInfoScreenTest, TwoPerkUpgradesCountTheExperienceDownFromWhatIsShown) {
    Cards::Card& archer = ShowArcherUpgradedTwice();
    ASSERT_TRUE(archer.IsPerkUnlocked(0));
    // 8 common and 10 universal runes. The first upgrade costs 10: all 8 common ones, then 2
    // universal, which leaves the 8 checked below.
    hub.Fire(S::AddRunesMetaSignal(Col::RuneType::Common, 8));
    hub.Fire(S::AddRunesMetaSignal(Col::RuneType::Universal, 10));
    // The sum of the 8 and 10 runes above.
    resources.runes = 18;
    SetModelExperience("archer", 400);
    mediator->UpdatePanel(&archer);
    mediator->SetupEffectsDetails(true, 0);
    EXPECT_EQ(view->_cardExperienceText->text, "<sprite=9> 400");

    std::vector<int32_t> shown;
    // Runs the loop in steps of 0.02 seconds and notes the number on screen after each. The number
    // starts after the space, so "<sprite=9> 400" gives 400; a text without that layout makes stoi
    // throw.
    auto watch = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            loop.RunFrame(0.02f);
            const std::string& text = view->_cardExperienceText->text;
            shown.push_back(std::stoi(text.substr(text.find(' ') + 1)));
        }
    };
    mediator->OnClickPerkUpgrade(0);
    EXPECT_EQ(archer.GetPerkGrade(0), 1);
    // The first upgrade costs 100 experience and the second 200, so the model goes 400, 300, 100.
    EXPECT_EQ(archer.Experience(), 300);
    EXPECT_EQ(models.model->gameResources->GetRunes(Col::RuneType::Common), 0) << "rarity runes go first";
    EXPECT_EQ(models.model->gameResources->GetRunes(Col::RuneType::Universal), 8);
    // Half a second is meant to stop in the middle of the count, so that the next upgrade overlaps
    // it.
    watch(0.5f);
    mediator->OnClickPerkUpgrade(0);  // while the first count still runs
    EXPECT_EQ(archer.GetPerkGrade(0), 2);
    watch(1.2f);
    EXPECT_EQ(shown.back(), 100);
    // The second count has to go on from the number on screen. Starting from the model's 300 while
    // a lower number was shown, or from 400 again, would appear as a rise. Equal neighbours are
    // allowed.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]) << "never jumps up, step " << i;
    EXPECT_EQ(view->ShownExperience(), 100);

    // Grade 2 is the perk's last, and that is what the refusal names.
    mediator->OnClickPerkUpgrade(0);
    EXPECT_EQ(view->_notificationText->text, "~LevelUp/MaximumPerkLevelReached");
}

// Experience and runes are both missing at first, and experience is named first. Once it is raised
// to 400, the runes are the only thing left to refuse.
TEST_F(CardInfoScreenTest, PerkRefusalsNameWhatIsMissing) {
    Cards::Card& archer = ShowArcherUpgradedTwice();
    mediator->OnClickPerkUpgrade(0);
    EXPECT_EQ(view->_notificationText->text, "~LevelUp/NotEnoughExperienceToLevelUp");
    SetModelExperience("archer", 400);
    mediator->SetupEffectsDetails(true, 0);  // reads the runes: none
    mediator->OnClickPerkUpgrade(0);
    EXPECT_EQ(view->_notificationText->text, "~LevelUp/YouNeedMoreRunes");
    // Neither refusal may have raised the perk.
    EXPECT_EQ(archer.GetPerkGrade(0), 0);
}

}  // namespace
}  // namespace Halvrek::Testing
