// The shop's pager: its active pages stand side by side one pager width plus the gap apart, the strip
// holding them moves the current page onto the pager, and the tabs follow the page and lead to theirs.
#include "client/shop/ShopPanelViewUI.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Testing {
namespace {

namespace Shop = Client::Shop;
using SharedLogic::Shop::ShopItemCategory;

class CategoryPagerTest : public ::testing::Test {
protected:
    CategoryPagerTest() : world(loop) {
        Engine::GameObject& root = world.CreateUIObject("pager");
        static_cast<Engine::RectTransform&>(root.transform()).sizeDelta = {1000, 500};
        pager = &root.AddComponent<Shop::CategoryPager>();
        pager->pageGap = 100;
        strip = &Child("Pages", root);
        Engine::GameObject& tabs = world.CreateUIObject("Tabs");
        for (ShopItemCategory c : {ShopItemCategory::Gold, ShopItemCategory::DailyOffers, ShopItemCategory::Gems}) {
            Engine::GameObject& page = Child("page", *strip);
            page.AddComponent<Shop::ShopCategory>().category = c;
            pages.push_back(&static_cast<Engine::RectTransform&>(page.transform()));
            toggles.push_back(&Child("tab", tabs).AddComponent<UI::Toggle>());
        }
        pager->pages = pages;
        pager->toggles = toggles;
        loop.RunFrame(0.1);
    }
    Engine::GameObject& Child(const char* name, Engine::GameObject& parent) {
        Engine::GameObject& child = world.CreateUIObject(name);
        child.transform().SetParent(&parent.transform());
        return child;
    }
    float StripX() const { return strip->transform().localPosition().x; }
    Tasks::FrameLoop loop;
    Engine::World world;
    Shop::CategoryPager* pager = nullptr;
    Engine::GameObject* strip = nullptr;
    std::vector<Engine::RectTransform*> pages;
    std::vector<UI::Toggle*> toggles;
};

// The daily page is hidden: gold and gems stand at 0 and 1100, an unknown category goes to the first page.
TEST_F(CategoryPagerTest, GoingToACategoryMovesItsPageOnAndLightsItsTab) {
    pages[1]->gameObject().SetActive(false);
    toggles[1]->gameObject().SetActive(false);
    pager->Reinitialize();
    EXPECT_FLOAT_EQ(pages[0]->localPosition().x, 0);
    EXPECT_FLOAT_EQ(pages[2]->localPosition().x, 1100);
    const struct {
        ShopItemCategory category;
        int32_t page;
        float stripX;
        bool goldLit, gemsLit;
    } cases[] = {{ShopItemCategory::Gems, 1, -1100, false, true},
                 {ShopItemCategory::Gold, 0, 0, true, false},
                 {ShopItemCategory::Gems, 1, -1100, false, true},
                 {ShopItemCategory::DailyOffers, 0, 0, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        pager->GoToPage(c.category);
        EXPECT_EQ(pager->currentPage, c.page);
        EXPECT_FLOAT_EQ(StripX(), c.stripX);
        loop.RunFrame(0.1);
        EXPECT_EQ(toggles[0]->isOn(), c.goldLit);
        EXPECT_EQ(toggles[2]->isOn(), c.gemsLit);
    }
}

// A tab press brings its page on; while building locks the tabs, the lit tab stays as it was.
TEST_F(CategoryPagerTest, ATabPressBringsItsPageOnAndTheLockKeepsTheLitTab) {
    pager->Reinitialize();
    ASSERT_TRUE(toggles[2]->Press());
    EXPECT_EQ(pager->currentPage, 2);
    EXPECT_FLOAT_EQ(StripX(), -2200);
    EXPECT_FALSE(toggles[0]->isOn());
    toggles[2]->Press();  // the lit tab pressed again
    loop.RunFrame(0.1);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(pager->currentPage, 2);

    pager->lockTabUpdate = true;
    pager->GoToPage(ShopItemCategory::Gold);
    loop.RunFrame(0.1);
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    pager->lockTabUpdate = false;
    loop.RunFrame(0.1);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
}

}  // namespace
}  // namespace Halvrek::Testing
