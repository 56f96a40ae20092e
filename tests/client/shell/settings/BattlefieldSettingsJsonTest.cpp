// The battlefield's built-in settings read from content: the health numbers' looks and rhythm, and the
// default ground of each map.
#include <gtest/gtest.h>

#include "client/shell/settings/ClientSettingsAssets.h"
#include "client/shell/settings/ClientSettingsJson.h"
#include "platform/engine/Resources.h"

namespace Halvrek::Client {
namespace {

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
    ASSERT_TRUE(marks->TryGetHealthChangeSettings(HealthChangeViewType::SimpleDamage, true, look));
    EXPECT_EQ(look._textSize, 22);
    EXPECT_EQ(look._sign, BattleMarkSignType::Minus);
    EXPECT_EQ(look._offset.x, 0.5f);
    ASSERT_TRUE(marks->TryGetHealthChangeSettings(HealthChangeViewType::SimpleDamage, false, look));
    EXPECT_TRUE(look._notDisplay);
    EXPECT_TRUE(marks->TryGetHealthChangeSettings(HealthChangeViewType::Heal, true, look));
    EXPECT_FALSE(marks->TryGetHealthChangeSettings(HealthChangeViewType::Heal, false, look));  // no opponent entry
    EXPECT_FALSE(marks->TryGetHealthChangeSettings(HealthChangeViewType::ShieldDamage, true, look));
    EXPECT_EQ(marks->GetDamageDisplayOrder(), (std::vector<HealthChangeViewType>{HealthChangeViewType::CriticalDamage,
                                                                                  HealthChangeViewType::SimpleDamage}));
    EXPECT_EQ(marks->GetHealthChangeBasePositionOffset(), (Mathf::Vector3{0, 2, 0}));
    EXPECT_FLOAT_EQ(marks->GetHealthChangeDisplayRate(), 0.4f);
    const auto grounds = r.Load<GroundTypeSettings>("Battle/GroundTypeSettings");
    ASSERT_TRUE(grounds);
    ASSERT_EQ(grounds->_groundSettings.size(), 1u);
    EXPECT_EQ(grounds->_groundSettings[0]._defaultGround, GroundType::Grass);
    EXPECT_EQ(grounds->_groundSettings[0]._availableGroundInMap, (std::vector<GroundType>{GroundType::Water, GroundType::Stone}));
    EXPECT_EQ(grounds->_defaultGround, GroundType::Sand);
}

}  // namespace
}  // namespace Halvrek::Client
