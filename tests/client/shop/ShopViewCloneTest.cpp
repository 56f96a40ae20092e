// A shop view made from its template takes its widgets from the clone: a press on the clone's button, a
// text set on the clone's label and a tile spawned into the clone's page never reach the template.
#include <gtest/gtest.h>

#include <functional>

#include "client/lobby/popups/LobbyPopups.h"
#include "client/shop/ShopBuyConfirmationPanelMediatorUI.h"
#include "client/shop/ShopPanelViewUI.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;
using Engine::GameObject;
using SharedLogic::Shop::ShopItemCategory;

GameObject& Child(GameObject& parent, const char* name) {
    GameObject& object = parent.world().CreateUIObject(name);
    object.transform().SetParent(&parent.transform());
    return object;
}

// Whether the object lies in the hierarchy under the root (the root included).
bool Under(const Engine::Component* part, const GameObject& root) {
    for (const Engine::Transform* t = part ? &part->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

TEST(ShopViewCloneTest, EachViewsWidgetsAreTheClonesOwn) {
    struct Row {
        const char* view;
        // Builds the template under the root, its fields set to the template's objects; answers the fields
        // of the view on a root as components.
        std::function<void(GameObject&)> build;
        std::function<std::vector<const Engine::Component*>(GameObject&)> fields;
    };
    const std::vector<Row> rows = {
        {"tile",
         [](GameObject& root) {
             auto& buy = Child(root, "buyButton").AddComponent<UI::Button>();
             auto& price = Child(root, "price").AddComponent<UI::Text>();
             auto& tile = root.AddComponent<Shop::ShopItemViewUI>();
             tile.buyButton = &buy;
             tile.price = &price;
         },
         [](GameObject& root) -> std::vector<const Engine::Component*> {
             auto* tile = root.GetComponent<Shop::ShopItemViewUI>();
             return {tile->buyButton, tile->price};
         }},
        {"confirmation",
         [](GameObject& root) {
             auto& confirm = Child(root, "confirmButton").AddComponent<UI::Button>();
             auto& price = Child(root, "priceText").AddComponent<UI::Text>();
             auto& dialog = root.AddComponent<Shop::ShopBuyConfirmationPanelViewUI>();
             dialog.confirmButton = &confirm;
             dialog.priceText = &price;
         },
         [](GameObject& root) -> std::vector<const Engine::Component*> {
             auto* dialog = root.GetComponent<Shop::ShopBuyConfirmationPanelViewUI>();
             return {dialog->confirmButton, dialog->priceText};
         }},
        {"shop",
         [](GameObject& root) {
             auto& content = Child(root, "shopCanvasGroup").AddComponent<UI::CanvasGroup>();
             GameObject& page = Child(content.gameObject(), "GoldPage");
             page.AddComponent<Shop::ShopCategory>().category = ShopItemCategory::Gold;
             GameObject& message = Child(root, "messageDisplayUI");
             auto& display = message.AddComponent<Client::Lobby::MessageDisplayUI>();
             auto& view = root.AddComponent<Shop::ShopPanelViewUI>();
             view.shopCanvasGroup = &content;
             view.messageDisplayUI = &display;
             view.categories = {{ShopItemCategory::Gold, dynamic_cast<Engine::RectTransform*>(&page.transform()), nullptr}};
         },
         [](GameObject& root) -> std::vector<const Engine::Component*> {
             auto* view = root.GetComponent<Shop::ShopPanelViewUI>();
             return {view->shopCanvasGroup, view->messageDisplayUI, view->categories.at(0).itemsContainer};
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.view);
        Engine::Testing::Rig rig;
        GameObject& original = rig.world.CreateUIObject("Template");
        row.build(original);
        GameObject& clone = rig.world.Instantiate(original);
        for (const Engine::Component* field : row.fields(original)) EXPECT_TRUE(Under(field, original));
        for (const Engine::Component* field : row.fields(clone)) EXPECT_TRUE(Under(field, clone));
    }
}

// A countdown label of the UI kit as a component, noting what it was asked to show.
struct CountdownLabel final : Engine::Cloneable<CountdownLabel>, Shop::IRichTextTimer {
    void SetDaysTimer(Wire::DateTime end, std::function<void()>) override { daysEnd = end; }
    void StartTimer(Wire::TimeSpan d, std::function<void()>) override { duration = d; }
    void StopTimer() override {}
    Wire::DateTime daysEnd;
    Wire::TimeSpan duration;
};

// The tab toggles, the pager's pages and the tiles' timers of a clone are its own: driving the clone
// changes its widgets and leaves the template's as they were.
TEST(ShopViewCloneTest, AClonesTabsPagesAndTimersAreItsOwn) {
    Engine::Testing::Rig rig;
    GameObject& original = rig.world.CreateUIObject("Shop");
    GameObject& tabs = Child(original, "Tabs");
    auto& goldToggle = Child(tabs, "GoldTab").AddComponent<UI::Toggle>();
    auto& goldLabel = Child(goldToggle.gameObject(), "Label").AddComponent<UI::Text>();
    auto& goldAnim = goldToggle.gameObject().AddComponent<Shop::ShopCategoryAnim_Toggle>();
    goldAnim.toggle = &goldToggle;
    goldAnim.text = &goldLabel;
    auto& gemsToggle = Child(tabs, "GemsTab").AddComponent<UI::Toggle>();
    auto& pager = Child(original, "pager").AddComponent<Shop::CategoryPager>();
    GameObject& goldPage = Child(pager.gameObject(), "GoldPage");
    goldPage.AddComponent<Shop::ShopCategory>().category = ShopItemCategory::Gold;
    GameObject& gemsPage = Child(pager.gameObject(), "GemsPage");
    gemsPage.AddComponent<Shop::ShopCategory>().category = ShopItemCategory::Gems;
    const auto rect = [](GameObject& o) { return dynamic_cast<Engine::RectTransform*>(&o.transform()); };
    pager.pages = {rect(goldPage), rect(gemsPage)};
    pager.toggles = {&goldToggle, &gemsToggle};
    auto& view = original.AddComponent<Shop::ShopPanelViewUI>();
    view.pager = &pager;
    view.categories = {{ShopItemCategory::Gold, rect(goldPage), &goldToggle}, {ShopItemCategory::Gems, rect(gemsPage), &gemsToggle}};
    GameObject& tileObject = Child(gemsPage, "Tile");
    auto& timer = Child(tileObject, "timeLimitPanel").AddComponent<CountdownLabel>();
    GameObject& timerRoot = Child(tileObject, "rootTimerGO");
    timerRoot.SetActive(false);
    auto& tile = tileObject.AddComponent<Shop::ShopItemViewUI>();
    tile.timeLimitPanel = &timer;
    tile.rootTimerGO = &timerRoot;
    const Mathf::Color offColour = goldLabel.color;

    GameObject& clone = rig.world.Instantiate(original);
    auto& cloneView = *clone.GetComponent<Shop::ShopPanelViewUI>();
    ASSERT_NE(cloneView.pager, nullptr);
    ASSERT_NE(cloneView.pager, &pager);
    auto* clonePager = cloneView.pager;

    // Emptying the clone's gold category hides its own page and tab; the pager then starts at the gems.
    cloneView.HideEmptyCategory(cloneView.categories.at(0));
    ASSERT_EQ(clonePager->ActivePages().size(), 1u);
    EXPECT_TRUE(Under(clonePager->ActivePages()[0], clone));
    EXPECT_EQ(clonePager->ActivePages()[0]->gameObject().name(), "GemsPage");
    EXPECT_FALSE(cloneView.categories.at(0).categoryToggle->gameObject().activeSelf());
    EXPECT_TRUE(goldToggle.gameObject().activeSelf());
    EXPECT_TRUE(goldPage.activeSelf());
    EXPECT_EQ(pager.ActivePages().size(), 2u);
    cloneView.ShowCategory(cloneView.categories.at(0));
    cloneView.GoToPage(ShopItemCategory::Gems);
    EXPECT_EQ(clonePager->currentPage, 1);
    EXPECT_EQ(pager.currentPage, 0);

    // Switching the clone's tab on colours the clone's label only.
    for (auto* toggle : clonePager->toggles) EXPECT_TRUE(Under(toggle, clone));
    clonePager->toggles.at(0)->SetIsOn(true);
    const auto* cloneAnim = clonePager->toggles.at(0)->gameObject().GetComponent<Shop::ShopCategoryAnim_Toggle>();
    ASSERT_NE(cloneAnim, nullptr);
    ASSERT_TRUE(Under(cloneAnim->text, clone));
    EXPECT_EQ(cloneAnim->text->color, goldAnim.colorOn);
    EXPECT_EQ(goldLabel.color, offColour);
    EXPECT_FALSE(goldToggle.isOn());

    // A time-limited product starts the clone's tile timer and shows the clone's timer root.
    auto* cloneTile = clone.GetComponentInChildren<Shop::ShopItemViewUI>();
    ASSERT_NE(cloneTile, nullptr);
    Shop::PurchasableProduct product;
    product.productId = "gems_small";
    product.endSale = Wire::DateTime(2027, 1, 2);
    cloneTile->UpdateState(product);
    ASSERT_TRUE(Under(dynamic_cast<CountdownLabel*>(cloneTile->timeLimitPanel), clone));
    EXPECT_EQ(dynamic_cast<CountdownLabel*>(cloneTile->timeLimitPanel)->daysEnd, product.endSale);
    EXPECT_TRUE(cloneTile->rootTimerGO->activeSelf());
    EXPECT_EQ(timer.daysEnd, Wire::DateTime());
    EXPECT_FALSE(timerRoot.activeSelf());
}

}  // namespace
}  // namespace Halvrek::Testing
