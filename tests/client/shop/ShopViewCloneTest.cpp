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

}  // namespace
}  // namespace Halvrek::Testing
