// The main lobby screen: the battle button, the return from battle, special offers and ads.
#include <gtest/gtest.h>

#include "tests/client/lobby/main/MainLobbyRig.h"

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Lobby::Testing::MainScreen {
namespace {

TEST_F(MainRig, TheBattleButtonChecksTheDeckFirst) {
    Make();
    // A deck that cannot battle stops both Play and Training before anything is sent: a Popout
    // opens and calls stays empty.
    battle->deckOk = false;
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickPlay);
    EXPECT_EQ(Stack(), (Lines{"Popout"}));
    EXPECT_TRUE(calls.empty());
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickTraining);
    // The first Popout was left open, so the second click adds another above it.
    EXPECT_EQ(Stack(), (Lines{"Popout", "Popout"}));
    EXPECT_TRUE(calls.empty());

    conductor->CloseAllPanels();
    battle->deckOk = true;
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickPlay);
    EXPECT_EQ(Stack(), (Lines{"Network"}));
    // The signal goes out before the search starts; both write to the same list, so their order is
    // checked too.
    EXPECT_EQ(calls, (Lines{"OnClickPlaySignal", "FindPVP"}));
    calls.clear();
    main->OnClickOpenMenu(MenuAction::StartTutorial);
    EXPECT_EQ(calls, (Lines{"StartTutorial"}));
    // The Network panel of the search is still open beneath the one for the tutorial.
    EXPECT_EQ(Stack(), (Lines{"Network", "Network"}));
}

// The battle-mode button on a show: the current variant alone, or, once after a change since its last show,
// the previous one in its current half turning into the new one, which it shows alone when its change
// animation ends.
TEST_F(MainRig, TheModeButtonShowsTheCurrentVariantAndTurnsFromThePreviousOneOnceAfterAChange) {
    using Extensions::StringExtensions::Localize;
    struct Case {
        const char* name;
        int32_t previous, current, disabled;
        std::string firstIcon, nextIcon;
        int plays;
    };
    // In a change the previous variant goes into CurrentIcon and the new one into NextIcon. Mode 0
    // is FlagCapture and mode 1 is WinPoints, so 0 to 1 shows FlagCapture turning into WinPoints.
    // A disabled value of -1 matches neither mode.
    const Case cases[] = {
        {"the same variant", 1, 1, -1, "icon:WinPoints", "", 0},
        {"a change", 0, 1, -1, "icon:FlagCapture", "icon:WinPoints", 1},
        {"a change back", 1, 0, -1, "icon:WinPoints", "icon:FlagCapture", 1},
        // A disabled variant is not one the player could have chosen.
        {"from a disabled variant", 0, 1, 0, "icon:WinPoints", "", 0},
    };
    Make();
    // A reference to the widget's own list, so clearing it in the loop resets what the fake has
    // counted.
    auto& plays = builder->Widget<Testing::FakeAnimation>("_gameModeChangeAnimation").calls;
    // The first show: the collector still holds the default mode, which the player has not seen here.
    battle->previous = 0;
    // Previous is 0 and current is 1, which would be a change on a later show, yet the first show
    // plays nothing.
    main->Show();
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(builder->SpriteOf("CurrentIcon"), "icon:WinPoints");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plays.clear();
        // Emptied so that an empty sprite afterwards means this show set no second icon.
        builder->Widget<Halvrek::UI::Image>("NextIcon").sprite.clear();
        battle->previous = c.previous;
        battle->current = c.current;
        battle->disabled = c.disabled;
        main->Show();
        EXPECT_EQ(static_cast<int>(plays.size()), c.plays);
        EXPECT_EQ(builder->SpriteOf("CurrentIcon"), c.firstIcon);
        EXPECT_EQ(builder->SpriteOf("NextIcon"), c.nextIcon);
        // The show stores the current variant as the previous one, which is why a change plays
        // once and not on the next show.
        EXPECT_EQ(battle->previous, c.current);
        // The animation's end: the new variant alone, with its name, and no second change.
        builder->Widget<BattleVariantButtonViewUI>("_battleVariantButtonViewUI").UpdateBattleMode();
        EXPECT_EQ(builder->SpriteOf("CurrentIcon"), c.current == 1 ? "icon:WinPoints" : "icon:FlagCapture");
        EXPECT_EQ(builder->TextOf("CurrentName"), Localize(c.current == 1 ? "BattleMode/WinPoints/Name" : "BattleMode/FlagCapture/Name"));
        // Ending the animation must not start another, so the count is the one from the show.
        EXPECT_EQ(static_cast<int>(plays.size()), c.plays);
    }
}

// A variant the battle variants director changes by itself turns the button; one the player chose waits
// for the next show.
TEST_F(MainRig, TheModeButtonFollowsAVariantChangedInTheBackgroundAtOnce) {
    Make();
    main->Show();
    auto& plays = builder->Widget<Testing::FakeAnimation>("_gameModeChangeAnimation").calls;
    // The variant differs from now on, but the button learns of it through the signal or the next
    // show.
    battle->current = 3;
    // With false the button is left as it was: no animation and the old icon.
    Hub().Fire(CurrentBattleVariantChangedSignal{false});
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(builder->SpriteOf("CurrentIcon"), "icon:WinPoints");
    // With true it turns without a Show: the old WinPoints stays in the current half and
    // EndlessDeck fills the next.
    Hub().Fire(CurrentBattleVariantChangedSignal{true});
    EXPECT_EQ(plays.size(), 1u);
    EXPECT_EQ(builder->SpriteOf("CurrentIcon"), "icon:WinPoints");
    EXPECT_EQ(builder->SpriteOf("NextIcon"), "icon:EndlessDeck");
}

TEST_F(MainRig, TheReturnFromBattleStepsTrophiesGoldAndTokensHalfASecondApart) {
    Make();
    // The expected lines give the order of the fields: 50 gold, 10 tokens, 30 trophies.
    rewards->waiting = {{50, 10, 30}};
    builder->log.lines.clear();
    main->Show();
    // Keeps only the animation lines of the show itself; the same filter runs again after the
    // frames, for the lines they add.
    std::erase_if(builder->log.lines, [](const std::string& l) {
        return l.find("fly") == std::string::npos && l.find("gain") == std::string::npos && l.find("spend") == std::string::npos;
    });
    rig.Frames(12);
    std::erase_if(builder->log.lines, [](const std::string& l) {
        return l.find("fly") == std::string::npos && l.find("gain") == std::string::npos && l.find("spend") == std::string::npos;
    });
    // The steps are five frames apart, so a frame is a tenth of a second here and twelve frames
    // cover all of them. The war pass gain starts in the same frame as the tokens, with a longer
    // delay of its own.
    EXPECT_EQ(builder->log.lines, (Lines{"t0 trophies fly 30 delay 0.5", "t5 gold fly 50 delay 0.5", "t10 tokens fly 10 delay 0.5",
                                         "t10 warpass gain 10 delay 0.8"}));
    EXPECT_EQ(rewards->checks, 1);

    builder->log.lines.clear();
    // Lost trophies are a spend of 20 and not a flight, and the gold then starts in the same frame
    // instead of half a second later. The time is t12 because twelve frames have run.
    rewards->waiting = {{40, 0, -20}};
    main->Show();
    std::erase_if(builder->log.lines, [](const std::string& l) { return l.find("fly") == std::string::npos && l.find("spend") == std::string::npos; });
    EXPECT_EQ(builder->log.lines, (Lines{"t12 trophies spend 20", "t12 gold fly 40 delay 0.5"}));
}

TEST_F(MainRig, NewSpecialOffersCountOnTheBadgeUntilTheShopIsOpenedAndPopUpOnceAfterTheFirstArena) {
    // Two offers were counted before and three exist now, so one is new and the badge comes on.
    prefs->SetString("LastSpecialOffersCount", "2");
    shop->offers = {Offer("a", CurrencyType::Gems), Offer("b", CurrencyType::Gems), Offer("c", CurrencyType::Gems)};
    Make();
    main->UpdateShopSystem();
    EXPECT_TRUE(builder->On("_labelNewOffersGO"));
    EXPECT_TRUE(builder->On("_shopNotificationGO"));
    EXPECT_EQ(Stack(), Lines{});  // no trigger: no popup
    main->ClickMainLobbyPanelButton(MainPanelAction::OnClickShop);
    // Opening the shop stores the present count, which turns the badge off on the next update.
    EXPECT_EQ(prefs->GetString("LastSpecialOffersCount"), std::optional<std::string>("3"));
    conductor->CloseAllPanels();
    main->UpdateShopSystem();
    EXPECT_FALSE(builder->On("_shopNotificationGO"));

    shop->trigger = true;
    main->UpdateShopSystem();
    // The ids are stored as a JSON list before the player has answered the first popup.
    EXPECT_EQ(prefs->GetString("LastSpecialOffers"), std::optional<std::string>(R"(["a","b","c"])"));
    // An empty choice declines the offer. The frame after it lets the waiting loop go on to the
    // next offer, so that last is the new panel before the next answer is given.
    ShopBuyConfirmationPanelMediatorUI::last->choice(std::nullopt);
    rig.Frame();
    ShopBuyConfirmationPanelMediatorUI::last->choice(std::nullopt);
    rig.Frame();
    ShopBuyConfirmationPanelMediatorUI::last->choice(std::nullopt);
    rig.Frame();
    // Drops the lines of the three popups, so any Buy line found below would come from the second
    // update.
    journal->Take();
    main->UpdateShopSystem();  // all three presented: no popup again
    rig.Frame();
    for (const auto& line : journal->lines) EXPECT_EQ(line.find("Buy."), std::string::npos) << line;
}

TEST_F(MainRig, AnOfferWithoutItsItemViewIsSkippedAndAnUngrantedAdBuysNothing) {
    Make();
    // The second offer has an empty item key. The task is kept in a local because it waits on the
    // answers given below.
    auto task = main->ShowNewSpecialOffersPopups({Offer("first", CurrencyType::Gems), Offer("second", CurrencyType::Gems, ""),
                                                  Offer("third", CurrencyType::Ads)});
    ShopBuyConfirmationPanelMediatorUI::last->choice(std::nullopt);
    rig.Frame();
    Lines shown;
    for (const auto& line : journal->lines)
        if (line.find("InitPurchaseAsDefaultItemView") != std::string::npos) shown.push_back(line);
    // Declining the first goes straight to the third; the second never reaches a panel.
    EXPECT_EQ(shown, (Lines{"Buy.InitPurchaseAsDefaultItemView(first)", "Buy.InitPurchaseAsDefaultItemView(third)"}));
    ads->grant = false;
    availability.affordable = true;
    // Choosing the offer, unlike the empty choice above, starts the purchase, here by watching an
    // ad.
    ShopBuyConfirmationPanelMediatorUI::last->choice(Offer("third", CurrencyType::Ads));
    rig.Frames(2);
    // Purchases are written to the same list, so a buy would appear as a second line.
    EXPECT_EQ(calls, (Lines{"ad 3"}));  // watched, not granted: nothing bought
}

TEST_F(MainRig, AGrantedAdBuysAFreeCopyAndWaitsForItsRewardAnimation) {
    Make();
    std::optional<bool> result;
    // The coroutine reads its captures through the lambda object, so run is a named local that
    // outlives it. The result stays empty until the purchase has finished.
    auto run = [&]() -> Tasks::Task<void> { result = co_await main->OnClickItemPurchase(Offer("pack", CurrencyType::Ads)); };
    auto task = run();
    // The ads double grants at once, so the purchase is already made before any frame. The number
    // after "for" is the currency of the product given to BuyProduct.
    EXPECT_EQ(calls, (Lines{"ad 3", "pack for 3"}));
    rig.Frame();
    EXPECT_FALSE(result.has_value());  // waits for the purchase's animation
    builder->root.SetActive(true);
    // This event ends the wait, and the purchase returns true within the next frame. Without it
    // the purchase would still be pending, as the check above shows.
    auto after = main->OnAfterBuyProductEvent(Offer("pack", CurrencyType::Free), 7);
    rig.Frame();
    EXPECT_EQ(result, std::optional<bool>(true));
}

}  // namespace
}  // namespace Halvrek::Client::Lobby::Testing::MainScreen
