// The shop screen and its purchase confirmation over the lobby's real shop, currencies and model: each
// shop opener shows the settings' offers on their pages, a confirmed purchase for gold runs the real
// purchase command, and too little gold shows the refusal and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "meta/model/hub/HubMethodId.h"

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/popups/LobbyPopups.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/services/PlayerResourceDirector.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/shop/ShopBuyConfirmationPanelMediatorUI.h"
#include "client/shop/ShopPanelMediatorUI.h"
#include "tests/client/hub/support/TestHubServer.h"
#include "tests/client/app/composition/LobbyFrameRig.h"
#include "tests/client/app/composition/support/LobbyOffers.h"

namespace Halvrek::Client {
namespace {

using SharedLogic::Shop::ShopItemCategory;

Engine::GameObject& Child(Engine::Transform& parent, const char* name) {
    Engine::GameObject& object = parent.gameObject().world().CreateUIObject(name);
    object.transform().SetParent(&parent);
    return object;
}

// The shop's template: a page for gems and one for gold, and the message line; the confirmation's price,
// amount and buttons; the offers' tile with its buy button.
void FillShopTemplates(const std::string& kind, Engine::GameObject& root) {
    using Halvrek::UI::Button;
    using Halvrek::UI::Text;
    // The kinds are matched one by one, and a kind that matches none of them leaves the root as it
    // was.
    if (kind == "ShopPanel") {
        Engine::GameObject& content = Child(root.transform(), "shopCanvasGroup");
        content.AddComponent<Halvrek::UI::CanvasGroup>();
        std::vector<Shop::ItemsCategory> pages;
        // Special offers and resources get no page here, so for the openers that lead to them the
        // test can check the start page but no tiles of their own.
        for (auto [name, category] : {std::pair{"GemsPage", ShopItemCategory::Gems}, std::pair{"GoldPage", ShopItemCategory::Gold}}) {
            Engine::GameObject& page = Child(content.transform(), name);
            page.AddComponent<Shop::ShopCategory>().category = category;
            Child(page.transform(), "Header");
            // The page's own transform serves as the items container, so "Header" sits among the
            // offer tiles; Tiles passes over it because it carries no ShopItemViewUIBase.
            pages.push_back({category, dynamic_cast<Engine::RectTransform*>(&page.transform()), nullptr});
        }
        Engine::GameObject& message = Child(root.transform(), "messageDisplayUI");
        Child(message.transform(), "_MessageText").AddComponent<Text>();
        message.AddComponent<Lobby::MessageDisplayUI>();
        // AddComponent returns the new view, so the pages are collected first and handed over in
        // one assignment.
        root.AddComponent<Shop::ShopPanelViewUI>().categories = pages;
    }
    if (kind == "ShopBuyConfirmationPanel") {
        for (const char* button : {"confirmButton", "closeButton"}) Child(root.transform(), button).AddComponent<Button>();
        for (const char* text : {"priceText", "rewardAmountText"}) Child(root.transform(), text).AddComponent<Text>();
        root.AddComponent<Shop::ShopBuyConfirmationPanelViewUI>();
    }
    if (kind == "CurrencyPackUI") {
        Child(root.transform(), "buyButton").AddComponent<Button>();
        Child(root.transform(), "price").AddComponent<Text>();
        root.AddComponent<Shop::ShopItemViewUI>();
    }
}

struct LobbyShopScreenTest : Testing::LobbyFrameTest {
    void SetUp() override {
        auto entries = Testing::ClientContentWith({"ShopPanel", "ShopBuyConfirmationPanel"});
        // The offers' tile is added by its own key, and its last string is the kind that
        // FillShopTemplates compares to build the buy button and price.
        entries.push_back({Testing::OfferTileKey, "CurrencyPackUI.bin", {}, "CurrencyPackUI"});
        StageContent(entries);
        LobbyFrameTest::SetUp();
    }
    // Wraps the plain lobby reader instead of replacing it: the plain fill runs first, then the
    // shop's parts are added to the same root. Both lambdas capture by value, since they are
    // called after Views has returned, and the kind is copied out of the asset for the same
    // reason.
    TemplatesProvider::TemplateReader Views() override {
        auto plain = Testing::LobbyViews();
        return [plain](const Asset& asset) -> std::function<void(Engine::GameObject&)> {
            auto fill = plain(asset);
            const std::string kind = asset.bytes;
            return [fill, kind](Engine::GameObject& root) {
                fill(root);
                FillShopTemplates(kind, root);
            };
        };
    }
    // The balances are served before the model and the lobby load. The checks are EXPECT because
    // gtest's ASSERT macros need a void function; each test therefore asserts that the returned
    // panel is not null before using it.
    std::shared_ptr<Lobby::MainLobbyPanelMediatorUI> OpenMain(int32_t gold, int32_t gems) {
        Testing::ServeShop(*this, gold, gems);
        LoadReturningPlayersModel();
        EXPECT_EQ(client->LoadLobbyScene(), std::vector<std::string>{});
        EXPECT_TRUE(MainPanelShown());
        return Conductor()->GetActivePanel<Lobby::MainLobbyPanelMediatorUI>();
    }
    // Returns the first view of the type that is active in the hierarchy, or null, so a view left
    // in the scene but hidden is not taken for the one on screen.
    template <class TView>
    TView* Shown() {
        std::vector<TView*> views;
        Lobby::CollectComponents(*Lobby().Resolve<LobbySceneObject>()->Root(), views);
        for (auto* view : views)
            if (view->gameObject().activeInHierarchy()) return view;
        return nullptr;
    }
    // The offers shown on the shop's page, once the screen has built.
    std::vector<std::string> Tiles(ShopItemCategory category) {
        // An empty list stands both for no shop on screen and for a page without tiles, which lets
        // ShopBuilt poll from the first frame without a separate check.
        std::vector<std::string> ids;
        auto* view = Shown<Shop::ShopPanelViewUI>();
        if (!view) return ids;
        for (const auto& page : view->categories)
            if (page.category == category && page.itemsContainer)
                for (auto* child : page.itemsContainer->children())
                    if (auto* tile = child->gameObject().GetComponent<Shop::ShopItemViewUIBase>()) ids.push_back(tile->GetItemId());
        return ids;
    }
    // Exactly one offer on each page is required, so a duplicated tile keeps this false just as a
    // missing one does.
    bool ShopBuilt() { return Tiles(ShopItemCategory::Gems).size() == 1 && Tiles(ShopItemCategory::Gold).size() == 1; }
    std::string Text(Engine::Component* view, const char* name) {
        Engine::GameObject* object = view ? Lobby::FindDescendant(view->transform(), name) : nullptr;
        auto* text = object ? object->GetComponent<Halvrek::UI::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Presses the buy button of the gems offer's tile and confirms in the dialog that opens.
    bool BuyGemsAndConfirm() {
        auto* view = Shown<Shop::ShopPanelViewUI>();
        if (!view) return false;
        // Finding no tile is not reported here; without a press no dialog opens, and the wait
        // below returns false.
        for (const auto& page : view->categories)
            if (page.category == ShopItemCategory::Gems)
                for (auto* child : page.itemsContainer->children())
                    if (auto* tile = child->gameObject().GetComponent<Shop::ShopItemViewUI>(); tile && tile->buyButton)
                        tile->buyButton->Press();
        if (!FramesUntil([&] { return Conductor()->GetActivePanel<Shop::ShopBuyConfirmationPanelMediatorUI>() != nullptr; }, 5)) return false;
        auto* dialog = Shown<Shop::ShopBuyConfirmationPanelViewUI>();
        // The amount and the confirm button are set up a frame after the price.
        if (!dialog || !FramesUntil([&] { return Text(dialog, "rewardAmountText") == std::to_string(Testing::GemsForGoldAmount); }, 5))
            return false;
        // A wrong price fails the test but still lets the confirmation go on, while the steps that
        // return false stop it. True means the confirm button took the press, not that the
        // purchase succeeded.
        EXPECT_EQ(Text(dialog, "priceText"), std::to_string(Testing::GemsForGoldPrice));
        return dialog->confirmButton && dialog->confirmButton->Press();
    }
};

// All four openers run in one lobby against the same main panel, so each pass has to leave the
// stack as it found it.
TEST_F(LobbyShopScreenTest, EachShopOpenerShowsTheSettingsOffersFromItsPage) {
    struct Row {
        const char* opener;
        Lobby::MainPanelAction press;
        ShopItemCategory page;
    };
    const std::vector<Row> rows = {
        {"shop button", Lobby::MainPanelAction::OnClickShop, ShopItemCategory::SpecialOffers},
        {"gold counter", Lobby::MainPanelAction::OnClickGold, ShopItemCategory::Gold},
        {"gem counter", Lobby::MainPanelAction::OnClickGem, ShopItemCategory::Gems},
        {"token doublers", Lobby::MainPanelAction::OnClickBuyTokenDoublers, ShopItemCategory::Resources},
    };
    auto main = OpenMain(150, 5);
    ASSERT_NE(main, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.opener);
        main->ClickMainLobbyPanelButton(row.press);
        auto shop = Conductor()->GetActivePanel<Shop::ShopPanelMediatorUI>();
        ASSERT_NE(shop, nullptr);
        // Stack names the shop just "other", so it is the typed panel lookup above that proves
        // which screen opened.
        EXPECT_EQ(Stack(), (std::vector<std::string>{"Main", "other"}));
        // Tiles appear some frames after the panel opens. This has to be an ASSERT: once it holds,
        // a shop view is on screen, which the unchecked Shown call below relies on.
        ASSERT_TRUE(FramesUntil([&] { return ShopBuilt(); }, 5));
        EXPECT_EQ(Tiles(ShopItemCategory::Gems), std::vector<std::string>{Testing::GemsForGoldOffer});
        EXPECT_EQ(Tiles(ShopItemCategory::Gold), std::vector<std::string>{Testing::GoldForGemsOffer});
        EXPECT_EQ(Shown<Shop::ShopPanelViewUI>()->startPage, row.page);
        // Home brings the stack back to the main panel alone; without it the next opener would
        // stack a second shop over this one.
        Lobby().Hub()->Fire(Lobby::NavigationButtonClickSignal{Lobby::NavigationButtonType::Home});
        EXPECT_EQ(Stack(), std::vector<std::string>{"Main"});
    }
}

TEST_F(LobbyShopScreenTest, AConfirmedPurchaseForGoldPaysThePriceAndGrantsTheGems) {
    auto main = OpenMain(150, 5);
    ASSERT_NE(main, nullptr);
    auto resources = Lobby().Resolve<Services::PlayerResourceDirector>();
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGem);
    ASSERT_TRUE(FramesUntil([&] { return ShopBuilt(); }, 5));
    ASSERT_TRUE(BuyGemsAndConfirm());
    // Only the gold is waited for. The gems are read straight afterwards, so the price and the
    // grant are expected to land together.
    EXPECT_TRUE(FramesUntil([&] { return resources->Gold() == 150 - Testing::GemsForGoldPrice; }, 5));
    EXPECT_EQ(resources->Gems(), 5 + Testing::GemsForGoldAmount);
    // The purchase goes on to its confirmation to the hub once the model has paid it.
    EXPECT_TRUE(FramesUntil([&] {
        // The calls are held in a local so that begin and end belong to the same container.
        const auto calls = hub.Calls();
        return std::any_of(calls.begin(), calls.end(),
                           [](const auto& call) { return call.methodId == SharedLogic::Hub::HubMethods::ConfirmPurchase; });
    }, 5));
    // The dialog has closed by now, while the shop beneath it is still open.
    EXPECT_EQ(Conductor()->GetActivePanel<Shop::ShopBuyConfirmationPanelMediatorUI>(), nullptr);
    EXPECT_NE(Conductor()->GetActivePanel<Shop::ShopPanelMediatorUI>(), nullptr);
}

// This test and the one before bracket the price: GemsForGoldPrice must be more than 60 for the
// refusal here and at most 150 for the purchase there. Changing it beyond that range breaks one of
// them.
TEST_F(LobbyShopScreenTest, TooLittleGoldShowsTheRefusalAndChangesNothing) {
    auto main = OpenMain(60, 5);
    ASSERT_NE(main, nullptr);
    auto resources = Lobby().Resolve<Services::PlayerResourceDirector>();
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickGem);
    ASSERT_TRUE(FramesUntil([&] { return ShopBuilt(); }, 5));
    // Also true with too little gold, because the dialog opens and its button can be pressed; the
    // refusal comes after the press.
    ASSERT_TRUE(BuyGemsAndConfirm());
    auto* shop = Shown<Shop::ShopPanelViewUI>();
    ASSERT_NE(shop, nullptr);
    // The message is read from the shop's view, not the dialog's. Waiting for it first means the
    // balances below are compared after the refusal, not before the purchase was tried.
    EXPECT_TRUE(FramesUntil([&] { return Text(shop, "_MessageText") == "Not enough currency!"; }, 5));
    EXPECT_EQ(resources->Gold(), 60);
    EXPECT_EQ(resources->Gems(), 5);
}

} // namespace
} // namespace Halvrek::Client
