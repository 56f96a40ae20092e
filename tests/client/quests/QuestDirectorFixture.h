#pragma once
// The quest director's fixture: one quest world. One class for every file of the director's tests (one
// test suite, one fixture).
#include "tests/client/quests/QuestWorld.h"

namespace Halvrek::Testing {

class QuestDirectorTest : public ::testing::Test {
protected:
    QuestWorld world;
    QK::QuestDirector& director = world.director;
};

}  // namespace Halvrek::Testing
