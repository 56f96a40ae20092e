// The cards' views carry the authored view assets' hidden mark and kind values, read from the built-in
// resources' text.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "client/app/composition/BattleScopeAdapters.h"
#include "client/connection/MetaModelDirector.h"
#include "client/services/CardsDirector.h"
#include "client/shell/settings/SettingsProvider.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "tests/client/app/composition/CompositionRig.h"
#include "tests/client/app/composition/LobbyTutorialFixtures.h"

namespace Halvrek::Client {
namespace {

// Each omission below is a case some test relies on: archer has no container, spearman has an
// offset for one side only, knight has no banner offset, and several banner places leave out
// position or rotation. Filling one in changes what the tests expect.
constexpr const char* Views = R"({"resources": [
  {"path": "Cards/knight", "class": "CardViewSO",
   "data": {"_code": "knight", "_container": {"_nation": 2, "_rarity": 2, "_cardType": 3, "_cardRoleType": 1,
                                               "_mainAttackKey": "slash",
                                               "_squadParameters": {"_offense": 7, "_defense": 5, "_speed": 3, "_range": 1}},
            "smallIconRef": {"RuntimeKey": "UI/Atlasses/Small", "SubObjectName": "cards/knight-small"},
            "largeIconRef": {"RuntimeKey": "UI/Atlasses/Large", "SubObjectName": "cards/knight-large"}}},
  {"path": "Cards/fireball", "class": "CardViewSO", "data": {"_code": "fireball", "_isHidden": true}},
  {"path": "Cards/archer", "class": "CardViewSO", "data": {"_code": "archer", "_teamBannerOffset": [[0, 0.5, 0], [0.25, 1, -2]]}},
  {"path": "Cards/spearman", "class": "CardViewSO", "data": {"_code": "spearman", "_teamBannerOffset": [[0, 2, 0]]}},
  {"path": "Data/BattleLocationsView", "class": "BattleLocationsSO",
   "data": {"_views": [{"_code": "meadow", "_battleObjetPositions": [
     {"_portalBannerPosition": {"_offset": [0, 1.5, 0], "_position": [3, 4, 5], "_rotation": [0, 90, 0]},
      "_towerBannerPosition": {"_offset": [0, 1, 0]}},
     {"_portalBannerPosition": {"_offset": [1, 2, 3]}, "_towerBannerPosition": {"_offset": [0, 0.5, 0], "_rotation": [0, 180, 0]}}]}]}}
]})";

struct CardViewDataTest : Testing::SignedInApplicationTest {
    // The views are registered before the base SetUp runs, so whatever it starts already finds
    // them. A failed registration returns before the base SetUp, and GoogleTest then skips the
    // test body.
    void SetUp() override {
        ASSERT_TRUE(Testing::RegisterResourcesJson(resources, Views));
        SignedInApplicationTest::SetUp();
    }
};

// The groups are looked up without loading a meta model, since the values checked here come from
// the views alone.
TEST_F(CardViewDataTest, TheCardGroupsCarryTheAuthoredViewValues) {
    auto cards = App().Resolve<Cards::CardsDirector>();
    const Cards::CardSettingsGroup* knight = cards->TryGetCardSettingsGroup("knight");
    ASSERT_NE(knight, nullptr);
    const auto& c = knight->View._container;
    // The JSON holds enum values as plain numbers: nation 2 reads as Africa, rarity 2 as Epic,
    // card type 3 as HorseSwordsman and role 1 as Defense. Renumbering one of these enums changes
    // the meaning of authored assets.
    EXPECT_EQ(c._nation, Cards::Nation::Africa);
    EXPECT_EQ(c._rarity, Cards::Rarity::Epic);
    EXPECT_EQ(c._cardType, Cards::CardType::HorseSwordsman);
    EXPECT_EQ(c._cardRoleType, Cards::CardRoleType::Defense);
    EXPECT_EQ(c._mainAttackKey, "slash");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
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

// The banners' places: each side's offset of the card's view, and the location's portal and tower
// places on each side once the battle scene of that location is the active one.
TEST_F(CardViewDataTest, BannerPlacementsComeFromTheCardViewsAndTheActiveLocation) {
    auto settings = App().Resolve<SettingsProvider>();
    // The test drives a loop and a world of its own, so it decides which scene is active. The loop
    // is declared first and therefore outlives the world built on it.
    Tasks::FrameLoop loop;
    auto world = std::make_shared<Engine::World>(loop);
    SettingsBannerPlacements placements(settings, world);
    using V = Mathf::Vector3;
    struct OffsetCase {
        const char* code;
        int side;
        std::optional<V> offset;
    };
    // The side is an index into the view's offset list. Archer has two entries, so side 1 gives
    // (0.25, 1, -2); spearman has one, so side 1 gives nothing. Knight has a view without offsets
    // and "nobody" has no view at all, and both also give an empty result instead of a zero
    // offset.
    for (const OffsetCase& c : {OffsetCase{"archer", 0, V{0, 0.5f, 0}}, OffsetCase{"archer", 1, V{0.25f, 1, -2}},
                                OffsetCase{"spearman", 0, V{0, 2, 0}}, OffsetCase{"spearman", 1, std::nullopt},
                                OffsetCase{"knight", 0, std::nullopt}, OffsetCase{"nobody", 0, std::nullopt}}) {
        const auto got = placements.TeamBannerOffset(c.code, c.side);
        // Stopping on a mismatch here is what lets the block below read c.offset once got holds a
        // value.
        ASSERT_EQ(got.has_value(), c.offset.has_value()) << c.code << " " << c.side;
        if (got) {
            EXPECT_EQ((std::array{got->x, got->y, got->z}), (std::array{c.offset->x, c.offset->y, c.offset->z})) << c.code;
        }
    }
    using Battle::Troops::TroopType;
    // Outside the location's scene there is no place for a building's banner.
    EXPECT_FALSE(placements.BuildingBanner(TroopType::Portal, 0).has_value());
    Engine::SceneManager scenes(*world, 0);
    // The scene's name has to equal the location's _code, "meadow", because that is how the active
    // scene selects its banner places. The scene itself can stay empty, so the build callback does
    // nothing.
    auto load = scenes.LoadSceneAsync("meadow", [](Engine::World&, Engine::Scene&) {}, Engine::LoadSceneMode::Single);
    // Loading needs frames to advance. The limit of ten makes a load that never finishes fail at
    // the name check below instead of hanging the test.
    for (int i = 0; i < 10 && !load->isDone(); ++i) loop.RunFrame(0.02);
    ASSERT_EQ(world->activeScene().name(), "meadow");
    struct BuildingCase {
        TroopType type;
        int side;
        std::optional<std::array<float, 9>> place;  // offset, position, rotation
    };
    // Fields left out of the JSON read as zero: the tower on side 0 has only the offset (0, 1, 0),
    // so its other six numbers are 0. Side 2 lies past the location's two entries, and a squad is
    // not a building, so both give no place.
    for (const BuildingCase& c : {BuildingCase{TroopType::Portal, 0, std::array<float, 9>{0, 1.5f, 0, 3, 4, 5, 0, 90, 0}},
                                  BuildingCase{TroopType::Tower, 0, std::array<float, 9>{0, 1, 0, 0, 0, 0, 0, 0, 0}},
                                  BuildingCase{TroopType::Portal, 1, std::array<float, 9>{1, 2, 3, 0, 0, 0, 0, 0, 0}},
                                  BuildingCase{TroopType::Tower, 1, std::array<float, 9>{0, 0.5f, 0, 0, 0, 0, 0, 180, 0}},
                                  BuildingCase{TroopType::Tower, 2, std::nullopt}, BuildingCase{TroopType::Squad, 0, std::nullopt}}) {
        const auto got = placements.BuildingBanner(c.type, c.side);
        ASSERT_EQ(got.has_value(), c.place.has_value()) << static_cast<int>(c.type) << " " << c.side;
        if (!got) continue;
        // Exact comparison works because the authored numbers, such as 0.5 and 1.5, have exact
        // float values.
        EXPECT_EQ((std::array{got->offset.x, got->offset.y, got->offset.z, got->position.x, got->position.y, got->position.z,
                              got->rotation.x, got->rotation.y, got->rotation.z}),
                  *c.place)
            << static_cast<int>(c.type) << " " << c.side;
    }
}

// A hidden card stays out of the visible collection the model's cards make.
TEST_F(CardViewDataTest, AHiddenViewKeepsItsCardOutOfTheVisibleCollection) {
    auto load = App().Resolve<Meta::MetaModelDirector>()->LoadMetaModel();
    // The result is read only after the load has completed, as the && skips GetResult when the
    // wait fails.
    ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }) && load.GetResult());
    auto cards = App().Resolve<Cards::CardsDirector>();
    // Both cards must exist first: a null fireball would not be found in the visible list either,
    // and the check below would pass without proving anything.
    ASSERT_NE(cards->GetCard("fireball"), nullptr);
    ASSERT_NE(cards->GetCard("knight"), nullptr);
    // Kept in one variable because begin and end must come from the same container.
    const auto visible = cards->VisibleCards();
    EXPECT_EQ(std::find(visible.begin(), visible.end(), cards->GetCard("fireball")), visible.end());
    // The knight is the counterpart: an empty visible list would satisfy the fireball check but
    // fails here.
    EXPECT_NE(std::find(visible.begin(), visible.end(), cards->GetCard("knight")), visible.end());
}

} // namespace
} // namespace Halvrek::Client
