// The cards' views carry the authored view assets' hidden mark and kind values, read from the built-in
// resources' text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "client/connection/MetaModelDirector.h"
#include "client/services/CardsDirector.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/client/app/composition/LobbyTutorialFixtures.h"

namespace Halvrek::Client {
namespace {

constexpr const char* Views = R"({"resources": [
  {"path": "Cards/knight", "class": "CardViewSO",
   "data": {"_code": "knight", "_container": {"_nation": 2, "_rarity": 2, "_cardType": 3, "_cardRoleType": 1,
                                               "_mainAttackKey": "slash",
                                               "_squadParameters": {"_offense": 7, "_defense": 5, "_speed": 3, "_range": 1}},
            "smallIconRef": {"RuntimeKey": "UI/Atlasses/Small", "SubObjectName": "cards/knight-small"},
            "largeIconRef": {"RuntimeKey": "UI/Atlasses/Large", "SubObjectName": "cards/knight-large"}}},
  {"path": "Cards/fireball", "class": "CardViewSO", "data": {"_code": "fireball", "_isHidden": true}}
]})";

struct CardViewDataTest : Testing::SignedInApplicationTest {
    void SetUp() override {
        ASSERT_TRUE(Testing::RegisterResourcesJson(resources, Views));
        SignedInApplicationTest::SetUp();
    }
};

TEST_F(CardViewDataTest, TheCardGroupsCarryTheAuthoredViewValues) {
    auto cards = App().Resolve<Cards::CardsDirector>();
    const Cards::CardSettingsGroup* knight = cards->TryGetCardSettingsGroup("knight");
    ASSERT_NE(knight, nullptr);
    const auto& c = knight->View._container;
    EXPECT_EQ(c._nation, Cards::Nation::Africa);
    EXPECT_EQ(c._rarity, Cards::Rarity::Epic);
    EXPECT_EQ(c._cardType, Cards::CardType::HorseSwordsman);
    EXPECT_EQ(c._cardRoleType, Cards::CardRoleType::Defense);
    EXPECT_EQ(c._mainAttackKey, "slash");
    EXPECT_EQ((std::array{c._squadParameters._offense, c._squadParameters._defense, c._squadParameters._speed,
                          c._squadParameters._range}),
              (std::array{7, 5, 3, 1}));
    EXPECT_FALSE(knight->View._isHidden);
    // The card's pictures: the atlas and the sprite inside it.
    EXPECT_EQ(knight->View.smallIconRef.RuntimeKey, "UI/Atlasses/Small");
    EXPECT_EQ(knight->View.smallIconRef.SubObjectName, "cards/knight-small");
    EXPECT_EQ(knight->View.largeIconRef.RuntimeKey, "UI/Atlasses/Large");
    EXPECT_EQ(knight->View.largeIconRef.SubObjectName, "cards/knight-large");
    const Cards::CardSettingsGroup* fireball = cards->TryGetCardSettingsGroup("fireball");
    ASSERT_NE(fireball, nullptr);
    EXPECT_TRUE(fireball->View._isHidden);
    EXPECT_EQ(fireball->View.smallIconRef.SubObjectName, "") << "a view without pictures has none";
    // A view authored with its code only keeps the defaults.
    const Cards::CardSettingsGroup* archer = cards->TryGetCardSettingsGroup("archer");
    ASSERT_NE(archer, nullptr);
    EXPECT_FALSE(archer->View._isHidden);
    EXPECT_EQ(archer->View._container._cardType, Cards::CardType::Swordsman);
}

// A hidden card stays out of the visible collection the model's cards make.
TEST_F(CardViewDataTest, AHiddenViewKeepsItsCardOutOfTheVisibleCollection) {
    auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    auto cards = App().Resolve<Cards::CardsDirector>();
    ASSERT_NE(cards->GetCard("fireball"), nullptr);
    ASSERT_NE(cards->GetCard("knight"), nullptr);
    const auto visible = cards->VisibleCards();
    EXPECT_EQ(std::find(visible.begin(), visible.end(), cards->GetCard("fireball")), visible.end());
    EXPECT_NE(std::find(visible.begin(), visible.end(), cards->GetCard("knight")), visible.end());
}

} // namespace
} // namespace Halvrek::Client
