// The battle variants' cells from the product's template take touches through the UI event system: a tap on
// a playable variant chooses it and closes the screen; a drag that starts on a cell scrolls the list instead.
#include <gtest/gtest.h>

#include "client/lobby/main/MainLobbyPanelMediatorUI.h"
#include "client/lobby/variants/BattleVariantButtonViewUI.h"
#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/Buttons.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "client/services/BattleVariantsDirector.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ScreenRect.h"
#include "tests/client/app/composition/product/ProductContent.h"
#include "tests/client/app/composition/support/LobbyStanding.h"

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

// A variant not playable yet shows its grey picture with its lock; a playable one its own picture alone.
TEST_F(ProductVariantTouchTest, ALockedVariantsCellShowsItsGreyPictureUnderItsLock) {
    Testing::Standing standing;
    standing.flagCapture = Testing::Standing::Variant::Locked;
    Testing::ServeStanding(*this, standing);
    auto screen = OpenVariants();
    ASSERT_NE(screen, nullptr);
    auto sprites = Lobby().Resolve<Lobby::LobbySpritesProvider>();
    int locked = 0, playable = 0;
    for (auto* item : screen->Items()) {
        const std::string mode = Lobby::BattleModeName(item->BattleMode());
        SCOPED_TRACE(mode);
        ASSERT_TRUE(item->_iconGSImage && !item->_iconImage.empty());
        EXPECT_EQ(item->_iconImage.front()->sprite, sprites->GetBattleVariantSprite(mode));
        EXPECT_EQ(item->_iconGSImage->sprite, sprites->GetBattleVariantGraySprite(mode));
        EXPECT_NE(item->_iconGSImage->sprite, sprites->GetBattleVariantGraySprite("default"));
        const bool usable = item->BattleVariant().Usable();
        EXPECT_EQ(item->_iconGSImage->gameObject().activeInHierarchy(), !usable);
        ++(usable ? playable : locked);
    }
    EXPECT_GT(locked, 0);
    EXPECT_GT(playable, 0);
}

// The main screen's mode button shows the current variant's picture and name; a variant chosen on the
// variants screen turns it: the old variant slides out for the new one, which it then shows alone.
TEST_F(ProductVariantTouchTest, TheMainScreensModeButtonShowsTheCurrentVariantAndTurnsToTheOneChosen) {
    using Extensions::StringExtensions::Localize;
    Testing::Standing standing;
    standing.flagCapture = Testing::Standing::Variant::Open;
    Testing::ServeStanding(*this, standing);
    auto main = OpenMain();
    ASSERT_NE(main, nullptr);
    for (int i = 0; i < 3; ++i) Frame();
    auto* view = Shown<Lobby::MainLobbyPanelViewUI>();
    ASSERT_NE(view, nullptr);
    Lobby::BattleVariantButtonViewUI* button = view->_battleVariantButtonViewUI;
    ASSERT_TRUE(button && button->_currentBattleVariantIcon && button->_currentBattleVariantNameText && button->_nextBattleVariantIcon);
    auto sprites = Lobby().Resolve<Lobby::LobbySpritesProvider>();
    auto director = App().Resolve<Services::BattleVariantsDirector>();
    ASSERT_EQ(director->CurrentBattleModeId(), 1) << "win points";
    struct Half {
        std::string icon, name;
        bool shown;
    };
    auto current = [&] {
        return Half{button->_currentBattleVariantIcon->sprite, button->_currentBattleVariantNameText->text,
                    button->_currentBattleVariantIcon->gameObject().activeInHierarchy()};
    };
    auto next = [&] {
        return Half{button->_nextBattleVariantIcon->sprite, button->_nextBattleVariantNameText->text,
                    button->_nextBattleVariantIcon->gameObject().activeInHierarchy()};
    };
    EXPECT_EQ(current().icon, sprites->GetBattleVariantSprite("WinPoints"));
    EXPECT_NE(current().icon, sprites->GetBattleVariantSprite("default"));
    EXPECT_EQ(current().name, Localize("BattleMode/WinPoints/Name"));
    EXPECT_FALSE(next().shown);

    // Flag capture chosen by a tap on its cell: the screen closes and the button turns.
    main->ClickMainLobbyPanelButton(Lobby::MainPanelAction::OnClickBattleVariants);
    Frame();
    Halvrek::UI::LayoutScreenCanvases(world);
    auto screen = Conductor()->GetActivePanel<Lobby::BattleVariantsLobbyPanelMediatorUI>();
    ASSERT_NE(screen, nullptr);
    Lobby::BattleVariantItemUI* cell = nullptr;
    for (auto* item : screen->Items())
        if (item->BattleMode() == 0) cell = item;
    ASSERT_NE(cell, nullptr);
    Input::EventSystem events(world);
    events.PointerDown(0, Middle(*cell));
    events.PointerUp(0, Middle(*cell));
    Frame();
    ASSERT_EQ(director->CurrentBattleModeId(), 0);
    ASSERT_TRUE(Testing::OnTop<Lobby::MainLobbyPanelMediatorUI>(*Conductor()));
    // The button pulses as the variant changes.
    auto* pulse = button->transform().parent()->gameObject().GetComponent<Halvrek::UI::Common::Buttons::TweenedButton>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_TRUE(pulse->ClickSequence() && pulse->ClickSequence()->IsActive());
    EXPECT_EQ(current().name, Localize("BattleMode/WinPoints/Name"));
    EXPECT_EQ(next().icon, sprites->GetBattleVariantSprite("FlagCapture"));
    EXPECT_EQ(next().name, Localize("BattleMode/FlagCapture/Name"));
    EXPECT_TRUE(next().shown);
    // The change ends within a second: flag capture alone.
    EXPECT_TRUE(FramesUntil([&] { return !next().shown; }, 5));
    EXPECT_EQ(current().icon, sprites->GetBattleVariantSprite("FlagCapture"));
    EXPECT_EQ(current().name, Localize("BattleMode/FlagCapture/Name"));
    EXPECT_TRUE(current().shown);
}

} // namespace
} // namespace Halvrek::Client
