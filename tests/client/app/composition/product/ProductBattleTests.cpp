// Battles against the computer through the whole application on the product's own templates: the
// troops' views, banners, models and marks as the content authors them. A card aimed at an enemy squad
// it counters marks that squad's banner good, one aimed at a squad that counters it marks it bad; a
// deck holding the trap warms, and the trap it plays lays its model on the field. Each battle is played
// again from the same start with the same moves and gives the same checksums.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/battle/hud/HandCardUI.h"
#include "client/battle/hud/HandViewUI.h"
#include "client/battle/hud/MainBattlePanelViewUI.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battlefield/buildings/TrapViews.h"
#include "client/battlefield/ui/TroopBanner.h"
#include "client/battlefield/views/TroopView.h"
#include "client/room/BattleSessionRunner.h"
#include "client/room/GameDirector.h"
#include "client/services/PlayerDecks.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Widgets.h"
#include "tests/client/app/composition/product/ProductBattleModel.h"
#include "tests/client/app/composition/product/ProductContent.h"
#include "tests/client/app/composition/support/BattleHudRig.h"

namespace Halvrek::Client::Testing {
namespace {

using Battle::Hud::HandCardPointerUI;
using Battle::Hud::HandCardUI;

struct ProductBattleTest : BattleHudRig, ::testing::Test {
    void SetUp() override {
        StageContent(ProductTemplatesContent());
        ServeOwnedCards(hub, {{"knight", 6}, {"archer", 6}, {"trap", 4}});
        auto configuration = BattleConfiguration();
        configuration.engine.templateReader = {};  // the product's reader over its own templates
        Make(std::move(configuration));
        ASSERT_EQ(StartSignedIn(), std::vector<std::string>{});
        GiveBattleSettings();
        ASSERT_TRUE(StartFlow());
    }

    // The current deck holds exactly these cards, one copy each, and a training battle starts on it.
    void StartTrainingWith(const std::vector<std::string>& cards) {
        auto decks = client->Application().Resolve<PlayerDecks>();
        decks->ResetBattleModeToBattleVariant();
        for (const std::string& code : cards) decks->AddCardIntoCurrentDeck(code, 1, "");
        for (int i = 0; i < 3; ++i) Frame();
        client->Application().Resolve<GameDirector>()->StartTraining();
        ASSERT_TRUE(RunUntil([&] { return InBattle(); }, 600));
        EXPECT_EQ(client->BattleSceneErrors(), std::vector<std::string>{});
    }

    // The same start again (its seed too), the same moves, the same concede; its checksums.
    std::map<int32_t, uint64_t> Replay(const Played& first, const std::function<void()>& moves) {
        EXPECT_TRUE(RunUntil([&] { return !SessionRunning(); }, 100));
        client->Application().Resolve<GameDirector>()->CurrentGameType = GameType::Training;
        EXPECT_TRUE(LoadBattleLocation());
        if (!first.config) return {};
        EXPECT_TRUE(client->Application().Resolve<BattleSessionRunner>()->StartAgainstComputer(*first.config));
        Played again = PlayAndConcedeWith(moves);
        EXPECT_TRUE(again.ended);
        return again.checksums;
    }

    std::shared_ptr<Battle::BattleManager> Manager() { return client->SceneScope()->Resolve<Battle::BattleManager>(); }

    // The hand's card of that code, once shown.
    HandCardUI* HandCard(const std::string& code) {
        for (Engine::GameObject* object : world.Objects())
            if (auto* card = object->GetComponent<HandCardUI>(); card && object->activeInHierarchy() && card->Prototype().Code == code) return card;
        return nullptr;
    }

    // The first enemy squad of that code whose view has its banner.
    std::shared_ptr<Battle::Troops::TroopData> EnemySquad(const std::string& code) {
        for (const auto& troop : Manager()->Troops)
            if (troop && !troop->isLocalTeam && troop->IsSquad() && troop->code == code && troop->view != nullptr)
                if (auto* view = dynamic_cast<Battle::TroopView*>(troop->view); view && view->Banner()) return troop;
        return nullptr;
    }

    Engine::Vector2 ScreenOf(Mathf::Vector3 world) {
        const Engine::Vector3 p = this->world.MainCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // A finger pressed on the card, then drawn (over a few frames) to the screen point and held there.
    void PressAndDrag(HandCardUI& card, Engine::Vector2 to) {
        const Engine::Vector3 at = card.transform().position();
        const Engine::Vector2 from{at.x, at.y};
        auto* pointer = card.gameObject().GetComponent<HandCardPointerUI>();
        ASSERT_NE(pointer, nullptr);
        // The press first: a held card keeps the camera where it is, so the aimed point stays put.
        pointer->OnPointerDown({from, {}, 0});
        world.input.touches = {Engine::Touch{3, from, {}}};
        Frame();
        Engine::Vector2 last = from;
        for (int i = 1; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4;
            const Engine::Vector2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            world.input.touches = {Engine::Touch{3, p, p - last}};
            pointer->OnDrag({p, p - last, 0});
            last = p;
            Frame();
        }
    }
    // The finger lifted where it is: the card is played there.
    void Release(HandCardUI& card) {
        auto* pointer = card.gameObject().GetComponent<HandCardPointerUI>();
        ASSERT_NE(pointer, nullptr);
        pointer->OnPointerUp({});
        world.input.touches.clear();
        Frame();
    }
};

// The rerun's checksums agree with the first run's at every tick both verified, and they share most.
void ExpectSameChecksums(const std::map<int32_t, uint64_t>& first, const std::map<int32_t, uint64_t>& again) {
    size_t shared = 0;
    for (const auto& [tick, sum] : again) {
        const auto it = first.find(tick);
        if (it == first.end()) continue;
        ++shared;
        EXPECT_EQ(it->second, sum) << "tick " << tick;
    }
    EXPECT_GT(shared, std::min(first.size(), again.size()) / 2);
}

// The banner's efficiency mark: its sprite while shown, "" while hidden.
std::string EfficiencyMark(const Battle::Troops::TroopData& troop) {
    auto* view = dynamic_cast<Battle::TroopView*>(troop.view);
    Battle::TroopBanner* banner = view ? view->Banner() : nullptr;
    Engine::Transform* shield = banner ? banner->transform().Find("Shield") : nullptr;
    Engine::Transform* mark = shield ? shield->Find("Efficiency") : nullptr;
    auto* image = mark ? mark->gameObject().GetComponent<Halvrek::UI::Image>() : nullptr;
    if (image == nullptr) return "<no mark>";
    return mark->gameObject().activeInHierarchy() ? image->sprite : "";
}

TEST_F(ProductBattleTest, ACardAimedAtASquadItCountersMarksItGoodAndOneAimedAtItsCounterMarksItBad) {
    StartTrainingWith({"knight", "archer"});
    struct Aimed {
        std::string good, goodAfter, bad, badAfter;
        bool found = false;
    } aimed;
    // The computer's knights and archers come onto the field; the player aims the archer card at a knight
    // (archers beat swordsmen), lets it go back over the hand, then the knight card at an archer.
    const auto moves = [&] {
        aimed = {};
        const bool both = RunUntil([&] { return EnemySquad("knight") && EnemySquad("archer") && HandCard("archer") && HandCard("knight"); }, 1500);
        if (!both) return;
        aimed.found = true;
        const auto knight = EnemySquad("knight");
        const auto archer = EnemySquad("archer");
        PressAndDrag(*HandCard("archer"), ScreenOf(knight->view->Position()));
        aimed.good = EfficiencyMark(*knight);
        Release(*HandCard("archer"));
        aimed.goodAfter = EfficiencyMark(*knight);
        PressAndDrag(*HandCard("knight"), ScreenOf(archer->view->Position()));
        aimed.bad = EfficiencyMark(*archer);
        Release(*HandCard("knight"));
        aimed.badAfter = EfficiencyMark(*archer);
    };
    const Played first = PlayAndConcedeWith(moves);
    ASSERT_TRUE(first.ended);
    ASSERT_TRUE(aimed.found) << "the computer's knight and archer never both stood on the field";
    EXPECT_EQ(aimed.good, "ui/button_green");
    EXPECT_EQ(aimed.goodAfter, "");
    EXPECT_EQ(aimed.bad, "ui/button_red");
    EXPECT_EQ(aimed.badAfter, "");
    const auto again = Replay(first, moves);
    EXPECT_FALSE(again.empty());
    ExpectSameChecksums(first.checksums, again);
}

TEST_F(ProductBattleTest, ADeckHoldingTheTrapWarmsAndThePlayedTrapLaysItsModel) {
    StartTrainingWith({"trap", "knight"});
    struct Laid {
        bool played = false, inited = false, shown = false, linked = false;
        std::string code;
    } laid;
    const auto moves = [&] {
        laid = {};
        auto* hand = MainView() ? MainView()->HandView() : nullptr;
        if (!RunUntil([&] { return HandCard("trap") && hand && hand->ManaInt() >= HandCard("trap")->Mana(); }, 600)) return;
        // In the player's own half, a little in front of the middle.
        const Mathf::Vector3 middle{0, 0, 0};
        const Engine::Vector2 field = ScreenOf(middle);
        PressAndDrag(*HandCard("trap"), {field.x, field.y - 60});
        Release(*HandCard("trap"));
        laid.played = RunUntil([&] {
            for (const auto& troop : Manager()->Troops)
                if (troop && troop->isLocalTeam && troop->IsTrap()) return true;
            return false;
        }, 100);
        for (int i = 0; i < 3; ++i) Frame();
        for (const auto& troop : Manager()->Troops) {
            if (!troop || !troop->isLocalTeam || !troop->IsTrap() || troop->view == nullptr) continue;
            auto* view = dynamic_cast<Battle::TroopView*>(troop->view);
            auto* trap = view ? view->gameObject().GetComponent<Battle::TrapView>() : nullptr;
            if (trap == nullptr) continue;
            laid.inited = trap->IsInited();
            laid.code = trap->GetViewCode();
            Engine::Transform* model = trap->GetViewTransform();
            laid.shown = model != nullptr && model->gameObject().activeInHierarchy();
            laid.linked = trap->Links() != nullptr && trap->Links()->Animator() != nullptr && trap->Links()->GroundEffectRoot() != nullptr;
        }
    };
    const Played first = PlayAndConcedeWith(moves);
    // The battle ran at all: both decks were warmed, the trap's effects among them.
    ASSERT_FALSE(first.checksums.empty());
    ASSERT_TRUE(first.ended);
    EXPECT_TRUE(laid.played);
    EXPECT_TRUE(laid.inited);
    EXPECT_EQ(laid.code, "trap");
    EXPECT_TRUE(laid.shown);
    EXPECT_TRUE(laid.linked);
    const auto again = Replay(first, moves);
    EXPECT_FALSE(again.empty());
    ExpectSameChecksums(first.checksums, again);
}

}  // namespace
}  // namespace Halvrek::Client::Testing
