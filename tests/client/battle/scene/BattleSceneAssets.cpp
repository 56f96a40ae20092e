// The built-in battle content, loaded once for every battle scene test.
#include "tests/client/battle/scene/BattleSceneRig.h"

#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Client::Battle::Testing {

std::shared_ptr<const SimKit::AssetDatabase> BuiltInAssets() {
    static std::shared_ptr<const SimKit::AssetDatabase> assets = [] {
        std::string error;
        auto db = Systems::BattleContent::LoadDefault(Systems::BattleAiNodes::Registry(), error);
        EXPECT_NE(db, nullptr) << error;
        return db;
    }();
    return assets;
}

}  // namespace Halvrek::Client::Battle::Testing
