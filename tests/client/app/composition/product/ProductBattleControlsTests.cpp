// The battle screen's own controls on the product's templates, pressed where the player sees them: the
// emoji button opens its fan, an emoji picked from it goes to the battle and comes back over the player's
// name plate; the auto-battle button hands the player's army to the computer, which then plays the
// player's cards, and the speed button, shown once auto battle is on, steps the battle through its
// speeds, each running that many times the battle's time in the frames one speed ran. An order arrow drawn from the
// player's squad to an enemy squad marks the enemy's banner as its target while the arrow is on it.
#include <optional>
#include <string>
#include <vector>

#include "client/battle/hud/AutoBattleControlViewUI.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/views/BattleSession.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/Buttons.h"
#include "platform/simkit/SimulationSession.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Widgets.h"
#include "sim/schema/frame/FrameGlobals.h"
#include "tests/client/app/composition/product/ProductBattleRig.h"

namespace Halvrek::Client::Testing {
namespace {

using Battle::Hud::BattleMainPanelButtonAction;
using Strings = std::vector<std::string>;

struct ProductBattleControlsTest : ProductBattleTest {
    // The content's two starting emojis in the player's emoji deck, auto battle offered in every variant.
    void GiveSettings() override { GiveAutoBattleSettingsWithEmojis({"hello", "thanks"}, {{"knight", 6}, {"archer", 6}}); }

    // A frame with the canvases laid out after it, as the host lays them out for each drawn frame.
    void DrawnFrame() {
        Frame();
        Halvrek::UI::LayoutScreenCanvases(world);
    }
    // A finger put down on the middle of the widget as it is drawn and lifted there, a frame after.
    // False when the widget is not drawn or not on the screen.
    bool Tap(const Engine::Transform* widget) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(widget);
        if (rect == nullptr || !rect->gameObject().activeInHierarchy()) return false;
        DrawnFrame();
        const Engine::Rect r = Halvrek::UI::ScreenRectOf(*rect, nullptr);
        const Engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(world.screen.width) || at.y > static_cast<float>(world.screen.height)) return false;
        events.PointerDown(0, at);
        DrawnFrame();
        events.PointerUp(0, at);
        DrawnFrame();
        return true;
    }

    // The HUD's button of that action.
    const Engine::Transform* PanelButton(BattleMainPanelButtonAction action) {
        auto* hud = MainView();
        if (hud == nullptr) return nullptr;
        for (Engine::GameObject* o : world.Objects()) {
            auto* button = o->GetComponent<Halvrek::UI::Common::Buttons::BattleMainPanelButton>();
            if (button == nullptr || button->_action != action) continue;
            for (const Engine::Transform* p = &o->transform(); p; p = p->parent())
                if (p == &hud->transform()) return &o->transform();
        }
        return nullptr;
    }

    // The squads of the player's side on the field.
    int32_t OwnSquads() {
        int32_t count = 0;
        for (const auto& troop : Manager()->Troops)
            if (troop && troop->isLocalTeam && troop->IsSquad()) ++count;
        return count;
    }

    // Seconds of the battle's clock over that many frames.
    double ClockOver(int32_t frames) {
        auto session = client->Application().Resolve<Battle::IBattleSession>();
        const auto clock = [&] { return session->RunningSession()->VerifiedFrame().Global<Systems::FrameGlobals>().BattleController.Time; };
        const SimKit::FixedPoint from = clock();
        for (int32_t i = 0; i < frames; ++i) DrawnFrame();
        return static_cast<double>((clock() - from).RawValue) / 65536.0;
    }
};

TEST_F(ProductBattleControlsTest, TheEmojiButtonOpensItsFanAndAPickedEmojiShowsOverThePlayersPlate) {
    auto* hud = StartRunning("archer,0,1;knight,0,1", "knight,0,1;archer,0,1");
    ASSERT_NE(hud, nullptr);
    auto* hand = hud->HandView();
    ASSERT_NE(hand, nullptr);
    Engine::GameObject* fan = hand->_emojiSettings._slotRoot.Get(*hand);
    ASSERT_NE(fan, nullptr);
    EXPECT_FALSE(fan->activeInHierarchy());
    EXPECT_EQ(FanEmojis(0), Strings{"hello"});
    EXPECT_EQ(FanEmojis(1), Strings{"thanks"});
    EXPECT_EQ(FanEmojis(2), Strings{});

    ASSERT_TRUE(Tap(hand->_emojiSettings._root.Get(*hand))) << "the emoji button is not on the screen";
    EXPECT_TRUE(fan->activeInHierarchy());
    for (int i = 0; i < 30; ++i) DrawnFrame();  // the fan opens
    Engine::Transform* slot = hand->GetEmojiParent(1);
    ASSERT_TRUE(slot != nullptr && slot->childCount() > 0);
    ASSERT_TRUE(Tap(slot->GetChild(0))) << "the fan's second emoji is not on the screen";
    // The emoji goes with the next input; the battle's emoji event brings its view.
    EXPECT_TRUE(RunUntil([&] { return !AnchorEmojis(0).empty(); }, 60));
    EXPECT_EQ(AnchorEmojis(0), Strings{"thanks"});
    EXPECT_FALSE(fan->activeInHierarchy());
    EXPECT_FALSE(hand->CanOpenEmojis);
    // While it shows, the button does not open the fan again.
    ASSERT_TRUE(Tap(hand->_emojiSettings._root.Get(*hand)));
    EXPECT_FALSE(fan->activeInHierarchy());
    EXPECT_TRUE(RunUntil([&] { return AnchorEmojis(0).empty(); }, 400));
    EXPECT_TRUE(hand->CanOpenEmojis);
}

TEST_F(ProductBattleControlsTest, AutoBattleHandsThePlayersArmyToTheComputerAndTheSpeedButtonStepsTheBattlesSpeed) {
    auto* hud = StartRunning("archer,0,2;knight,0,2", "knight,0,1;archer,0,1");
    ASSERT_NE(hud, nullptr);
    auto* widget = hud->AutoBattleUI();
    ASSERT_NE(widget, nullptr);
    const Engine::Transform* autoButton = PanelButton(BattleMainPanelButtonAction::ArmyBotControl);
    const Engine::Transform* speedButton = PanelButton(BattleMainPanelButtonAction::SetBattleSpeed);
    ASSERT_NE(autoButton, nullptr);
    ASSERT_NE(speedButton, nullptr);
    const auto caption = [&] { return widget->_autoBotControlText.Get(*widget) ? widget->_autoBotControlText.Get(*widget)->text : "<none>"; };
    const auto speedText = [&] { return widget->_battleSpeedText.Get(*widget) ? widget->_battleSpeedText.Get(*widget)->text : "<none>"; };
    EXPECT_TRUE(autoButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(speedButton->gameObject().activeInHierarchy());
    EXPECT_EQ(caption(), Extensions::StringExtensions::Localize("MainBattlePanel/AutoOff"));
    const double normal = ClockOver(30);
    EXPECT_GT(normal, 0);
    ASSERT_EQ(OwnSquads(), 0);

    ASSERT_TRUE(Tap(autoButton)) << "the auto-battle button is not on the screen";
    EXPECT_TRUE(RunUntil([&] { return speedButton->gameObject().activeInHierarchy(); }, 60)) << "auto battle never came on";
    EXPECT_EQ(caption(), Extensions::StringExtensions::Localize("MainBattlePanel/AutoOn"));
    EXPECT_EQ(speedText(), "1x");
    // Nobody drags a card, yet the player's cards are played.
    EXPECT_TRUE(RunUntil([&] { return OwnSquads() > 0; }, 20 * 60)) << "the computer never played the player's cards";

    // Each press steps to the next speed, back to the first after the third.
    struct Step {
        std::string text;
        int32_t speed;
    };
    for (const Step& step : {Step{"2x", 2}, Step{"3x", 3}, Step{"1x", 1}}) {
        ASSERT_TRUE(Tap(speedButton)) << step.text;
        EXPECT_TRUE(RunUntil([&] { return speedText() == step.text; }, 60)) << step.text << " shows " << speedText();
        EXPECT_EQ(static_cast<int32_t>(Manager()->BattleSpeed), step.speed);
        if (Manager()->BattleState != Systems::BattleState::Running) break;
        // The same frames run that many times the battle's time.
        EXPECT_NEAR(ClockOver(30), normal * step.speed, normal * 0.1) << step.text;
    }

    // Pressed again, the player's army is the player's own: the speed button goes.
    ASSERT_TRUE(Tap(autoButton));
    EXPECT_TRUE(RunUntil([&] { return !speedButton->gameObject().activeInHierarchy(); }, 60));
    EXPECT_EQ(caption(), Extensions::StringExtensions::Localize("MainBattlePanel/AutoOff"));
}

// Whether the troop's banner shows its target mark; none without a banner.
std::optional<bool> TargetMarked(const Battle::Troops::TroopData& troop) {
    auto* view = dynamic_cast<Battle::TroopView*>(troop.view);
    Battle::TroopBanner* banner = view ? view->Banner() : nullptr;
    Engine::Transform* shield = banner ? banner->transform().Find("Shield") : nullptr;
    Engine::Transform* mark = shield ? shield->Find("Target") : nullptr;
    if (mark == nullptr) return std::nullopt;
    return mark->gameObject().activeInHierarchy();
}

TEST_F(ProductBattleControlsTest, AnOrderArrowDrawnOntoAnEnemySquadMarksItsBannerAsTheTargetUntilTheOrderGoes) {
    auto* hud = StartRunning("knight,0,2;archer,0,2", "knight,0,1;archer,0,1");
    ASSERT_NE(hud, nullptr);
    auto* hand = hud->HandView();
    ASSERT_NE(hand, nullptr);
    const int32_t cost = BattleMana("knight");
    ASSERT_TRUE(RunUntil([&] { return HandCard("knight") && hand->ManaInt() >= cost; }, 1500));
    const Engine::Vector2 middle = ScreenOf(Mathf::Vector3{0, 0, 0});
    PressAndDrag(*HandCard("knight"), {middle.x, middle.y - 100});  // below the middle: the player's half
    Release();
    const auto mine = [&] {
        for (const auto& troop : Manager()->Troops)
            if (troop && troop->isLocalTeam && troop->IsSquad())
                if (auto* view = dynamic_cast<Battle::TroopView*>(troop->view); view && view->Banner()) return troop;
        return std::shared_ptr<Battle::Troops::TroopData>{};
    };
    ASSERT_TRUE(RunUntil([&] { return mine() && EnemySquad("knight"); }, 1500)) << "the two knights never stood on the field";
    const auto own = mine();
    const auto enemy = EnemySquad("knight");
    ASSERT_EQ(TargetMarked(*enemy), std::optional<bool>(false));

    // The finger on the player's squad, held, then drawn onto the enemy's (which moves: aimed again each frame).
    Engine::Vector2 at = ScreenOf(own->view->Position());
    world.input.touches = {Engine::Touch{0, at, {}}};
    for (int i = 0; i < 20; ++i) Frame();
    std::optional<bool> markedWhileDrawn;
    for (int i = 1; i <= 12; ++i) {
        const Engine::Vector2 from = ScreenOf(own->view->Position()), to = ScreenOf(enemy->view->Position());
        const float k = static_cast<float>(i) / 12;
        const Engine::Vector2 p{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
        world.input.touches = {Engine::Touch{0, p, p - at}};
        at = p;
        Frame();
    }
    for (int i = 0; i < 3; ++i) {
        const Engine::Vector2 to = ScreenOf(enemy->view->Position());
        world.input.touches = {Engine::Touch{0, to, to - at}};
        at = to;
        Frame();
    }
    markedWhileDrawn = TargetMarked(*enemy);
    world.input.touches.clear();
    Frame();
    Frame();
    EXPECT_EQ(markedWhileDrawn, std::optional<bool>(true));
    EXPECT_EQ(TargetMarked(*enemy), std::optional<bool>(false));
    // The order went: the squad attacks.
    EXPECT_TRUE(RunUntil([&] {
        auto* view = dynamic_cast<Battle::TroopView*>(own->view);
        return view && view->Banner() && view->Banner()->OrderType() == Battle::TroopBanner::Attack;
    }, 120));
}

}  // namespace
}  // namespace Halvrek::Client::Testing
