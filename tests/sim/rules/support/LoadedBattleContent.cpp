// The built-in content of the battle tests, loaded on first use.
#include "tests/sim/rules/LoadedBattleContent.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/simkit/AssetDatabase.h"
#include "sim/ai/nodes/BattleAiNodes.h"
#include "sim/rules/settings/BattleContent.h"

namespace Halvrek::Systems::Test {

std::shared_ptr<const SimKit::AssetDatabase> LoadedBattleContent() {
    static const std::shared_ptr<const SimKit::AssetDatabase> db = [] {
        std::string error;
        auto loaded = BattleContent::LoadDefault(BattleAiNodes::Registry(), error);
        EXPECT_NE(loaded, nullptr) << error;
        return loaded;
    }();
    return db;
}

}  // namespace Halvrek::Systems::Test
