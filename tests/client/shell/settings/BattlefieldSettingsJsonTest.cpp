// The battlefield's built-in settings read from content: the health numbers' looks and rhythm, the
// default ground of each map and the decorative animals of each map.
#include <gtest/gtest.h>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "platform/engine/Resources.h"

namespace Halvrek::Client {
namespace {

// The whole path is covered in memory: the text is registered under its paths, then loaded back by
// type and path. Enum values are written as numbers in the content, so the checks below also fix
// which number means which name.
TEST(BattlefieldSettingsJsonTest, HealthNumbersAndGroundsReadFromContent) {
    const std::string text = R"({"resources": [
        {"path": "Settings/BattleMarksSettings", "class": "BattleMarksSettings", "data": {
            "_simpleDamageTeams": [{"_color": [1, 0, 0, 1], "_textSize": 22, "_sign": 1, "_offset": [0.5, 1]}, {"_notDisplay": true}],
            "_healTeams": [{"_sign": 2}],
            "_heathChangeSettings": {"_damageDisplayOrder": [1, 0], "_basePositionOffset": [0, 2], "_displayRate": 0.4,
                                     "_waitTimeBeforeHealDisplay": 0.3, "_waitTimeBetweenViewTypes": 0.05}}},
        {"path": "Battle/GroundTypeSettings", "class": "GroundTypeSettings", "data": {
            "_groundSettings": [{"_mapKey": "meadow", "_defaultGround": 1, "_availableGroundInMap": [5, 3]}], "_defaultGround": 2}}]})";
    Engine::Resources r;
    std::string error;
    ASSERT_TRUE(RegisterClientResources(r, {"f.json", text}, error)) << error;
    const auto marks = r.Load<BattleMarksSettings>("Settings/BattleMarksSettings");
    ASSERT_TRUE(marks);
    HealthChangeBattleMarkSettings look;
    // The flag picks the entry of the team list: true takes the first, with text size 22, and
    // false the second, which holds nothing but _notDisplay.
    ASSERT_TRUE(marks->TryGetHealthChangeSettings(HealthChangeViewType::SimpleDamage, true, look));
    EXPECT_EQ(look._textSize, 22);
    // The 1 in _sign reads as Minus.
    EXPECT_EQ(look._sign, BattleMarkSignType::Minus);
    EXPECT_EQ(look._offset.x, 0.5f);
    ASSERT_TRUE(marks->TryGetHealthChangeSettings(HealthChangeViewType::SimpleDamage, false, look));
    // A look marked as not displayed is still found, so a true result alone does not mean that the
    // number is shown.
    EXPECT_TRUE(look._notDisplay);
    EXPECT_TRUE(marks->TryGetHealthChangeSettings(HealthChangeViewType::Heal, true, look));
    EXPECT_FALSE(marks->TryGetHealthChangeSettings(HealthChangeViewType::Heal, false, look));  // no opponent entry
    // The content has no list for shield damage, which counts as not found and not as an error.
    EXPECT_FALSE(marks->TryGetHealthChangeSettings(HealthChangeViewType::ShieldDamage, true, look));
    // [1, 0] keeps its order: 1 is CriticalDamage and 0 is SimpleDamage.
    EXPECT_EQ(marks->GetDamageDisplayOrder(), (std::vector<HealthChangeViewType>{HealthChangeViewType::CriticalDamage,
                                                                                  HealthChangeViewType::SimpleDamage}));
    // Two numbers fill x and y, and z stays 0.
    EXPECT_EQ(marks->GetHealthChangeBasePositionOffset(), (Mathf::Vector3{0, 2, 0}));
    EXPECT_FLOAT_EQ(marks->GetHealthChangeDisplayRate(), 0.4f);
    const auto grounds = r.Load<GroundTypeSettings>("Battle/GroundTypeSettings");
    ASSERT_TRUE(grounds);
    ASSERT_EQ(grounds->_groundSettings.size(), 1u);
    // The map's own default, 1 for Grass, is accepted although its available list holds just 5 and
    // 3, Water and Stone. The outer default, 2 for Sand, is a separate field.
    EXPECT_EQ(grounds->_groundSettings[0]._defaultGround, GroundType::Grass);
    EXPECT_EQ(grounds->_groundSettings[0]._availableGroundInMap, (std::vector<GroundType>{GroundType::Water, GroundType::Stone}));
    EXPECT_EQ(grounds->_defaultGround, GroundType::Sand);
}

TEST(BattlefieldSettingsJsonTest, MapAnimalsReadWithTheirPathsAndTheDefaultsOfWhatIsLeftOut) {
    const std::string text = R"({"resources": [
        {"path": "Battle/BattleAnimalSettings", "class": "BattleAnimalsSO", "data": {"mapAnimalSettings": [
            {"mapCode": "meadow", "appearanceAnimalProbability": 60, "minFrequency": 0.1, "maxFrequency": 0.2,
             "countFirstIgnoredWaves": 2, "animals": [
                {"animalKey": "Animals/Deer", "appearanceProbability": 50, "destroyOnFinish": true,
                 "partPaths": [{"_points": [[0, 0, 0], [4, 0, 1]], "moveDuration": 3, "pathType": 0, "ignoredInBattle": true}],
                 "linerPath": {"_startPoint1": {"center": [1, 0, 2], "radius": 0.5}, "startAnimationKey": "walk"},
                 "pathSamplingPoints": {"_pathSamplingPoints": [{"points": [{"center": [5, 0, 5], "radius": 1}]}],
                                        "resolution": 4, "moveType": 2}}]},
            {"mapCode": "meadow", "minFrequency": 9}]}}]})";
    Engine::Resources r;
    std::string error;
    ASSERT_TRUE(RegisterClientResources(r, {"f.json", text}, error)) << error;
    const auto animals = r.Load<BattleAnimalsSO>("Battle/BattleAnimalSettings");
    ASSERT_TRUE(animals);
    const MapShowingAnimalSettings* map = animals->GetMapSettings("meadow");
    // Stops the test here on a null map, which the checks below would otherwise dereference.
    ASSERT_NE(map, nullptr);
    EXPECT_FLOAT_EQ(map->minFrequency, 0.1f);  // the first of two with the code
    EXPECT_EQ(map->countFirstIgnoredWaves, 2);
    // Map codes are compared with case, so Meadow finds nothing and gives null.
    EXPECT_EQ(animals->GetMapSettings("Meadow"), nullptr);
    ASSERT_EQ(map->animals.size(), 1u);
    // Refers into the loaded asset, so it is valid while animals is held.
    const AnimalMoveSettings& deer = map->animals[0];
    EXPECT_EQ(deer.animalKey, "Animals/Deer");
    EXPECT_TRUE(deer.destroyOnFinish);
    ASSERT_EQ(deer.partPaths.size(), 1u);
    EXPECT_EQ(deer.partPaths[0]._points[1], (Mathf::Vector3{4, 0, 1}));
    // The written 0 gives Linear, while linerPath leaves pathType out and gets CatmullRom below,
    // so a missing value is not the same as 0.
    EXPECT_EQ(deer.partPaths[0].pathType, AnimalPathType::Linear);
    EXPECT_TRUE(deer.partPaths[0].ignoredInBattle);
    EXPECT_EQ(deer.partPaths[0].startAnimationKey, "run");  // the defaults of a path
    EXPECT_FLOAT_EQ(deer.partPaths[0].startDelay, 0.1f);
    EXPECT_EQ(deer.linerPath._startPoint1.center, (Mathf::Vector3{1, 0, 2}));
    EXPECT_FLOAT_EQ(deer.linerPath._startPoint1.radius, 0.5f);
    EXPECT_EQ(deer.linerPath.startAnimationKey, "walk");
    EXPECT_EQ(deer.linerPath.pathType, AnimalPathType::CatmullRom);
    EXPECT_EQ(deer.pathSamplingPoints.resolution, 4);
    // moveType 2 in the content is InOutCubic.
    EXPECT_EQ(deer.pathSamplingPoints.moveType, Engine::Ease::InOutCubic);
    ASSERT_EQ(deer.pathSamplingPoints._pathSamplingPoints.size(), 1u);
    // Sampling points nest two levels: a list of groups, each with its own points made of a center
    // and a radius.
    EXPECT_FLOAT_EQ(deer.pathSamplingPoints._pathSamplingPoints[0].points[0].radius, 1);
}

}  // namespace
}  // namespace Halvrek::Client
