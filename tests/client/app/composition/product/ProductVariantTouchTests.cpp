// The battle variants' cells from the product's template take touches through the UI event system: a tap on
// a playable variant chooses it and closes the screen; a drag that starts on a cell scrolls the list instead.
#include <gtest/gtest.h>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/services/BattleVariantsDirector.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScreenRect.h"
#include "tests/client/app/composition/product/ProductContent.h"

namespace Halvrek::Client {
namespace {

struct ProductVariantTouchTest : Testing::ProductTemplatesTest {
    // The variants screen opened from the main screen's mode button, laid out to the screen.
    std::shared_ptr<Lobby::BattleVariantsLobbyPanelMediatorUI> OpenVariants() {
        auto main = OpenMain();
        if (!main) return nullptr;
        main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickBattleVariants);
        Frame();
        Halvrek::UI::LayoutScreenCanvases(world);
        return Conductor()->GetActivePanel<Lobby::BattleVariantsLobbyPanelMediatorUI>();
    }
    // The middle of a cell on the screen, in pixels from the bottom-left.
    static Engine::Vector2 Middle(const Lobby::BattleVariantItemUI& item) {
        const Engine::Rect r = Halvrek::UI::ScreenRectOf(*dynamic_cast<const Engine::RectTransform*>(&item.transform()), nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A playable variant other than the current one (the current one when there is none).
    static Lobby::BattleVariantItemUI* Playable(const std::vector<Lobby::BattleVariantItemUI*>& items, int32_t current) {
        Lobby::BattleVariantItemUI* chosen = nullptr;
        for (auto* item : items) {
            const auto& v = item->BattleVariant();
            if (!v.Usable() || !v.isActive) continue;
            if (!chosen || v.battleMode != current) chosen = item;
        }
        return chosen;
    }
};

TEST_F(ProductVariantTouchTest, ATapOnAPlayableVariantsCellChoosesItAndClosesTheScreen) {
    auto screen = OpenVariants();
    ASSERT_NE(screen, nullptr);
    auto director = App().Resolve<Services::BattleVariantsDirector>();
    Lobby::BattleVariantItemUI* cell = Playable(screen->Items(), director->CurrentBattleModeId());
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->gameObject().GetComponent<Lobby::BattleVariantItemPointerUI>(), nullptr);
    const int32_t mode = cell->BattleMode();

    Input::EventSystem events(world);
    const Engine::Vector2 at = Middle(*cell);
    ASSERT_TRUE(events.IsOverUI(at));
    events.PointerDown(0, at);
    events.PointerUp(0, {at.x + 2, at.y});  // a tap may wobble less than the drag threshold
    Frame();
    EXPECT_EQ(director->CurrentBattleModeId(), mode);
    EXPECT_EQ(Conductor()->GetActivePanel<Lobby::BattleVariantsLobbyPanelMediatorUI>(), nullptr);
}

TEST_F(ProductVariantTouchTest, ADragThatStartsOnACellScrollsTheListAndChoosesNothing) {
    auto screen = OpenVariants();
    ASSERT_NE(screen, nullptr);
    auto* view = Shown<Lobby::BattleVariantsLobbyPanelViewUI>();
    ASSERT_TRUE(view && view->_scrollRect && view->_scrollRect->content);
    auto director = App().Resolve<Services::BattleVariantsDirector>();
    const int32_t before = director->CurrentBattleModeId();
    Lobby::BattleVariantItemUI* cell = nullptr;
    for (auto* item : screen->Items())
        if (item->BattleMode() != before) cell = item;
    ASSERT_NE(cell, nullptr);
    // Unrestricted, so that the list keeps where the drag left it whatever the content's width.
    view->_scrollRect->movementType = Halvrek::UI::ScrollRect::MovementType::Unrestricted;
    const float start = view->_scrollRect->content->anchoredPosition().x;

    Input::EventSystem events(world);
    const Engine::Vector2 at = Middle(*cell);
    events.PointerDown(0, at);
    events.PointerMove(0, {at.x - 40, at.y});
    events.PointerMove(0, {at.x - 120, at.y});
    events.PointerUp(0, {at.x - 120, at.y});
    Frame();
    EXPECT_EQ(director->CurrentBattleModeId(), before);
    EXPECT_NE(Conductor()->GetActivePanel<Lobby::BattleVariantsLobbyPanelMediatorUI>(), nullptr);
    EXPECT_LT(view->_scrollRect->content->anchoredPosition().x, start - 50) << "moved left with the pointer";
}

} // namespace
} // namespace Halvrek::Client
