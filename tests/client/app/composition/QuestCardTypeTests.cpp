// The card-type quests read the cards' types from the game settings' card catalogue.
#include <gtest/gtest.h>

#include "client/shell/contracts/ClientSignals.h"
#include "client/app/composition/QuestAdapters.h"
#include "tests/client/app/composition/QuestCardTypeFixture.h"

namespace Halvrek::Client {
namespace {

using Testing::SwordsmenPlayed;
using QuestCardTypeTest = Testing::SignedInApplicationTest;

// Each card the local player plays, in order, with the quest's count after it: a swordsman and a
// mounted swordsman count (the latter has no card view, the catalogue still types it), a spell and an
// unknown code do not.
TEST_F(QuestCardTypeTest, APlayCardQuestCountsTheCardsOfItsTypeFromTheCatalogue) {
    ASSERT_TRUE(Testing::LoadSwordsmenQuestModel(*this, 5));
    Quests::CardType type{};
    ASSERT_TRUE(App().Resolve<Quests::IQuestCardTypes>()->TryGetCardType("knight", type));
    EXPECT_EQ(type, Quests::CardType::Swordsman);
    EXPECT_FALSE(App().Resolve<Quests::IQuestCardTypes>()->TryGetCardType("ghost", type));
    ASSERT_EQ(SwordsmenPlayed(App()), 0);
    const std::pair<const char*, int32_t> played[] = {{"knight", 1}, {"fireball", 1}, {"horseman", 2}, {"ghost", 2}, {"knight", 3}};
    for (const auto& [code, count] : played) {
        App().Hub()->Fire(OnApplyCardLocalPlayerSignal{code});
        EXPECT_TRUE(FramesUntil([&, count = count] { return SwordsmenPlayed(App()) == count; }, 2)) << code;
        EXPECT_EQ(SwordsmenPlayed(App()), count) << code;
    }
}

} // namespace
} // namespace Halvrek::Client
