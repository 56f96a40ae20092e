/*
 * Feeds JSON text to RegisterClientResources and checks both outcomes. A bad file must give false,
 * an exact message that leads to the fault, and no registered resource; a good file is loaded back
 * by path and its location views and scene keys are read. The texts are held in the tests, so
 * f.json is just the name that messages carry.
 */
#include <gtest/gtest.h>

#include "client/shell/settings/ClientSettingsJson.h"

namespace Halvrek::Client {
namespace {

TEST(ClientResources, ARefusedFileNamesTheEntryAndRegistersNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Entries are counted from zero, so #1 is the second one. A wrong field adds the class, the
    // path and the dotted way down to the field. The first entry is valid in the three cases with
    // resources, which lets the check on A below show that entries ahead of the bad one are
    // dropped too.
    const std::vector<Case> cases{
        {R"({"resources": [{"path": "A", "class": "ReleaseVersionSO"}, {"path": "B", "class": "Nope"}]})",
         "f.json: resource #1 (B): unknown class Nope"},
        {R"({"resources": [{"path": "A", "class": "ReleaseVersionSO"}, {"path": "A", "class": "ReleaseVersionSO"}]})",
         "f.json: resource #1: path A used twice"},
        {R"({"resources": [{"path": "A", "class": "ReleaseVersionSO"}, {"path": "C", "class": "ClientSettingsSO",
            "data": {"_container": {"_control": {"_radiusFindAllySquad": "far"}}}}]})",
         "f.json: resource #1 (ClientSettingsSO 'C'): _container._control._radiusFindAllySquad: expected a number"},
        {R"({"assets": []})", "f.json: expected an object with a \"resources\" array"},
    };
    for (const Case& c : cases) {
        Engine::Resources r;
        std::string error;
        EXPECT_FALSE(RegisterClientResources(r, {"f.json", c.text}, error));
        EXPECT_EQ(error, c.message);
        EXPECT_FALSE(r.Load<ReleaseVersionSO>("A"));
    }
}

TEST(BattleLocationsTest, ViewsAreFoundByTheirExactCodeAndTheFirstWins) {
    const char* text = R"({"resources": [
        {"path": "Data/BattleLocationsView", "class": "BattleLocationsSO", "data": {"_views": [
            {"_code": "meadow", "_averageZHeight": 0.25, "_mapBorderKey": "Main/MeadowBorder",
             "_mapNameColor": [1, 0.5, 0, 1],
             "_battleObjetPositions": [{"_portalBannerPosition": {"_offset": [0, 1, 2], "_position": [3, 4, 5], "_rotation": [0, 90, 0]}},
                                       {"_towerBannerPosition": {"_offset": [1, 1, 1]}}]},
            {"_code": "meadow", "_averageZHeight": 9},
            {"_code": "desert"}]}},
        {"path": "Battle/BattleSceneUI", "class": "BattleSceneUISO", "data": {"OrderTrajectoryKey": "Main/OrderArrow",
            "TapEffectKey": "Main/Tap", "ReserveTargetPointKey": "Main/Reserve",
            "_tutorial": {"_squadViewRadiusPrefixKey": "Tutorial/ViewRadius_", "_flagHighlightKey": "Tutorial/Flag"}}}]})";
    Engine::Resources r;
    std::string error;
    ASSERT_TRUE(RegisterClientResources(r, {"f.json", text}, error)) << error;
    const auto locations = r.Load<BattleLocationsSO>("Data/BattleLocationsView");
    ASSERT_TRUE(locations);
    const BattleLocationView* view = nullptr;
    ASSERT_TRUE(locations->TryGetLocationView("meadow", view));
    // The later view with the same code has 9 here, and it is passed over.
    EXPECT_EQ(view->_averageZHeight, 0.25f);
    EXPECT_EQ(view->_mapBorderKey, "Main/MeadowBorder");
    EXPECT_EQ(view->_mapNameColor.g, 0.5f);
    ASSERT_EQ(view->_battleObjetPositions.size(), 2u);
    EXPECT_EQ(view->_battleObjetPositions[0]._portalBannerPosition._position.y, 4);
    EXPECT_EQ(view->_battleObjetPositions[0]._portalBannerPosition._rotation.y, 90);
    // The second position gives a tower banner and no portal banner, so the parts of a position
    // are optional.
    EXPECT_EQ(view->_battleObjetPositions[1]._towerBannerPosition._offset.z, 1);
    // The miss also resets view: it still pointed at the meadow view from the call above and is
    // null afterwards.
    EXPECT_FALSE(locations->TryGetLocationView("Meadow", view));
    EXPECT_EQ(view, nullptr);
    EXPECT_EQ(locations->GetLocationView("forest"), nullptr);
    // A view with nothing but its code is still registered and found.
    ASSERT_NE(locations->GetLocationView("desert"), nullptr);

    const auto sceneUI = r.Load<BattleSceneUISO>("Battle/BattleSceneUI");
    ASSERT_TRUE(sceneUI);
    EXPECT_EQ(sceneUI->OrderTrajectoryKey, "Main/OrderArrow");
    EXPECT_EQ(sceneUI->ReserveTargetPointKey, "Main/Reserve");
    EXPECT_EQ(sceneUI->_tutorial._squadViewRadiusPrefixKey, "Tutorial/ViewRadius_");
    EXPECT_EQ(sceneUI->_tutorial._buildingHighlightKey, "");
}

} // namespace
} // namespace Halvrek::Client
