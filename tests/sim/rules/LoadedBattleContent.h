#pragma once
// The built-in battle content with the battle's behaviour nodes, loaded once per test program and
// shared read-only by its battles. Compiled once, in support/LoadedBattleContent.cpp.
#include <memory>

namespace Halvrek::SimKit {
class AssetDatabase;
}  // namespace Halvrek::SimKit

namespace Halvrek::Systems::Test {

std::shared_ptr<const SimKit::AssetDatabase> LoadedBattleContent();

}  // namespace Halvrek::Systems::Test
