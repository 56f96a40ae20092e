/*
 * Builds test models whose stored random state is that of a generator seeded with 77.
 */
#include "tests/client/meta/ExecutorTestSupport.h"

namespace Halvrek::Testing {

TestModels::TestModels() : settings(NewPlayerSettings()), model(settings), random(77) {
    model.lastRandomState = SharedLogic::RandomExtensions::GetState(random);
}

TestModels::~TestModels() = default;

}  // namespace Halvrek::Testing
