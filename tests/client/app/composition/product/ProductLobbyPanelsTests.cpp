// The lobby's shop, consolation prize, card details and informer opened from the product's own templates,
// read by the production reader, each showing the model and answering its presses (the lobby's other
// screens: ProductLobbyScreensTests.cpp).
#include <gtest/gtest.h>

#include "tests/client/app/composition/product/ProductContent.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "client/hub/HubPayloads.h"
#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/main/MainLobbyPanelViewUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/progression/trophy_road/TrophyRoadLobbyPanelMediatorUI.h"
#include "client/quests/ui/WarPassLobbyPanelMediatorUI.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/ui/templates/LocalizationFile.h"
#include "client/quests/QuestUIAdapters.h"
#include "meta/model/hub/HubMethodId.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/popups/RewardPanels.h"
#include "client/shop/chests/OpenChestLobbyPanelUI.h"
#include "meta/model/MetaModel.h"
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"
#include "client/progression/datawipe/DataWipeReward.h"
#include "client/progression/options/DailyLoginRewardsPanel.h"
#include "client/progression/profile/ProfileLobbyPanel.h"
#include "client/social/friends/FriendNotifications.h"
#include "client/social/friends/FriendsPanelMediatorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/ui/lobby/LobbySettingsProvider.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/services/PlayerData.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/TemplateComponentTable.h"
#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/services/CardsDirector.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/app/composition/DialogFaces.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shop/ShopPanelMediatorUI.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/shop/ShopPanelViewUI.h"
#include "client/ui/lobby/Informer.h"
#include "client/shell/settings/SettingsProvider.h"
#include "meta/rules/loader/BuiltInGameSettings.h"
#include "meta/rules/settings/GameSettings.h"
#include "meta/rules/settings/battle/BattleMode.h"
#include "client/ui/UIFactory.h"
#include "client/ui/cards/UICardFactory.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/ui/dialogs/Dialogs.h"
#include "client/ui/templates/UIArt.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyStanding.h"
#include "tests/client/app/composition/LobbyCollectionRig.h"

namespace Halvrek::Client {
namespace {

using Testing::ProductTemplatesTest;

// The gold counter opens the shop from its product template: every page is the copy's own, and the
// built-in catalogue's offers fill the gems and gold pages with tiles of the product's tile templates,
// in catalogue order, the inactive offer left out.
TEST_F(ProductTemplatesTest, TheShopFillsItsPagesWithTheCataloguesOffersInTilesOfTheProductsTemplates) {
    using SharedLogic::Shop::ShopItemCategory;
    Testing::ServeStanding(*this, {230, 5000, 80, 180});
    // The shop sells the built-in settings' catalogue.
    const auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings);
    auto provider = App().Resolve<SettingsProvider>();
    auto settings = std::make_shared<SharedLogic::GameSettingsModels::GameSettings>(*provider->GameSettings());
    settings->shopProducts = builtIn.Settings->shopProducts;
    provider->SetGameSettings(settings);
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGold);
    ASSERT_NE(Conductor()->GetActivePanel<Shop::ShopPanelMediatorUI>(), nullptr);
    auto* view = Shown<Shop::ShopPanelViewUI>();
    ASSERT_NE(view, nullptr);
    auto tiles = [&](ShopItemCategory category) {
        std::vector<Shop::ShopItemViewUI*> found;
        for (const auto& page : view->categories)
            if (page.category == category && page.itemsContainer)
                for (auto* child : page.itemsContainer->children())
                    if (auto* tile = child->gameObject().GetComponent<Shop::ShopItemViewUI>(); tile && !child->gameObject().IsDestroyed())
                        found.push_back(tile);
        return found;
    };
    auto ids = [&](ShopItemCategory category) {
        std::vector<std::string> out;
        for (auto* tile : tiles(category)) out.push_back(tile->GetItemId());
        return out;
    };
    ASSERT_TRUE(FramesUntil([&] { return !ids(ShopItemCategory::Gems).empty() && !ids(ShopItemCategory::Gold).empty(); }, 30));
    EXPECT_EQ(ids(ShopItemCategory::Gems), std::vector<std::string>{"gems_small"});
    EXPECT_EQ(ids(ShopItemCategory::Gold), (std::vector<std::string>{"gold_pack", "gold_by_arena"}));
    // Every pack for sale shows what it gives (a gold pack whose amount ranged gave none for its gems).
    for (ShopItemCategory category : {ShopItemCategory::Gold, ShopItemCategory::Gems})
        for (Shop::ShopItemViewUI* tile : tiles(category)) {
            SCOPED_TRACE(tile->GetItemId());
            ASSERT_NE(tile->rewardAmountText, nullptr);
            EXPECT_TRUE(tile->rewardAmountText->gameObject().activeInHierarchy());
            EXPECT_NE(tile->rewardAmountText->text, "0");
        }

    // The pages and their tabs, in the file's order, are the copy's own objects.
    std::vector<ShopItemCategory> order;
    for (const auto& page : view->categories) {
        order.push_back(page.category);
        ASSERT_NE(page.itemsContainer, nullptr);
        ASSERT_NE(page.categoryToggle, nullptr);
        EXPECT_EQ(&page.itemsContainer->gameObject().world(), &world);
        EXPECT_TRUE(Lobby::FindDescendant(view->transform(), page.itemsContainer->gameObject().name()) == &page.itemsContainer->gameObject());
    }
    EXPECT_EQ(order, (std::vector<ShopItemCategory>{ShopItemCategory::SpecialOffers, ShopItemCategory::DailyOffers, ShopItemCategory::Gold,
                                                    ShopItemCategory::Gems}));
    EXPECT_EQ(view->startPage, ShopItemCategory::Gold);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});

    // The small gems pack's tile shows its amount and its price in money.
    Shop::ShopItemViewUI* pack = tiles(ShopItemCategory::Gems).front();
    ASSERT_NE(pack->rewardAmountText, nullptr);
    ASSERT_NE(pack->price, nullptr);
    EXPECT_EQ(Lobby::FindDescendant(pack->transform(), "rewardAmountText"), &pack->rewardAmountText->gameObject());
    EXPECT_EQ(pack->rewardAmountText->text, "80");
    EXPECT_EQ(pack->price->text, "0.99");
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), pack->gameObject()), std::vector<std::string>{});
}

// The built-in consolation prize after a lost battle: its panel pictures a chest, and the prize is one, so the
// claim closes the panel and opens the chest on the chest screen (the panel closes only for a chest).
TEST_F(ProductTemplatesTest, TheBuiltInConsolationPrizeIsAChestWhoseClaimClosesItsPanel) {
    const auto builtIn = SharedLogic::Settings::BuiltInGameSettings::Load();
    ASSERT_TRUE(builtIn.Settings);
    auto settings = NewGameSettings();
    settings->battleRewardSettings = builtIn.Settings->battleRewardSettings;
    settings->ChestSettings = builtIn.Settings->ChestSettings;
    App().Resolve<SettingsProvider>()->SetGameSettings(settings);
    SharedLogic::MetaModels::MetaModel model = NewPlayerModel(*settings, false);
    model.tutorials->HasConsolationPrize = true;
    hub.SetModelBytes(SharedLogic::Hub::WritePayload(model));
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto prize = Conductor()->GetActivePanel<Lobby::ConsolationPrizeLobbyPanelMediatorUI>();
    ASSERT_NE(prize, nullptr);
    auto* panel = Shown<Lobby::ConsolationPrizeLobbyPanelViewUI>();
    ASSERT_TRUE(panel && panel->ClaimRewardButton);
    // The chest it pictures is the prize's own (it showed another chest than the one the claim opens).
    ASSERT_TRUE(builtIn.Settings->battleRewardSettings && builtIn.Settings->battleRewardSettings->_consolationPrize);
    std::shared_ptr<const ChestViewSO> prizeView;
    ASSERT_TRUE(Lobby().Resolve<Lobby::LobbySettingsProvider>()->TryGetChest(
        builtIn.Settings->battleRewardSettings->_consolationPrize->Code.value_or(""), prizeView));
    auto* picture = Lobby::FindDescendant(panel->transform(), "Chest");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetComponent<::Halvrek::UI::Image>(), nullptr);
    EXPECT_EQ(picture->GetComponent<::Halvrek::UI::Image>()->sprite, prizeView->_ui._chestIcon);
    ASSERT_TRUE(panel->ClaimRewardButton->Press());
    EXPECT_TRUE(FramesUntil([&] { return !prize->IsActive(); }, 10)) << "the prize's panel stays up after its claim";
    EXPECT_TRUE(FramesUntil([&] { return Shown<Shop::OpenChestLobbyPanelViewUI>() != nullptr; }, 10));
}

// The card-info signal opens the card details from the product template: the copy's own widgets show the
// card's units and upgrade price, and its upgrade button buys the next grade when the player can pay.
TEST_F(ProductTemplatesTest, TheCardDetailsShowTheCardAndItsUpgradeButtonBuysTheNextGrade) {
    using Collection::CardInfoLobbyPanelViewUI;
    Testing::ServeOwnedCardsWithGold(*this, 100);
    ASSERT_NE(OpenMain(), nullptr);
    auto cards = App().Resolve<Cards::CardsDirector>();
    auto resources = App().Resolve<Services::PlayerResourceDirector>();
    Cards::Card* knight = cards->GetCard("knight");
    ASSERT_NE(knight, nullptr);
    const int32_t grade = knight->Grade(), price = knight->NextGradePrice();
    ASSERT_GT(price, 0);
    Lobby().Hub()->Fire(OpenCardInfoSignal{knight});
    Frame();  // the screen starts and listens to its buttons
    ASSERT_NE(Conductor()->GetActivePanel<Collection::CardInfoLobbyPanelMediatorUI>(), nullptr);
    auto* view = Shown<CardInfoLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
    auto text = [&](const char* name) {
        Engine::GameObject* object = Lobby::FindDescendant(view->transform(), name);
        auto* label = object ? object->GetComponent<Halvrek::UI::Text>() : nullptr;
        return label ? label->text : std::string("<none>");
    };
    // The knight's formation in the battle content has six units.
    EXPECT_EQ(text("_formationText"), "6");
    EXPECT_NE(text("_levelText").find(std::to_string(grade + 1)), std::string::npos) << text("_levelText");
    // The price reaches the copy's own cost label through the view's list, not the template's.
    ASSERT_EQ(view->_upgradeCostTexts.size(), 1u);
    EXPECT_EQ(Lobby::FindDescendant(view->transform(), "Cost"), &view->_upgradeCostTexts[0]->gameObject());
    EXPECT_EQ(text("Cost"), "<sprite=1> " + std::to_string(price));
    Engine::GameObject* upgrade = Lobby::FindDescendant(view->transform(), "Upgrade");
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(upgrade->GetComponent<Halvrek::UI::Button>()->Press());
    EXPECT_EQ(cards->GetCard("knight")->Grade(), grade + 1);
    EXPECT_EQ(resources->Gold(), 100 - price);
}

// The auto-battle button's tips (the battles left, or the ad that gives more) stand wholly on the screen, their
// texts on them, clear of the screen's other buttons (they hung below the button, off the screen's bottom).
TEST_F(ProductTemplatesTest, TheAutoBattleButtonsTipsStandOnTheScreenClearOfTheOtherButtons) {
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickAutoBattle);
    Frame();
    ASSERT_TRUE(view->_autoBattleAdsSoftTip && view->_autoBattleDescriptionSoftTip);
    EXPECT_NE(view->_autoBattleAdsSoftTip->activeSelf(), view->_autoBattleDescriptionSoftTip->activeSelf()) << "one tip shows";
    const Engine::Rect screen{0, 0, static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)};
    const auto overlap = [](const Engine::Rect& a, const Engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads ? "ads tip" : "description tip");
        view->SetActiveAutoBattleAdsSoftTip(ads);
        view->SetActiveAutoBattleDescriptionSoftTip(!ads);
        Engine::GameObject* tip = ads ? view->_autoBattleAdsSoftTip : view->_autoBattleDescriptionSoftTip;
        Halvrek::UI::LayoutScreenCanvases(world);
        const Engine::Rect on = Testing::ScreenRect(tip->transform());
        EXPECT_TRUE(Testing::RectInside(on, screen)) << on.x << "," << on.y << " " << on.width << "x" << on.height;
        std::vector<Halvrek::UI::Text*> texts;
        Lobby::CollectComponents(tip->transform(), texts);
        for (auto* text : texts) EXPECT_TRUE(Testing::RectInside(Testing::ScreenRect(text->transform()), on)) << text->gameObject().name();
        for (Lobby::LobbyMainPanelButton* button : view->mainPanelButtons) {
            bool onTip = false;
            for (const Engine::Transform* t = &button->transform(); t && !onTip; t = t->parent()) onTip = t == &tip->transform();
            if (!button->gameObject().activeInHierarchy() || onTip) continue;
            EXPECT_FALSE(overlap(Testing::ScreenRect(button->transform()), on)) << button->gameObject().name();
        }
    }
}

// A tap on an informer button opens the popup from its product template on the overlay layer: only the
// bubbles of the tapped code show, placed beside the button; a battle-mode bubble takes the texts of the
// player's mode; a tap outside the bubble closes it.
TEST_F(ProductTemplatesTest, TheInformerShowsTheTappedCodesBubbleBesideTheButtonAndATapOutsideClosesIt) {
    namespace Inf = UI::Lobby::Panels::Informer;
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    auto top = Lobby().Resolve<Lobby::TopLobbyConductorUI>();
    ASSERT_NE(top, nullptr);
    auto decks = Lobby().Resolve<Inf::IPlayerDecksBattleMode>();
    ASSERT_NE(decks, nullptr);
    const auto mode = decks->CurrentBattleMode();
    const std::string modeKey(SharedLogic::PlayerData::CardsData::EnumName(mode));
    LocalizationTable::Current().SetText("Informers/Lobby/mode-selector-informer/" + modeKey + "/Label", "This mode");
    struct Case {
        std::string code;
        std::vector<std::string> shown;
        Engine::Vector3 offset;
    };
    const std::vector<Case> cases{
        {"player-deck-informer", {"PlayerDeck"}, {0, -230, 0}},
        {"mode-selector-informer", {"ModeSelector"}, {0, -200, 0}},
        {"card-experience-info", {"CardExperience"}, {0, 190, 0}},
        {"no-such-informer", {}, {}},
    };
    const Engine::Vector3 tapped{300, 120, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Lobby().Hub()->Fire(Inf::OpenInformerPanelSignal{c.code, tapped});
        ASSERT_TRUE(Testing::OnTop<LobbyFaces::InformerLobbyPanelMediatorUI>(*top));
        // The popup starts, and wires its close control, on its first frame.
        Frame();
        auto* view = Shown<Inf::InformerLobbyPanelViewUI>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(UI::MissingLinks(*ProductionTemplateComponents(), view->gameObject()), std::vector<std::string>{});
        std::vector<Inf::InformerViewUI*> bubbles;
        Lobby::CollectComponents(view->transform(), bubbles);
        std::vector<std::string> shown;
        for (auto* bubble : bubbles)
            if (bubble->gameObject().activeInHierarchy()) {
                shown.push_back(bubble->gameObject().name());
                const Engine::Vector3 at = bubble->transform().position();
                const float factor = top->WidthFactor();
                EXPECT_NEAR(at.x, tapped.x + c.offset.x / factor, 0.01);
                EXPECT_NEAR(at.y, tapped.y + c.offset.y / factor, 0.01);
                if (c.code == "mode-selector-informer") {
                    EXPECT_EQ(bubble->_labelText.Get(*bubble)->text, "This mode");
                }
            }
        EXPECT_EQ(shown, c.shown);
        Engine::GameObject* closeArea = Lobby::FindDescendant(view->transform(), "CloseArea");
        ASSERT_NE(closeArea, nullptr);
        ASSERT_NE(closeArea->GetComponent<Halvrek::UI::Button>(), nullptr);
        closeArea->GetComponent<Halvrek::UI::Button>()->Press();
        Frame();
        EXPECT_FALSE(Testing::OnTop<LobbyFaces::InformerLobbyPanelMediatorUI>(*top));
    }
}

} // namespace
} // namespace Halvrek::Client
